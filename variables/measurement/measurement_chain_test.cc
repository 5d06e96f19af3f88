// The measuring chain's variables as the host sees them: what a request
// leaves on the variable, which current values it reads and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "settings/unlock_codes.h"
#include "validity/validity_table.h"
#include "variables/catalog.h"
#include "variables/measurement/measured_value_unit.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Names = std::vector<std::string>;

// The variables by the part of the chain they describe, in the order they
// were built.
const std::vector<Names>& ChainGroups() {
  // Built on the first call and kept for the rest of the run. Joined in order, the names must
  // match MeasurementChainVariables() entry by entry, so a variable added there needs its name
  // here at the same position.
  static const std::vector<Names> groups = {
      // Main-line format.
      {"parDisplayMainlineFormat"},
      // Operating mode, pressures and damping.
      {"parOperatingMode", "parPressure1AfterSensor",
       "parPressure1AfterCalibration", "parPressure1AfterDamping",
       "parPressure1FinalValue", "parPressure1Damping"},
      // Pressure unit with its user unit.
      {"parPressure1Unit", "parPressure1Unit_DIAGNOSTIC", "parPressure1UnitText",
       "parPressure1UnitScale", "parPressure1UnitUserValue"},
      // Measured value.
      {"parMeasuredValue"},
      // Ranging, position adjustment, trim and user limits.
      {"parPressureLowerRangeValue", "parPressureUpperRangeValue",
       "parAcceptPressureLowerRangeValue", "parAcceptPressureUpperRangeValue",
       "parAcceptLowerRangeValue", "parAcceptUpperRangeValue",
       "parPressure1CorrectionOfMountingPositionEffect",
       "parPressure1AcceptCorrectionOfMountingPositionEffect",
       "parPressure1AcceptZeroCorrectionOfMountingPositionEffect",
       "parPressure1LowerCalWritten", "parPressure1UpperCalWritten",
       "parPressure1UserLowLimit", "parPressure1UserHighLimit",
       "parPressure1UserLowLimit_DIAGNOSTIC",
       "parPressure1UserHighLimit_DIAGNOSTIC"},
      // Simulation.
      {"parSimulationMode", "parPressure1SimulationValue",
       "parCurrentSimulationValue", "parAlarmSimulationValue"},
      // Current output.
      {"parCurrentValue", "parCurrentOutputCharacteristics",
       "parFourMaCurrentLimit", "parMaxAlarmCurrent", "parAlarmBehaviourValue",
       "parPressure1LimitExcessAlarmCurrentBehaviour",
       "parHighCalWrittenCurrent", "parLowCalWrittenCurrent"},
  };
  // A reference into the static vector, so callers share one copy.
  return groups;
}

// Flattens the groups in their order, which gives the 40 names in table order.
Names ChainNames() {
  Names names;
  for (const Names& group : ChainGroups()) {
    names.insert(names.end(), group.begin(), group.end());
  }
  return names;
}

TEST(MeasurementChainTest, FortyVariablesInTheirGroups) {
  // One size for each group, in order: 1 + 6 + 5 + 1 + 15 + 4 + 8 = 40.
  const size_t sizes[] = {1, 6, 5, 1, 15, 4, 8};
  ASSERT_EQ(ChainGroups().size(), std::size(sizes));
  for (size_t i = 0; i < std::size(sizes); ++i) {
    EXPECT_EQ(ChainGroups()[i].size(), sizes[i]) << "group " << i;
  }
  const Names names = ChainNames();
  // ASSERT stops the test before the indexed loop, which would step past the end of one list if
  // the two counts differed.
  ASSERT_EQ(MeasurementChainVariables().size(), 40u);
  ASSERT_EQ(names.size(), 40u);
  for (size_t i = 0; i < names.size(); ++i) {
    const VariableDef& def = MeasurementChainVariables()[i];
    EXPECT_EQ(def.name, names[i]);
    // The lookup must return the very entry of the chain's table, not some other definition with
    // the same name.
    EXPECT_EQ(FindVariableDef(names[i]), &def) << names[i];
  }
}

// The selectors a unit decision reads, each once.
void CollectSelectors(const UnitNode& node, std::set<std::string>& out) {
  // Only a decision with a selector adds a name, so a literal such as the blank adds none. A table
  // names the unit it looks up, so the unit selectors count too. The set keeps each name once
  // however many branches reach it; parVolumeUnit, for example, is reached under all three level
  // types.
  if (!node.selector.empty()) out.insert(std::string(node.selector));
  for (const UnitBranch& branch : node.branches) {
    // Branches without a node lead to no further decision and add nothing.
    if (branch.node != nullptr) CollectSelectors(*branch.node, out);
  }
  if (node.otherwise != nullptr) CollectSelectors(*node.otherwise, out);
}

// Every variable that some attribute of a chain variable reads: the unit
// decision, the write condition, the main-line format and the validity rule.
std::set<std::string> SelectorsRead() {
  // Collects from four sources for every chain variable. The set removes repeats across variables,
  // such as parSimulationMode, which both current trims read.
  std::set<std::string> selectors;
  for (const VariableDef& def : MeasurementChainVariables()) {
    if (def.unit_rule != nullptr) CollectSelectors(*def.unit_rule, selectors);
    for (const std::string& name : def.write_when.Variables()) {
      selectors.insert(name);
    }
    // A main-line type reads parDisplayMainlineFormat when its display format is built, but no
    // rule names it, so it is added by hand.
    if (def.type.display_source == DisplayFormatSource::kMainline) {
      selectors.insert("parDisplayMainlineFormat");
    }
    // With no validity rule for a name there is nothing to add. Variables whose validity nothing
    // decides fall into this case.
    const Validity validity = FindValidity(def.name);
    if (validity.rule != nullptr) {
      for (const std::string& name : validity.rule->Variables()) {
        selectors.insert(name);
      }
    }
  }
  return selectors;
}

