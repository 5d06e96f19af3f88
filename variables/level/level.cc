// The variables of level calibration, densities, level range, table editing and tank content.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> LevelVariables() { return {}; }

}  // namespace torvelin
