#include "commands/command_def.h"

namespace torvelin {

std::span<const CommandDef> CommonPracticeCommands() { return {}; }

}  // namespace torvelin
