// The variables of the level type, level mode, measurand selectors and calibration mode.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> LevelSelectorVariables() { return {}; }

}  // namespace torvelin