TEST(MeasurementChainTest, EverySelectorAndActionNamesARegisteredItem) {
  const std::set<std::string> selectors = SelectorsRead();
  // The measured value alone reads thirteen selectors for its unit.
  EXPECT_GE(selectors.size(), 15u);
  for (const std::string& name : selectors) {
    // Find gives a negative index for a name that is not registered.
    EXPECT_GE(kVariableNames.Find(name), 0) << name;
  }
  for (const VariableDef& def : MeasurementChainVariables()) {
    // Post-edit, post-read and post-write lists are checked alike, so an action added to any of
    // them must name a registered method.
    for (auto list : {def.actions.post_edit, def.actions.post_read,
                      def.actions.post_write}) {
      for (std::string_view method : list) {
        EXPECT_GE(kMethodNames.Find(method), 0) << def.name << ": " << method;
      }
    }
  }
}

// --- The main-line format ---------------------------------------------------

TEST(MeasurementChainTest, ProcessValuesTakeTheDecimalsOfTheMainLine) {
  struct Case {
    Variant selector;
    const char* format;
  };
  // How each selector value is traced to a format: 0 gives 6.0f, 1 to 6 give 7.1f to 7.6f, and
  // everything else falls back to 6.3f. A Double holding a whole number matches like an Integer,
  // so Double 2 gives 7.2f, while Double 2.5 matches nothing. -1, 7 and Long 9 lie outside 0 to 6
  // and fall back too.
  const Case cases[] = {
      {Variant::Integer(-1), "6.3f"}, {Variant::Integer(0), "6.0f"},
      {Variant::Integer(1), "7.1f"},  {Variant::Integer(2), "7.2f"},
      {Variant::Integer(3), "7.3f"},  {Variant::Integer(4), "7.4f"},
      {Variant::Integer(5), "7.5f"},
      // The selector's rows stop at 5; 6 still has its format.
      {Variant::Integer(6), "7.6f"},  {Variant::Integer(7), "6.3f"},
      {Variant::Long(9), "6.3f"},     {Variant::Double(2), "7.2f"},
      {Variant::Double(2.5), "6.3f"},
      // Empty counts as 0; null and text match no value.
      {Variant(), "6.0f"},            {Variant::Null(), "6.3f"},
      {Variant::String("2"), "6.3f"},
  };
  const char* users[] = {"parPressure1AfterSensor",
                         "parPressure1AfterCalibration",
                         "parPressure1AfterDamping",
                         "parPressure1FinalValue",
                         "parMeasuredValue",
                         "parPressure1SimulationValue"};
  // Counts the main-line users in the table. A seventh user fails here until it is added to users.
  int mainline_users = 0;
  for (const VariableDef& def : MeasurementChainVariables()) {
    mainline_users += def.type.display_source == DisplayFormatSource::kMainline;
  }
  EXPECT_EQ(mainline_users, static_cast<int>(std::size(users)));
  // One component serves all cases. Each Set replaces the previous selector value, so no case sees
  // an earlier one.
  ComponentOnHost c;
  for (const char* name : users) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(name) + " " + k.selector.DebugString());
      c.Set("parDisplayMainlineFormat", k.selector);
      Ref<DDVariable> var;
      // Records the reads of this one build only, so the count below is a count for each build.
      const Names reads = c.ReadsOf([&] { var = c.VarAttrs(name); });
      EXPECT_EQ(var->TypeSpec->DisplayFormat.get(), k.format);
      // Only the display format follows the selector; the edit format stays %G for every value.
      EXPECT_EQ(var->TypeSpec->EditFormat.get(), "%G");
      // The format is read exactly once, even for parMeasuredValue, whose build also reads the
      // unit selectors.
      EXPECT_EQ(std::count(reads.begin(), reads.end(), "parDisplayMainlineFormat"),
                1);
    }
  }
}

TEST(MeasurementChainTest, MainLineFormatSelectorHasSixRowsOfDecimals) {
  ComponentOnHost c;
  Ref<DDVariable> var;
  // The selector's rows are fixed in the table, so building it reads no current value at all.
  const Names reads = c.ReadsOf([&] { var = c.VarAttrs("parDisplayMainlineFormat"); });
  EXPECT_TRUE(reads.empty());
  EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), 5);
  const auto& rows = var->TypeSpec->enum_values();
  ASSERT_EQ(rows.size(), 6u);
  // Starts at row 0's text and grows as the loop goes: ".x" after row 0, then one more "x" after
  // each later row. This gives |en|x, |en|x.x and |en|x.xx, up to five decimals in row 5.
  std::string decimals = "|en|x";
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->Value.get(), static_cast<int32_t>(i));
    EXPECT_EQ(rows[i]->Description.get(), decimals);
    decimals += i == 0 ? ".x" : "x";
  }
  EXPECT_TRUE(var->ClassFlags->Flag.Get(Code(DDVariableClass::CLASS_2)));
  EXPECT_TRUE(var->ClassFlags->Flag.Get(Code(DDVariableClass::DYNAMIC)));
  // Bit 0 holds writability and bit 1 readability. Read-only variables elsewhere in this file end
  // with bit 1 set and bit 0 clear.
  EXPECT_TRUE(var->Handling.Get(0));
  EXPECT_TRUE(var->Handling.Get(1));
  // A variable without a unit leaves ConstantUnit unset, not set to the empty text.
  EXPECT_FALSE(var->ConstantUnit.is_set());
}

// --- The measured value's unit ----------------------------------------------

// One case of the measured value's unit: the selectors it reads, in order
// and with the values they hold ("name=3", "name=null", "name=empty"; the
// main-line content comes first and is empty unless named), the values set
// that it must not read, and the unit it ends with.
struct UnitCase {
  // reads lists the settings that must be read, each as name=value. unit is the expected
  // ConstantUnit. unread lists further settings given to the component that the decision must
  // skip; by default there are none.
  const char* reads;
  const char* unit;
  const char* unread = "";
};

