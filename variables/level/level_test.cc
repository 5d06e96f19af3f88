// The level variables as the host sees them: what a request leaves on the
// host object and which current values it reads for unit texts, bounds and
// formats. Their validity is tested in level_validity_test.cc.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "variables/catalog.h"
#include "variables/level/level_test_support.h"
#include "variables/measurement/unit_texts.h"

namespace torvelin {
namespace {

using level_test::AllLevelNames;
using level_test::AttributeReads;
using level_test::I;
using level_test::kMeasurands;
using level_test::kSelectors;
using testing::ComponentOnHost;

using Reads = std::vector<std::string>;

// Does a linear search of kSelectors; BuildAll uses it to require that every current value a build
// reads is one of the selector variables, and the next test uses it to check every selector the
// definitions name.
bool IsSelector(std::string_view name) {
  return std::find(std::begin(kSelectors), std::end(kSelectors), name) !=
         std::end(kSelectors);
}

// The five group sizes add up to 7 + 4 + 4 + 11 + 8 = 34, and AllLevelNames must list exactly as
// many names as LevelVariables defines.
TEST(LevelVariablesTest, DefinesTheThirtyFourVariablesOfItsGroups) {
  EXPECT_EQ(std::size(level_test::kCalibration), 7u);
  EXPECT_EQ(std::size(level_test::kDensities), 4u);
  EXPECT_EQ(std::size(level_test::kLevelRange), 4u);
  EXPECT_EQ(std::size(level_test::kTableEditing), 11u);
  EXPECT_EQ(std::size(level_test::kTankContent), 8u);
  const std::vector<std::string> names = AllLevelNames();
  ASSERT_EQ(LevelVariables().size(), names.size());
  std::set<std::string_view> defined;
  // A set of names is enough here: together with the size check, every listed name must be found
  // among the definitions.
  for (const VariableDef& def : LevelVariables()) defined.insert(def.name);
  for (const std::string& name : names) {
    EXPECT_TRUE(defined.count(name)) << name;
    // The catalog hands out this very definition.
    const VariableDef* def = FindVariableDef(name);
    // A null result would mean the catalog does not know the name at all; the pointer range check
    // that follows needs a non-null pointer.
    ASSERT_NE(def, nullptr) << name;
    // Comparing addresses rather than contents proves that FindVariableDef returns the element
    // stored in LevelVariables, not an equal definition kept elsewhere.
    EXPECT_TRUE(def >= LevelVariables().data() &&
                def < LevelVariables().data() + LevelVariables().size())
        << name;
  }
}

// Walks a unit rule tree depth first: the node's own selector, then the node under each branch,
// then the otherwise node, skipping null children and empty selectors.
void CollectSelectors(const UnitNode& node, std::set<std::string>& out) {
  if (!node.selector.empty()) out.emplace(node.selector);
  for (const UnitBranch& branch : node.branches) {
    if (branch.node != nullptr) CollectSelectors(*branch.node, out);
  }
  if (node.otherwise != nullptr) CollectSelectors(*node.otherwise, out);
}

// Every selector a definition names, through its unit rule or its range rule, must be a registered
// variable and a member of kSelectors, and every method in its three action lists must be a
// registered method.
TEST(LevelVariablesTest, NamesOnlyRegisteredSelectorsAndMethods) {
  std::set<std::string> selectors;
  for (const VariableDef& def : LevelVariables()) {
    SCOPED_TRACE(def.name);
    if (def.unit_rule != nullptr) CollectSelectors(*def.unit_rule, selectors);
    // A range rule names one selector directly; for the density variables it is the density unit
    // that DensityBoundsFollowTheDensityUnit expects to be read once per bound.
    if (def.type.range_by != nullptr) {
      selectors.emplace(def.type.range_by->selector);
    }
    for (const auto& list : {def.actions.post_edit, def.actions.post_read,
                             def.actions.post_write}) {
      for (std::string_view method : list) {
        // Find gives a negative index for a name it does not know, so this fails for any action
        // naming an unregistered method.
        EXPECT_GE(kMethodNames.Find(method), 0) << method;
      }
    }
  }
  // The level type, the three measurands, the five unit selectors of the
  // level quantities and the density unit.
  EXPECT_EQ(selectors.size(), 10u);
  // The count above is 10 because the set removes duplicates: many definitions share the same
  // level type and unit selectors.
  for (const std::string& selector : selectors) {
    EXPECT_GE(kVariableNames.Find(selector), 0) << selector;
    EXPECT_TRUE(IsSelector(selector)) << selector;
  }
}

// The configurations in which the requests read furthest: every level type,
// with a measurand, calibration mode, table mode and simulation mode that
// let each rule go on to its last operand.
void SetDeepConfiguration(ComponentOnHost& c, int16_t level_type) {
  // Each value below is chosen so that Decide reaches its deepest branch, which forces the builds
  // to read the most selectors.
  c.Set("parOperatingMode", I(1));
  c.Set("parLevelType", I(level_type));
  // For level type 0 the linear measurand 3 is the last value Decide tests, giving the percent
  // quantity; the other level types do not read this measurand.
  c.Set("parMeasurandLinear", I(level_type == 0 ? 3 : 1));
  c.Set("parMeasurandLinearized", I(1));
  // Combined measurand 4 gives the percent quantity for table X and the mass quantity for table Y
  // under level type 2.
  c.Set("parMeasurandCombined", I(4));
  c.Set("parLevelAdjustMode", I(1));
  c.Set("parLinearisationTableMode", I(1));
  c.Set("parSimulationMode", I(4));
  // Density unit 3 gives the Double bounds ±0.542 in DensityBoundsFollowTheDensityUnit, so the
  // Double branch of the range rule is exercised.
  c.Set("parDensityUnit", I(3));
  // Main-line format 2 gives the display format "7.2f" in ProcessValuesTakeTheMainLineFormat.
  c.Set("parDisplayMainlineFormat", I(2));
  for (const char* unit : {"parPressure1Unit", "parHeightUnit",
                           "parVolumeUnit", "parMassUnit", "parPercentUnit"}) {
    c.Set(unit, I(0));
  }
}

// Builds every variable's attributes and validity; each must build without
// an error or a diagnostic and read only the selectors.
void BuildAll(ComponentOnHost& c, const std::string& what) {
  // Builds all 34 variables on the same host, so a diagnostic left by any one of them fails the
  // final check.
  for (const std::string& name : AllLevelNames()) {
    SCOPED_TRACE(name + " with " + what);
    Reads reads;
    // ReadsOf records every current value read while the lambda runs; the validity build uses the
    // variable just built, so its reads are counted too.
    EXPECT_NO_THROW(reads = c.ReadsOf([&] {
                      Ref<DDVariable> var = c.VarAttrs(name);
                      EXPECT_TRUE(var->TypeSpec.get() != nullptr);
                      c.VarValidity(name, var);
                    }));
    for (const std::string& read : reads) EXPECT_TRUE(IsSelector(read)) << read;
  }
  // Diagnostics are checked once, after the loop, so the failure does not name the variable; the
  // scoped trace covers only the per-variable checks.
  EXPECT_TRUE(c.Diagnostics().empty());
}

// Builds must tolerate a host with no current values at all, with every selector null, and with
// any single selector empty or null under each deep configuration.
TEST(LevelVariablesTest, BuildWithoutValuesAndWithEachSelectorEmptyOrNull) {
  {
    ComponentOnHost c;
    BuildAll(c, "no current values");
    // Sets every selector to null in one step, unlike the loop below, which makes one selector odd
    // at a time.
    for (std::string_view selector : kSelectors) {
      c.Set(std::string(selector), Variant::Null());
    }
    BuildAll(c, "every selector null");
  }
  // Level types 0, 1 and 2 are the ones Decide gives branches for; each gets a fresh host.
  for (int16_t level_type : {0, 1, 2}) {
    ComponentOnHost c;
    for (std::string_view selector : kSelectors) {
      for (const Variant& odd : {Variant(), Variant::Null()}) {
        // The deep configuration is applied again before each odd value, so the selector made odd
        // in the previous round gets its deep value back.
        SetDeepConfiguration(c, level_type);
        c.Set(std::string(selector), odd);
        BuildAll(c, "level type " + std::to_string(level_type) + ", " +
                        std::string(selector) + " " + odd.DebugString());
      }
    }
  }
}

// The three editable density variables take their bounds from the density unit through two reads;
// the read-only view has fixed bounds.
TEST(LevelVariablesTest, DensityBoundsFollowTheDensityUnit) {
  struct Case {
    Variant unit;
    Variant min;
    Variant max;
  };
  // Unit 4 gives ±936.419 and unit 3 gives ±0.542, both Double, while units 0 and 2 give Integer
  // ±15; Long 3 must match row 3, which shows that the lookup compares numbers across types.
  const Case cases[] = {
      // The five density units.
      {I(0), I(-15), I(15)},
      {I(1), I(-15000), I(15000)},
      {I(2), I(-15), I(15)},
      {I(3), Variant::Double(-0.542), Variant::Double(0.542)},
      {I(4), Variant::Double(-936.419), Variant::Double(936.419)},
      // A value held as another number type selects the same row.
      {Variant::Long(3), Variant::Double(-0.542), Variant::Double(0.542)},
      // An empty unit counts as g/cm³.
      {Variant(), I(-15), I(15)},
      // Anything else gives the bounds of kg/m³.
      {I(5), I(-15000), I(15000)},
      {I(9), I(-15000), I(15000)},
      {I(-1), I(-15000), I(15000)},
      {Variant::Null(), I(-15000), I(15000)},
  };
  // Each case gets a fresh host, so only the density unit and the operating mode have current
  // values.
  for (const Case& k : cases) {
    ComponentOnHost c;
    c.Set("parDensityUnit", k.unit);
    // The bounds do not depend on the configuration.
    for (int16_t mode : {0, 1}) {
      // Both operating modes must give identical bounds and reads, which shows that the range rule
      // consults only the density unit.
      c.Set("parOperatingMode", I(mode));
      for (const char* name : {"parLevelAdjustDensity",
                               "parLevelMeasurementDensity",
                               "parVirtualLevelAdjustDensity"}) {
        SCOPED_TRACE(std::string(name) + " unit " + k.unit.DebugString());
        Ref<DDVariable> var;
        // One read of the unit for each bound.
        EXPECT_EQ(AttributeReads(c, name, &var),
                  Reads({"parDensityUnit", "parDensityUnit"}));
        const Ref<DDTypeSpec>& type = var->TypeSpec.get();
        // Same type and value: Integer bounds stay Integer, Double stay Double.
        EXPECT_EQ(type->MinValue.Get(0), k.min) << type->MinValue.Get(0).DebugString();
        // Display and edit formats stay ".3f" whichever unit row is chosen, including for the
        // Integer bounds.
        EXPECT_EQ(type->MaxValue.Get(0), k.max) << type->MaxValue.Get(0).DebugString();
        EXPECT_EQ(type->DisplayFormat.get(), ".3f");
        EXPECT_EQ(type->EditFormat.get(), ".3f");
      }
    }
    // The read-only view keeps its own bounds and reads no unit.
    Ref<DDVariable> var;
    // An empty read list shows that the bounds ±1e9 are fixed in the definition and not chosen
    // through the range rule.
    EXPECT_TRUE(AttributeReads(c, "parReadOnlyLevelAdjustDensity", &var).empty());
    EXPECT_EQ(var->TypeSpec->MinValue.Get(0), Variant::Double(-1e9));
    EXPECT_EQ(var->TypeSpec->MaxValue.Get(0), Variant::Double(1e9));
  }
}

// The unit texts: which quantity a rule chooses for a level type and
// measurand, and which unit selector gives its text.
enum class Quantity { kNone, kPressure, kHeight, kVolume, kMass, kPercent };

// Pairs a unit selector with the rows of unit texts matched against that selector's current value
// to give the expected text.
struct QuantityTable {
  const char* selector;
  std::span<const UnitText> texts;
};

// Only value 0 has a percent text, so any other percent unit value is expected to give an empty
// unit text.
constexpr UnitText kPercentTexts[] = {{0, "|en|%"}};

// For kNone it returns a null selector and an empty table, which the unit text test reads as no
// unit selector read and an empty expected text.
QuantityTable TableOf(Quantity q) {
  switch (q) {
    case Quantity::kPressure:
      return {"parPressure1Unit", kPressureUnitTexts};
    case Quantity::kHeight:
      return {"parHeightUnit", kHeightUnitTexts};
    case Quantity::kVolume:
      return {"parVolumeUnit", kVolumeUnitTexts};
    case Quantity::kMass:
      return {"parMassUnit", kMassUnitTexts};
    case Quantity::kPercent:
      return {"parPercentUnit", kPercentTexts};
    case Quantity::kNone:
      break;
  }
  return {nullptr, {}};
}

// The four rule shapes of the variables in kUnitVariables; the two table rules and the two level
// rules differ only in some branches.
enum class UnitRule { kTableX, kTableY, kLevelFull, kLevelLinear };

// The measurand selector a rule reads for the level type (nullptr: none)
// and the quantity it then chooses for the measurand.
struct Decision {
  // When null, the rule stops after reading the level type and reads neither a measurand nor a
  // unit selector.
  const char* measurand = nullptr;
  // kNone with a measurand set means the measurand is read but matches no row, so no unit selector
  // is read.
  Quantity quantity = Quantity::kNone;
};

// Models the expected rule: for example kTableY with level type 2 and measurand 4 reads
// parMeasurandCombined, chooses kMass and so expects parMassUnit to be read.
Decision Decide(UnitRule rule, const Variant& level_type,
                const Variant& measurand) {
  // ValueEquals decides membership, so any value type equal to a listed number matches; with the
  // empty and null values from the test no branch is taken.
  auto is = [](const Variant& v, std::initializer_list<int32_t> values) {
    for (int32_t value : values) {
      if (ValueEquals(v, value)) return true;
    }
    return false;
  };
  using enum Quantity;
  switch (rule) {
    case UnitRule::kTableX:
    case UnitRule::kTableY: {
      const bool x = rule == UnitRule::kTableX;
      // Level type 1 reads the linearized measurand: X is pressure for measurands 0 to 2; Y is
      // volume, mass or percent for 0, 1 and 2.
      if (is(level_type, {1})) {
        Quantity q = kNone;
        if (x && is(measurand, {0, 1, 2})) q = kPressure;
        if (!x && is(measurand, {0})) q = kVolume;
        if (!x && is(measurand, {1})) q = kMass;
        if (!x && is(measurand, {2})) q = kPercent;
        return {"parMeasurandLinearized", q};
      }
      // Level type 2 reads the combined measurand: X is height for 0 to 2 and percent for 3 to 5;
      // Y is volume, mass or percent by measurand modulo three.
      if (is(level_type, {2})) {
        Quantity q = kNone;
        if (x && is(measurand, {0, 1, 2})) q = kHeight;
        if (x && is(measurand, {3, 4, 5})) q = kPercent;
        if (!x && is(measurand, {0, 3})) q = kVolume;
        if (!x && is(measurand, {1, 4})) q = kMass;
        if (!x && is(measurand, {2, 5})) q = kPercent;
        return {"parMeasurandCombined", q};
      }
      // Level types 0, 3, empty and null read no measurand for the table rules, so the expected
      // text is empty.
      return {};
    }
    case UnitRule::kLevelFull:
    // Level type 0 reads the linear measurand for both level rules; measurands 0 to 3 give height,
    // volume, mass and percent.
    case UnitRule::kLevelLinear: {
      if (is(level_type, {0})) {
        Quantity q = kNone;
        if (is(measurand, {0})) q = kHeight;
        if (is(measurand, {1})) q = kVolume;
        if (is(measurand, {2})) q = kMass;
        if (is(measurand, {3})) q = kPercent;
        return {"parMeasurandLinear", q};
      }
      // Only the full rule has a branch for level type 2, so parLevelLowerRangeValue gets an empty
      // text under level type 2 while parLevelOffset gets one.
      if (rule == UnitRule::kLevelFull && is(level_type, {2})) {
        Quantity q = kNone;
        if (is(measurand, {0, 1, 2})) q = kHeight;
        if (is(measurand, {3, 4, 5})) q = kPercent;
        return {"parMeasurandCombined", q};
      }
      return {};
    }
  }
  // Reached only for a rule value outside the four enumerators, which then expects no measurand
  // and no unit.
  return {};
}

// One row per variable with a unit rule: which rule models it and whether the main-line format is
// read first.
struct UnitVariable {
  const char* name;
  UnitRule rule;
  bool mainline_format;  // reads the main-line format before the unit
};

// Lists 18 variables; VariablesWithoutAUnitRuleLeaveTheUnitAlone expects the remaining 16 of the
// 34 to have no unit rule.
constexpr UnitVariable kUnitVariables[] = {
    {"parLinearisationTableXValue", UnitRule::kTableX, false},
    {"parReadOnlyLinearisationTableXValue", UnitRule::kTableX, true},
    {"parLinearisationTableXBuffer", UnitRule::kTableX, false},
    {"parLinearisationTableYValue", UnitRule::kTableY, false},
    {"parLinearisationTableYBuffer", UnitRule::kTableY, false},
    {"parTankContentMin", UnitRule::kTableY, false},
    {"parTankContentMax", UnitRule::kTableY, false},
    {"parTankContentLowerRangeValue", UnitRule::kTableY, false},
    {"parTankContentUpperRangeValue", UnitRule::kTableY, false},
    {"parMeasuredTankContentAfterSimulation", UnitRule::kTableY, true},
    {"parTankContentSimulationValue", UnitRule::kTableY, true},
    {"parLowLevel", UnitRule::kLevelFull, false},
    {"parHighLevel", UnitRule::kLevelFull, false},
    {"parLevelOffset", UnitRule::kLevelFull, false},
    {"parMeasuredLevelAfterSimulation", UnitRule::kLevelFull, true},
    {"parLevelSimulationValue", UnitRule::kLevelFull, true},
    {"parLevelLowerRangeValue", UnitRule::kLevelLinear, false},
    {"parLevelUpperRangeValue", UnitRule::kLevelLinear, false},
};

// Checks every combination: 6 level types × 8 measurands × 10 unit values × 18 variables, so 8640
// builds, each against Decide's reads and text.
TEST(LevelVariablesTest, UnitTextsFollowLevelTypeMeasurandAndUnitSelector) {
  const Variant level_types[] = {I(0), I(1), I(2), I(3), Variant(),
                                 Variant::Null()};
  const Variant measurands[] = {I(0), I(1), I(2), I(3), I(4),
                                I(5), I(6), Variant::Null()};
  // Each unit selector's first and last rows, beyond its rows, empty, null.
  const Variant units[] = {Variant(), I(0),  I(1),  I(6),  I(7),
                           I(11),     I(12), I(20), I(21), Variant::Null()};
  // One host serves every combination, since each loop level overwrites the values the rules read
  // before building.
  ComponentOnHost c;
  // The rules read no operating mode: the texts are the same whether the
  // variables are valid or not.
  c.Set("parOperatingMode", I(2));
  for (const Variant& level_type : level_types) {
    c.Set("parLevelType", level_type);
    for (const Variant& measurand : measurands) {
      // All three measurands get the same value, so whichever one Decide names is read with that
      // value.
      for (std::string_view m : kMeasurands) c.Set(std::string(m), measurand);
      for (const Variant& unit : units) {
        for (const char* u : {"parPressure1Unit", "parHeightUnit",
                              "parVolumeUnit", "parMassUnit", "parPercentUnit"}) {
          c.Set(u, unit);
        }
        for (const UnitVariable& v : kUnitVariables) {
          SCOPED_TRACE(std::string(v.name) + " level type " +
                       level_type.DebugString() + " measurand " +
                       measurand.DebugString() + " unit " + unit.DebugString());
          // The expected reads come in the order main-line format, level type, measurand, unit
          // selector, each only when its condition holds.
          const Decision d = Decide(v.rule, level_type, measurand);
          const QuantityTable table = TableOf(d.quantity);
          Reads expected_reads;
          if (v.mainline_format) expected_reads.push_back("parDisplayMainlineFormat");
          expected_reads.push_back("parLevelType");
          if (d.measurand != nullptr) expected_reads.push_back(d.measurand);
          std::string expected_text;
          if (table.selector != nullptr) {
            expected_reads.push_back(table.selector);
            // The last row equal to the unit wins; with no match the expected text stays empty,
            // such as for unit 21 when a table has fewer rows.
            for (const UnitText& row : table.texts) {
              if (ValueEquals(unit, row.value)) expected_text = row.text;
            }
          }
          Ref<DDVariable> var;
          EXPECT_EQ(AttributeReads(c, v.name, &var), expected_reads);
          // The unit text must be set even when it is empty, so a rule that chooses no quantity
          // still overwrites the host's unit.
          ASSERT_TRUE(var->ConstantUnit.is_set());
          EXPECT_EQ(var->ConstantUnit.get(), expected_text);
        }
      }
    }
  }
}

// Hand-picked configurations with the texts they must give, covering the empty texts from a
// missing row, a missing branch and a missing level rule.
TEST(LevelVariablesTest, UnitTextCasesOfTheDevice) {
  struct Case {
    std::vector<std::pair<const char*, Variant>> values;
    std::vector<std::pair<const char*, const char*>> units;
  };
  const Case cases[] = {
      // The X unit is the pressure for Pressure Linearized, even while the
      // operating mode is not Level; Y the volume.
      {{{"parOperatingMode", I(0)}, {"parLevelType", I(1)},
        {"parMeasurandLinearized", I(0)}, {"parPressure1Unit", I(1)},
        {"parVolumeUnit", I(11)}},
       {{"parLinearisationTableXValue", "|en|mbar"},
        {"parReadOnlyLinearisationTableXValue", "|en|mbar"},
        {"parLinearisationTableYBuffer", "|en|bbl"}}},
      // The user unit is always "User unit".
      {{{"parLevelType", I(1)}, {"parMeasurandLinearized", I(2)},
        {"parPressure1Unit", I(0)}, {"parPercentUnit", I(0)}},
       {{"parLinearisationTableXBuffer", "|en|User unit"},
        {"parLinearisationTableYValue", "|en|%"}}},
      {{{"parLevelType", I(1)}, {"parMeasurandLinearized", I(1)},
        {"parPressure1Unit", I(20)}, {"parMassUnit", I(7)}},
       {{"parLinearisationTableXValue", "|en|kgf/cm²"},
        {"parTankContentMin", ""}}},
      // % height and mass: X in percent, Y in mass.
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(4)},
        {"parMassUnit", I(3)}, {"parPercentUnit", I(0)}},
       {{"parLinearisationTableXValue", "|en|%"},
        {"parLinearisationTableYValue", "|en|t"},
        {"parLevelOffset", "|en|%"},
        {"parLevelLowerRangeValue", ""}}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(4)},
        {"parMassUnit", I(3)}, {"parPercentUnit", I(1)}},
       {{"parLinearisationTableXValue", ""},
        {"parLinearisationTableYValue", "|en|t"}}},
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(2)},
        {"parMeasurandCombined", I(1)}, {"parMassUnit", I(2)}},
       {{"parTankContentMin", "|en|kg"}, {"parTankContentMax", "|en|kg"},
        {"parTankContentLowerRangeValue", "|en|kg"},
        {"parTankContentUpperRangeValue", "|en|kg"},
        {"parMeasuredTankContentAfterSimulation", "|en|kg"},
        {"parTankContentSimulationValue", "|en|kg"}}},
      // Linear: no table units, the level in the measurand's unit.
      {{{"parOperatingMode", I(1)}, {"parLevelType", I(0)},
        {"parMeasurandLinear", I(1)}, {"parVolumeUnit", I(6)}},
       {{"parLowLevel", "|en|m³E³"}, {"parHighLevel", "|en|m³E³"},
        {"parLevelOffset", "|en|m³E³"},
        {"parLevelUpperRangeValue", "|en|m³E³"},
        {"parLinearisationTableXValue", ""},
        {"parTankContentSimulationValue", ""}}},
      {{{"parLevelType", I(0)}, {"parMeasurandLinear", I(2)},
        {"parMassUnit", I(6)}},
       {{"parMeasuredLevelAfterSimulation", "|en|ton"}}},
      {{{"parLevelType", I(0)}, {"parMeasurandLinear", I(0)},
        {"parHeightUnit", I(0)}},
       {{"parLevelSimulationValue", "|en|User unit"}}},
      {{{"parLevelType", I(1)}, {"parMeasurandLinearized", I(0)},
        {"parVolumeUnit", I(11)}},
       {{"parMeasuredLevelAfterSimulation", ""},
        {"parLevelLowerRangeValue", ""}}},
  };
  // Each case starts from a fresh host, so variables not listed in its values have no current
  // value.
  for (const Case& k : cases) {
    ComponentOnHost c;
    // In the fifth case percent unit 1 has no row, so X is empty while Y is still the mass text;
    // in the last case level type 1 has no level rule branch.
    for (const auto& [name, value] : k.values) c.Set(name, value);
    for (const auto& [name, unit] : k.units) {
      EXPECT_EQ(c.VarAttrs(name)->ConstantUnit.get(), unit) << name;
    }
  }
}

