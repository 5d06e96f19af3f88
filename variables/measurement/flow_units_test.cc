/*
 * Checks the flow, unit-selector and totalizer variables through a host component
 * (ComponentOnHost). The component stores values with Set, builds a variable's attributes with
 * VarAttrs and records which values a build reads with ReadsOf. The tests cover several things:
 * that each listed variable is defined and can be found, that the selector rows change with
 * parFlowType, and that the unit texts of kFlowValueUnit and the two totalizer rules match the
 * selector rows. They also check which variables set a unit and which follow the mainline display
 * format. Finally, every variable must build when each value it reads is set to empty or null.
 */
#include "variables/measurement/flow_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "variables/catalog.h"
#include "variables/measurement/unit_rows.h"
#include "variables/variable_builder.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// A default Variant is the empty value; the cases below expect it to act as flow type 0 and as
// selector value 0.
const Variant kEmpty = Variant();
// Null, unlike empty, matches no branch, so rules that meet it give no unit and no rows.
const Variant kNull = Variant::Null();
Variant I(int16_t v) { return Variant::Integer(v); }

// The variables of flow measurement, of the derived unit selectors and of the
// totalizers.
constexpr std::string_view kFlowNames[] = {
    "parFlowType",           "parFlowMode",
    "parFlowMax",            "parFlowMaxPressure",
    "parFlowLowerRangeValue", "parFlowUpperRangeValue",
    "parFlowAfterSuppression", "parFlowSimulationValue",
    "parCreepFlowSuppressionEnable", "parCreepFlowSuppressionOffThreshold",
};
// The 27 names that the first test expects here: the derived Text, Scale and UserValue variables
// sit next to their selectors.
constexpr std::string_view kUnitSelectorNames[] = {
    "parFlowUnit",           "parFlowUnitText",         "parFlowUnitScale",
    "parTotalizer1Unit",     "parTotalizer1UnitText",   "parTotalizer1UnitScale",
    "parTotalizer2Unit",     "parTotalizer2UnitText",   "parTotalizer2UnitScale",
    "parHeightUnit",         "parHeightUnitText",       "parHeightUnitScale",
    "parHeightUnitUserValue", "parMassUnit",            "parMassUnitText",
    "parMassUnitScale",      "parMassUnitUserValue",    "parVolumeUnit",
    "parVolumeUnitText",     "parVolumeUnitScale",      "parVolumeUnitUserValue",
    "parAreaUnit",           "parDensityUnit",          "parTemperatureUnit",
    "parPercentUnit",        "parLevelUnit",            "parTankContentUnit",
};
// Only totalizer 1 has a Reset variable, which makes the count nine rather than ten.
constexpr std::string_view kTotalizerNames[] = {
    "parTotalizer1Float",          "parTotalizer2Float",
    "parTotalizer1StringValue",    "parTotalizer2StringValue",
    "parTotalizer1StringOverflow", "parTotalizer2StringOverflow",
    "parTotalizer1Mode",           "parTotalizer2Mode",
    "parTotalizer1Reset",
};

// The variables whose unit is FlowValueUnit.
constexpr std::string_view kFlowValues[] = {
    "parFlowMax", "parFlowLowerRangeValue", "parFlowUpperRangeValue",
    "parFlowAfterSuppression", "parFlowSimulationValue"};

// One enumeration row reduced to its value and description, so that whole row lists can be
// compared with ==.
struct Row {
  int32_t value;
  std::string description;
  bool operator==(const Row&) const = default;
};

// Collects the rows of the variable's current type object in order. Each row must also have an
// empty Help text, and this check runs for every variable passed in.
std::vector<Row> RowsOf(const Ref<DDVariable>& var) {
  std::vector<Row> rows;
  for (const Ref<DDEnumValue>& row : var->TypeSpec->enum_values()) {
    EXPECT_EQ(row->Help.get(), "");
    rows.push_back({row->Value.get(), row->Description.get()});
  }
  return rows;
}

// The number of times a name occurs in a read log; the tests use it to require exactly one read.
long Count(const std::vector<std::string>& reads, std::string_view name) {
  return std::count(reads.begin(), reads.end(), name);
}

