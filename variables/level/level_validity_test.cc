// The validity of the level variables over the device's configurations:
// the answer of both requests and the current values they read, in order,
// against the rules written out here a second time, in plain code.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/test_support.h"
#include "validity/validity_table.h"
#include "variables/level/level_rules.h"
#include "variables/level/level_test_support.h"

namespace torvelin {
namespace {

using level_test::AllLevelNames;
using level_test::I;
using level_test::kMeasurands;
using testing::ComponentOnHost;

using Reads = std::vector<std::string>;

// Reads the configuration as a rule does, keeping every read in order.
class Reader {
 public:
  // Stores a reference to the caller's map, not a copy, so the map must outlive the reader; in
  // Check it is the configuration being walked.
  explicit Reader(const std::map<std::string, Variant>& values)
      : values_(values) {}

  // Records the name before the lookup, so a name absent from the map still counts as a read; an
  // absent name gives a default Variant, the empty value the configurations use next to
  // Variant::Null().
  Variant Read(const char* name) {
    reads_.push_back(name);
    const auto it = values_.find(name);
    return it == values_.end() ? Variant() : it->second;
  }
  // Whether an empty or null value can equal the number is left to ValueEquals; this adds nothing
  // of its own.
  bool Is(const char* name, int32_t value) {
    return ValueEquals(Read(name), value);
  }
  // Not equal: a null value fails this test too.
  bool IsNot(const char* name, int32_t value) {
    // The null check comes first, so a null table mode makes IsNot false as well as Is; an empty
    // table mode, which is not null and not 1, makes it true.
    const Variant v = Read(name);
    return !v.IsNull() && !ValueEquals(v, value);
  }
  // One read, compared with each value.
  bool In(const char* name, std::initializer_list<int32_t> values) {
    // The value is read once and then compared with each listed value, so the expected reads hold
    // one entry however many values are listed.
    const Variant v = Read(name);
    for (int32_t value : values) {
      if (ValueEquals(v, value)) return true;
    }
    return false;
  }
  // Two tests of one variable: two reads, whatever the first gives.
  bool Either(const char* name, int32_t a, int32_t b) {
    // Both Is calls run before the ||, so both reads are always recorded; for level type 0,
    // LinearOrHeight still records parLevelType twice, as the expected reads {kMode, kType, kType,
    // ...} require.
    const bool first = Is(name, a);
    const bool second = Is(name, b);
    return first || second;
  }
  const Reads& reads() const { return reads_; }