// Under the deep configuration for level type 2, variables outside kUnitVariables must leave
// ConstantUnit unset, not even as an empty text.
TEST(LevelVariablesTest, VariablesWithoutAUnitRuleLeaveTheUnitAlone) {
  std::set<std::string> with_rule;
  for (const UnitVariable& v : kUnitVariables) with_rule.insert(v.name);
  ComponentOnHost c;
  SetDeepConfiguration(c, 2);
  for (const std::string& name : AllLevelNames()) {
    if (with_rule.count(name)) continue;
    EXPECT_FALSE(c.VarAttrs(name)->ConstantUnit.is_set()) << name;
  }
  // 18 variables with a unit rule plus 16 without make up all 34 names, so none is overlooked.
  EXPECT_EQ(with_rule.size() + 16, AllLevelNames().size());
}

// The five variables marked mainline_format in kUnitVariables take their display format from
// parDisplayMainlineFormat; the fixed ones never read it.
TEST(LevelVariablesTest, ProcessValuesTakeTheMainLineFormat) {
  const char* const mainline[] = {
      "parMeasuredLevelAfterSimulation", "parLevelSimulationValue",
      "parReadOnlyLinearisationTableXValue",
      "parMeasuredTankContentAfterSimulation", "parTankContentSimulationValue"};
  const std::pair<const char*, const char*> fixed[] = {
      {"parLinearisationTableXValue", ".7f"},
      {"parLinearisationTableYBuffer", ".7f"},
      {"parTankContentMin", ".4f"},
      {"parTankContentUpperRangeValue", ".4f"},
      {"parLevelLowerRangeValue", ".4f"},
      {"parLevelCrossSectionalArea", ".4f"},
      {"parLevelAdjustDensity", ".3f"},
  };
  // The empty value gives the same format as 0 and the null value the same as 9, so each has a
  // defined fallback.
  const std::pair<Variant, const char*> formats[] = {
      {I(0), "6.0f"}, {I(2), "7.2f"}, {I(3), "7.3f"},       {I(6), "7.6f"},
      {I(9), "6.3f"}, {Variant(), "6.0f"}, {Variant::Null(), "6.3f"}};
  for (const auto& [selector, format] : formats) {
    ComponentOnHost c;
    c.Set("parDisplayMainlineFormat", selector);
    for (const char* name : mainline) {
      SCOPED_TRACE(std::string(name) + " " + selector.DebugString());
      Ref<DDVariable> var;
      const Reads reads = AttributeReads(c, name, &var);
      ASSERT_FALSE(reads.empty());
      // The main-line format is the first read, ahead of the level type read by the unit rule.
      EXPECT_EQ(reads.front(), "parDisplayMainlineFormat");
      EXPECT_EQ(var->TypeSpec->DisplayFormat.get(), format);
      // Edit format stays "%G" for every main-line value; only the display format follows the
      // selector.
      EXPECT_EQ(var->TypeSpec->EditFormat.get(), "%G");
    }
    for (const auto& [name, own] : fixed) {
      Ref<DDVariable> var;
      const Reads reads = AttributeReads(c, name, &var);
      // Counting all reads, not just the first, shows that the fixed-format variables never
      // consult the main-line selector.
      EXPECT_EQ(std::count(reads.begin(), reads.end(), "parDisplayMainlineFormat"), 0)
          << name;
      EXPECT_EQ(var->TypeSpec->DisplayFormat.get(), own) << name;
      EXPECT_EQ(var->TypeSpec->EditFormat.get(), own) << name;
    }
  }
}