// Every name in the three lists must be defined, and FindVariableDef must return the same
// definition object, not a copy. Both sides are sorted before comparing, so the order of
// definition does not matter.
TEST(FlowAndUnitVariablesTest, EveryVariableOfFlowUnitsAndTotalizersIsDefined) {
  EXPECT_EQ(std::size(kFlowNames), 10u);
  EXPECT_EQ(std::size(kUnitSelectorNames), 27u);
  EXPECT_EQ(std::size(kTotalizerNames), 9u);
  std::vector<std::string_view> expected;
  for (auto names : {std::span<const std::string_view>(kFlowNames),
                     std::span<const std::string_view>(kUnitSelectorNames),
                     std::span<const std::string_view>(kTotalizerNames)}) {
    expected.insert(expected.end(), names.begin(), names.end());
  }
  std::vector<std::string_view> defined;
  for (const VariableDef& def : FlowAndUnitVariables()) {
    defined.push_back(def.name);
    EXPECT_EQ(FindVariableDef(def.name), &def) << def.name;
  }
  std::sort(expected.begin(), expected.end());
  std::sort(defined.begin(), defined.end());
  // Comparing the sorted vectors catches missing names, extra names and duplicates.
  EXPECT_EQ(defined, expected);
}

// The 166 rows of the unit selectors: per selector, and per flow type for the
// three whose rows follow it. HighestEnumValue never follows the flow type.
TEST(FlowAndUnitVariablesTest, UnitSelectorsHold166Rows) {
  // One selector case: its fixed HighestEnumValue and its row count. The count is given either
  // once, or once per flow type 0 to 3 for the three selectors whose rows follow the flow type.
  struct Case {
    std::string_view name;
    int32_t highest;
    std::vector<size_t> rows;  // one count, or one per flow type 0 to 3
  };
  const Case cases[] = {
      {"parFlowUnit", 35, {18, 36, 5, 9}},
      {"parTotalizer1Unit", 12, {7, 13, 3, 5}},
      {"parTotalizer2Unit", 12, {7, 13, 3, 5}},
      {"parHeightUnit", 6, {7}},
      {"parMassUnit", 6, {7}},
      {"parVolumeUnit", 11, {12}},
      {"parAreaUnit", 5, {6}},
      {"parDensityUnit", 4, {5}},
      {"parTemperatureUnit", 3, {4}},
      {"parPercentUnit", 0, {1}},
  };
  // One component serves every case. Only parFlowType changes between cases, and each VarAttrs
  // call is expected to show the rows for the flow type just set.
  ComponentOnHost c;
  size_t total = 0;
  for (const Case& k : cases) {
    for (size_t type = 0; type < k.rows.size(); ++type) {
      SCOPED_TRACE(std::string(k.name) + " flow type " + std::to_string(type));
      // This is also set for the selectors with one count, where it runs only for type 0.
      c.Set("parFlowType", I(static_cast<int16_t>(type)));
      const Ref<DDVariable> var = c.VarAttrs(std::string(k.name));
      const std::vector<Row> rows = RowsOf(var);
      EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), k.highest);
      // ASSERT stops this case before the index loop if the count is wrong.
      ASSERT_EQ(rows.size(), k.rows[type]);
      // Rows run 0, 1, 2, ... and the last is the highest where the list is
      // the longest.
      for (size_t v = 0; v < rows.size(); ++v) {
        EXPECT_EQ(rows[v].value, static_cast<int32_t>(v));
      }
      // Only the longest list ends at the highest value: parFlowUnit has 36 volume rows (0 to 35),
      // while its 18 mass rows end at 17.
      EXPECT_LE(rows.back().value, k.highest);
      total += rows.size();
    }
  }
  // 18+36+5+9 = 68 for parFlowUnit, plus 2 × (7+13+3+5) = 56 for the totalizers, plus
  // 7+7+12+6+5+4+1 = 42 for the fixed selectors, gives 166.
  EXPECT_EQ(total, 166u);
}

