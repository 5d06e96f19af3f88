// The variables of the operating mode, pressures, pressure unit and user units, measured value, ranging, simulation and current output.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> MeasurementChainVariables() { return {}; }

}  // namespace torvelin
