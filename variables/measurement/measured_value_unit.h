// The unit text of the main measured value, parMeasuredValue. It follows
// every setting that bears on what the main value is:
//   - the main display line in percent: "|en|%" for the percent unit 0, and
//     nothing else is consulted;
//   - otherwise by the operating mode: the pressure unit (Pressure); the flow
//     unit in the list of the flow type (Flow); in Level the quantity that
//     the measurand of the level type selects (a height, a volume, a mass or
//     a percentage).
// A mode, flow type, level type or measurand without a meaning here gives a
// single blank; a unit value without a text leaves the empty text.
#ifndef TORVELIN_VARIABLES_MEASUREMENT_MEASURED_VALUE_UNIT_H_
#define TORVELIN_VARIABLES_MEASUREMENT_MEASURED_VALUE_UNIT_H_

#include "variables/measurement/flow_units.h"
#include "variables/measurement/unit_texts.h"
#include "variables/variable_def.h"

namespace torvelin {
namespace measured_value_unit_internal {

inline constexpr UnitNode kBlank = UnitLiteral(" ");

inline constexpr UnitText kPercentTexts[] = {{0, kPercentUnitText}};
inline constexpr UnitNode kPercent = UnitTable("parPercentUnit", kPercentTexts);

inline constexpr UnitNode kPressure =
    UnitTable("parPressure1Unit", kPressureUnitTexts);
inline constexpr UnitNode kHeight = UnitTable("parHeightUnit", kHeightUnitTexts);
inline constexpr UnitNode kVolume = UnitTable("parVolumeUnit", kVolumeUnitTexts);
inline constexpr UnitNode kMass = UnitTable("parMassUnit", kMassUnitTexts);

// Flow: the flow unit's text in the list of the flow type.
inline constexpr UnitNode kFlow =
    UnitCase("parFlowType", kFlowUnitByFlowType, &kBlank);

// Level: the measurand selector of the level type.
inline constexpr UnitBranch kLinearMeasurands[] = {
    {{0}, &kHeight}, {{1}, &kVolume}, {{2}, &kMass}, {{3}, &kPercent}};
inline constexpr UnitNode kLinear =
    UnitCase("parMeasurandLinear", kLinearMeasurands, &kBlank);
inline constexpr UnitBranch kLinearizedMeasurands[] = {
    {{0}, &kVolume}, {{1}, &kMass}, {{2}, &kPercent}};
inline constexpr UnitNode kLinearized =
    UnitCase("parMeasurandLinearized", kLinearizedMeasurands, &kBlank);
inline constexpr UnitBranch kCombinedMeasurands[] = {
    {{0, 3}, &kVolume}, {{1, 4}, &kMass}, {{2, 5}, &kPercent}};
inline constexpr UnitNode kCombined =
    UnitCase("parMeasurandCombined", kCombinedMeasurands, &kBlank);
inline constexpr UnitBranch kLevelTypes[] = {
    {{0}, &kLinear}, {{1}, &kLinearized}, {{2}, &kCombined}};
inline constexpr UnitNode kLevel = UnitCase("parLevelType", kLevelTypes, &kBlank);

inline constexpr UnitBranch kModes[] = {
    {{0}, &kPressure}, {{1}, &kLevel}, {{2}, &kFlow}};
inline constexpr UnitNode kByMode = UnitCase("parOperatingMode", kModes, &kBlank);

inline constexpr UnitBranch kMainlineContent[] = {{{1}, &kPercent}};

}  // namespace measured_value_unit_internal

inline constexpr UnitNode kMeasuredValueUnitText =
    UnitCase("parDisplayMainlineContent",
             measured_value_unit_internal::kMainlineContent,
             &measured_value_unit_internal::kByMode);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_MEASURED_VALUE_UNIT_H_