// Each case ends on one leaf of the decision, and the unread settings prove that the decision
// stops early. With the main line in percent, operating mode 1 is set but must not be read. Under
// flow type 4, parFlowUnit 1 is set, yet the blank is chosen without reading it.
const UnitCase kMeasuredValueUnitCases[] = {
    // The main line in percent: the percent unit alone decides.
    {"parDisplayMainlineContent=1 parPercentUnit=0", "|en|%", "parOperatingMode=1"},
    {"parDisplayMainlineContent=1 parPercentUnit=1", ""},
    {"parDisplayMainlineContent=1 parPercentUnit=null", ""},
    // Pressure; the customer's text is never shown.
    {"parOperatingMode=0 parPressure1Unit=7", "|en|Pa"},
    {"parOperatingMode=0 parPressure1Unit=0", "|en|User unit", "parPressure1UnitText=5"},
    {"parOperatingMode=0 parPressure1Unit=21", ""},
    {"parOperatingMode=empty parPressure1Unit=empty", "|en|User unit"},
    // Flow, in the list of the flow type.
    {"parOperatingMode=2 parFlowType=0 parFlowUnit=17", "|en|ton/d"},
    {"parOperatingMode=2 parFlowType=0 parFlowUnit=35", ""},
    {"parOperatingMode=2 parFlowType=1 parFlowUnit=35", "|en|bbl/d"},
    {"parOperatingMode=2 parFlowType=2 parFlowUnit=4", "|en|Nm³/d"},
    {"parOperatingMode=2 parFlowType=3 parFlowUnit=8", "|en|SCFD"},
    {"parOperatingMode=2 parFlowType=4", " ", "parFlowUnit=1"},
    // Level, linear: height, volume, mass, percent, no measurand.
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=0 parHeightUnit=6", "|en|inch"},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=1 parVolumeUnit=11", "|en|bbl"},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=1 parVolumeUnit=12", ""},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=2 parMassUnit=6", "|en|ton"},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=3 parPercentUnit=0", "|en|%"},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=3 parPercentUnit=1", ""},
    {"parOperatingMode=1 parLevelType=0 parMeasurandLinear=4", " "},
    // Level, linearized: volume, mass, percent, no measurand.
    {"parOperatingMode=1 parLevelType=1 parMeasurandLinearized=0 parVolumeUnit=5", "|en|m³"},
    {"parOperatingMode=1 parLevelType=1 parMeasurandLinearized=1 parMassUnit=2", "|en|kg"},
    {"parOperatingMode=1 parLevelType=1 parMeasurandLinearized=2 parPercentUnit=0", "|en|%"},
    {"parOperatingMode=1 parLevelType=1 parMeasurandLinearized=3", " "},
    // Level, combined: two measurands for each quantity.
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=0 parVolumeUnit=1", "|en|l"},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=3 parVolumeUnit=10", "|en|Igal"},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=1 parMassUnit=0", "|en|User unit"},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=4 parMassUnit=7", ""},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=2 parPercentUnit=0", "|en|%"},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=5 parPercentUnit=0", "|en|%"},
    {"parOperatingMode=1 parLevelType=2 parMeasurandCombined=6", " "},
    // A level type without a measurand: none is read.
    {"parOperatingMode=1 parLevelType=3", " ", "parMeasurandCombined=0"},
    {"parOperatingMode=1 parLevelType=null", " "},
    // A mode without a meaning, and null everywhere.
    {"parOperatingMode=3", " "},
    {"parDisplayMainlineContent=null parOperatingMode=null", " "},
};

using Settings = std::vector<std::pair<std::string, Variant>>;

