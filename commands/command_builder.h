// The one builder of every HART command: turns a CommandDef into the host
// calls on the command's host object, in the order the host contract fixes.
#ifndef TORVELIN_COMMANDS_COMMAND_BUILDER_H_
#define TORVELIN_COMMANDS_COMMAND_BUILDER_H_

#include "commands/command_def.h"
#include "host/services.h"

namespace torvelin {

// Fills the command: Number, Operation; per transaction, in the definition's
// order, a new DDTransaction with its Number, a new Request list filled, a
// new Reply list filled, appended to the command's Transactions; then a new
// ResponseCodes list with the codes in the definition's order. Every list of
// data items is filled from its last field on the wire to its first, each
// item inserted at the front, so that it ends in wire order. Reference
// expressions are resolved through the kernel at this moment; one that does
// not resolve is reported and its item added with the empty reference.
// Returns command.
Ref<DDHartCommand> BuildCommand(const CommandDef& def, const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                const Ref<DDHartCommand>& command);

}  // namespace torvelin

#endif  // TORVELIN_COMMANDS_COMMAND_BUILDER_H_
