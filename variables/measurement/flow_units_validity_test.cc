// The validity of the flow, unit-selector, totalizer and level-selector
// variables as the host sees it: the attribute builder and the validity
// builder give the same answer, read the selectors only as far as the rule
// needs them, and leave the host's flag alone where a variable has no rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/test_support.h"
#include "variables/measurement/selector_test_support.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Values = testing::SelectorValues;
using Names = std::set<std::string>;

// A selector that holds null on purpose. A selector that a case leaves out is never set on the
// component. The cases use both: a null operating mode and no operating mode each leave every rule
// variable invalid.
const Variant kNull = Variant::Null();
// Every selector value in the tables is a small integer, so this shorthand keeps each case on one
// or two lines.
Variant I(int16_t v) { return Variant::Integer(v); }

// The variables whose validity no rule decides: the host's flag stays.
const Names kUntouched = {
    "parTemperatureUnit",    "parHeightUnitUserValue", "parMassUnitUserValue",
    "parVolumeUnitUserValue", "parLevelUnit",          "parTankContentUnit",
};

// Valid in the flow mode alone.
const Names kFlowMode = {
    "parFlowType",             "parFlowMode",
    "parFlowMax",              "parFlowMaxPressure",
    "parFlowLowerRangeValue",  "parFlowUpperRangeValue",
    "parFlowAfterSuppression", "parCreepFlowSuppressionEnable",
    "parFlowUnit",             "parTotalizer1Unit",
    "parTotalizer2Unit",       "parTotalizer1Float",
    "parTotalizer2Float",      "parTotalizer1StringValue",
    "parTotalizer2StringValue", "parTotalizer1StringOverflow",
    "parTotalizer2StringOverflow", "parTotalizer1Mode",
    "parTotalizer2Mode",       "parTotalizer1Reset",
};

// Merges the sets into one. std::set drops duplicates, so a name that appears in two parts counts
// once. For the first flow-mode case, the 20 names of kFlowMode plus the six flow and totalizer
// text and factor names give 26.
Names Union(std::initializer_list<Names> sets) {
  Names all;
  // Inserting a whole range at a time. The order of the parts does not matter for a set.
  for (const Names& s : sets) all.insert(s.begin(), s.end());
  return all;
}

// The names that the rule cases judge: the flow-and-unit list followed by the level-selector list,
// in catalog order, without the kUntouched names. Those get their validity from the host instead.
// The result is a vector, so it keeps a name twice if both lists hold it.
std::vector<std::string> RuleVariables() {
  std::vector<std::string> names;
  for (auto list : {FlowAndUnitVariables(), LevelSelectorVariables()}) {
    for (const VariableDef& def : list) {
      // The set is keyed by std::string with the default comparator, so the name is turned into a
      // std::string before the lookup.
      if (!kUntouched.contains(std::string(def.name)))
        names.emplace_back(def.name);
    }
  }
  return names;
}

