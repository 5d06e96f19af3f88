#include "commands/command_def.h"

namespace torvelin {

std::span<const CommandDef> StandardReadCommands() { return {}; }

}  // namespace torvelin
