// LevelValueUnitText: the unit text of a level value, decided over the level
// type and the measurand that belongs to it. The full form serves the level
// values of every level type; the Linear form gives no text for the level
// type Height Linearized.
#ifndef TORVELIN_VARIABLES_LEVEL_LEVEL_UNITS_H_
#define TORVELIN_VARIABLES_LEVEL_LEVEL_UNITS_H_

#include "variables/measurement/unit_texts.h"
#include "variables/variable_def.h"

namespace torvelin {
namespace level_units_internal {

inline constexpr UnitNode kHeight = UnitTable("parHeightUnit", kHeightUnitTexts);
inline constexpr UnitNode kVolume = UnitTable("parVolumeUnit", kVolumeUnitTexts);
inline constexpr UnitNode kMass = UnitTable("parMassUnit", kMassUnitTexts);
inline constexpr UnitText kPercentTexts[] = {{0, kPercentUnitText}};
inline constexpr UnitNode kPercent = UnitTable("parPercentUnit", kPercentTexts);

inline constexpr UnitBranch kLinearMeasurands[] = {
    {{0}, &kHeight}, {{1}, &kVolume}, {{2}, &kMass}, {{3}, &kPercent}};
inline constexpr UnitNode kLinear =
    UnitCase("parMeasurandLinear", kLinearMeasurands);
inline constexpr UnitBranch kCombinedMeasurands[] = {
    {{0, 1, 2}, &kHeight}, {{3, 4, 5}, &kPercent}};
inline constexpr UnitNode kCombined =
    UnitCase("parMeasurandCombined", kCombinedMeasurands);

inline constexpr UnitBranch kFullForm[] = {{{0}, &kLinear}, {{2}, &kCombined}};
inline constexpr UnitBranch kLinearForm[] = {{{0}, &kLinear}};

}  // namespace level_units_internal

// The full form: Linear and Height Linearized level types.
inline constexpr UnitNode kLevelValueUnitText =
    UnitCase("parLevelType", level_units_internal::kFullForm);
// The Linear form: the Linear level type only.
inline constexpr UnitNode kLinearLevelValueUnitText =
    UnitCase("parLevelType", level_units_internal::kLinearForm);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_LEVEL_LEVEL_UNITS_H_
