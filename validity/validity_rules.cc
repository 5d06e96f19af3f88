// The validity rules over other variables' current values, one row a
// variable, in the notation of rules/condition.h. Rows that share a rule stand
// together. A rule reads a selector that has a rule of its own only where
// that selector's rule holds: the level type after the level mode, a
// measurand selector on its own level type, the adjust mode on level types 0
// and 2, a unit selector where the unit is valid.
#include "validity/validity_table.h"

namespace torvelin {
namespace {

constexpr ValidityDef kRules[] = {
    // Pressure, flow and totalizer: the flow settings in the flow mode, the
    // pressure range in the pressure mode, the customer units only at the
    // user unit.
    {"parCreepFlowSuppressionEnable", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parFlowAfterSuppression", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parFlowLowerRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parFlowMax", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parFlowMaxPressure", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parFlowMode", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parFlowType", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parFlowUnit", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parFlowUpperRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1Float", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1Mode", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1Reset", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1StringOverflow", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1StringValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parTotalizer1Unit", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer2Float", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer2Mode", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parTotalizer2StringOverflow", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parTotalizer2StringValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2">},
    {"parTotalizer2Unit", ValidityKind::kRule, Cond<"`parOperatingMode` = 2">},
    {"parAcceptPressureLowerRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 0">},
    {"parAcceptPressureUpperRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 0">},
    {"parPressureLowerRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 0">},
    {"parPressureUpperRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 0">},
    {"parPressure1LimitExcessAlarmCurrentBehaviour", ValidityKind::kRule,
     Cond<"(`parOperatingMode` = 0 OR `parOperatingMode` = 1)">},
    {"parFlowUnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parFlowUnit` = 0">},
    {"parFlowUnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parFlowUnit` = 0">},
    {"parTotalizer1UnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parTotalizer1Unit` = 0">},
    {"parTotalizer1UnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parTotalizer1Unit` = 0">},
    {"parTotalizer2UnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parTotalizer2Unit` = 0">},
    {"parTotalizer2UnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parTotalizer2Unit` = 0">},
    {"parCreepFlowSuppressionOffThreshold", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parCreepFlowSuppressionEnable` = 1">},
    {"parFlowSimulationValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 2 AND `parSimulationMode` = 2">},

    // Level type and linearisation: the level mode, then the level type;
    // the calibration belongs to the level types 0 and 2, the tank content
    // and the table to the linearised types 1 and 2.
    {"parLevelType", ValidityKind::kRule, Cond<"`parOperatingMode` = 1">},
    {"parLevelMode", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 2">},
    {"parLinearLevelMax", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 2">},
    {"parLinearLevelMin", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 2">},
    {"parMeasurandCombined", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 2">},
    {"parLevelLowerRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0">},
    {"parLevelUpperRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0">},
    {"parMeasurandLinear", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0">},
    {"parLinearPressureMax", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 1">},
    {"parLinearPressureMin", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 1">},
    {"parMeasurandLinearized", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 1">},
    {"parLevelAdjustMode", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2)">},
    {"parMeasuredLevelAfterSimulation", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2)">},
    {"parLevelOffset", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 1">},
    {"parHighLevel", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 0">},
    {"parHighLevelPressure", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 0">},
    {"parLowLevel", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 0">},
    {"parLowLevelPressure", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 0">},
    {"parLevelSimulationValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parSimulationMode` = 3">},
    {"parLevelTankDescription", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableIndex", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableMode", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableXBuffer", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableYBuffer", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableYValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearizationTablePreEdit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parMeasuredTankContentAfterSimulation", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parStatusCallback_00", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parTankContentLowerRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parTankContentMax", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parTankContentMin", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parTankContentUpperRangeValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parValidateLinearisationTable", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2)">},
    {"parLinearisationTableXValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parLinearisationTableMode` <> 1">},
    {"parReadOnlyLinearisationTableXValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parLinearisationTableMode` = 1">},
    {"parTankContentSimulationValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parSimulationMode` = 4">},

    // Measurand-dependent: the units and densities of the measurand chosen
    // for the active level type; a level type without a branch makes the
    // variable invalid without reading a measurand.
    {"parAreaUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0 AND "
          "(`parMeasurandLinear` = 1 OR `parMeasurandLinear` = 2) AND "
          "`parLevelAdjustMode` = 1">},
    {"parLevelCrossSectionalArea", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0 AND "
          "(`parMeasurandLinear` = 1 OR `parMeasurandLinear` = 2) AND "
          "`parLevelAdjustMode` = 1">},
    {"parVolumeUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 1; "
          "1: `parMeasurandLinearized` = 0; "
          "2: (`parMeasurandCombined` = 0 OR `parMeasurandCombined` = 3)]">},
    {"parVolumeUnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 1 AND `parVolumeUnit` = 0; "
          "1: `parMeasurandLinearized` = 0 AND `parVolumeUnit` = 0; "
          "2: (`parMeasurandCombined` = 0 OR `parMeasurandCombined` = 3) AND "
          "`parVolumeUnit` = 0]">},
    {"parVolumeUnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 1 AND `parVolumeUnit` = 0; "
          "1: `parMeasurandLinearized` = 0 AND `parVolumeUnit` = 0; "
          "2: (`parMeasurandCombined` = 0 OR `parMeasurandCombined` = 3) AND "
          "`parVolumeUnit` = 0]">},
    {"parMassUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 2; "
          "1: `parMeasurandLinearized` = 1; "
          "2: (`parMeasurandCombined` = 1 OR `parMeasurandCombined` = 4)]">},
    {"parMassUnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 2 AND `parMassUnit` = 0; "
          "1: `parMeasurandLinearized` = 1 AND `parMassUnit` = 0; "
          "2: (`parMeasurandCombined` = 1 OR `parMeasurandCombined` = 4) AND "
          "`parMassUnit` = 0]">},
    {"parMassUnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 2 AND `parMassUnit` = 0; "
          "1: `parMeasurandLinearized` = 1 AND `parMassUnit` = 0; "
          "2: (`parMeasurandCombined` = 1 OR `parMeasurandCombined` = 4) AND "
          "`parMassUnit` = 0]">},
    {"parPercentUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 3; "
          "1: `parMeasurandLinearized` = 2; "
          "2: `parMeasurandCombined` in {2, 3, 4, 5}]">},
    {"parHeightUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: CASE `parMeasurandLinear` OF ["
          "0: TRUE; 3: `parLevelAdjustMode` = 1]; "
          "2: CASE `parMeasurandCombined` OF ["
          "0, 1, 2: TRUE; 3, 4, 5: `parLevelAdjustMode` = 1]]">},
    {"parHeightUnitScale", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: CASE `parMeasurandLinear` OF ["
          "0: `parHeightUnit` = 0; "
          "3: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]; "
          "2: CASE `parMeasurandCombined` OF ["
          "0, 1, 2: `parHeightUnit` = 0; "
          "3, 4, 5: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]]">},
    {"parHeightUnitText", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: CASE `parMeasurandLinear` OF ["
          "0: `parHeightUnit` = 0; "
          "3: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]; "
          "2: CASE `parMeasurandCombined` OF ["
          "0, 1, 2: `parHeightUnit` = 0; "
          "3, 4, 5: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]]">},
    {"parDensityUnit", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3}; "
          "2: `parMeasurandCombined` in {0, 1, 2, 3, 5}]">},
    {"parLevelMeasurementDensity", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3}; "
          "2: `parMeasurandCombined` in {0, 2, 3, 5}]">},
    {"parVirtualLevelAdjustDensity", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3}; "
          "2: `parMeasurandCombined` in {0, 2, 3, 5}]">},
    {"parLevelAdjustDensity", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3} AND `parLevelAdjustMode` = 1; "
          "2: `parMeasurandCombined` in {0, 1, 2, 3, 5} AND "
          "`parLevelAdjustMode` = 1]">},
    {"parReadOnlyLevelAdjustDensity", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 0 AND `parLevelAdjustMode` = 0; "
          "2: `parMeasurandCombined` in {0, 1, 2} AND "
          "`parLevelAdjustMode` = 0]">},
    {"parLevel100PercentValue", ValidityKind::kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 3 AND `parLevelAdjustMode` = 1; "
          "2: `parMeasurandCombined` in {3, 4, 5} AND "
          "`parLevelAdjustMode` = 1]">},

    // Simulation, alarm, sensor and pressure unit, whatever the measuring
    // mode.
    {"parPressure1SimulationValue", ValidityKind::kRule,
     Cond<"`parSimulationMode` = 1">},
    {"parCurrentSimulationValue", ValidityKind::kRule,
     Cond<"`parSimulationMode` = 5">},
    {"parAlarmSimulationValue", ValidityKind::kRule,
     Cond<"`parSimulationMode` = 6">},
    {"parAcknowledgeAlarm", ValidityKind::kRule,
     Cond<"`parAcknowledgeAlarmMode` = 1">},
    {"parProcessConnectionMaterialNegative", ValidityKind::kRule,
     Cond<"`parSensorMeasurementType` = 1">},
    {"parPressure1UnitScale", ValidityKind::kRule,
     Cond<"`parPressure1Unit` = 0">},
    {"parPressure1UnitText", ValidityKind::kRule,
     Cond<"`parPressure1Unit` = 0">},
};

}  // namespace

std::span<const ValidityDef> ValidityRules() { return kRules; }

}  // namespace torvelin
