// The validity of the measuring chain's variables, as the attribute request
// and the validity request leave it: the two always agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/test_support.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Names = std::vector<std::string>;

// The flag that the attribute request and the validity request leave on a
// host object that arrived with the flag given; the two must agree.
struct Answer {
  bool valid;
  // The names the attribute request read, in read order with repeats kept. A test can therefore
  // expect the same selector twice.
  Names reads;
};

// Each request gets its own fresh host object, so neither can see the other's result. Callers that
// pass the opposite of the expected flag as arriving can only pass if the request itself decides
// the flag.
Answer Ask(ComponentOnHost& c, const std::string& name, bool arriving) {
  Ref<DDVariable> attrs =
      ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
  attrs->Validity = arriving;
  Answer answer;
  answer.reads = c.ReadsOf([&] { c.VarAttrs(name, attrs); });
  Ref<DDVariable> validity =
      ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
  validity->Validity = arriving;
  const Names validity_reads =
      c.ReadsOf([&] { c.VarValidity(name, validity); });
  answer.valid = attrs->Validity.get();
  EXPECT_EQ(validity->Validity.get(), answer.valid) << name;
  // The attribute request reads what the validity request reads, first.
  EXPECT_TRUE(validity_reads.size() <= answer.reads.size() &&
              std::equal(validity_reads.begin(), validity_reads.end(),
                         answer.reads.begin()))
      << name;
  return answer;
}

// An empty Variant() must behave like mode 0 and a null one must fail, matching the
// empty-counts-as-0 and null-fails rules of the rule notation.
TEST(MeasurementChainValidityTest, RangeValuesExistInThePressureModeOnly) {
  const std::pair<Variant, bool> modes[] = {
      {Variant::Integer(0), true},  {Variant::Integer(1), false},
      {Variant::Integer(2), false}, {Variant(), true},
      {Variant::Null(), false},
  };
  ComponentOnHost c;
  for (const auto& [mode, valid] : modes) {
    c.Set("parOperatingMode", mode);
    for (const char* name :
         {"parPressureLowerRangeValue", "parPressureUpperRangeValue",
          "parAcceptPressureLowerRangeValue", "parAcceptPressureUpperRangeValue"}) {
      SCOPED_TRACE(std::string(name) + " " + mode.DebugString());
      // Arriving with !valid means a request that merely kept the host's flag would fail the next
      // check.
      const Answer answer = Ask(c, name, !valid);
      EXPECT_EQ(answer.valid, valid);
      EXPECT_EQ(answer.reads, Names{"parOperatingMode"});
    }
    // The general accept switches keep whatever the host holds.
    for (const char* name : {"parAcceptLowerRangeValue", "parAcceptUpperRangeValue"}) {
      // Both arriving flags are tried so that keeping the flag can be told apart from setting a
      // constant.
      for (bool arriving : {false, true}) {
        const Answer answer = Ask(c, name, arriving);
        EXPECT_EQ(answer.valid, arriving) << name;
        EXPECT_TRUE(answer.reads.empty()) << name;
      }
    }
  }
}

// Unit 21 is one past the last pressure unit value, 20, in kPressureUnitTexts. Like any listed
// unit other than 0, it must not count as the user unit.
TEST(MeasurementChainValidityTest, CustomerPressureUnitOnlyForTheUserUnit) {
  const std::pair<Variant, bool> units[] = {
      {Variant::Integer(0), true},   {Variant::Integer(1), false},
      {Variant::Integer(20), false}, {Variant::Integer(21), false},
      {Variant(), true},             {Variant::Null(), false},
  };
  ComponentOnHost c;
  for (const auto& [unit, valid] : units) {
    c.Set("parPressure1Unit", unit);
    for (const char* name : {"parPressure1UnitText", "parPressure1UnitScale"}) {
      SCOPED_TRACE(std::string(name) + " " + unit.DebugString());
      const Answer answer = Ask(c, name, !valid);
      EXPECT_EQ(answer.valid, valid);
      EXPECT_EQ(answer.reads, Names{"parPressure1Unit"});
    }
  }
  // The selector itself keeps the host's flag in every mode.
  for (int mode : {0, 1, 2}) {
    c.Set("parOperatingMode", Variant::Integer(mode));
    EXPECT_FALSE(Ask(c, "parPressure1Unit", false).valid);
    EXPECT_TRUE(Ask(c, "parPressure1Unit", true).valid);
  }
}