// Splits the text at single spaces, where each token is name=value. The words null and empty give
// the null and the empty Variant; anything else must be a decimal integer, or std::stoi throws.
// "parOperatingMode=2 parFlowType=0" gives two settings, Integer 2 and Integer 0.
Settings ParseSettings(std::string_view text) {
  Settings settings;
  while (!text.empty()) {
    // find returns npos for the last token, and the clamp to the size makes that token run to the
    // end of the text.
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view token = text.substr(0, end);
    const size_t eq = token.find('=');
    const std::string value(token.substr(eq + 1));
    settings.emplace_back(std::string(token.substr(0, eq)),
                          value == "null"    ? Variant::Null()
                          : value == "empty" ? Variant()
                                             : Variant::Integer(std::stoi(value)));
    // Drops the token and its space. At the last token, end + 1 is past the size, so it is clamped
    // and the text becomes empty, which ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return settings;
}

// The selectors a case reads, in order: the main-line content, then the
// named ones.
Names ReadsOf(const UnitCase& k) {
  // The main-line content is always read first, whether the case names it or not, and naming it
  // does not add it twice. "parDisplayMainlineContent=1 parPercentUnit=0" gives those two names,
  // while "parOperatingMode=3" gives the content and then the mode.
  Names reads = {"parDisplayMainlineContent"};
  for (const auto& [name, value] : ParseSettings(k.reads)) {
    if (name != reads.front()) reads.push_back(name);
  }
  return reads;
}

// Every value the case sets, read or not.
Settings SettingsOf(const UnitCase& k) {
  // The unread settings come after the read ones and are set in that order, so a name listed in
  // both would end with its unread value.
  Settings settings = ParseSettings(k.reads);
  for (auto& setting : ParseSettings(k.unread)) settings.push_back(setting);
  return settings;
}

TEST(MeasuredValueTest, UnitFollowsTheDecisionWithItsReads) {
  for (const UnitCase& k : kMeasuredValueUnitCases) {
    SCOPED_TRACE(std::string(k.reads) + " " + k.unread);
    ComponentOnHost c;
    // A fresh component for each case, so a value left from an earlier case cannot stand in for a
    // selector this case leaves unset.
    for (const auto& [name, value] : SettingsOf(k)) c.Set(name, value);
    Ref<DDVariable> var;
    const Names reads = c.ReadsOf([&] { var = c.VarAttrs("parMeasuredValue"); });
    EXPECT_EQ(var->ConstantUnit.get(), k.unit);
    Names expected = ReadsOf(k);
    // The measured value's unit is decided before its type, so parDisplayMainlineFormat is the
    // last read of every case.
    expected.push_back("parDisplayMainlineFormat");
    EXPECT_EQ(reads, expected);
  }
}

// The paths through the decision: one a branch (labels that share a branch
// count once) and one for each fallback.
int Paths(const UnitNode& node) {
  // A leaf counts as one path; a decision counts its fallback plus each branch. kLinear gives 4 +
  // 1 = 5. kLinearized and kCombined give 3 + 1 = 4 each, because labels 0 and 3 of the combined
  // measurand share one branch. kLevel therefore gives 5 + 4 + 4 + 1 = 14.
  if (node.kind != UnitNode::Kind::kCase) return 1;
  // A decision without a fallback still has one path, where no label matches.
  int n = node.otherwise == nullptr ? 1 : Paths(*node.otherwise);
  for (const UnitBranch& branch : node.branches) {
    n += branch.node == nullptr ? 1 : Paths(*branch.node);
  }
  return n;
}

// The path a case takes: at each decision, the index of the branch its
// setting selects ("*" for the fallback). Unset selectors are empty.
std::string PathOf(const UnitNode& node, const UnitCase& k) {
  if (node.kind != UnitNode::Kind::kCase) return "";
  // Stays empty unless the case sets this selector; if the case sets it twice, the later setting
  // wins.
  Variant value;
  for (const auto& [name, setting] : SettingsOf(k)) {
    if (name == node.selector) value = setting;
  }
  const std::string here = std::string(node.selector) + ":";
  for (size_t b = 0; b < node.branches.size(); ++b) {
    const UnitBranch& branch = node.branches[b];
    // A branch holds count labels, and the first branch with a label equal to the value is taken.
    for (uint8_t i = 0; i < branch.labels.count; ++i) {
      if (ValueEquals(value, branch.labels.values[i])) {
        // All labels of one branch produce the same text, so they count as one path in the set
        // below. For example, combined measurands 0 and 3 both give "parMeasurandCombined:0/".
        return here + std::to_string(b) + "/" + PathOf(*branch.node, k);
      }
    }
  }
  // "*" marks the fallback. The chain of selector:choice pieces names the path from the root down.
  return here + "*/" + (node.otherwise ? PathOf(*node.otherwise, k) : "");
}

// The cases above take every path, among them blank and empty leaves.
TEST(MeasuredValueTest, TheCasesTakeEveryPath) {
  // 22 paths in all: the percent branch, and under the fallback by mode, pressure, the 14 level
  // paths and the final blank. That leaves 5 for the flow decision.
  EXPECT_EQ(Paths(kMeasuredValueUnitText), 22);
  std::set<std::string> paths;
  std::set<std::string> units;
  for (const UnitCase& k : kMeasuredValueUnitCases) {
    paths.insert(PathOf(kMeasuredValueUnitText, k));
    units.insert(k.unit);
  }
  // Every path is reached by at least one case; a path that no case takes makes the set smaller
  // than 22.
  EXPECT_EQ(paths.size(), static_cast<size_t>(Paths(kMeasuredValueUnitText)));
  // The set holds each unit once, so these check that some case ends on the blank and some case on
  // the empty text.
  EXPECT_EQ(units.count(" "), 1u);
  EXPECT_EQ(units.count(""), 1u);
  std::set<std::string> selectors;
  CollectSelectors(kMeasuredValueUnitText, selectors);
  // Exactly these thirteen selectors, so a decision that starts reading another one must be listed
  // here as well.
  EXPECT_EQ(selectors,
            (std::set<std::string>{
                "parDisplayMainlineContent", "parPercentUnit", "parOperatingMode",
                "parFlowType", "parFlowUnit", "parPressure1Unit", "parLevelType",
                "parMeasurandLinear", "parMeasurandLinearized",
                "parMeasurandCombined", "parHeightUnit", "parMassUnit",
                "parVolumeUnit"}));
}

TEST(MeasuredValueTest, AsTheHostSeesIt) {
  ComponentOnHost c;
  c.Set("parOperatingMode", Variant::Integer(0));
  c.Set("parPressure1Unit", Variant::Integer(7));
  c.Set("parDisplayMainlineFormat", Variant::Integer(3));
  Ref<DDVariable> var =
      ComponentOnHost::Fresh<DDVariable>("parMeasuredValue", DDItemKind::VARIABLE);
  // HostTrace records, in order, each host call made while it exists, including reads as
  // DDItemRef.Init lines.
  HostTrace trace;
  c.VarAttrs("parMeasuredValue", var);
  // Validity and label are written before anything else.
  Names expected = {
      "DDVariable.Validity := True",
      "DDVariable.Label := \"|en|MEASURED VALUE|de|MESSWERT|fr|VALEUR DE "
      "MESURE|it|VALORE DI MISURA\""};
  // All class flags from 0 to 12 are cleared before the variable's own two are set, so no flag the
  // host set earlier survives.
  for (int i = 0; i <= 12; ++i) {
    expected.push_back("DDVariableClassFlags.Flag(" + std::to_string(i) +
                       ") := False");
  }
  // Both handling bits are cleared before bit 1 is set for this read-only variable. ConstantUnit
  // is emptied before any selector is read, then becomes |en|Pa for pressure unit 7. The type
  // starts at %G and takes 7.3f only after parDisplayMainlineFormat is read with its value 3.
  const Names rest = {
      "DDVariableClassFlags.Flag(2) := True",
      "DDVariableClassFlags.Flag(9) := True",
      "DDVariable.Handling(0) := False",
      "DDVariable.Handling(1) := False",
      "DDVariable.Handling(1) := True",
      "DDVariable.ConstantUnit := \"\"",
      "DDItemRef.Init(\"parDisplayMainlineContent\", 0)",
      "DDItemRef.Init(\"parOperatingMode\", 0)",
      "DDItemRef.Init(\"parPressure1Unit\", 0)",
      "DDVariable.ConstantUnit := \"|en|Pa\"",
      "DDVariable.TypeSpec := DDTypeSpec",
      "DDTypeSpec.TypeCode := 0",
      "DDTypeSpec.ScalingFactor := Integer 1",
      "DDTypeSpec.DisplayFormat := \"%G\"",
      "DDTypeSpec.EditFormat := \"%G\"",
      "DDTypeSpec.MinMaxUpperBound := 0",
      "DDItemRef.Init(\"parDisplayMainlineFormat\", 0)",
      "DDTypeSpec.DisplayFormat := \"7.3f\"",
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(trace.lines(), expected);
  // The results land on the variable the host passed in, not on a copy.
  EXPECT_TRUE(var->ValidityFlag());
  EXPECT_FALSE(var->Handling.Get(0));
}

// --- The pressure unit and its user unit ------------------------------------

TEST(PressureUnitTest, TwentyOneRowsAndTheUserUnitFirst) {
  ComponentOnHost c;
  for (const char* name : {"parPressure1Unit", "parPressure1Unit_DIAGNOSTIC"}) {
    SCOPED_TRACE(name);
    Ref<DDVariable> var = c.VarAttrs(name);
    EXPECT_EQ(var->Label.get(),
              "|en|PRESS. ENG. UNIT|de|EINHEIT DRUCK|fr|UNITÉ PRESSION|it|UNITÀ "
              "PRESSIONE");
    // 21 rows, with values 0 to 20.
    EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), 20);
    const auto& rows = var->TypeSpec->enum_values();
    ASSERT_EQ(rows.size(), std::size(kPressureUnitTexts));
    EXPECT_EQ(rows[0]->Description.get(),
              "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|LIMITI "
              "UTENTE");
    // Values match their positions and no row has help text.
    for (size_t v = 0; v < rows.size(); ++v) {
      EXPECT_EQ(rows[v]->Value.get(), static_cast<int32_t>(v));
      EXPECT_EQ(rows[v]->Help.get(), "");
      // From row 1 on a row reads as the unit text a value shows.
      if (v > 0) {
        // Row 0 is checked apart: it reads the user unit in four languages, while the measured
        // value shows only |en|User unit for the same value.
        EXPECT_EQ(rows[v]->Description.get(), kPressureUnitTexts[v].text);
      }
    }
    // Pins one entry by position, so a reordered unit table fails here.
    EXPECT_EQ(rows[15]->Description.get(), "|en|g/cm²");
    EXPECT_TRUE(var->Handling.Get(0));
    EXPECT_TRUE(var->Handling.Get(1));
    EXPECT_FALSE(var->ConstantUnit.is_set());
    EXPECT_FALSE(var->PostEditActions.is_set());
    EXPECT_FALSE(var->PostReadActions.is_set());
  }
}

