#include "commands/command_def.h"

namespace torvelin {

std::span<const CommandDef> IndexedParameterCommands() { return {}; }

}  // namespace torvelin