 private:
  // A reference member, which is why a Reader must not outlive the map it was built from.
  const std::map<std::string, Variant>& values_;
  Reads reads_;
};

// The selector names that the hand-written rules read.
constexpr const char* kMode = "parOperatingMode";
constexpr const char* kType = "parLevelType";
constexpr const char* kLinear = "parMeasurandLinear";
constexpr const char* kCombined = "parMeasurandCombined";
constexpr const char* kAdjust = "parLevelAdjustMode";
constexpr const char* kTableMode = "parLinearisationTableMode";
constexpr const char* kSimulation = "parSimulationMode";

// Every rule starts here, and && stops at the first false, so any operating mode other than 1
// gives exactly one read, parOperatingMode.
bool LevelMode(Reader& r) { return r.Is(kMode, 1); }
// Level types 0 and 2, read through Either, so two reads of parLevelType whenever the mode is 1.
bool LinearOrHeight(Reader& r) {
  return LevelMode(r) && r.Either(kType, 0, 2);
}
// Level types 1 and 2: the linearised types, under which the table and tank-content variables are
// valid.
bool TableInUse(Reader& r) { return LevelMode(r) && r.Either(kType, 1, 2); }

// A selection on the level type, read once, with a branch for Linear and
// one for Height Linearized; any other level type fails.
bool ByLevelType(Reader& r, const std::function<bool()>& linear,
                 const std::function<bool()>& height) {
  // The type is read once here, unlike Either; level type 1, 3, empty or null returns false after
  // that single read, without reading anything a branch would.
  const Variant type = r.Read(kType);
  if (ValueEquals(type, 0)) return linear();
  if (ValueEquals(type, 2)) return height();
  return false;
}

// kRule: the answer and reads come from the rule; kAlwaysValid: true with no reads; kUntouched: no
// reads, the validity answer is the flag the variable came in with, and the attribute request
// leaves Validity unset.
enum class Kind { kRule, kAlwaysValid, kUntouched };

// One row per variable; rule is read only when kind is kRule.
struct Expectation {
  const char* name;
  Kind kind;
  bool (*rule)(Reader&) = nullptr;
};

// The rows must follow the order of AllLevelNames exactly, as EveryVariableHasAnExpectation
// compares the two lists element by element.
const Expectation kExpectations[] = {
    // Calibration: wet points, zero position, 100% point, tank section.
    {"parLowLevel", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kAdjust, 0); }},
    {"parHighLevel", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kAdjust, 0); }},
    {"parLowLevelPressure", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kAdjust, 0); }},
    {"parHighLevelPressure", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kAdjust, 0); }},
    {"parLevelOffset", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kAdjust, 1); }},
    {"parLevel100PercentValue", Kind::kRule,
     [](Reader& r) {
       // Example: mode 1, type 2, combined 4, adjust 1 reads mode, type, combined, adjust and is
       // valid; with type 0 the Linear branch needs measurand 3 instead.
       return LevelMode(r) &&
              ByLevelType(
                  r, [&] { return r.Is(kLinear, 3) && r.Is(kAdjust, 1); },
                  [&] { return r.In(kCombined, {3, 4, 5}) && r.Is(kAdjust, 1); });
     }},
    {"parLevelCrossSectionalArea", Kind::kRule,
     [](Reader& r) {
       // Only level type 0, read with Is, so one read of the type; the measurand is read twice by
       // Either whatever its value.
       return LevelMode(r) && r.Is(kType, 0) && r.Either(kLinear, 1, 2) &&
              r.Is(kAdjust, 1);
     }},
    // Densities.
    {"parLevelAdjustDensity", Kind::kRule,
     [](Reader& r) {
       // The two branches accept different measurand sets: Linear {0, 1, 3}, Height Linearized {0,
       // 1, 2, 3, 5}; both also need adjust mode 1.
       return LevelMode(r) &&
              ByLevelType(
                  r,
                  [&] { return r.In(kLinear, {0, 1, 3}) && r.Is(kAdjust, 1); },
                  [&] {
                    return r.In(kCombined, {0, 1, 2, 3, 5}) && r.Is(kAdjust, 1);
                  });
     }},
    {"parLevelMeasurementDensity", Kind::kRule,
     [](Reader& r) {
       // The same rule as parVirtualLevelAdjustDensity, with no adjust-mode test, so the adjust
       // mode is never read.
       return LevelMode(r) &&
              ByLevelType(r, [&] { return r.In(kLinear, {0, 1, 3}); },
                          [&] { return r.In(kCombined, {0, 2, 3, 5}); });
     }},
    {"parVirtualLevelAdjustDensity", Kind::kRule,
     [](Reader& r) {
       return LevelMode(r) &&
              ByLevelType(r, [&] { return r.In(kLinear, {0, 1, 3}); },
                          [&] { return r.In(kCombined, {0, 2, 3, 5}); });
     }},
    {"parReadOnlyLevelAdjustDensity", Kind::kRule,
     [](Reader& r) {
       // The read-only density needs adjust mode 0, the opposite of parLevelAdjustDensity.
       return LevelMode(r) &&
              ByLevelType(
                  r, [&] { return r.Is(kLinear, 0) && r.Is(kAdjust, 0); },
                  [&] { return r.In(kCombined, {0, 1, 2}) && r.Is(kAdjust, 0); });
     }},
    // Level range, measured level, level simulation.
    {"parLevelLowerRangeValue", Kind::kRule,
     [](Reader& r) { return LevelMode(r) && r.Is(kType, 0); }},
    {"parLevelUpperRangeValue", Kind::kRule,
     [](Reader& r) { return LevelMode(r) && r.Is(kType, 0); }},
    {"parMeasuredLevelAfterSimulation", Kind::kRule, LinearOrHeight},
    {"parLevelSimulationValue", Kind::kRule,
     [](Reader& r) { return LinearOrHeight(r) && r.Is(kSimulation, 3); }},
    // Table editing: the two X values exclude each other by the table mode.
    {"parLinearisationTableMode", Kind::kRule, TableInUse},
    {"parLinearisationTableIndex", Kind::kRule, TableInUse},
    {"parLinearisationTableXValue", Kind::kRule,
     [](Reader& r) { return TableInUse(r) && r.IsNot(kTableMode, 1); }},
    {"parReadOnlyLinearisationTableXValue", Kind::kRule,
     [](Reader& r) { return TableInUse(r) && r.Is(kTableMode, 1); }},
    {"parLinearisationTableYValue", Kind::kRule, TableInUse},
    {"parLinearisationTableXBuffer", Kind::kRule, TableInUse},
    {"parLinearisationTableYBuffer", Kind::kRule, TableInUse},
    {"parLinearizationTablePreEdit", Kind::kRule, TableInUse},
    {"parValidateLinearisationTable", Kind::kRule, TableInUse},
    {"parLocalTableModified", Kind::kAlwaysValid},
    {"parTableDisplayType", Kind::kUntouched},
    // Tank content.
    {"parTankContentMin", Kind::kRule, TableInUse},
    {"parTankContentMax", Kind::kRule, TableInUse},
    {"parTankContentLowerRangeValue", Kind::kRule, TableInUse},
    {"parTankContentUpperRangeValue", Kind::kRule, TableInUse},
    {"parMeasuredTankContentAfterSimulation", Kind::kRule, TableInUse},
    {"parTankContentSimulationValue", Kind::kRule,
     [](Reader& r) { return TableInUse(r) && r.Is(kSimulation, 4); }},
    {"parLevelTankDescription", Kind::kRule, TableInUse},
    {"parLevelTankDescription_LOCAL", Kind::kAlwaysValid},
};

