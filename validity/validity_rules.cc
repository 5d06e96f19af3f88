// The validity rules over other variables' current values, one row a
// variable, in the notation of rules/condition.h.
#include "validity/validity_table.h"

namespace torvelin {
namespace {

constexpr ValidityDef kRules[] = {
    // Simulation, alarm, sensor and pressure-unit rules.
    {"parProcessConnectionMaterialNegative", ValidityKind::kRule,
     Cond<"`parSensorMeasurementType` = 1">},
};

}  // namespace

std::span<const ValidityDef> ValidityRules() { return kRules; }

}  // namespace torvelin
