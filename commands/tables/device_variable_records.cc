#include "commands/tables/table_def.h"

namespace torvelin {

std::span<const CollectionDef> DeviceVariableRecords() { return {}; }

}  // namespace torvelin