// The host keeps the rows of a type object across requests; the three
// selectors whose rows follow the flow type get a new type object at every
// request, so they never offer units of another flow type.
TEST(FlowAndUnitVariablesTest, RowsFollowTheFlowTypeOnOneHostObject) {
  struct Step {
    Variant type;
    size_t flow_rows;
    size_t totalizer_rows;
    std::string last_flow_row;
  };
  // The flow types run in a mixed order, so a stale type object would show a wrong count or a
  // wrong last row. Types 4 and null have no list and give zero rows, but they still produce a
  // type object.
  const Step steps[] = {
      {I(1), 36, 13, "|en|bbl/d"},
      {I(0), 18, 7, "|en|ton/d"},
      {I(4), 0, 0, ""},
      {I(2), 5, 3, "|en|Nm³/d"},
      {kNull, 0, 0, ""},
      // Empty counts as flow type 0.
      {kEmpty, 18, 7, "|en|ton/d"},
      {I(3), 9, 5, "|en|SCFD"},
  };
  const struct {
    std::string name;
    int32_t highest;
  } selectors[] = {{"parFlowUnit", 35},
                   {"parTotalizer1Unit", 12},
                   {"parTotalizer2Unit", 12}};
  ComponentOnHost c;
  for (const auto& selector : selectors) {
    SCOPED_TRACE(selector.name);
    // A single fresh variable object is filled again at every step, so each step can compare its
    // type object with the previous one.
    const Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(selector.name, DDItemKind::VARIABLE);
    Ref<DDTypeSpec> previous;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.type.DebugString());
      c.Set("parFlowType", step.type);
      // parOperatingMode is never set here, so only parFlowType decides the rows; it must be read
      // exactly once per build.
      const auto reads = c.ReadsOf([&] { c.VarAttrs(selector.name, var); });
      EXPECT_EQ(Count(reads, "parFlowType"), 1);
      const Ref<DDTypeSpec> ts = var->TypeSpec.get();
      // A new type object at every step, even when the row count repeats, is what keeps the host
      // from showing the rows of an earlier flow type.
      EXPECT_NE(ts.get(), previous.get());
      previous = ts;
      EXPECT_EQ(ts->TypeCode.get(), Code(DDVariableType::ENUMERATED));
      EXPECT_EQ(ts->Size.get(), 1);
      // HighestEnumValue stays fixed at 35 or 12 even when the step gives no rows at all.
      EXPECT_EQ(ts->HighestEnumValue.get(), selector.highest);
      const std::vector<Row> rows = RowsOf(var);
      const bool flow = selector.name == "parFlowUnit";
      ASSERT_EQ(rows.size(), flow ? step.flow_rows : step.totalizer_rows);
      if (rows.empty()) continue;
      // Row 0 always carries kUserUnitRowText. The next test shows that the value itself then gets
      // the fixed "|en|User unit" text instead.
      EXPECT_EQ(rows.front(), (Row{0, std::string(kUserUnitRowText)}));
      // The values have no gaps, so the last value is the count minus one; for example, 36 volume
      // flow rows end at 35.
      EXPECT_EQ(rows.back().value, static_cast<int32_t>(rows.size() - 1));
      if (flow) {
        EXPECT_EQ(rows.back().description, step.last_flow_row);
      }
    }
  }
}

// Every row of a selector whose rows follow the flow type names the unit that
// the values show for that row's value under that flow type; value 0 shows
// the fixed "User unit", one beyond the list shows nothing.
TEST(FlowAndUnitVariablesTest, FlowValuesAndReadingsShowTheRowOfTheirSelector) {
  const struct {
    std::string selector;
    std::string value;
  } pairs[] = {{"parFlowUnit", "parFlowMax"},
               {"parFlowUnit", "parFlowSimulationValue"},
               {"parTotalizer1Unit", "parTotalizer1Float"},
               {"parTotalizer1Unit", "parTotalizer1StringValue"},
               {"parTotalizer2Unit", "parTotalizer2Float"},
               {"parTotalizer2Unit", "parTotalizer2StringValue"}};
  ComponentOnHost c;
  // Mode 2 is the only mode in which the value rules reach the flow type; any other mode gives an
  // empty unit.
  c.Set("parOperatingMode", I(2));
  for (const auto& pair : pairs) {
    for (int16_t type = 0; type <= 3; ++type) {
      SCOPED_TRACE(pair.value + " flow type " + std::to_string(type));
      c.Set("parFlowType", I(type));
      const std::vector<Row> rows = RowsOf(c.VarAttrs(pair.selector));
      ASSERT_FALSE(rows.empty());
      for (const Row& row : rows) {
        // Each row value is set in turn. The value variable must then show that row's description
        // as its unit, except at value 0.
        c.Set(pair.selector, I(static_cast<int16_t>(row.value)));
        EXPECT_EQ(c.VarAttrs(pair.value)->ConstantUnit.get(),
                  row.value == 0 ? "|en|User unit" : row.description);
      }
      // One past the last row, for example 36 under volume flow, matches no entry in the list, so
      // the unit is empty.
      c.Set(pair.selector, I(static_cast<int16_t>(rows.size())));
      EXPECT_EQ(c.VarAttrs(pair.value)->ConstantUnit.get(), "");
    }
  }
}