// Returns the method names in list order and fails for any entry that is not a method reference.
std::vector<std::string> MethodsOf(const Ref<DDItemRefList>& list) {
  std::vector<std::string> names;
  for (const Ref<DDItemRef>& ref : list->items()) {
    // Kind is compared as the numeric code of METHOD.
    EXPECT_EQ(ref->Kind(), Code(DDItemKind::METHOD)) << ref->Name();
    names.push_back(ref->Name());
  }
  return names;
}

// The exact post-edit and post-read sequences matter, because the host runs them in list order.
TEST(LevelVariablesTest, ActionListsInTheOrderTheHostRunsThem) {
  struct Case {
    const char* name;
    std::vector<std::string> post_edit;
    std::vector<std::string> post_read;
  };
  const Case cases[] = {
      {"parLinearisationTableIndex",
       {"write_Lin_Table_index", "read_Lin_Table"}, {}},
      {"parValidateLinearisationTable",
       {"write_Lin_Table_index", "read_Lin_Table"}, {}},
      {"parLinearisationTableXValue", {"method_table_modified"}, {}},
      {"parLinearisationTableYValue", {"method_table_modified"}, {}},
      {"parLinearizationTablePreEdit", {"method_table_modified_lin"}, {}},
      {"parLevelTankDescription",
       {"m_CopyDeviceToLocal_LevelTankDescription", "method_table_modified"},
       {"m_CopyDeviceToLocal_LevelTankDescription"}},
      {"parLevelTankDescription_LOCAL",
       {"m_CopyLocalToDevice_LevelTankDescription"}, {}},
  };
  // All cases share one host since action lists do not depend on current values.
  ComponentOnHost c;
  std::set<std::string> with_lists;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    with_lists.insert(k.name);
    Ref<DDVariable> var = c.VarAttrs(k.name);
    // Every variable with a list must have a post-edit list; post-read is set only where the case
    // lists methods.
    ASSERT_TRUE(var->PostEditActions.is_set());
    EXPECT_EQ(MethodsOf(var->PostEditActions), k.post_edit);
    // Only parLevelTankDescription has a post-read list, and it repeats the copy method of its
    // post-edit list.
    EXPECT_EQ(var->PostReadActions.is_set(), !k.post_read.empty());
    if (!k.post_read.empty()) {
      EXPECT_EQ(MethodsOf(var->PostReadActions), k.post_read);
    }
    // No variable in these groups ever gets a post-write list.
    EXPECT_FALSE(var->PostWriteActions.is_set());
  }
  // No other variable of these groups has an action list, the read-only X
  // value among them.
  for (const std::string& name : AllLevelNames()) {
    if (with_lists.count(name)) continue;
    Ref<DDVariable> var = c.VarAttrs(name);
    EXPECT_FALSE(var->PostEditActions.is_set()) << name;
    EXPECT_FALSE(var->PostReadActions.is_set()) << name;
    EXPECT_FALSE(var->PostWriteActions.is_set()) << name;
  }
}