// Compares the ordered lists, so both a missing row and a row out of order fail.
TEST(LevelValidityTest, EveryVariableHasAnExpectation) {
  std::vector<std::string> names;
  for (const Expectation& e : kExpectations) names.push_back(e.name);
  EXPECT_EQ(names, AllLevelNames());
}

// The validity request and the attribute request of one variable in one
// configuration, against the expectation.
void Check(ComponentOnHost& c, const Expectation& e,
           const std::map<std::string, Variant>& values) {
  // Copied to a std::string because the requests take a name by string.
  const std::string name = e.name;
  // Stays false for kUntouched, matching the false flag set just below.
  bool expected = false;
  Reads expected_reads;
  switch (e.kind) {
    case Kind::kRule: {
      Reader reader(values);
      expected = e.rule(reader);
      expected_reads = reader.reads();
      break;
    }
    case Kind::kAlwaysValid:
      expected = true;
      break;
    case Kind::kUntouched:
      // The host's flag stays as the host set it.
      break;
  }
  Ref<DDVariable> var = New<DDVariable>();
  // The incoming flag is set to the opposite of the expected answer, so a request that only echoed
  // the flag would fail.
  var->Validity = !expected;
  // For kUntouched the expected answer is false, so this makes the test expect the request to
  // return the host's flag unchanged.
  if (e.kind == Kind::kUntouched) var->Validity = false;
  // Starts wrong, so a request that never assigns the answer fails.
  bool answer = !expected;
  const Reads reads = c.ReadsOf([&] { answer = c.VarValidity(name, var); });
  EXPECT_EQ(answer, expected);
  // Exact equality: kAlwaysValid and kUntouched must read nothing during the validity request.
  EXPECT_EQ(reads, expected_reads);

  Ref<DDVariable> built =
      ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
  const Reads attribute_reads =
      c.ReadsOf([&] { built = c.VarAttrs(name, built); });
  // The attribute request may read further selectors after the rule, such as units and bounds, so
  // only its beginning is compared.
  ASSERT_GE(attribute_reads.size(), expected_reads.size());
  EXPECT_TRUE(std::equal(expected_reads.begin(), expected_reads.end(),
                         attribute_reads.begin()));
  // Every variable except kUntouched must write its validity during the attribute build.
  EXPECT_EQ(built->Validity.is_set(), e.kind != Kind::kUntouched);
  if (e.kind != Kind::kUntouched) {
    EXPECT_EQ(built->Validity.get(), expected);
  }
}

// std::map iterates by name, so the same configuration always gives the same trace text.
std::string Describe(const std::map<std::string, Variant>& values) {
  std::string out;
  for (const auto& [name, value] : values) {
    out += name + "=" + value.DebugString() + " ";
  }
  return out;
}