TEST(PressureUnitTest, OnlyTheTwinReadsTheMainLineFormatAgainAfterAWrite) {
  ComponentOnHost c;
  // The plain selector has no post-write list; only its twin has one.
  EXPECT_FALSE(c.VarAttrs("parPressure1Unit")->PostWriteActions.is_set());
  Ref<DDVariable> twin = c.VarAttrs("parPressure1Unit_DIAGNOSTIC");
  ASSERT_TRUE(twin->PostWriteActions.is_set());
  const auto& actions = twin->PostWriteActions->items();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]->Name(), "read_display_mainline_format");
  // The action names a method item, not a variable.
  EXPECT_EQ(actions[0]->Kind(), Code(DDItemKind::METHOD));
  // No other variable of the chain carries an action list.
  for (const std::string& name : ChainNames()) {
    if (name == "parPressure1Unit_DIAGNOSTIC") continue;
    Ref<DDVariable> var = c.VarAttrs(name);
    EXPECT_FALSE(var->PostEditActions.is_set() || var->PostReadActions.is_set() ||
                 var->PostWriteActions.is_set())
        << name;
  }
}

TEST(PressureUnitTest, CustomerTextFactorAndToolItem) {
  ComponentOnHost c;
  Ref<DDVariable> text = c.VarAttrs("parPressure1UnitText");
  // The customer text is packed ASCII of size 8, with no display format.
  EXPECT_EQ(text->TypeSpec->TypeCode.get(), Code(DDVariableType::PACKED_ASCII));
  EXPECT_EQ(text->TypeSpec->Size.get(), 8);
  EXPECT_FALSE(text->TypeSpec->DisplayFormat.is_set());

  Ref<DDVariable> factor = c.VarAttrs("parPressure1UnitScale");
  EXPECT_EQ(factor->TypeSpec->DisplayFormat.get(), ".6f");
  EXPECT_EQ(factor->TypeSpec->EditFormat.get(), ".6f");
  // The factor's range is 1e-6 to 1e6, stored as doubles.
  EXPECT_EQ(factor->TypeSpec->MinValue.Get(0), Variant::Double(1e-6));
  EXPECT_EQ(factor->TypeSpec->MaxValue.Get(0), Variant::Double(1e6));

  // The tool item keeps the handling the host gave it and ends with LOCAL
  // alone.
  Ref<DDVariable> tool = ComponentOnHost::Fresh<DDVariable>(
      "parPressure1UnitUserValue", DDItemKind::VARIABLE);
  // Host state set on purpose. The build keeps handling bit 0 but replaces class flag 2 with LOCAL
  // alone.
  tool->Handling.Set(0, true);
  tool->ClassFlags->Flag.Set(2, true);
  Names reads = c.ReadsOf([&] { c.VarAttrs("parPressure1UnitUserValue", tool); });
  EXPECT_TRUE(reads.empty());
  // With no label of its own, the tool item shows its name.
  EXPECT_EQ(tool->Label.get(), "parPressure1UnitUserValue");
  EXPECT_TRUE(tool->Handling.Get(0));
  EXPECT_FALSE(tool->Handling.IsSet(1));
  for (int i = 0; i <= 12; ++i) {
    EXPECT_EQ(tool->ClassFlags->Flag.Get(i), i == Code(DDVariableClass::LOCAL));
  }
  EXPECT_EQ(tool->TypeSpec->TypeCode.get(), Code(DDVariableType::INTEGER));
  EXPECT_EQ(tool->TypeSpec->Size.get(), 1);
  EXPECT_EQ(tool->TypeSpec->DisplayFormat.get(), "%G");
  EXPECT_FALSE(tool->TypeSpec->MinValue.IsSet(0));
  EXPECT_FALSE(tool->TypeSpec->MaxValue.IsSet(0));
}