// One case of a unit rule: the three values set before the rule runs, the text it must give, and
// the exact names it reads, in order.
struct UnitCase {
  Variant mode;
  Variant type;
  Variant unit;
  std::string text;
  std::vector<std::string> reads;
};

const std::vector<std::string> kModeRead = {"parOperatingMode"};
std::vector<std::string> ModeTypeReads() {
  return {"parOperatingMode", "parFlowType"};
}
// Reads once the rule passes the mode and the flow type: the mode, then the flow type, then the
// selector of the chosen list.
std::vector<std::string> AllReads(const std::string& unit) {
  return {"parOperatingMode", "parFlowType", unit};
}

// Checks a unit rule over its selectors: the reads it makes, and the text
// every variable that carries it ends with (the empty text first, then the
// chosen one).
void ExpectUnitRule(const UnitNode& rule, const std::string& unit_selector,
                    std::span<const std::string_view> carriers,
                    const std::vector<UnitCase>& cases) {
  // Each case uses its own component, so no value or type object from an earlier case can affect
  // it.
  for (const UnitCase& k : cases) {
    SCOPED_TRACE("mode " + k.mode.DebugString() + " type " +
                 k.type.DebugString() + " unit " + k.unit.DebugString());
    ComponentOnHost c;
    c.Set("parOperatingMode", k.mode);
    c.Set("parFlowType", k.type);
    c.Set(unit_selector, k.unit);
    std::optional<std::string_view> decided;
    // DecideUnit is checked directly against the reads of the case. An unset result counts as the
    // empty text.
    EXPECT_EQ(c.ReadsOf([&] { decided = DecideUnit(rule, c.kernel()); }),
              k.reads);
    EXPECT_EQ(std::string(decided.value_or("")), k.text);
    for (std::string_view name : carriers) {
      const Ref<DDVariable> var =
          ComponentOnHost::Fresh<DDVariable>(std::string(name),
                                             DDItemKind::VARIABLE);
      // trace records the host's write lines. Only the writes that start with
      // DDVariable.ConstantUnit are kept.
      HostTrace trace;
      c.VarAttrs(std::string(name), var);
      std::vector<std::string> writes;
      for (const std::string& line : trace.lines()) {
        if (line.rfind("DDVariable.ConstantUnit", 0) == 0)
          writes.push_back(line);
      }
      ASSERT_FALSE(writes.empty()) << name;
      // Every carrier first sets its unit to empty and then at most once to the chosen text. This
      // holds even when nothing is chosen, where the single empty write stays.
      EXPECT_EQ(writes.front(), "DDVariable.ConstantUnit := \"\"") << name;
      EXPECT_LE(writes.size(), 2u) << name;
      EXPECT_EQ(var->ConstantUnit.get(), k.text) << name;
    }
  }
}