TEST(LevelValidityTest, OverLevelTypeMeasurandAndCalibrationMode) {
  // Besides the four integer types, this covers an empty and a null level type; 1 and 3 fail every
  // rule that needs 0 or 2.
  const Variant level_types[] = {I(0), I(1), I(2), I(3), Variant(),
                                 Variant::Null()};
  const Variant measurands[] = {I(0), I(1), I(2), I(3),
                                I(4), I(5), I(6), Variant::Null()};
  const Variant adjust_modes[] = {I(0), I(1), Variant::Null()};
  const Variant table_modes[] = {I(0), I(1), I(2), Variant::Null()};
  const Variant simulation_modes[] = {I(3), I(4)};
  using Configuration = std::map<std::string, Variant>;
  std::vector<Configuration> configurations;
  // Level mode: every level type, measurand and calibration mode. The table
  // mode and the simulation mode change along, so that every pair of them
  // meets every level type.
  for (const Variant& type : level_types) {
    for (const Variant& measurand : measurands) {
      for (const Variant& adjust : adjust_modes) {
        // The number of configurations built so far. The table mode cycles every step and the
        // simulation mode every three; step 7, for example, gives table mode Null (7 % 4 = 3) and
        // simulation 3 ((7 / 3) % 2 = 0).
        const size_t step = configurations.size();
        Configuration values = {
            {kMode, I(1)},
            {kType, type},
            {kAdjust, adjust},
            {kTableMode, table_modes[step % std::size(table_modes)]},
            {kSimulation, simulation_modes[(step / 3) % 2]}};
        // All three measurand selectors take the same value, so each branch of ByLevelType meets
        // every measurand.
        for (std::string_view m : kMeasurands) values[std::string(m)] = measurand;
        configurations.push_back(values);
      }
    }
  }
  // The other operating modes stop every rule at their first read.
  for (const Variant& mode : {I(0), I(2), Variant(), Variant::Null()}) {
    // Every operating mode other than 1, with the other selectors set so they would pass, shows
    // the rules stop at the first read.
    for (const Variant& type : level_types) {
      Configuration values = {{kMode, mode},      {kType, type},
                              {kAdjust, I(1)},    {kTableMode, I(1)},
                              {kSimulation, I(4)}};
      for (std::string_view m : kMeasurands) values[std::string(m)] = I(1);
      configurations.push_back(values);
    }
  }
  // 6 level types × 8 measurands × 3 adjust modes = 144, plus 4 modes × 6 level types = 24, so
  // 168.
  EXPECT_EQ(configurations.size(), 6u * 8 * 3 + 4 * 6);
  ComponentOnHost c;
  for (const Configuration& values : configurations) {
    // Every configuration sets the same ten names, so no value from an earlier configuration
    // survives into the next.
    for (const auto& [name, value] : values) c.Set(name, value);
    for (const Expectation& e : kExpectations) {
      SCOPED_TRACE(std::string(e.name) + " with " + Describe(values));
      Check(c, e, values);
      // Stops at the first failing check rather than repeating it over all 168 configurations.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(LevelValidityTest, TheTwoXValuesExcludeEachOtherByTheTableMode) {
  struct Case {
    Variant table_mode;
    bool editable;
    bool read_only;
  };
  // A Long 1 counts as 1, so the comparison is by value, not by type; an empty mode leaves X
  // editable, while a null mode makes neither valid.
  const Case cases[] = {
      {I(0), true, false},           {I(1), false, true},
      {Variant::Long(1), false, true}, {I(2), true, false},
      {Variant(), true, false},      {Variant::Null(), false, false},
  };
  ComponentOnHost c;
  for (int16_t level_type : {1, 2}) {
    for (const Case& k : cases) {
      c.Set(kMode, I(1));
      c.Set(kType, I(level_type));
      c.Set(kTableMode, k.table_mode);
      const std::pair<const char*, bool> pair[] = {
          {"parLinearisationTableXValue", k.editable},
          {"parReadOnlyLinearisationTableXValue", k.read_only}};
      for (const auto& [name, valid] : pair) {
        SCOPED_TRACE(std::string(name) + " table mode " +
                     k.table_mode.DebugString());
        bool answer = false;
        const Reads reads = c.ReadsOf(
            [&] { answer = c.VarValidity(name, New<DDVariable>()); });
        EXPECT_EQ(answer, valid);
        // The mode, then the type twice (the Either of TableInUse), then the table mode, once for
        // either X variable.
        EXPECT_EQ(reads, Reads({kMode, kType, kType, kTableMode}));
        EXPECT_EQ(c.VarAttrs(name)->Validity.get(), valid);
      }
    }
  }
  // Outside the linearised level types neither is valid, and the table mode
  // is not read.
  c.Set(kMode, I(1));
  // Level type 0 fails both tests of TableInUse, so the rule stops before reading the table mode.
  c.Set(kType, I(0));
  for (const char* name :
       {"parLinearisationTableXValue", "parReadOnlyLinearisationTableXValue"}) {
    for (int16_t table_mode : {0, 1}) {
      c.Set(kTableMode, I(table_mode));
      bool answer = true;
      EXPECT_EQ(c.ReadsOf([&] { answer = c.VarValidity(name, New<DDVariable>()); }),
                Reads({kMode, kType, kType}));
      EXPECT_FALSE(answer) << name;
    }
  }
}

// Compares the rules' text forms. By the expectations above, seven table variables and six
// tank-content variables use TableInUse alone, giving 13; the two X values and the tank-content
// simulation value add one more test, giving 3.
TEST(LevelValidityTest, TableAndTankContentAreValidWhileTheTableIsInUse) {
  // The rule of the table and tank-content variables is LinearisationInUse,
  // alone or followed by one more test.
  const std::string in_use = kLinearisationInUse.ToString();
  int alone = 0;
  int followed = 0;
  for (const std::string& name : AllLevelNames()) {
    const Validity validity = FindValidity(name);
    // Always-valid and untouched variables have no rule text and are skipped.
    if (validity.kind != ValidityKind::kRule) continue;
    const std::string rule = validity.rule->ToString();
    if (rule == in_use) {
      ++alone;
    } else if (rule.starts_with(in_use + " AND ")) {
      ++followed;
    }
  }
  EXPECT_EQ(alone, 13);
  EXPECT_EQ(followed, 3);
}

}  // namespace
}  // namespace torvelin
