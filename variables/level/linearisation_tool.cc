// The variables of the linearisation tool's variables and the table points.
#include "variables/catalog.h"

namespace torvelin {

std::span<const VariableDef> LinearisationToolVariables() { return {}; }

}  // namespace torvelin