// Mode 2 may be given as a Long as well as an Integer. With the flow type at 2 and selector 5, the
// unit is empty because the norm gas list ends at 4; with the flow type at 3, the same selector
// gives "|en|SCFS".
TEST(FlowAndUnitVariablesTest, FlowValueUnitOverModeFlowTypeAndFlowUnit) {
  const std::vector<UnitCase> cases = {
      // Outside the flow mode nothing but the mode is read.
      {kEmpty, I(1), I(6), "", kModeRead},
      {I(0), I(1), I(6), "", kModeRead},
      {I(1), I(1), I(6), "", kModeRead},
      {kNull, I(1), I(6), "", kModeRead},
      {I(2), I(1), I(6), "|en|m³/h", AllReads("parFlowUnit")},
      {Variant::Long(2), I(1), I(6), "|en|m³/h", AllReads("parFlowUnit")},
      // The mass list ends at 17; the volume list holds 18.
      {I(2), I(0), I(17), "|en|ton/d", AllReads("parFlowUnit")},
      {I(2), I(0), I(18), "", AllReads("parFlowUnit")},
      {I(2), I(1), I(18), "|en|ft³/day", AllReads("parFlowUnit")},
      {I(2), I(1), I(35), "|en|bbl/d", AllReads("parFlowUnit")},
      {I(2), I(2), I(5), "", AllReads("parFlowUnit")},
      {I(2), I(3), I(5), "|en|SCFS", AllReads("parFlowUnit")},
      // The user unit in every flow type, never the customer's text.
      {I(2), I(0), I(0), "|en|User unit", AllReads("parFlowUnit")},
      {I(2), I(1), I(0), "|en|User unit", AllReads("parFlowUnit")},
      {I(2), I(2), I(0), "|en|User unit", AllReads("parFlowUnit")},
      {I(2), I(3), I(0), "|en|User unit", AllReads("parFlowUnit")},
      // A flow type without a list reads no unit.
      {I(2), I(4), I(1), "", ModeTypeReads()},
      {I(2), I(-1), I(1), "", ModeTypeReads()},
      {I(2), kNull, I(1), "", ModeTypeReads()},
      // Empty counts as 0; null matches nothing.
      {I(2), kEmpty, kEmpty, "|en|User unit", AllReads("parFlowUnit")},
      {I(2), I(0), kNull, "", AllReads("parFlowUnit")},
      {I(2), I(0), I(-1), "", AllReads("parFlowUnit")},
  };
  // kFlowValues holds the five variables that must carry this rule.
  ExpectUnitRule(kFlowValueUnit, "parFlowUnit", kFlowValues, cases);
}

TEST(FlowAndUnitVariablesTest, TotalizerValueUnitOverModeFlowTypeAndItsSelector) {
  const struct {
    const UnitNode* rule;
    std::string selector;
    std::string_view carriers[2];
  } totalizers[] = {
      {&kTotalizer1ValueUnit, "parTotalizer1Unit",
       {"parTotalizer1Float", "parTotalizer1StringValue"}},
      {&kTotalizer2ValueUnit, "parTotalizer2Unit",
       {"parTotalizer2Float", "parTotalizer2StringValue"}},
  };
  for (const auto& t : totalizers) {
    SCOPED_TRACE(t.selector);
    // Each totalizer must read its own selector, never the other one.
    const std::vector<std::string> all = AllReads(t.selector);
    const std::vector<UnitCase> cases = {
        {I(0), I(1), I(2), "", kModeRead},
        {I(1), I(1), I(2), "", kModeRead},
        {kNull, I(1), I(2), "", kModeRead},
        {kEmpty, I(1), I(2), "", kModeRead},
        {I(2), I(1), I(2), "|en|hl", all},
        {I(2), I(0), I(6), "|en|ton", all},
        {I(2), I(0), I(7), "", all},
        {I(2), I(1), I(7), "|en|ft³", all},
        // Mgal and bbl: where the totalizers differ from parVolumeUnit.
        {I(2), I(1), I(11), "|en|Mgal", all},
        {I(2), I(1), I(12), "|en|bbl", all},
        {I(2), I(1), I(13), "", all},
        {I(2), I(2), I(3), "", all},
        {I(2), I(3), I(3), "|en|SCI", all},
        {I(2), I(0), I(0), "|en|User unit", all},
        {I(2), I(1), I(0), "|en|User unit", all},
        {I(2), I(2), I(0), "|en|User unit", all},
        {I(2), I(3), I(0), "|en|User unit", all},
        {I(2), I(4), I(1), "", ModeTypeReads()},
        {I(2), kNull, I(1), "", ModeTypeReads()},
        {I(2), kEmpty, kEmpty, "|en|User unit", all},
        {I(2), I(1), kNull, "", all},
    };
    // The two carriers of each totalizer are its float reading and its string reading.
    ExpectUnitRule(*t.rule, t.selector, t.carriers, cases);
  }
}

