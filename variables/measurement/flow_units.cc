// The variables of flow measurement, the unit selectors of the derived quantities and the totalizers.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> FlowAndUnitVariables() { return {}; }

}  // namespace torvelin