TEST(MeasurementChainValidityTest, EachSimulationValueWithItsMode) {
  const char* values[] = {"parPressure1SimulationValue",
                          "parCurrentSimulationValue", "parAlarmSimulationValue"};
  // The mode that makes each of them valid.
  const int own_mode[] = {1, 5, 6};
  ComponentOnHost c;
  // Modes -1, 0 and 7 match none of the own modes, so all three values must come out invalid for
  // them.
  for (int mode = -1; mode <= 7; ++mode) {
    c.Set("parSimulationMode", Variant::Integer(mode));
    for (size_t i = 0; i < std::size(values); ++i) {
      SCOPED_TRACE(std::string(values[i]) + " " + std::to_string(mode));
      const Answer answer = Ask(c, values[i], mode != own_mode[i]);
      EXPECT_EQ(answer.valid, mode == own_mode[i]);
      // The ASSERT ends this iteration before front() could be called on an empty vector. Only the
      // first read is fixed by the test.
      ASSERT_FALSE(answer.reads.empty());
      EXPECT_EQ(answer.reads.front(), "parSimulationMode");
    }
  }
  c.Set("parSimulationMode", Variant::Null());
  // A null mode matches no own mode, so even an arriving flag of true must become false.
  for (const char* name : values) EXPECT_FALSE(Ask(c, name, true).valid) << name;
}

TEST(MeasurementChainValidityTest, AlternativeCurrentInPressureAndLevelModes) {
  // Modes 0 and 1 make the behaviour valid. An empty mode is expected to count as 0 and therefore
  // as valid.
  const std::pair<Variant, bool> modes[] = {
      {Variant::Integer(0), true},  {Variant::Integer(1), true},
      {Variant::Integer(2), false}, {Variant::Integer(3), false},
      {Variant(), true},            {Variant::Null(), false},
  };
  ComponentOnHost c;
  for (const auto& [mode, valid] : modes) {
    SCOPED_TRACE(mode.DebugString());
    c.Set("parOperatingMode", mode);
    const Answer answer =
        Ask(c, "parPressure1LimitExcessAlarmCurrentBehaviour", !valid);
    EXPECT_EQ(answer.valid, valid);
    // Both modes are read, even when the first already holds.
    EXPECT_EQ(answer.reads, (Names{"parOperatingMode", "parOperatingMode"}));
  }
}

TEST(MeasurementChainValidityTest, MeasuredValueIsAlwaysValid) {
  ComponentOnHost c;
  for (int mode : {0, 1, 2, 3}) {
    c.Set("parOperatingMode", Variant::Integer(mode));
    // With the flag arriving false, a valid result shows the request sets it rather than keeping
    // it.
    EXPECT_TRUE(Ask(c, "parMeasuredValue", false).valid);
  }
}

// Every other variable of the chain leaves the host's flag as it arrived.
TEST(MeasurementChainValidityTest, TheOthersKeepTheHostsFlag) {
  // The variables whose flags the tests above fix; they are skipped below.
  const std::set<std::string> ruled = {
      "parPressureLowerRangeValue",       "parPressureUpperRangeValue",
      "parAcceptPressureLowerRangeValue", "parAcceptPressureUpperRangeValue",
      "parPressure1UnitText",             "parPressure1UnitScale",
      "parPressure1SimulationValue",      "parCurrentSimulationValue",
      "parAlarmSimulationValue",          "parMeasuredValue",
      "parPressure1LimitExcessAlarmCurrentBehaviour",
  };
  ComponentOnHost c;
  size_t untouched = 0;
  for (const VariableDef& def : MeasurementChainVariables()) {
    const std::string name(def.name);
    if (ruled.count(name)) continue;
    ++untouched;
    for (bool arriving : {false, true}) {
      EXPECT_EQ(Ask(c, name, arriving).valid, arriving) << name;
    }
  }
  // Fixes the number of chain variables not in ruled. Adding a variable to
  // MeasurementChainVariables, dropping one, or misspelling a name in ruled changes this count.
  EXPECT_EQ(untouched, 29u);
}

}  // namespace
}  // namespace torvelin
