// The rules of the linearised level types: when the linearisation table is in
// use, and the unit texts of the table's X quantity (pressure, height or
// percent of the height) and Y quantity (the tank content: volume, mass or
// percent).
#ifndef TORVELIN_VARIABLES_LEVEL_LEVEL_RULES_H_
#define TORVELIN_VARIABLES_LEVEL_LEVEL_RULES_H_

#include "rules/condition.h"
#include "variables/measurement/unit_texts.h"
#include "variables/variable_def.h"

namespace torvelin {

// Operating mode Level with the level type Pressure Linearized or Height
// Linearized: the table and the tank content are valid only then.
inline constexpr Condition kLinearisationInUse =
    Cond<"`parOperatingMode` = 1 AND (`parLevelType` = 1 OR `parLevelType` = 2)">;

namespace level_rules_internal {

inline constexpr UnitNode kPressure =
    UnitTable("parPressure1Unit", kPressureUnitTexts);
inline constexpr UnitNode kHeight = UnitTable("parHeightUnit", kHeightUnitTexts);
inline constexpr UnitNode kVolume = UnitTable("parVolumeUnit", kVolumeUnitTexts);
inline constexpr UnitNode kMass = UnitTable("parMassUnit", kMassUnitTexts);
inline constexpr UnitText kPercentTexts[] = {{0, kPercentUnitText}};
inline constexpr UnitNode kPercent = UnitTable("parPercentUnit", kPercentTexts);

// X: the pressure for Pressure Linearized; the height, or its percentage, for
// Height Linearized.
inline constexpr UnitBranch kLinearizedX[] = {{{0, 1, 2}, &kPressure}};
inline constexpr UnitBranch kCombinedX[] = {{{0, 1, 2}, &kHeight},
                                            {{3, 4, 5}, &kPercent}};
inline constexpr UnitNode kLinearizedXNode =
    UnitCase("parMeasurandLinearized", kLinearizedX);
inline constexpr UnitNode kCombinedXNode =
    UnitCase("parMeasurandCombined", kCombinedX);
inline constexpr UnitBranch kXByLevelType[] = {{{1}, &kLinearizedXNode},
                                               {{2}, &kCombinedXNode}};

// Y: the volume, mass or percent that the measurand names.
inline constexpr UnitBranch kLinearizedY[] = {
    {{0}, &kVolume}, {{1}, &kMass}, {{2}, &kPercent}};
inline constexpr UnitBranch kCombinedY[] = {
    {{0, 3}, &kVolume}, {{1, 4}, &kMass}, {{2, 5}, &kPercent}};
inline constexpr UnitNode kLinearizedYNode =
    UnitCase("parMeasurandLinearized", kLinearizedY);
inline constexpr UnitNode kCombinedYNode =
    UnitCase("parMeasurandCombined", kCombinedY);
inline constexpr UnitBranch kYByLevelType[] = {{{1}, &kLinearizedYNode},
                                               {{2}, &kCombinedYNode}};

}  // namespace level_rules_internal

// The unit text of the table's X values.
inline constexpr UnitNode kLinearisationXValueUnit =
    UnitCase("parLevelType", level_rules_internal::kXByLevelType);
// The unit text of the table's Y values and of the tank content.
inline constexpr UnitNode kTankContentValueUnit =
    UnitCase("parLevelType", level_rules_internal::kYByLevelType);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_LEVEL_LEVEL_RULES_H_
