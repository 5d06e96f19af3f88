// The validity rules over other variables' current values, one row a
// variable, in the notation of rules/condition.h. A rule that several
// variables share is written once, under a name, and its rows stand
// together. A rule reads a selector that has a rule of its own only where
// that selector's rule holds: the level type after the level mode, a
// measurand selector on its own level type, the adjust mode on level types 0
// and 2, a unit selector where the unit is valid.
#include "validity/validity_table.h"

namespace torvelin {
namespace {

// Measuring modes.
constexpr Condition kPressureMode = Cond<"`parOperatingMode` = 0">;
// Compares the mode with 2. An empty mode compares as 0, so it passes kPressureMode above and
// fails this one, and a null mode fails both. Every row that uses this condition reads
// parOperatingMode and nothing else.
constexpr Condition kFlowMode = Cond<"`parOperatingMode` = 2">;

// The customer units of the flow and the totalizers.
constexpr Condition kFlowUserUnit =
    Cond<"`parOperatingMode` = 2 AND `parFlowUnit` = 0">;
// The mode is tested first, and the unit is read only when that test holds, so parFlowUnitText in
// mode 0 reads just the mode. Unit value 0 selects the customer unit. An empty unit also counts,
// because it compares as 0, while a null unit makes the text and the scale invalid.
constexpr Condition kTotalizer1UserUnit =
    Cond<"`parOperatingMode` = 2 AND `parTotalizer1Unit` = 0">;
// Same shape for the second totalizer: with mode 2 and unit 3 it reads both variables and is
// false; with mode 2 and an empty unit it is true.
constexpr Condition kTotalizer2UserUnit =
    Cond<"`parOperatingMode` = 2 AND `parTotalizer2Unit` = 0">;

// Level types: 0 Linear, 1 Pressure Linearized, 2 Height Linearized.
constexpr Condition kLinearLevel =
    Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0">;
// Level type 1 alone. The level type is read only after the mode test holds, which keeps to the
// level type's own rule, mode 1.
constexpr Condition kPressureLinearized =
    Cond<"`parOperatingMode` = 1 AND `parLevelType` = 1">;
// Level type 2 alone, so the level mode, the linear level limits and the combined measurand are
// invalid on types 0 and 1.
constexpr Condition kHeightLinearized =
    Cond<"`parOperatingMode` = 1 AND `parLevelType` = 2">;
// The level types with a level calibration (0 and 2), and the linearised
// ones, which have a tank content and a table (1 and 2).
constexpr Condition kCalibratedLevel =
    Cond<"`parOperatingMode` = 1 AND "
         "(`parLevelType` = 0 OR `parLevelType` = 2)">;
// Adjust mode 0 is the wet calibration with its high and low points, while parLevelOffset needs
// adjust mode 1, so the two sets are never valid together; an empty adjust mode compares as 0 and
// counts as wet. The OR reads the level type twice even when its first test holds. Type 0 with
// adjust mode 0 reads mode, type, type, adjust mode. Type 1 stops after the second type read,
// since the adjust mode is only valid on types 0 and 2.
constexpr Condition kWetCalibration =
    Cond<"`parOperatingMode` = 1 AND "
         "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
         "`parLevelAdjustMode` = 0">;
// Types 1 and 2 own a tank content and a linearisation table. Like kCalibratedLevel, it reads the
// level type twice, so parTankContentMin on type 1 reads mode, type, type.
constexpr Condition kLinearisedLevel =
    Cond<"`parOperatingMode` = 1 AND "
         "(`parLevelType` = 1 OR `parLevelType` = 2)">;

// Measurands: each level type has its own selector.
constexpr Condition kDryVolumeOrMass =
    Cond<"`parOperatingMode` = 1 AND `parLevelType` = 0 AND "
         "(`parMeasurandLinear` = 1 OR `parMeasurandLinear` = 2) AND "
         "`parLevelAdjustMode` = 1">;
// Each level-type branch reads only its own measurand selector, which is valid only on that type.
// A type with no branch (null, or a value above 2) makes the rule false without reading a
// measurand. Worked: mode 1, type 2, combined measurand 0 and volume unit 0 read mode, type, the
// measurand twice (both OR tests run) and the unit. That is five reads, the most any rule may
// make.
constexpr Condition kVolumeUserUnit =
    Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
         "0: `parMeasurandLinear` = 1 AND `parVolumeUnit` = 0; "
         "1: `parMeasurandLinearized` = 0 AND `parVolumeUnit` = 0; "
         "2: (`parMeasurandCombined` = 0 OR `parMeasurandCombined` = 3) AND "
         "`parVolumeUnit` = 0]">;
// Mirrors kVolumeUserUnit with the mass measurands: 2 on the linear type, 1 on the
// pressure-linearised type, and 1 or 4 on the combined one, each followed by a read of the mass
// unit.
constexpr Condition kMassUserUnit =
    Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
         "0: `parMeasurandLinear` = 2 AND `parMassUnit` = 0; "
         "1: `parMeasurandLinearized` = 1 AND `parMassUnit` = 0; "
         "2: (`parMeasurandCombined` = 1 OR `parMeasurandCombined` = 4) AND "
         "`parMassUnit` = 0]">;
// Type 1 has no branch, so the height unit's text and scale are never valid on the
// pressure-linearised type, and a measurand without an inner branch fails. Measurand 0 on type 0,
// and 0 to 2 on type 2, skip the adjust mode; 3 on type 0, and 3 to 5 on type 2, read it and need
// 1. Worked: type 2, measurand 4, adjust mode 1 and height unit 0 read mode, type, measurand,
// adjust mode and unit, and the rule is true.
constexpr Condition kHeightUserUnit =
    Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
         "0: CASE `parMeasurandLinear` OF ["
         "0: `parHeightUnit` = 0; "
         "3: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]; "
         "2: CASE `parMeasurandCombined` OF ["
         "0, 1, 2: `parHeightUnit` = 0; "
         "3, 4, 5: `parLevelAdjustMode` = 1 AND `parHeightUnit` = 0]]">;
// The densities leave out the measurands with a mass on level type 2.
constexpr Condition kMeasuredDensity =
    Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
         "0: `parMeasurandLinear` in {0, 1, 3}; "
         "2: `parMeasurandCombined` in {0, 2, 3, 5}]">;

// The customer unit of the pressure, whatever the measuring mode.
constexpr Condition kPressureUserUnit = Cond<"`parPressure1Unit` = 0">;

// Alias so each row names its kind in one short word; every row of kRules uses it.
constexpr ValidityKind kRule = ValidityKind::kRule;

// One row per variable: its name, its kind and its condition on other variables' current values.
// The counts test in validity_rules_test.cc tallies which rows read each selector, so adding,
// removing or changing a row that reads a selector means updating its expected counts. A selector
// compared with a value above 1 also needs its highest value in that test's domain table. The
// groups total 94 rows, and 87 of them read parOperatingMode.
constexpr ValidityDef kRules[] = {
    // Pressure, flow and totalizer (33).
    {"parCreepFlowSuppressionEnable", kRule, kFlowMode},
    {"parFlowAfterSuppression", kRule, kFlowMode},
    {"parFlowLowerRangeValue", kRule, kFlowMode},
    {"parFlowMax", kRule, kFlowMode},
    {"parFlowMaxPressure", kRule, kFlowMode},
    {"parFlowMode", kRule, kFlowMode},
    {"parFlowType", kRule, kFlowMode},
    {"parFlowUnit", kRule, kFlowMode},
    {"parFlowUpperRangeValue", kRule, kFlowMode},
    {"parTotalizer1Float", kRule, kFlowMode},
    {"parTotalizer1Mode", kRule, kFlowMode},
    {"parTotalizer1Reset", kRule, kFlowMode},
    {"parTotalizer1StringOverflow", kRule, kFlowMode},
    {"parTotalizer1StringValue", kRule, kFlowMode},
    {"parTotalizer1Unit", kRule, kFlowMode},
    {"parTotalizer2Float", kRule, kFlowMode},
    {"parTotalizer2Mode", kRule, kFlowMode},
    {"parTotalizer2StringOverflow", kRule, kFlowMode},
    {"parTotalizer2StringValue", kRule, kFlowMode},
    {"parTotalizer2Unit", kRule, kFlowMode},
    {"parAcceptPressureLowerRangeValue", kRule, kPressureMode},
    {"parAcceptPressureUpperRangeValue", kRule, kPressureMode},
    {"parPressureLowerRangeValue", kRule, kPressureMode},
    {"parPressureUpperRangeValue", kRule, kPressureMode},
    {"parPressure1LimitExcessAlarmCurrentBehaviour", kRule,
     Cond<"(`parOperatingMode` = 0 OR `parOperatingMode` = 1)">},
    {"parFlowUnitScale", kRule, kFlowUserUnit},
    {"parFlowUnitText", kRule, kFlowUserUnit},
    {"parTotalizer1UnitScale", kRule, kTotalizer1UserUnit},
    {"parTotalizer1UnitText", kRule, kTotalizer1UserUnit},
    {"parTotalizer2UnitScale", kRule, kTotalizer2UserUnit},
    {"parTotalizer2UnitText", kRule, kTotalizer2UserUnit},
    {"parCreepFlowSuppressionOffThreshold", kRule,
     Cond<"`parOperatingMode` = 2 AND `parCreepFlowSuppressionEnable` = 1">},
    {"parFlowSimulationValue", kRule,
     Cond<"`parOperatingMode` = 2 AND `parSimulationMode` = 2">},

    // Level type and linearisation (36).
    {"parLevelType", kRule, Cond<"`parOperatingMode` = 1">},
    {"parLevelMode", kRule, kHeightLinearized},
    {"parLinearLevelMax", kRule, kHeightLinearized},
    {"parLinearLevelMin", kRule, kHeightLinearized},
    {"parMeasurandCombined", kRule, kHeightLinearized},
    {"parLevelLowerRangeValue", kRule, kLinearLevel},
    {"parLevelUpperRangeValue", kRule, kLinearLevel},
    {"parMeasurandLinear", kRule, kLinearLevel},
    {"parLinearPressureMax", kRule, kPressureLinearized},
    {"parLinearPressureMin", kRule, kPressureLinearized},
    {"parMeasurandLinearized", kRule, kPressureLinearized},
    {"parLevelAdjustMode", kRule, kCalibratedLevel},
    {"parMeasuredLevelAfterSimulation", kRule, kCalibratedLevel},
    {"parLevelOffset", kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parLevelAdjustMode` = 1">},
    {"parHighLevel", kRule, kWetCalibration},
    {"parHighLevelPressure", kRule, kWetCalibration},
    {"parLowLevel", kRule, kWetCalibration},
    {"parLowLevelPressure", kRule, kWetCalibration},
    {"parLevelSimulationValue", kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 0 OR `parLevelType` = 2) AND "
          "`parSimulationMode` = 3">},
    {"parLevelTankDescription", kRule, kLinearisedLevel},
    {"parLinearisationTableIndex", kRule, kLinearisedLevel},
    {"parLinearisationTableMode", kRule, kLinearisedLevel},
    {"parLinearisationTableXBuffer", kRule, kLinearisedLevel},
    {"parLinearisationTableYBuffer", kRule, kLinearisedLevel},
    {"parLinearisationTableYValue", kRule, kLinearisedLevel},
    {"parLinearizationTablePreEdit", kRule, kLinearisedLevel},
    {"parMeasuredTankContentAfterSimulation", kRule, kLinearisedLevel},
    {"parStatusCallback_00", kRule, kLinearisedLevel},
    {"parTankContentLowerRangeValue", kRule, kLinearisedLevel},
    {"parTankContentMax", kRule, kLinearisedLevel},
    {"parTankContentMin", kRule, kLinearisedLevel},
    {"parTankContentUpperRangeValue", kRule, kLinearisedLevel},
    {"parValidateLinearisationTable", kRule, kLinearisedLevel},
    {"parLinearisationTableXValue", kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parLinearisationTableMode` <> 1">},
    {"parReadOnlyLinearisationTableXValue", kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parLinearisationTableMode` = 1">},
    {"parTankContentSimulationValue", kRule,
     Cond<"`parOperatingMode` = 1 AND "
          "(`parLevelType` = 1 OR `parLevelType` = 2) AND "
          "`parSimulationMode` = 4">},

    // Measurand-dependent (18); a level type without a branch makes the
    // variable invalid without reading a measurand.
    {"parAreaUnit", kRule, kDryVolumeOrMass},
    {"parLevelCrossSectionalArea", kRule, kDryVolumeOrMass},
    {"parVolumeUnit", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 1; "
          "1: `parMeasurandLinearized` = 0; "
          "2: (`parMeasurandCombined` = 0 OR `parMeasurandCombined` = 3)]">},
    {"parVolumeUnitScale", kRule, kVolumeUserUnit},
    {"parVolumeUnitText", kRule, kVolumeUserUnit},
    {"parMassUnit", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 2; "
          "1: `parMeasurandLinearized` = 1; "
          "2: (`parMeasurandCombined` = 1 OR `parMeasurandCombined` = 4)]">},
    {"parMassUnitScale", kRule, kMassUserUnit},
    {"parMassUnitText", kRule, kMassUserUnit},
    {"parPercentUnit", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 3; "
          "1: `parMeasurandLinearized` = 2; "
          "2: `parMeasurandCombined` in {2, 3, 4, 5}]">},
    {"parHeightUnit", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: CASE `parMeasurandLinear` OF ["
          "0: TRUE; 3: `parLevelAdjustMode` = 1]; "
          "2: CASE `parMeasurandCombined` OF ["
          "0, 1, 2: TRUE; 3, 4, 5: `parLevelAdjustMode` = 1]]">},
    {"parHeightUnitScale", kRule, kHeightUserUnit},
    {"parHeightUnitText", kRule, kHeightUserUnit},
    {"parDensityUnit", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3}; "
          "2: `parMeasurandCombined` in {0, 1, 2, 3, 5}]">},
    {"parLevelMeasurementDensity", kRule, kMeasuredDensity},
    {"parVirtualLevelAdjustDensity", kRule, kMeasuredDensity},
    {"parLevelAdjustDensity", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` in {0, 1, 3} AND `parLevelAdjustMode` = 1; "
          "2: `parMeasurandCombined` in {0, 1, 2, 3, 5} AND "
          "`parLevelAdjustMode` = 1]">},
    {"parReadOnlyLevelAdjustDensity", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 0 AND `parLevelAdjustMode` = 0; "
          "2: `parMeasurandCombined` in {0, 1, 2} AND "
          "`parLevelAdjustMode` = 0]">},
    {"parLevel100PercentValue", kRule,
     Cond<"`parOperatingMode` = 1 AND CASE `parLevelType` OF ["
          "0: `parMeasurandLinear` = 3 AND `parLevelAdjustMode` = 1; "
          "2: `parMeasurandCombined` in {3, 4, 5} AND "
          "`parLevelAdjustMode` = 1]">},

    // Simulation, alarm, sensor and pressure unit, whatever the measuring
    // mode (7).
    {"parPressure1SimulationValue", kRule, Cond<"`parSimulationMode` = 1">},
    {"parCurrentSimulationValue", kRule, Cond<"`parSimulationMode` = 5">},
    {"parAlarmSimulationValue", kRule, Cond<"`parSimulationMode` = 6">},
    {"parAcknowledgeAlarm", kRule, Cond<"`parAcknowledgeAlarmMode` = 1">},
    {"parProcessConnectionMaterialNegative", kRule,
     Cond<"`parSensorMeasurementType` = 1">},
    {"parPressure1UnitScale", kRule, kPressureUserUnit},
    {"parPressure1UnitText", kRule, kPressureUserUnit},
};

}  // namespace

// Exposes the whole table as a read-only view over the static array, in row order; callers get no
// copy, and the view stays valid for the life of the program.
std::span<const ValidityDef> ValidityRules() { return kRules; }

}  // namespace torvelin