// The two totalizers share a flow type but keep separate selectors: under volume, 2 gives "|en|hl"
// and 5 gives "|en|m³".
TEST(FlowAndUnitVariablesTest, EachTotalizerFollowsItsOwnSelector) {
  ComponentOnHost c;
  c.Set("parOperatingMode", I(2));
  c.Set("parFlowType", I(1));
  c.Set("parTotalizer1Unit", I(2));
  c.Set("parTotalizer2Unit", I(5));
  const std::pair<std::string, std::string> expected[] = {
      {"parTotalizer1Float", "|en|hl"},
      {"parTotalizer1StringValue", "|en|hl"},
      {"parTotalizer2Float", "|en|m³"},
      {"parTotalizer2StringValue", "|en|m³"}};
  for (const auto& [name, unit] : expected) {
    EXPECT_EQ(c.VarAttrs(name)->ConstantUnit.get(), unit) << name;
  }
}

// Only the flow values, the totalizer readings and the cut-off threshold set
// a unit; every other variable here leaves the host's unit alone.
TEST(FlowAndUnitVariablesTest, OtherVariablesLeaveTheUnitAlone) {
  ComponentOnHost c;
  for (const Variant& mode : {I(0), I(1), I(2)}) {
    c.Set("parOperatingMode", mode);
    for (const VariableDef& def : FlowAndUnitVariables()) {
      const Ref<DDVariable> var = c.VarAttrs(std::string(def.name));
      // A variable carries a unit if it uses one of the three unit rules. The cut-off threshold
      // also counts; it carries a fixed unit.
      const bool carries =
          def.unit_rule == &kFlowValueUnit ||
          def.unit_rule == &kTotalizer1ValueUnit ||
          def.unit_rule == &kTotalizer2ValueUnit ||
          def.name == "parCreepFlowSuppressionOffThreshold";
      // Whether the unit is set must not depend on the mode. Carriers write their empty text even
      // outside mode 2, and all other variables never write a unit.
      EXPECT_EQ(var->ConstantUnit.is_set(), carries) << def.name;
    }
    // The threshold shows "%" in every mode.
    EXPECT_EQ(
        c.VarAttrs("parCreepFlowSuppressionOffThreshold")->ConstantUnit.get(),
        "%");
  }
  // Five flow values carry the flow unit, four totalizer readings theirs.
  size_t flow = 0;
  size_t totalizer = 0;
  for (const VariableDef& def : FlowAndUnitVariables()) {
    // A bool adds 0 or 1, so each sum counts the definitions that point at the named rule objects.
    flow += def.unit_rule == &kFlowValueUnit;
    totalizer += def.unit_rule == &kTotalizer1ValueUnit ||
                 def.unit_rule == &kTotalizer2ValueUnit;
  }
  EXPECT_EQ(flow, std::size(kFlowValues));
  EXPECT_EQ(totalizer, 4u);
}

// Five process values follow the main display line's format; every other
// numeric variable keeps its own display format, and every edit format stays.
TEST(FlowAndUnitVariablesTest, OnlyProcessValuesFollowTheMainlineFormat) {
  // Only these five of the integer and float variables change format when parDisplayMainlineFormat
  // changes.
  const std::vector<std::string_view> kMainline = {
      "parFlowMaxPressure", "parFlowAfterSuppression", "parFlowSimulationValue",
      "parTotalizer1Float", "parTotalizer2Float"};
  ComponentOnHost c;
  size_t followers = 0;
  for (const VariableDef& def : FlowAndUnitVariables()) {
    if (def.type.code != DDVariableType::FLOAT &&
        def.type.code != DDVariableType::INTEGER)
      continue;
    SCOPED_TRACE(def.name);
    std::map<int16_t, Ref<DDTypeSpec>> types;
    // Three format settings are sampled; each gives its own type object, stored for the comparison
    // below.
    for (int16_t format : {0, 6, 9}) {
      c.Set("parDisplayMainlineFormat", I(format));
      types[format] = c.VarAttrs(std::string(def.name))->TypeSpec.get();
    }
    const bool follows = std::find(kMainline.begin(), kMainline.end(),
                                   def.name) != kMainline.end();
    followers += follows;
    if (follows) {
      // Format settings 0, 6 and 9 give "6.0f", "7.6f" and "6.3f". The edit format stays "%G".
      EXPECT_EQ(types[0]->DisplayFormat.get(), "6.0f");
      EXPECT_EQ(types[6]->DisplayFormat.get(), "7.6f");
      EXPECT_EQ(types[9]->DisplayFormat.get(), "6.3f");
      EXPECT_EQ(types[6]->EditFormat.get(), "%G");
    } else {
      // Non-followers must show the same display and edit formats under settings 0 and 6.
      EXPECT_EQ(types[0]->DisplayFormat.get(), types[6]->DisplayFormat.get());
      EXPECT_EQ(types[0]->EditFormat.get(), types[6]->EditFormat.get());
    }
  }
  EXPECT_EQ(followers, kMainline.size());
}