// For each case a fresh component gets the case's values. Every rule variable is then built twice,
// once by the attribute builder and once by the validity builder. Both must say valid exactly when
// the name is in the case's set.
TEST(SelectorValidityTest, ValidExactlyWhereTheRulesSay) {
  // A user unit's text and factor are valid only while its selector holds the user unit. In the
  // flow cases, an unset selector or 0 shows them, while 1, 3 or null hides them. The level cases
  // with parHeightUnit or parVolumeUnit unset show that pair the same way, and parMassUnit 3 hides
  // the mass pair.
  const Names text_and_factor_of_height = {"parHeightUnitText",
                                           "parHeightUnitScale"};
  const Names text_and_factor_of_mass = {"parMassUnitText", "parMassUnitScale"};
  const Names text_and_factor_of_volume = {"parVolumeUnitText",
                                           "parVolumeUnitScale"};
  // Each case lists only the names that must come out valid; every other rule variable must come
  // out invalid. Tracing the second flow case: parFlowUnit 1 hides the flow text and factor,
  // parTotalizer1Unit 0 shows its pair, parTotalizer2Unit 3 hides its pair, simulation mode 2
  // shows parFlowSimulationValue, and creep suppression 1 shows its off threshold.
  const struct {
    Values values;
    Names valid;
  } cases[] = {
      {{}, {}},
      {{{"parOperatingMode", kNull}}, {}},
      {{{"parOperatingMode", I(3)}}, {}},
      // Flow mode with every selector empty: every unit is the user unit,
      // simulation and cut-off are off.
      {{{"parOperatingMode", I(2)}},
       Union({kFlowMode,
              {"parFlowUnitText", "parFlowUnitScale", "parTotalizer1UnitText",
               "parTotalizer1UnitScale", "parTotalizer2UnitText",
               "parTotalizer2UnitScale"}})},
      {{{"parOperatingMode", I(2)}, {"parFlowUnit", I(1)},
        {"parTotalizer1Unit", I(0)}, {"parTotalizer2Unit", I(3)},
        {"parSimulationMode", I(2)}, {"parCreepFlowSuppressionEnable", I(1)}},
       Union({kFlowMode,
              {"parTotalizer1UnitText", "parTotalizer1UnitScale",
               "parFlowSimulationValue", "parCreepFlowSuppressionOffThreshold"}})},
      {{{"parOperatingMode", I(2)}, {"parFlowUnit", kNull},
        {"parSimulationMode", I(1)}, {"parCreepFlowSuppressionEnable", kNull},
        {"parTotalizer1Unit", kNull}, {"parTotalizer2Unit", I(1)}},
       kFlowMode},
      // Level, Linear, percent of the height, wet calibration.
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(3)}, {"parLevelAdjustMode", I(0)}},
       {"parLevelType", "parMeasurandLinear", "parLevelAdjustMode",
        "parPercentUnit", "parDensityUnit"}},
      // The same in dry calibration: the height unit too.
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(3)}, {"parLevelAdjustMode", I(1)},
        {"parHeightUnit", I(2)}},
       {"parLevelType", "parMeasurandLinear", "parLevelAdjustMode",
        "parPercentUnit", "parDensityUnit", "parHeightUnit"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(0)}},
       Union({{"parLevelType", "parMeasurandLinear", "parLevelAdjustMode",
               "parHeightUnit", "parDensityUnit"},
              text_and_factor_of_height})},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(1)}, {"parLevelAdjustMode", I(1)}},
       Union({{"parLevelType", "parMeasurandLinear", "parLevelAdjustMode",
               "parVolumeUnit", "parAreaUnit", "parDensityUnit"},
              text_and_factor_of_volume})},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(2)}, {"parLevelAdjustMode", I(0)},
        {"parMassUnit", I(3)}},
       {"parLevelType", "parMeasurandLinear", "parLevelAdjustMode",
        "parMassUnit"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", kNull}},
       {"parLevelType", "parMeasurandLinear", "parLevelAdjustMode"}},
      // Pressure Linearized: no height, area or density whatever the
      // measurand.
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(1)},
        {"parMeasurandLinearized", I(0)}, {"parLevelAdjustMode", I(1)}},
       Union({{"parLevelType", "parMeasurandLinearized", "parVolumeUnit"},
              text_and_factor_of_volume})},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(1)},
        {"parMeasurandLinearized", I(2)}},
       {"parLevelType", "parMeasurandLinearized", "parPercentUnit"}},
      // Height Linearized, percent height with mass, dry calibration.
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(2)},
        {"parMeasurandCombined", I(4)}, {"parLevelAdjustMode", I(1)}},
       Union({{"parLevelType", "parMeasurandCombined", "parLevelMode",
               "parLevelAdjustMode", "parHeightUnit", "parMassUnit",
               "parPercentUnit"},
              text_and_factor_of_height, text_and_factor_of_mass})},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(2)},
        {"parMeasurandCombined", I(3)}, {"parLevelAdjustMode", I(0)},
        {"parVolumeUnit", I(5)}},
       {"parLevelType", "parMeasurandCombined", "parLevelMode",
        "parLevelAdjustMode", "parVolumeUnit", "parPercentUnit",
        "parDensityUnit"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(3)}}, {"parLevelType"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", kNull}}, {"parLevelType"}},
  };
  // Computed once, outside the case loop, because the list does not depend on any case's values.
  const std::vector<std::string> names = RuleVariables();
  // Pins the number of rule variables at 46. A variable added to either catalog list, or removed
  // from kUntouched, fails here until the cases have been checked against it.
  EXPECT_EQ(names.size(), 46u);
  for (const auto& k : cases) {
    // A new component for each case, so no value set by an earlier case is still present.
    ComponentOnHost c;
    // The case's values are set before any variable is built. The text that SetValues returns tags
    // every failure inside this case.
    SCOPED_TRACE(testing::SetValues(c, k.values));
    for (const std::string& name : names) {
      const bool valid = k.valid.contains(name);
      const Ref<DDVariable> built = c.VarAttrs(name);
      // A rule variable always leaves the attribute builder with its flag set, false as well as
      // true, so no earlier host value can survive.
      EXPECT_TRUE(built->Validity.is_set()) << name;
      EXPECT_EQ(built->Validity.get(), valid) << name;
      // A fresh variable with no flag from the build above, so the validity builder is checked on
      // its own and not through what VarAttrs left.
      const Ref<DDVariable> fresh =
          ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
      EXPECT_EQ(c.VarValidity(name, fresh), valid) << name;
    }
  }
}