// --- Handling that follows the simulation -----------------------------------

TEST(CurrentOutputTest, TrimsAreWritableOnlyWhileTheCurrentIsSimulated) {
  struct Case {
    Variant mode;
    bool writable;
  };
  // A mode equal to 5, as an Integer, a Long or a Double, makes the trims writable. The text "5",
  // the empty value and null do not.
  const Case cases[] = {
      {Variant::Integer(0), false}, {Variant::Integer(1), false},
      {Variant::Integer(4), false}, {Variant::Integer(5), true},
      {Variant::Long(5), true},     {Variant::Double(5), true},
      {Variant::Integer(6), false}, {Variant(), false},
      {Variant::Null(), false},     {Variant::String("5"), false},
  };
  struct Trim {
    const char* name;
    Variant min;
    Variant max;
  };
  const Trim trims[] = {
      {"parHighCalWrittenCurrent", Variant::Double(19.5), Variant::Double(20.5)},
      {"parLowCalWrittenCurrent", Variant::Double(3.8), Variant::Double(4.2)},
  };
  ComponentOnHost c;
  for (const Trim& trim : trims) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(trim.name) + " " + k.mode.DebugString());
      c.Set("parSimulationMode", k.mode);
      Ref<DDVariable> var;
      const Names reads = c.ReadsOf([&] { var = c.VarAttrs(trim.name); });
      // The write condition reads parSimulationMode and nothing else, once per build.
      EXPECT_EQ(reads, Names{"parSimulationMode"});
      EXPECT_TRUE(var->Handling.Get(1));
      EXPECT_EQ(var->Handling.Get(0), k.writable);
      EXPECT_EQ(var->TypeSpec->MinValue.Get(0), trim.min);
      EXPECT_EQ(var->TypeSpec->MaxValue.Get(0), trim.max);
      EXPECT_EQ(var->ConstantUnit.get(), "mA");
    }
  }
  // No other handling of the chain depends on a current value.
  for (const VariableDef& def : MeasurementChainVariables()) {
    // Exactly two definitions use the conditional handling, so any other variable is writable or
    // not whatever the current values are.
    EXPECT_EQ(def.handling == HandlingForm::kReadWriteWhen,
              def.name == "parHighCalWrittenCurrent" ||
                  def.name == "parLowCalWrittenCurrent")
        << def.name;
  }
}

TEST(CurrentOutputTest, OutputCurrentAndAlarmCurrentFormats) {
  ComponentOnHost c;
  Ref<DDVariable> current;
  Names reads = c.ReadsOf([&] { current = c.VarAttrs("parCurrentValue"); });
  EXPECT_TRUE(reads.empty());
  EXPECT_TRUE(current->Handling.Get(1));
  EXPECT_FALSE(current->Handling.Get(0));
  EXPECT_EQ(current->TypeSpec->DisplayFormat.get(), ".2f");
  // The edit format differs from the display format, which is .2f.
  EXPECT_EQ(current->TypeSpec->EditFormat.get(), "3.2f");
  EXPECT_FALSE(current->TypeSpec->MinValue.IsSet(0));
  EXPECT_EQ(current->ConstantUnit.get(), "mA");

  Ref<DDVariable> alarm = c.VarAttrs("parMaxAlarmCurrent");
  EXPECT_EQ(alarm->TypeSpec->EditFormat.get(), "5.2f");
  // The alarm current's range runs from 21 to 23, stored as integers.
  EXPECT_EQ(alarm->TypeSpec->MinValue.Get(0), Variant::Integer(21));
  EXPECT_EQ(alarm->TypeSpec->MaxValue.Get(0), Variant::Integer(23));
}

// --- Enumerations -----------------------------------------------------------

