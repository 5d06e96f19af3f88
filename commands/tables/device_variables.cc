#include "commands/tables/table_def.h"

namespace torvelin {

std::span<const ItemArrayDef> DeviceVariableArrays() { return {}; }
std::span<const CollectionDef> DeviceVariableCollections() { return {}; }

}  // namespace torvelin
