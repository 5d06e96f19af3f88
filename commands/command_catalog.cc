/*
 * Finds a command definition by name across four definition lists, searched in a fixed order,
 * returning the first match or nullptr.
 */
#include "commands/command_def.h"

namespace torvelin {
namespace {

using DefList = std::span<const CommandDef> (*)();

constexpr DefList kDefLists[] = {UniversalCommands, CommonPracticeCommands,
                                 StandardReadCommands, IndexedParameterCommands};

}  // namespace

const CommandDef* FindCommandDef(std::string_view name) {
  // The lists are searched in array order, so a name defined in two lists resolves to the earlier
  // list's entry.
  for (DefList list : kDefLists) {
    for (const CommandDef& def : list()) {
      if (def.name == name) return &def;
    }
  }
  return nullptr;
}

}  // namespace torvelin
