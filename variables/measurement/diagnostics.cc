// The variables of alarms, locks and resets, peak values, temperatures and the local display.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> DiagnosticsVariables() { return {}; }

}  // namespace torvelin