// Each untouched name gets both flags in turn on a fresh variable, and both builders must hand the
// flag back unchanged. A builder that always wrote true, or always false, fails one of the two
// turns. The operating mode is set so the check does not rest on every selector being unset.
TEST(SelectorValidityTest, VariablesWithoutARuleKeepTheHostsFlag) {
  ComponentOnHost c;
  c.Set("parOperatingMode", I(1));
  for (const std::string& name : kUntouched) {
    for (bool flag : {false, true}) {
      const Ref<DDVariable> var =
          ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
      var->Validity = flag;
      EXPECT_EQ(c.VarAttrs(name, var)->Validity.get(), flag) << name;
      EXPECT_EQ(c.VarValidity(name, var), flag) << name;
    }
  }
}

// The rules read no further than they must: nothing past a mode that does
// not match, a companion's selector last and only when the selector itself
// is valid.
TEST(SelectorValidityTest, RulesReadOnlyAsFarAsTheyNeed) {
  // reads is the exact ordered list of current values that the validity builder reads. It is
  // compared as a vector, so an extra read, a missing read or a change of order each fail.
  const struct {
    Values values;
    std::string name;
    std::vector<std::string> reads;
  } cases[] = {
      {{{"parOperatingMode", I(1)}, {"parFlowUnit", I(0)}},
       "parFlowUnitText", {"parOperatingMode"}},
      {{{"parOperatingMode", I(2)}, {"parFlowUnit", I(0)}},
       "parFlowUnitScale", {"parOperatingMode", "parFlowUnit"}},
      {{{"parOperatingMode", I(2)}}, "parTotalizer2UnitText",
       {"parOperatingMode", "parTotalizer2Unit"}},
      {{{"parOperatingMode", I(1)}}, "parFlowSimulationValue",
       {"parOperatingMode"}},
      {{{"parOperatingMode", I(2)}}, "parFlowSimulationValue",
       {"parOperatingMode", "parSimulationMode"}},
      {{{"parOperatingMode", I(0)}}, "parCreepFlowSuppressionOffThreshold",
       {"parOperatingMode"}},
      {{{"parOperatingMode", I(2)}}, "parCreepFlowSuppressionOffThreshold",
       {"parOperatingMode", "parCreepFlowSuppressionEnable"}},
      {{{"parOperatingMode", I(2)}}, "parHeightUnitScale",
       {"parOperatingMode"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(0)}},
       "parHeightUnitText",
       {"parOperatingMode", "parLevelType", "parMeasurandLinear",
        "parHeightUnit"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(2)}},
       "parHeightUnitText",
       {"parOperatingMode", "parLevelType", "parMeasurandLinear"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(3)}},
       "parHeightUnit",
       {"parOperatingMode", "parLevelType", "parMeasurandLinear",
        "parLevelAdjustMode"}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(1)}},
       "parMassUnit",
       {"parOperatingMode", "parLevelType", "parMeasurandLinearized"}},
      {{{"parOperatingMode", I(0)}}, "parMeasurandCombined",
       {"parOperatingMode"}},
      {{{"parOperatingMode", I(2)}}, "parLevelType", {"parOperatingMode"}},
      {{{"parOperatingMode", I(1)}}, "parLevelType", {"parOperatingMode"}},
  };
  // Some traced cases. parHeightUnitText in Level, Linear, measurand 0 reads down to
  // parHeightUnit, while with measurand 2 it stops at parMeasurandLinear. parMassUnit under level
  // type 1 reads the unset parMeasurandLinearized and stops there, leaving parMassUnit unread.
  for (const auto& k : cases) {
    ComponentOnHost c;
    // Only the values matter here; the trace text that SetValues returns is dropped.
    testing::SetValues(c, k.values);
    const Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(k.name, DDItemKind::VARIABLE);
    // ReadsOf records, in order, every current value read while the lambda runs, and nothing read
    // before or after it.
    EXPECT_EQ(c.ReadsOf([&] { c.VarValidity(k.name, var); }), k.reads)
        << k.name;
  }
}

}  // namespace
}  // namespace torvelin