TEST(MeasurementChainTest, EnumerationsHaveTheirRowsInValueOrder) {
  struct Case {
    const char* name;
    int32_t highest;
    size_t rows;
  };
  const Case cases[] = {
      {"parDisplayMainlineFormat", 5, 6},
      {"parOperatingMode", 2, 3},
      {"parPressure1Unit", 20, 21},
      {"parPressure1Unit_DIAGNOSTIC", 20, 21},
      {"parAcceptPressureLowerRangeValue", 1, 2},
      {"parAcceptPressureUpperRangeValue", 1, 2},
      {"parAcceptLowerRangeValue", 1, 2},
      {"parAcceptUpperRangeValue", 1, 2},
      {"parPressure1AcceptZeroCorrectionOfMountingPositionEffect", 1, 2},
      {"parSimulationMode", 6, 7},
      {"parCurrentOutputCharacteristics", 3, 4},
      {"parFourMaCurrentLimit", 1, 2},
      {"parAlarmBehaviourValue", 2, 3},
      {"parPressure1LimitExcessAlarmCurrentBehaviour", 1, 2},
  };
  // Counts the enumerated definitions; a new one fails here until it has a case.
  size_t enumerated = 0;
  for (const VariableDef& def : MeasurementChainVariables()) {
    enumerated += def.type.code == DDVariableType::ENUMERATED;
  }
  EXPECT_EQ(enumerated, std::size(cases));
  ComponentOnHost c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Ref<DDVariable> var = c.VarAttrs(k.name);
    EXPECT_EQ(var->TypeSpec->TypeCode.get(), Code(DDVariableType::ENUMERATED));
    EXPECT_EQ(var->TypeSpec->Size.get(), 1);
    EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), k.highest);
    const auto& rows = var->TypeSpec->enum_values();
    ASSERT_EQ(rows.size(), k.rows);
    for (size_t v = 0; v < rows.size(); ++v) {
      EXPECT_EQ(rows[v]->Value.get(), static_cast<int32_t>(v));
      EXPECT_EQ(rows[v]->Help.get(), "");
      // rfind at position 0 tests that the description starts with |en|.
      EXPECT_EQ(rows[v]->Description->rfind("|en|", 0), 0u);
    }
    // Enumerations leave the scaling factor unset, unlike the float measured value, whose trace
    // sets it to Integer 1.
    EXPECT_FALSE(var->TypeSpec->ScalingFactor.is_set());
  }
  // The five switches share abort and confirm.
  Ref<DDVariable> zero =
      c.VarAttrs("parPressure1AcceptZeroCorrectionOfMountingPositionEffect");
  EXPECT_EQ(zero->TypeSpec->enum_values()[1]->Description.get(),
            "|en|confirm|de|übernehmen|fr|confirmer|it|confirma");
}

// --- Pressures, damping, positions and limits -------------------------------

TEST(MeasurementChainTest, ClassFlagsAndHandlingAsTheHostEndsWithThem) {
  using enum DDVariableClass;
  struct Case {
    const char* name;
    std::vector<DDVariableClass> classes;
    bool writable;
  };
  const Case cases[] = {
      {"parPressure1AfterSensor", {CLASS_1, DYNAMIC}, false},
      {"parPressure1FinalValue", {CLASS_1, DYNAMIC}, false},
      {"parPressure1Damping", {CLASS_0}, true},
      {"parMeasuredValue", {CLASS_2, DYNAMIC}, false},
      {"parPressureLowerRangeValue", {DEVICE}, true},
      {"parPressure1CorrectionOfMountingPositionEffect", {CLASS_0, DYNAMIC}, true},
      {"parPressure1AcceptCorrectionOfMountingPositionEffect", {CLASS_0, DYNAMIC},
       true},
      {"parPressure1LowerCalWritten", {CLASS_2}, true},
      {"parPressure1UserLowLimit", {CLASS_0}, true},
      {"parPressure1UserLowLimit_DIAGNOSTIC", {CLASS_0}, false},
      {"parPressure1UserHighLimit_DIAGNOSTIC", {CLASS_0}, true},
      {"parSimulationMode", {DEVICE}, true},
      {"parAlarmSimulationValue", {DEVICE}, true},
      {"parPressure1SimulationValue", {CLASS_0, DYNAMIC}, true},
      {"parCurrentValue", {CLASS_1, DYNAMIC}, false},
  };
  ComponentOnHost c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>(k.name, DDItemKind::VARIABLE);
    // All thirteen flags and the write bit are set first, so the checks below catch any flag or
    // bit that the builder fails to clear.
    for (int i = 0; i <= 12; ++i) var->ClassFlags->Flag.Set(i, true);
    var->Handling.Set(0, true);
    c.VarAttrs(k.name, var);
    for (int i = 0; i <= 12; ++i) {
      const bool named = std::count(k.classes.begin(), k.classes.end(),
                                    static_cast<DDVariableClass>(i)) != 0;
      EXPECT_EQ(var->ClassFlags->Flag.Get(i), named) << "flag " << i;
    }
    EXPECT_TRUE(var->Handling.Get(1));
    // The low limit's twin ends read-only, while the high limit's twin stays writable.
    EXPECT_EQ(var->Handling.Get(0), k.writable);
  }
}

TEST(MeasurementChainTest, DampingIsWritableWhateverTheLock) {
  ComponentOnHost c;
  // Lock values 0 and 1 and the first unlock code; none of them changes the damping's handling or
  // causes a read.
  for (int32_t lock : {0, 1, static_cast<int32_t>(kUnlockCode1)}) {
    c.Set("parSWLock", Variant::Long(lock));
    Ref<DDVariable> var;
    const Names reads = c.ReadsOf([&] { var = c.VarAttrs("parPressure1Damping"); });
    EXPECT_TRUE(reads.empty());
    EXPECT_TRUE(var->Handling.Get(0));
    EXPECT_EQ(var->TypeSpec->MinValue.Get(0), Variant::Integer(0));
    EXPECT_EQ(var->TypeSpec->MaxValue.Get(0), Variant::Integer(999));
    EXPECT_EQ(var->ConstantUnit.get(), "s");
  }
  // The HART damping, with the same label, follows the lock.
  c.Set("parSWLock", Variant::Long(0));
  // pressure_damping is not in this chain. At lock 0 it is not writable, even though its label is
  // the same.
  Ref<DDVariable> hart = c.VarAttrs("pressure_damping");
  EXPECT_FALSE(hart->Handling.Get(0));
  EXPECT_EQ(hart->Label.get(), c.VarAttrs("parPressure1Damping")->Label.get());
}

