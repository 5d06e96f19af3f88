/*
 * Tests the level selector variables and the two level value unit rules. The first test requests
 * the attributes of six enumerated selectors and checks row counts, row values, fixed handling and
 * that only the validity rule's variables are read. The table test sets selector values, runs
 * DecideUnit for kLevelValueUnitText and kLinearLevelValueUnitText, and compares both the text and
 * the ordered list of variables read. The last test walks every row of each unit selector and
 * expects the row's description as the unit, with a fixed text for row 0 of height, volume and
 * mass.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/test_support.h"
#include "variables/measurement/selector_test_support.h"
#include "variables/catalog.h"
#include "variables/level/level_units.h"
#include "variables/variable_builder.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Values = testing::SelectorValues;

// An empty variant and a null are distinct inputs: for the combined measurand the empty one gives
// User unit after reading parHeightUnit, while null gives no unit and reads nothing more.
const Variant kEmpty = Variant();
const Variant kNull = Variant::Null();
Variant I(int16_t v) { return Variant::Integer(v); }

TEST(LevelSelectorsTest, SixSelectorsWithTwentyRowsInValueOrder) {
  // The row counts per selector sum to the 20 checked at the end: 3 + 2 + 4 + 3 + 6 + 2.
  const std::pair<std::string_view, size_t> expected[] = {
      {"parLevelType", 3},       {"parLevelMode", 2},
      {"parMeasurandLinear", 4}, {"parMeasurandLinearized", 3},
      {"parMeasurandCombined", 6}, {"parLevelAdjustMode", 2},
  };
  ASSERT_EQ(LevelSelectorVariables().size(), std::size(expected));
  ComponentOnHost c;
  size_t total = 0;
  for (const auto& [name, count] : expected) {
    SCOPED_TRACE(name);
    ASSERT_NE(FindVariableDef(name), nullptr);
    // ReadsOf returns the variables read while the lambda runs, so the whole attribute request is
    // inside the recording.
    const auto reads = c.ReadsOf([&] {
      const Ref<DDVariable> var = c.VarAttrs(std::string(name));
      const Ref<DDTypeSpec> ts = var->TypeSpec.get();
      EXPECT_EQ(ts->TypeCode.get(), Code(DDVariableType::ENUMERATED));
      EXPECT_EQ(ts->Size.get(), 1);
      const auto& rows = ts->enum_values();
      ASSERT_EQ(rows.size(), count);
      // Rows are checked to be numbered 0 to count - 1 without gaps, so the highest value is count
      // - 1; for parMeasurandCombined that is 5.
      EXPECT_EQ(ts->HighestEnumValue.get(), static_cast<int32_t>(count - 1));
      for (size_t v = 0; v < rows.size(); ++v) {
        EXPECT_EQ(rows[v]->Value.get(), static_cast<int32_t>(v));
        EXPECT_EQ(rows[v]->Help.get(), "");
      }
      total += rows.size();
      // Fixed handling: read and write, whatever the lock says.
      EXPECT_TRUE(var->Handling.Get(0));
      EXPECT_TRUE(var->Handling.Get(1));
      EXPECT_FALSE(var->ConstantUnit.is_set());
    });
    // Nothing but the validity rule reads another variable.
    for (const std::string& read : reads) {
      EXPECT_TRUE(read == "parOperatingMode" || read == "parLevelType") << read;
    }
  }
  EXPECT_EQ(total, 20u);
}

// One case: the values to set, then for each form, full and linear, the expected text and the
// exact ordered reads; an empty text stands for DecideUnit giving no value.
struct LevelUnitCase {
  Values values;
  std::string full;
  std::vector<std::string> full_reads;
  std::string linear;
  std::vector<std::string> linear_reads;
};

const std::string kType = "parLevelType";
const std::string kLinear = "parMeasurandLinear";
const std::string kCombined = "parMeasurandCombined";

TEST(LevelSelectorsTest, LevelValueUnitTextInBothForms) {
  const std::vector<std::string> type_only = {kType};
  // For example, level type 0 with linear measurand 1 reads the type, the measurand and
  // parVolumeUnit; volume unit 11 gives bbl while 12 gives no text, and measurand 4 reads no unit
  // selector at all.
  const LevelUnitCase cases[] = {
      // Nothing set: level type 0, measurand 0, height unit 0.
      {{}, "|en|User unit", {kType, kLinear, "parHeightUnit"},
       "|en|User unit", {kType, kLinear, "parHeightUnit"}},
      // The user unit, never the customer's text.
      {{{kType, I(0)}, {kLinear, I(0)}, {"parHeightUnit", I(0)},
        {"parHeightUnitText", Variant::String("furlong")}},
       "|en|User unit", {kType, kLinear, "parHeightUnit"},
       "|en|User unit", {kType, kLinear, "parHeightUnit"}},
      {{{kType, I(0)}, {kLinear, I(0)}, {"parHeightUnit", I(4)}},
       "|en|m", {kType, kLinear, "parHeightUnit"},
       "|en|m", {kType, kLinear, "parHeightUnit"}},
      {{{kType, I(0)}, {kLinear, I(1)}, {"parVolumeUnit", I(11)}},
       "|en|bbl", {kType, kLinear, "parVolumeUnit"},
       "|en|bbl", {kType, kLinear, "parVolumeUnit"}},
      {{{kType, I(0)}, {kLinear, I(1)}, {"parVolumeUnit", I(12)}},
       "", {kType, kLinear, "parVolumeUnit"},
       "", {kType, kLinear, "parVolumeUnit"}},
      {{{kType, I(0)}, {kLinear, I(2)}, {"parMassUnit", I(6)}},
       "|en|ton", {kType, kLinear, "parMassUnit"},
       "|en|ton", {kType, kLinear, "parMassUnit"}},
      {{{kType, I(0)}, {kLinear, I(2)}, {"parMassUnit", I(7)}},
       "", {kType, kLinear, "parMassUnit"},
       "", {kType, kLinear, "parMassUnit"}},
      {{{kType, I(0)}, {kLinear, I(2)}, {"parMassUnit", kNull}},
       "", {kType, kLinear, "parMassUnit"},
       "", {kType, kLinear, "parMassUnit"}},
      {{{kType, I(0)}, {kLinear, I(3)}, {"parPercentUnit", I(0)}},
       "|en|%", {kType, kLinear, "parPercentUnit"},
       "|en|%", {kType, kLinear, "parPercentUnit"}},
      {{{kType, I(0)}, {kLinear, I(3)}, {"parPercentUnit", I(1)}},
       "", {kType, kLinear, "parPercentUnit"},
       "", {kType, kLinear, "parPercentUnit"}},
      {{{kType, I(0)}, {kLinear, I(4)}}, "", {kType, kLinear},
       "", {kType, kLinear}},
      {{{kType, I(0)}, {kLinear, kNull}}, "", {kType, kLinear},
       "", {kType, kLinear}},
      // Pressure Linearized has no level unit.
      {{{kType, I(1)}, {"parMeasurandLinearized", I(0)}}, "", type_only,
       "", type_only},
      // Height Linearized: only the full form gives a unit.
      {{{kType, I(2)}, {kCombined, I(0)}, {"parHeightUnit", I(2)}},
       "|en|cm", {kType, kCombined, "parHeightUnit"}, "", type_only},
      {{{kType, I(2)}, {kCombined, I(2)}}, "|en|User unit",
       {kType, kCombined, "parHeightUnit"}, "", type_only},
      {{{kType, I(2)}, {kCombined, I(4)}, {"parPercentUnit", I(0)}},
       "|en|%", {kType, kCombined, "parPercentUnit"}, "", type_only},
      {{{kType, I(2)}, {kCombined, I(5)}, {"parPercentUnit", kNull}},
       "", {kType, kCombined, "parPercentUnit"}, "", type_only},
      {{{kType, I(2)}, {kCombined, I(6)}}, "", {kType, kCombined},
       "", type_only},
      {{{kType, I(2)}, {kCombined, kEmpty}}, "|en|User unit",
       {kType, kCombined, "parHeightUnit"}, "", type_only},
      {{{kType, I(2)}, {kCombined, kNull}}, "", {kType, kCombined},
       "", type_only},
      {{{kType, I(3)}}, "", type_only, "", type_only},
      {{{kType, kNull}}, "", type_only, "", type_only},
  };
  // Each case gets a fresh component, so values set by earlier cases cannot be read.
  for (const LevelUnitCase& k : cases) {
    ComponentOnHost c;
    SCOPED_TRACE(testing::SetValues(c, k.values));
    const struct {
      const UnitNode* rule;
      const std::string* text;
      const std::vector<std::string>* reads;
    } forms[] = {{&kLevelValueUnitText, &k.full, &k.full_reads},
                 {&kLinearLevelValueUnitText, &k.linear, &k.linear_reads}};
    for (const auto& form : forms) {
      // decided stays empty when the rule yields no unit; value_or below turns that into the empty
      // expected text.
      std::optional<std::string_view> decided;
      EXPECT_EQ(c.ReadsOf([&] { decided = DecideUnit(*form.rule, c.kernel()); }),
                *form.reads);
      EXPECT_EQ(std::string(decided.value_or("")), *form.text);
    }
  }
}

// For every value of height, volume and mass the level unit is the row of
// the unit selector (the fixed "User unit" for 0), one beyond the rows gives
// none; percent gives "%" for value 0 alone.
TEST(LevelSelectorsTest, LevelUnitsAreTheRowsOfTheUnitSelectors) {
  const struct {
    int16_t measurand;
    std::string selector;
  } quantities[] = {{0, "parHeightUnit"},
                    {1, "parVolumeUnit"},
                    {2, "parMassUnit"},
                    {3, "parPercentUnit"}};
  ComponentOnHost c;
  c.Set(kType, I(0));
  for (const auto& q : quantities) {
    SCOPED_TRACE(q.selector);
    // With level type 0, linear measurands 0 to 3 lead the rule to height, volume, mass and
    // percent, as the quantities table pairs them.
    c.Set(kLinear, I(q.measurand));
    const Ref<DDVariable> var = c.VarAttrs(q.selector);
    const auto& rows = var->TypeSpec->enum_values();
    ASSERT_FALSE(rows.empty());
    for (const Ref<DDEnumValue>& row : rows) {
      c.Set(q.selector, I(static_cast<int16_t>(row->Value.get())));
      // Only height, volume and mass replace row 0's description with the fixed User unit text;
      // percent uses the row's own description.
      const bool scheme = q.selector != "parPercentUnit";
      const std::string expected = scheme && row->Value.get() == 0
                                       ? "|en|User unit"
                                       : row->Description.get();
      EXPECT_EQ(DecideUnit(kLevelValueUnitText, c.kernel()).value_or(""),
                expected);
    }
    // Setting the selector to its row count must leave DecideUnit with no unit to give.
    c.Set(q.selector, I(static_cast<int16_t>(rows.size())));
    EXPECT_FALSE(DecideUnit(kLevelValueUnitText, c.kernel()).has_value());
  }
}

}  // namespace
}  // namespace torvelin
