/*
 * Supplies the parameter item-array definitions, here an empty span.
 */
#include "commands/tables/table_def.h"

namespace torvelin {

std::span<const ItemArrayDef> ParameterTables() { return {}; }

}  // namespace torvelin