// Every variable of these lists builds on a host without current values, and
// with each value it reads set to empty and to null, from configurations that
// reach the deepest reads of flow and level rules.
TEST(FlowAndUnitVariablesTest, EveryVariableBuildsWithEmptyAndNullSelectors) {
  using Values = std::map<std::string, Variant>;
  // The empty base and four configurations. One reaches the flow, totalizer and suppression reads;
  // the others reach the level reads of linear, combined and linearized measurement.
  const Values bases[] = {
      {},
      {{"parOperatingMode", I(2)}, {"parFlowType", I(1)},
       {"parFlowUnit", I(0)}, {"parTotalizer1Unit", I(0)},
       {"parTotalizer2Unit", I(0)}, {"parSimulationMode", I(2)},
       {"parCreepFlowSuppressionEnable", I(1)},
       {"parDisplayMainlineFormat", I(3)}},
      {{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
       {"parMeasurandLinear", I(3)}, {"parLevelAdjustMode", I(1)},
       {"parHeightUnit", I(0)}, {"parPercentUnit", I(0)}},
      {{"parOperatingMode", I(1)}, {"parLevelType", I(2)},
       {"parMeasurandCombined", I(4)}, {"parLevelAdjustMode", I(1)},
       {"parMassUnit", I(0)}, {"parVolumeUnit", I(0)}},
      {{"parOperatingMode", I(1)}, {"parLevelType", I(1)},
       {"parMeasurandLinearized", I(0)}},
  };
  std::vector<const VariableDef*> defs;
  // The level selector list is added so that the level bases have variables whose deeper reads
  // they can reach.
  for (auto list : {FlowAndUnitVariables(), LevelSelectorVariables()}) {
    for (const VariableDef& def : list) defs.push_back(&def);
  }
  ComponentOnHost c;
  size_t builds = 0;
  auto build = [&](const VariableDef& def) {
    const Ref<DDVariable> var = c.VarAttrs(std::string(def.name));
    EXPECT_TRUE(var->TypeSpec.get()) << def.name;
    EXPECT_EQ(var->Label.get(), *def.label) << def.name;
    ++builds;
  };
  // The first pass builds every variable with no values set at all.
  for (const VariableDef* def : defs) build(*def);
  for (const Values& base : bases) {
    for (const VariableDef* def : defs) {
      // The base is set again before each variable, because the loop below overwrites the values
      // it reads.
      for (const auto& [name, value] : base) c.Set(name, value);
      const auto reads = c.ReadsOf([&] { build(*def); });
      for (const std::string& read : reads) {
        // Each name that a build reads must be a known variable name.
        EXPECT_GE(kVariableNames.Find(read), 0) << read;
        // Each read value is set to empty and then to null, and the variable is rebuilt after each
        // change.
        for (const Variant& special : {kEmpty, kNull}) {
          c.Set(read, special);
          build(*def);
        }
        // The value is restored to the base value, or to empty if the base has none, before the
        // next read is varied.
        c.Set(read, base.contains(read) ? base.at(read) : kEmpty);
      }
    }
    // The values of this base are reset to empty so they do not carry over into the next base.
    for (const auto& entry : base) c.Set(entry.first, kEmpty);
  }
  // The first pass gives defs.size() builds, and each of the five bases adds at least one more per
  // variable. A count above twice the size shows that the bases ran.
  EXPECT_GT(builds, 2 * defs.size());
}

}  // namespace
}  // namespace torvelin
