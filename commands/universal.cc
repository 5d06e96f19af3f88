#include "commands/command_def.h"

namespace torvelin {

std::span<const CommandDef> UniversalCommands() { return {}; }

}  // namespace torvelin