// The range of a pressure parameter: plus or minus 1e9 as doubles in entry 0,
// but for the mounting-position offset, which has none.
TEST(MeasurementChainTest, PressureRangesAreDoublesOrAbsent) {
  ComponentOnHost c;
  for (const VariableDef& def : MeasurementChainVariables()) {
    // Skips non-float variables, and floats with a fixed unit or a unit rule.
    if (def.type.code != DDVariableType::FLOAT || def.unit || def.unit_rule) {
      continue;  // currents, damping and the measured value have their own
    }
    const std::string name(def.name);
    // The user-unit factor has its own range, 1e-6 to 1e6.
    if (name == "parPressure1UnitScale") continue;
    SCOPED_TRACE(name);
    Ref<DDVariable> var = c.VarAttrs(name);
    // One range entry, at index 0.
    EXPECT_EQ(var->TypeSpec->MinMaxUpperBound.get(), 0);
    if (name == "parPressure1CorrectionOfMountingPositionEffect") {
      EXPECT_TRUE(var->TypeSpec->MinValue.values().empty());
      EXPECT_TRUE(var->TypeSpec->MaxValue.values().empty());
      continue;
    }
    EXPECT_EQ(var->TypeSpec->MinValue.Get(0), Variant::Double(-1e9));
    EXPECT_EQ(var->TypeSpec->MaxValue.Get(0), Variant::Double(1e9));
    EXPECT_FALSE(var->ConstantUnit.is_set());
  }
}

TEST(MeasurementChainTest, DiagnosticTwinsEqualTheirLimitButForHandling) {
  ComponentOnHost c;
  for (const char* limit : {"parPressure1UserLowLimit", "parPressure1UserHighLimit"}) {
    SCOPED_TRACE(limit);
    Ref<DDVariable> main = c.VarAttrs(limit);
    Ref<DDVariable> twin = c.VarAttrs(std::string(limit) + "_DIAGNOSTIC");
    EXPECT_EQ(twin->Label.get(), main->Label.get());
    EXPECT_EQ(twin->ClassFlags->Flag.values(), main->ClassFlags->Flag.values());
    EXPECT_EQ(twin->TypeSpec->DisplayFormat.get(), main->TypeSpec->DisplayFormat.get());
    EXPECT_EQ(twin->TypeSpec->EditFormat.get(), main->TypeSpec->EditFormat.get());
    EXPECT_EQ(twin->TypeSpec->MinValue.values(), main->TypeSpec->MinValue.values());
    EXPECT_EQ(twin->TypeSpec->MaxValue.values(), main->TypeSpec->MaxValue.values());
  }
}

TEST(SimulationTest, CurrentAndAlarmSimulationRanges) {
  ComponentOnHost c;
  Ref<DDVariable> current = c.VarAttrs("parCurrentSimulationValue");
  EXPECT_EQ(current->TypeSpec->MinValue.Get(0), Variant::Double(3.6));
  EXPECT_EQ(current->TypeSpec->MaxValue.Get(0), Variant::Integer(23));
  EXPECT_EQ(current->ConstantUnit.get(), "mA");
  Ref<DDVariable> alarm = c.VarAttrs("parAlarmSimulationValue");
  EXPECT_EQ(alarm->TypeSpec->TypeCode.get(), Code(DDVariableType::UNSIGNED));
  EXPECT_EQ(alarm->TypeSpec->Size.get(), 2);
  EXPECT_EQ(alarm->TypeSpec->DisplayFormat.get(), "5d");
  EXPECT_EQ(alarm->TypeSpec->EditFormat.get(), "5d");
  EXPECT_EQ(alarm->TypeSpec->MinValue.Get(0), Variant::Integer(0));
  EXPECT_EQ(alarm->TypeSpec->MaxValue.Get(0), Variant::Integer(9999));
  EXPECT_FALSE(alarm->ConstantUnit.is_set());
  // Writable in every simulation mode; only the validity follows it.
  for (int mode : {0, 1, 5, 6}) {
    c.Set("parSimulationMode", Variant::Integer(mode));
    for (const char* name : {"parPressure1SimulationValue",
                             "parCurrentSimulationValue", "parAlarmSimulationValue"}) {
      EXPECT_TRUE(c.VarAttrs(name)->Handling.Get(0)) << name << " " << mode;
    }
  }
}

// --- Robustness over whatever the host holds --------------------------------

// Every variable of the chain builds with no current value at all, and with
// each selector it reads (alone, and all together) empty, null, a text or
// out of range; it always ends with its label and type.
TEST(MeasurementChainTest, BuildsWhateverTheSelectorsHold) {
  const std::set<std::string> selectors = SelectorsRead();
  // Values a selector would not expect: empty, null, text, a negative number, a Long beyond 16
  // bits and a very large double.
  const Variant odd[] = {Variant(), Variant::Null(), Variant::String("x"),
                         Variant::Integer(-1), Variant::Long(70000),
                         Variant::Double(1e300)};
  auto build_all = [](ComponentOnHost& c) {
    for (const VariableDef& def : MeasurementChainVariables()) {
      const std::string name(def.name);
      Ref<DDVariable> var = c.VarAttrs(name);
      EXPECT_TRUE(var->Label.is_set()) << name;
      EXPECT_TRUE(var->TypeSpec->TypeCode.is_set()) << name;
      // ConstantUnit is set exactly when the definition gives a unit or a unit rule, even where
      // odd values send the rule to a blank or empty leaf.
      EXPECT_EQ(var->ConstantUnit.is_set(),
                def.unit.has_value() || def.unit_rule != nullptr)
          << name;
    }
    // No build may leave a diagnostic.
    EXPECT_TRUE(c.Diagnostics().empty());
  };
  {
    ComponentOnHost c;
    build_all(c);
  }
  for (const Variant& value : odd) {
    SCOPED_TRACE(value.DebugString());
    // Gathers every selector with the same odd value and is built only after the single-selector
    // components.
    ComponentOnHost all;
    for (const std::string& selector : selectors) {
      SCOPED_TRACE(selector);
      ComponentOnHost c;
      // Each c holds just this one selector, while all accumulates them all.
      c.Set(selector, value);
      all.Set(selector, value);
      build_all(c);
    }
    build_all(all);
  }
}

}  // namespace
}  // namespace torvelin
