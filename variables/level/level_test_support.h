// What the tests of the level variables share: the variables by device
// function, the selectors they read, and the reads of an attribute request
// apart from those of its validity rule.
#ifndef TORVELIN_VARIABLES_LEVEL_LEVEL_TEST_SUPPORT_H_
#define TORVELIN_VARIABLES_LEVEL_LEVEL_TEST_SUPPORT_H_

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/test_support.h"

namespace torvelin::level_test {

inline constexpr std::string_view kCalibration[] = {
    "parLowLevel",          "parHighLevel",
    "parLowLevelPressure",  "parHighLevelPressure",
    "parLevelOffset",       "parLevel100PercentValue",
    "parLevelCrossSectionalArea",
};
inline constexpr std::string_view kDensities[] = {
    "parLevelAdjustDensity", "parLevelMeasurementDensity",
    "parVirtualLevelAdjustDensity", "parReadOnlyLevelAdjustDensity"};
inline constexpr std::string_view kLevelRange[] = {
    "parLevelLowerRangeValue", "parLevelUpperRangeValue",
    "parMeasuredLevelAfterSimulation", "parLevelSimulationValue"};
inline constexpr std::string_view kTableEditing[] = {
    "parLinearisationTableMode",
    "parLinearisationTableIndex",
    "parLinearisationTableXValue",
    "parReadOnlyLinearisationTableXValue",
    "parLinearisationTableYValue",
    "parLinearisationTableXBuffer",
    "parLinearisationTableYBuffer",
    "parLinearizationTablePreEdit",
    "parValidateLinearisationTable",
    "parLocalTableModified",
    "parTableDisplayType",
};
inline constexpr std::string_view kTankContent[] = {
    "parTankContentMin",
    "parTankContentMax",
    "parTankContentLowerRangeValue",
    "parTankContentUpperRangeValue",
    "parMeasuredTankContentAfterSimulation",
    "parTankContentSimulationValue",
    "parLevelTankDescription",
    "parLevelTankDescription_LOCAL",
};

// Every variable of these groups, in the order above.
inline std::vector<std::string> AllLevelNames() {
  std::vector<std::string> names;
  for (const auto& group :
       {std::span<const std::string_view>(kCalibration),
        std::span<const std::string_view>(kDensities),
        std::span<const std::string_view>(kLevelRange),
        std::span<const std::string_view>(kTableEditing),
        std::span<const std::string_view>(kTankContent)}) {
    for (std::string_view name : group) names.emplace_back(name);
  }
  return names;
}

// The variables whose current values these variables read, for validity,
// unit texts, bounds and display formats.
inline constexpr std::string_view kSelectors[] = {
    "parOperatingMode",       "parLevelType",
    "parMeasurandLinear",     "parMeasurandLinearized",
    "parMeasurandCombined",   "parLevelAdjustMode",
    "parLinearisationTableMode", "parSimulationMode",
    "parDensityUnit",         "parDisplayMainlineFormat",
    "parPressure1Unit",       "parHeightUnit",
    "parVolumeUnit",          "parMassUnit",
    "parPercentUnit",
};

// The measurand selectors, all set to the same value by the tests that
// walk the measurands.
inline constexpr std::string_view kMeasurands[] = {
    "parMeasurandLinear", "parMeasurandLinearized", "parMeasurandCombined"};

inline Variant I(int16_t v) { return Variant::Integer(v); }

// Builds the variable's attributes on a fresh object and returns the reads
// that follow those of its validity rule (which a validity request makes
// alone), so that attribute decisions can be tested whether or not the
// variable has a rule.
inline std::vector<std::string> AttributeReads(testing::ComponentOnHost& c,
                                               const std::string& name,
                                               Ref<DDVariable>* built = nullptr) {
  const std::vector<std::string> validity = c.ReadsOf([&] {
    c.VarValidity(name, testing::ComponentOnHost::Fresh<DDVariable>(
                            name, DDItemKind::VARIABLE));
  });
  Ref<DDVariable> var;
  const std::vector<std::string> all =
      c.ReadsOf([&] { var = c.VarAttrs(name); });
  if (built != nullptr) *built = var;
  if (all.size() < validity.size() ||
      !std::equal(validity.begin(), validity.end(), all.begin())) {
    ADD_FAILURE() << name << ": the attribute request does not begin with "
                  << "the reads of the validity rule";
    return all;
  }
  return {all.begin() + static_cast<long>(validity.size()), all.end()};
}

}  // namespace torvelin::level_test

#endif  // TORVELIN_VARIABLES_LEVEL_LEVEL_TEST_SUPPORT_H_