// Replays the host calls for the table index and compares them in order, including values
// overwritten later.
TEST(LevelVariablesTest, TableIndexAsTheHostSeesIt) {
  ComponentOnHost c;
  // A variable created as the host would, with its own type object, so the build can be checked to
  // fill that object in place.
  Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>(
      "parLinearisationTableIndex", DDItemKind::VARIABLE);
  const Ref<DDTypeSpec> host_type = var->TypeSpec.get();
  HostTrace trace;
  // Passing the host's variable makes the build fill it rather than create a new one; the trace
  // records the calls it makes.
  c.VarAttrs("parLinearisationTableIndex", var);
  // From the label on; the validity before it is the validity table's.
  const auto label = std::find_if(
      trace.lines().begin(), trace.lines().end(),
      [](const std::string& line) { return line.starts_with("DDVariable.Label"); });
  // The label assignment must appear, or the comparison below would start at no defined point.
  ASSERT_NE(label, trace.lines().end());
  std::vector<std::string> expected = {
      "DDVariable.Label := \"|en|LINE-NUMB:|de|ZEILEN-NR:|fr|N°  LIGNE:|it|NUMERO RIGA\""};
  // All 13 class flags, 0 to 12, are first cleared, then flag 2 alone is set again.
  for (int i = 0; i <= 12; ++i) {
    expected.push_back("DDVariableClassFlags.Flag(" + std::to_string(i) +
                       ") := False");
  }
  // Handling bits are cleared and then both set; DisplayFormat is written twice, "%G" then "4d",
  // and only the last write counts, with the range from 1 to 32.
  for (const char* line : {
           "DDVariableClassFlags.Flag(2) := True",
           "DDVariable.Handling(0) := False",
           "DDVariable.Handling(1) := False",
           "DDVariable.Handling(1) := True",
           "DDVariable.Handling(0) := True",
           // UNSIGNED: the host's own type object is filled.
           "DDTypeSpec.TypeCode := 3",
           "DDTypeSpec.Size := 1",
           "DDTypeSpec.ScalingFactor := Integer 1",
           "DDTypeSpec.DisplayFormat := \"%G\"",
           "DDTypeSpec.EditFormat := \"%G\"",
           "DDTypeSpec.MinMaxUpperBound := 0",
           "DDTypeSpec.DisplayFormat := \"4d\"",
           "DDTypeSpec.MinValue(0) := Integer 1",
           "DDTypeSpec.MaxValue(0) := Integer 32",
           // Each entry goes to the front, the last one first.
           "DDItemRef.Init(\"read_Lin_Table\", 4)",
           "DDItemRefList.Add(DDItemRef(\"read_Lin_Table\", 4), 1)",
           "DDItemRef.Init(\"write_Lin_Table_index\", 4)",
           "DDItemRefList.Add(DDItemRef(\"write_Lin_Table_index\", 4), 1)",
           "DDVariable.PostEditActions := DDItemRefList",
       }) {
    expected.push_back(line);
  }
  // Comparing from the label to the end lets validity calls before it vary without failing this
  // test.
  EXPECT_EQ(std::vector<std::string>(label, trace.lines().end()), expected);
  // The type object must still be the host's own, proving its fields were filled in place.
  EXPECT_EQ(var->TypeSpec.get(), host_type);
}

