// The one builder of every item array and the one builder of every
// collection: each turns its definition into the host calls on the item's
// host object, in the order the host contract fixes.
#ifndef TORVELIN_COMMANDS_TABLES_TABLE_BUILDER_H_
#define TORVELIN_COMMANDS_TABLES_TABLE_BUILDER_H_

#include "commands/tables/table_def.h"
#include "host/services.h"

namespace torvelin {

// Label and Help where the definition has them; a new Elements list; then
// per element, in the definition's order, a new DDArrayElement with Index,
// Reference, Description and Help, appended to the array's Elements. An
// element chosen by a variable is resolved through the kernel at this
// moment; one that does not resolve is reported and its Reference left
// unset. Returns array.
Ref<DDItemArray> BuildItemArray(const ItemArrayDef& def,
                                const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                const Ref<DDItemArray>& array);

// Label (and Help) where the definition has them; a new Members list; then
// per member, in the definition's order, a new DDMember with Name,
// Reference, Description and Help, appended to the collection's Members.
// Returns collection.
Ref<DDItemCollection> BuildCollection(const CollectionDef& def,
                                      const Ref<DDItemCollection>& collection);

}  // namespace torvelin

#endif  // TORVELIN_COMMANDS_TABLES_TABLE_BUILDER_H_
