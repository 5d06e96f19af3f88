// The unit relations: a unit selector and the variables whose values are
// expressed in the unit it selects. The lists are the description's own: the
// height unit carries parLevel100PercentValue alone, and of the diagnostic
// twins only parPressure1SensorHighLimit_DIAGNOSTIC carries the pressure
// unit.
#include "validity/relation_table.h"

namespace torvelin {
namespace {

constexpr UnitRelationDef kUnitRelations[] = {
    {"parTemperatureUnit_relation", "parTemperatureUnit",
     "parTemperature1UserLowLimit parTemperature1UserHighLimit "
     "parMeasuredTemperature3 parTemperature3LowLimit "
     "parTemperature3HighLimit parMeasuredTemperature1 "
     "parTemperature1SensorLowLimit parTemperature1SensorHighLimit "
     "parTemperature1MaxResetable parTemperature1MinResetable "
     "parTemperature3Max parTemperature3Min"},
    {"parPressure1Unit_relation", "parPressure1Unit",
     "parPressureLowerRangeValue parPressureUpperRangeValue "
     "parPressure1LowerCalWritten dummy_parPressure1LowerCalWritten "
     "parPressure1UpperCalWritten dummy_parPressure1UpperCalWritten "
     "parPressure1CorrectionOfMountingPositionEffect "
     "parPressure1UserLowLimit parPressure1UserHighLimit "
     "parProcessConnectionPressureHighLimit parPressure1SensorLowLimit "
     "parPressure1SensorHighLimit parPressure1SensorHighLimit_DIAGNOSTIC "
     "parPressureMinAbsoluteLimit parPressureMaxAbsoluteLimit "
     "parPressure1AfterDamping parPressure1AfterCalibration "
     "parPressure1AfterSensor parPressure1FinalValue "
     "parPressure1MaxResetable parPressure1MinResetable "
     "parPressure1SimulationValue "
     "parPressure1AcceptCorrectionOfMountingPositionEffect "
     "parFlowMaxPressure parMinSpan dummy_parMinSpan parLinearPressureMin "
     "parLinearPressureMax parHighLevelPressure parLowLevelPressure"},
    {"parDensityUnit_relation", "parDensityUnit",
     "parReadOnlyLevelAdjustDensity parVirtualLevelAdjustDensity "
     "parLevelAdjustDensity parLevelMeasurementDensity"},
    {"parAreaUnit_relation", "parAreaUnit", "parLevelCrossSectionalArea"},
    {"parHeightUnit_relation", "parHeightUnit", "parLevel100PercentValue"},
};

}  // namespace

std::span<const UnitRelationDef> UnitRelations() { return kUnitRelations; }

const UnitRelationDef* FindUnitRelationDef(std::string_view name) {
  return FindByName<UnitRelationDef>(kUnitRelations, name);
}

}  // namespace torvelin