// Checks enumerations, handling, labels and the special type objects, which the unit and format
// tests do not cover.
TEST(LevelVariablesTest, EnumerationsHandlingAndTypes) {
  ComponentOnHost c;
  struct Enum {
    const char* name;
    int32_t highest;
    size_t rows;
  };
  for (const Enum& e : {Enum{"parLinearisationTableMode", 1, 2},
                        Enum{"parLinearizationTablePreEdit", 2, 3},
                        Enum{"parValidateLinearisationTable", 1, 2},
                        Enum{"parTableDisplayType", 2, 3}}) {
    Ref<DDVariable> var = c.VarAttrs(e.name);
    EXPECT_EQ(var->TypeSpec->TypeCode.get(), Code(DDVariableType::ENUMERATED));
    EXPECT_EQ(var->TypeSpec->Size.get(), 1);
    EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), e.highest) << e.name;
    // Rows must number highest + 1, valued 0 up to highest, so a gap or a duplicate value fails.
    ASSERT_EQ(var->TypeSpec->enum_values().size(), e.rows) << e.name;
    for (size_t i = 0; i < e.rows; ++i) {
      EXPECT_EQ(var->TypeSpec->enum_values()[i]->Value.get(), int32_t(i));
      EXPECT_EQ(var->TypeSpec->enum_values()[i]->Help.get(), "");
    }
  }
  // Process values, pressures, buffers and the read-only views are never
  // writable; the display type of the tool keeps the host's handling and
  // has no label.
  const std::set<std::string> read_only = {
      "parLowLevelPressure",           "parHighLevelPressure",
      "parReadOnlyLevelAdjustDensity", "parMeasuredLevelAfterSimulation",
      "parReadOnlyLinearisationTableXValue", "parLinearisationTableXBuffer",
      "parLinearisationTableYBuffer",  "parMeasuredTankContentAfterSimulation"};
  // Handling and labels must not change with the level type, so all three deep configurations are
  // tried on the same host.
  for (int16_t level_type : {0, 1, 2}) {
    SetDeepConfiguration(c, level_type);
    for (const std::string& name : AllLevelNames()) {
      Ref<DDVariable> var = c.VarAttrs(name);
      // parTableDisplayType is skipped for the other checks: neither handling bit may be set and
      // it has no label.
      if (name == "parTableDisplayType") {
        EXPECT_FALSE(var->Handling.IsSet(0) || var->Handling.IsSet(1));
        EXPECT_FALSE(var->Label.is_set());
        continue;
      }
      EXPECT_TRUE(var->Label.is_set()) << name;
      EXPECT_TRUE(var->Handling.Get(1)) << name;
      // Handling 0 is true exactly for variables outside the read-only set, and handling 1 is true
      // for all of them.
      EXPECT_EQ(var->Handling.Get(0), !read_only.count(name)) << name;
    }
  }
  // The counter of table modifications: a two-byte integer in a new type
  // object, with the default formats and no range.
  Ref<DDVariable> counter = ComponentOnHost::Fresh<DDVariable>(
      "parLocalTableModified", DDItemKind::VARIABLE);
  const Ref<DDTypeSpec> host_type = counter->TypeSpec.get();
  c.VarAttrs("parLocalTableModified", counter);
  // Unlike the table index, the counter's build replaces the host's type object with a new one.
  EXPECT_NE(counter->TypeSpec.get(), host_type);
  EXPECT_EQ(counter->TypeSpec->TypeCode.get(), Code(DDVariableType::INTEGER));
  EXPECT_EQ(counter->TypeSpec->Size.get(), 2);
  EXPECT_EQ(counter->TypeSpec->DisplayFormat.get(), "%G");
  EXPECT_FALSE(counter->TypeSpec->MinValue.IsSet(0));
  // The tank descriptions: 32 packed characters in the host's type object.
  for (const char* name :
       {"parLevelTankDescription", "parLevelTankDescription_LOCAL"}) {
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
    const Ref<DDTypeSpec> own = var->TypeSpec.get();
    c.VarAttrs(name, var);
    // The tank descriptions keep the host's own object, filled as 32-byte packed text with no
    // display format.
    EXPECT_EQ(var->TypeSpec.get(), own);
    EXPECT_EQ(var->TypeSpec->TypeCode.get(), Code(DDVariableType::PACKED_ASCII));
    EXPECT_EQ(var->TypeSpec->Size.get(), 32);
    EXPECT_FALSE(var->TypeSpec->DisplayFormat.is_set());
  }
  // The tank section accepts 0.0001 to 1e8, so 0 is outside.
  Ref<DDVariable> area = c.VarAttrs("parLevelCrossSectionalArea");
  // A minimum of 0.0001 rather than 0 means an area of 0 is outside the range.
  EXPECT_EQ(area->TypeSpec->MinValue.Get(0), Variant::Double(0.0001));
  EXPECT_EQ(area->TypeSpec->MaxValue.Get(0), Variant::Double(1e8));
}

}  // namespace
}  // namespace torvelin
