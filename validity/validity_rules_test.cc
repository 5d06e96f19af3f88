// The validity rules through the host: for chosen current values, the answer,
// the reads in order and the two flag writes; and the invariants that hold
// over all rules (which selectors they read, that a selector with a rule of
// its own is read only where that rule holds, at most five reads).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/test_support.h"
#include "validity/validity_table.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// A default Variant. The rules treat it as 0, so an empty mode counts as the pressure mode and an
// empty unit as the customer unit.
const Variant kEmpty;
// The null Variant; any rule that reads it comes out false, which the last test checks for every
// rule.
const Variant kNull = Variant::Null();
// Shorthand for a 16-bit integer Variant, the form in which every selector value below is given.
Variant I(int16_t value) { return Variant::Integer(value); }

// Short names for the selectors that the cases set and expect to be read. Each string must match
// the name in the rules table exactly, because the reads are compared as strings.
constexpr const char* kOM = "parOperatingMode";
constexpr const char* kLT = "parLevelType";
constexpr const char* kML = "parMeasurandLinear";
constexpr const char* kMLz = "parMeasurandLinearized";
constexpr const char* kMC = "parMeasurandCombined";
constexpr const char* kLAM = "parLevelAdjustMode";
constexpr const char* kSim = "parSimulationMode";

// One expectation: the variable asked about, the selector values put on the host before the
// request, the expected answer, and the names read, in order and with duplicates included.
struct RuleCase {
  const char* variable;
  std::vector<std::pair<std::string, Variant>> values;
  bool valid;
  std::vector<std::string> reads;
};

// Keeps, in order, only the trace lines that begin with the Validity write; rfind from position 0
// matches a prefix only.
std::vector<std::string> ValidityWrites(const HostTrace& trace) {
  std::vector<std::string> writes;
  for (const std::string& line : trace.lines()) {
    if (line.rfind("DDVariable.Validity", 0) == 0) writes.push_back(line);
  }
  return writes;
}

// Runs each case on a fresh host: the validity request writes true, reads
// the operands in order, then writes the answer; the attribute request, where
// the variable has attributes, begins with the same writes and reads.
void CheckRules(const std::vector<RuleCase>& cases) {
  // Each case builds its own host, so values set by one case never reach the next.
  for (const RuleCase& c : cases) {
    std::string values;
    for (const auto& [name, value] : c.values) {
      values += " " + name + "=" + value.DebugString();
    }
    // The trace label lists the variable and its values, so a failure names the case.
    SCOPED_TRACE(std::string(c.variable) + values);
    ComponentOnHost host;
    for (const auto& [name, value] : c.values) host.Set(name, value);

    // A fresh item per case; its Validity flag starts at the opposite of the expected answer.
    Ref<DDVariable> var = New<DDVariable>();
    var->Validity = !c.valid;
    HostTrace trace;
    // The answer starts at the opposite of the expected value, so a request that never assigns it
    // fails the check instead of passing by chance.
    bool answer = !c.valid;
    // ReadsOf returns the names read while the lambda runs, in order. They must equal the case's
    // list exactly, so a missing, extra or reordered read fails.
    const auto reads =
        host.ReadsOf([&] { answer = host.VarValidity(c.variable, var); });
    EXPECT_EQ(answer, c.valid);
    EXPECT_EQ(reads, c.reads);
    // Every request first writes true and then writes its answer, so exactly two Validity writes
    // are expected, the second one false for an invalid variable.
    const std::vector<std::string> writes = {
        "DDVariable.Validity := True",
        std::string("DDVariable.Validity := ") + (c.valid ? "True" : "False")};
    EXPECT_EQ(ValidityWrites(trace), writes);
    // Asserted, not merely expected, so front and back are never taken on an empty trace.
    ASSERT_FALSE(trace.lines().empty());
    EXPECT_EQ(trace.lines().front(), writes.front());
    EXPECT_EQ(trace.lines().back(), writes.back());

    // A fresh item of kind VARIABLE for the attribute request, separate from the one used above.
    Ref<DDVariable> attrs =
        ComponentOnHost::Fresh<DDVariable>(c.variable, DDItemKind::VARIABLE);
    HostTrace attrs_trace;
    const auto attrs_reads =
        host.ReadsOf([&] { host.VarAttrs(c.variable, attrs); });
    // A variable whose attribute request leaves no trace lines is skipped. The others must show
    // the same two Validity writes, starting with the write of true.
    if (attrs_trace.lines().empty()) continue;  // no attributes built yet
    ASSERT_GE(attrs_trace.lines().size(), 2u);
    EXPECT_EQ(attrs_trace.lines().front(), writes.front());
    EXPECT_EQ(ValidityWrites(attrs_trace), writes);
    // The attribute request may read more after the validity reads, so only its first reads are
    // compared. The size assertion keeps begin() plus the count inside the vector.
    ASSERT_GE(attrs_reads.size(), c.reads.size());
    EXPECT_EQ(std::vector<std::string>(attrs_reads.begin(),
                                       attrs_reads.begin() + c.reads.size()),
              c.reads);
  }
}

// Flow rows read only the mode unless a second test follows. For example, parFlowSimulationValue
// in mode 0 stops after the mode, while mode 2 also reads the simulation mode.
TEST(ValidityRulesTest, PressureFlowAndTotalizer) {
  CheckRules({
      {"parFlowMax", {{kOM, I(2)}}, true, {kOM}},
      {"parFlowMax", {{kOM, I(1)}}, false, {kOM}},
      {"parFlowType", {{kOM, kNull}}, false, {kOM}},
      {"parTotalizer1Unit", {{kOM, kEmpty}}, false, {kOM}},
      {"parPressureLowerRangeValue", {{kOM, kEmpty}}, true, {kOM}},
      {"parAcceptPressureUpperRangeValue", {{kOM, I(2)}}, false, {kOM}},
      // The group reads the mode twice, also when its first test holds.
      {"parPressure1LimitExcessAlarmCurrentBehaviour", {{kOM, I(0)}}, true,
       {kOM, kOM}},
      {"parPressure1LimitExcessAlarmCurrentBehaviour", {{kOM, I(1)}}, true,
       {kOM, kOM}},
      {"parPressure1LimitExcessAlarmCurrentBehaviour", {{kOM, I(2)}}, false,
       {kOM, kOM}},
      {"parPressure1LimitExcessAlarmCurrentBehaviour", {{kOM, kNull}}, false,
       {kOM, kOM}},
      // The user unit only in the flow mode.
      {"parFlowUnitText", {{kOM, I(0)}, {"parFlowUnit", I(0)}}, false, {kOM}},
      {"parFlowUnitScale", {{kOM, I(2)}, {"parFlowUnit", I(0)}}, true,
       {kOM, "parFlowUnit"}},
      {"parTotalizer2UnitScale", {{kOM, I(2)}, {"parTotalizer2Unit", I(3)}},
       false, {kOM, "parTotalizer2Unit"}},
      {"parTotalizer2UnitScale", {{kOM, I(2)}, {"parTotalizer2Unit", kEmpty}},
       true, {kOM, "parTotalizer2Unit"}},
      {"parTotalizer1UnitText", {{kOM, I(2)}, {"parTotalizer1Unit", kNull}},
       false, {kOM, "parTotalizer1Unit"}},
      {"parCreepFlowSuppressionOffThreshold",
       {{kOM, I(2)}, {"parCreepFlowSuppressionEnable", I(1)}}, true,
       {kOM, "parCreepFlowSuppressionEnable"}},
      {"parCreepFlowSuppressionOffThreshold",
       {{kOM, I(2)}, {"parCreepFlowSuppressionEnable", I(0)}}, false,
       {kOM, "parCreepFlowSuppressionEnable"}},
      {"parFlowSimulationValue", {{kOM, I(2)}, {kSim, I(1)}}, false,
       {kOM, kSim}},
      {"parFlowSimulationValue", {{kOM, I(2)}, {kSim, I(2)}}, true,
       {kOM, kSim}},
      {"parFlowSimulationValue", {{kOM, I(0)}, {kSim, I(2)}}, false, {kOM}},
  });
}

// Level rows read the mode, and read the level type only in mode 1. An OR over two types reads the
// type twice, and a third selector is read only once the type test holds.
TEST(ValidityRulesTest, LevelTypeAndLinearisation) {
  CheckRules({
      {"parLevelType", {{kOM, I(1)}}, true, {kOM}},
      {"parLevelType", {{kOM, I(2)}}, false, {kOM}},
      {"parLevelMode", {{kOM, I(0)}}, false, {kOM}},
      {"parLevelMode", {{kOM, I(1)}, {kLT, I(2)}}, true, {kOM, kLT}},
      {"parMeasurandLinear", {{kOM, I(1)}, {kLT, kEmpty}}, true, {kOM, kLT}},
      {"parMeasurandLinear", {{kOM, I(1)}, {kLT, kNull}}, false, {kOM, kLT}},
      {"parLinearPressureMin", {{kOM, I(1)}, {kLT, I(1)}}, true, {kOM, kLT}},
      {"parLinearPressureMin", {{kOM, I(1)}, {kLT, I(2)}}, false, {kOM, kLT}},
      {"parLevelAdjustMode", {{kOM, I(1)}, {kLT, I(0)}}, true,
       {kOM, kLT, kLT}},
      {"parLevelAdjustMode", {{kOM, I(1)}, {kLT, I(1)}}, false,
       {kOM, kLT, kLT}},
      // The second test of the group reads the level type again.
      {"parTankContentMin", {{kOM, I(1)}, {kLT, I(1)}}, true, {kOM, kLT, kLT}},
      {"parStatusCallback_00", {{kOM, I(2)}, {kLT, I(1)}}, false, {kOM}},
      // Wet points and the dry offset exclude each other.
      {"parLevelOffset", {{kOM, I(1)}, {kLT, I(2)}, {kLAM, I(1)}}, true,
       {kOM, kLT, kLT, kLAM}},
      {"parLevelOffset", {{kOM, I(1)}, {kLT, I(2)}, {kLAM, I(0)}}, false,
       {kOM, kLT, kLT, kLAM}},
      {"parLowLevel", {{kOM, I(1)}, {kLT, I(0)}, {kLAM, I(0)}}, true,
       {kOM, kLT, kLT, kLAM}},
      {"parLowLevel", {{kOM, I(1)}, {kLT, I(0)}, {kLAM, I(1)}}, false,
       {kOM, kLT, kLT, kLAM}},
      {"parLowLevel", {{kOM, I(1)}, {kLT, I(1)}, {kLAM, I(0)}}, false,
       {kOM, kLT, kLT}},
      {"parHighLevelPressure", {{kOM, I(1)}, {kLT, I(0)}, {kLAM, kEmpty}},
       true, {kOM, kLT, kLT, kLAM}},
      {"parLevelSimulationValue", {{kOM, I(1)}, {kLT, I(2)}, {kSim, I(3)}},
       true, {kOM, kLT, kLT, kSim}},
      {"parLevelSimulationValue", {{kOM, I(1)}, {kLT, I(2)}, {kSim, I(4)}},
       false, {kOM, kLT, kLT, kSim}},
      // Exactly one X value is editable by the table mode; null: neither.
      {"parLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(1)}, {"parLinearisationTableMode", I(0)}}, true,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(1)}, {"parLinearisationTableMode", kEmpty}}, true,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(1)}, {"parLinearisationTableMode", I(1)}}, false,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(2)}, {"parLinearisationTableMode", kNull}}, false,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parReadOnlyLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(2)}, {"parLinearisationTableMode", I(1)}}, true,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parReadOnlyLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(2)}, {"parLinearisationTableMode", kEmpty}},
       false, {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parReadOnlyLinearisationTableXValue",
       {{kOM, I(1)}, {kLT, I(2)}, {"parLinearisationTableMode", kNull}}, false,
       {kOM, kLT, kLT, "parLinearisationTableMode"}},
      {"parTankContentSimulationValue", {{kOM, I(1)}, {kLT, I(0)}, {kSim, I(4)}},
       false, {kOM, kLT, kLT}},
      {"parTankContentSimulationValue", {{kOM, I(1)}, {kLT, I(2)}, {kSim, I(4)}},
       true, {kOM, kLT, kLT, kSim}},
  });
}

// Measurand rows branch on the level type and read only the matching measurand: an in-set reads it
// once, and an OR of two tests reads it twice.
TEST(ValidityRulesTest, MeasurandDependentWithNestedCases) {
  CheckRules({
      {"parMassUnitScale", {{kOM, I(0)}}, false, {kOM}},
      // No branch for the level type: only the level type is read.
      {"parDensityUnit", {{kOM, I(1)}, {kLT, I(1)}}, false, {kOM, kLT}},
      {"parVolumeUnit", {{kOM, I(1)}, {kLT, kNull}}, false, {kOM, kLT}},
      {"parLevelCrossSectionalArea", {{kOM, I(1)}, {kLT, I(2)}}, false,
       {kOM, kLT}},
      {"parPercentUnit", {{kOM, I(1)}, {kLT, I(3)}}, false, {kOM, kLT}},
      // The measurand of the matching branch only.
      {"parDensityUnit", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(1)}}, true,
       {kOM, kLT, kMC}},
      {"parLevelMeasurementDensity", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(1)}},
       false, {kOM, kLT, kMC}},
      {"parVirtualLevelAdjustDensity", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(3)}},
       true, {kOM, kLT, kML}},
      {"parVirtualLevelAdjustDensity", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(2)}},
       false, {kOM, kLT, kML}},
      {"parVolumeUnit", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(3)}}, true,
       {kOM, kLT, kMC, kMC}},
      {"parVolumeUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(1)}}, true,
       {kOM, kLT, kML}},
      {"parVolumeUnit", {{kOM, I(1)}, {kLT, I(1)}, {kMLz, kEmpty}}, true,
       {kOM, kLT, kMLz}},
      {"parMassUnit", {{kOM, I(1)}, {kLT, I(1)}, {kMLz, I(1)}}, true,
       {kOM, kLT, kMLz}},
      {"parMassUnitText", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(0)}}, false,
       {kOM, kLT, kMC, kMC}},
      {"parPercentUnit", {{kOM, I(1)}, {kLT, I(1)}, {kMLz, I(2)}}, true,
       {kOM, kLT, kMLz}},
      {"parPercentUnit", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(4)}}, true,
       {kOM, kLT, kMC}},
      // The height unit: the inner case skips the adjust mode for the
      // height measurands.
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(0)}}, true,
       {kOM, kLT, kML}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(3)}, {kLAM, I(0)}},
       false, {kOM, kLT, kML, kLAM}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(3)}, {kLAM, I(1)}},
       true, {kOM, kLT, kML, kLAM}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(1)}}, false,
       {kOM, kLT, kML}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, kNull}}, false,
       {kOM, kLT, kML}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(1)}}, false, {kOM, kLT}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(2)}}, true,
       {kOM, kLT, kMC}},
      {"parHeightUnit", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(5)}, {kLAM, I(1)}},
       true, {kOM, kLT, kMC, kLAM}},
      {"parHeightUnitText",
       {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(4)}, {kLAM, I(1)},
        {"parHeightUnit", I(0)}},
       true, {kOM, kLT, kMC, kLAM, "parHeightUnit"}},
      {"parHeightUnitScale",
       {{kOM, I(1)}, {kLT, I(0)}, {kML, I(0)}, {"parHeightUnit", I(5)}}, false,
       {kOM, kLT, kML, "parHeightUnit"}},
      // Unit texts and scales read their unit last; empty is the user unit.
      {"parVolumeUnitScale",
       {{kOM, I(1)}, {kLT, I(0)}, {kML, I(1)}, {"parVolumeUnit", kEmpty}},
       true, {kOM, kLT, kML, "parVolumeUnit"}},
      {"parVolumeUnitScale",
       {{kOM, I(1)}, {kLT, I(0)}, {kML, I(1)}, {"parVolumeUnit", kNull}},
       false, {kOM, kLT, kML, "parVolumeUnit"}},
      {"parVolumeUnitText",
       {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(0)}, {"parVolumeUnit", I(0)}}, true,
       {kOM, kLT, kMC, kMC, "parVolumeUnit"}},
      {"parAreaUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(2)}, {kLAM, I(1)}},
       true, {kOM, kLT, kML, kML, kLAM}},
      {"parAreaUnit", {{kOM, I(1)}, {kLT, I(0)}, {kML, I(1)}, {kLAM, I(0)}},
       false, {kOM, kLT, kML, kML, kLAM}},
      {"parLevelAdjustDensity", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(4)}}, false,
       {kOM, kLT, kMC}},
      {"parLevelAdjustDensity",
       {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(5)}, {kLAM, I(1)}}, true,
       {kOM, kLT, kMC, kLAM}},
      {"parReadOnlyLevelAdjustDensity",
       {{kOM, I(1)}, {kLT, I(0)}, {kML, I(0)}, {kLAM, I(0)}}, true,
       {kOM, kLT, kML, kLAM}},
      {"parReadOnlyLevelAdjustDensity", {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(3)}},
       false, {kOM, kLT, kMC}},
      {"parLevel100PercentValue",
       {{kOM, I(1)}, {kLT, I(2)}, {kMC, I(3)}, {kLAM, I(1)}}, true,
       {kOM, kLT, kMC, kLAM}},
      {"parLevel100PercentValue",
       {{kOM, I(1)}, {kLT, I(0)}, {kML, I(3)}, {kLAM, I(0)}}, false,
       {kOM, kLT, kML, kLAM}},
  });
}

// These rules read no mode; parCurrentSimulationValue, with mode 2 set, still reads only the
// simulation mode.
TEST(ValidityRulesTest, SimulationAlarmSensorAndPressureUnit) {
  CheckRules({
      {"parPressure1SimulationValue", {{kSim, I(0)}}, false, {kSim}},
      {"parPressure1SimulationValue", {{kSim, I(1)}}, true, {kSim}},
      {"parPressure1SimulationValue", {{kSim, I(5)}}, false, {kSim}},
      {"parCurrentSimulationValue", {{kSim, I(5)}, {kOM, I(2)}}, true, {kSim}},
      {"parCurrentSimulationValue", {{kSim, kEmpty}}, false, {kSim}},
      {"parAlarmSimulationValue", {{kSim, I(6)}}, true, {kSim}},
      {"parAlarmSimulationValue", {{kSim, I(5)}}, false, {kSim}},
      {"parAcknowledgeAlarm", {{"parAcknowledgeAlarmMode", I(1)}}, true,
       {"parAcknowledgeAlarmMode"}},
      {"parAcknowledgeAlarm", {{"parAcknowledgeAlarmMode", kEmpty}}, false,
       {"parAcknowledgeAlarmMode"}},
      {"parProcessConnectionMaterialNegative",
       {{"parSensorMeasurementType", I(2)}}, false,
       {"parSensorMeasurementType"}},
      {"parPressure1UnitText", {{"parPressure1Unit", kEmpty}}, true,
       {"parPressure1Unit"}},
      {"parPressure1UnitText", {{"parPressure1Unit", kNull}}, false,
       {"parPressure1Unit"}},
      {"parPressure1UnitScale", {{"parPressure1Unit", I(0)}}, true,
       {"parPressure1Unit"}},
      {"parPressure1UnitScale", {{"parPressure1Unit", I(3)}}, false,
       {"parPressure1Unit"}},
  });
}

// Every simulation mode makes at most one of the six simulation values
// valid, whatever the measuring mode and level type; mode 0 makes none.
TEST(ValidityRulesTest, AtMostOneSimulationValueIsValid) {
  // The six simulation values, each tied to its own simulation mode: 1 pressure, 2 flow, 3 level,
  // 4 tank content, 5 current, 6 alarm.
  const char* const kValues[] = {
      "parPressure1SimulationValue", "parFlowSimulationValue",
      "parLevelSimulationValue",     "parTankContentSimulationValue",
      "parCurrentSimulationValue",   "parAlarmSimulationValue"};
  // One host serves all 63 combinations (7 simulation modes by 3 measuring modes by 3 level
  // types). All three selectors are set on each pass, so nothing carries over.
  ComponentOnHost host;
  int valid_somewhere = 0;
  for (int16_t sim = 0; sim <= 6; ++sim) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      for (int16_t type = 0; type <= 2; ++type) {
        host.Set(kSim, I(sim));
        host.Set(kOM, I(mode));
        host.Set(kLT, I(type));
        int valid = 0;
        for (const char* name : kValues) {
          // The bool answer adds 0 or 1 to the count.
          valid += host.VarValidity(name, New<DDVariable>());
        }
        // For example, simulation 3 in mode 1 makes only the level value valid with type 0 or 2,
        // and none with type 1; simulation 0 must leave all six invalid.
        EXPECT_LE(valid, sim == 0 ? 0 : 1)
            << "simulation " << sim << " mode " << mode << " type " << type;
        valid_somewhere += valid;
      }
    }
  }
  // Guards against a vacuous pass: at least one combination must make some value valid.
  EXPECT_GT(valid_somewhere, 0);
}

// ---------------------------------------------------------------------------
// Invariants over all rules, evaluated without the host.

// How many rules read each selector, and no other variable is read.
TEST(ValidityRulesTest, EachSelectorIsReadByTheRulesItBelongsTo) {
  // Counts rules, not reads. The volume unit rule reads parMeasurandCombined twice, yet the
  // expected 16 equals the 18 measurand rows less the two area rows, so Variables() gives each
  // name once per rule.
  std::map<std::string, int> readers;
  for (const ValidityDef& def : ValidityRules()) {
    for (const std::string& name : def.rule.Variables()) ++readers[name];
  }
  // Comparing whole maps also fails on any selector not listed here. The 87 readers of the mode
  // are all rows except the seven in the last group.
  const std::map<std::string, int> expected = {
      {"parOperatingMode", 87},
      {"parLevelType", 53},
      {"parMeasurandLinear", 18},
      {"parMeasurandLinearized", 7},
      {"parMeasurandCombined", 16},
      {"parLevelAdjustMode", 13},
      {"parLinearisationTableMode", 2},
      {"parSimulationMode", 6},
      {"parPressure1Unit", 2},
      {"parFlowUnit", 2},
      {"parTotalizer1Unit", 2},
      {"parTotalizer2Unit", 2},
      {"parVolumeUnit", 2},
      {"parMassUnit", 2},
      {"parHeightUnit", 2},
      {"parCreepFlowSuppressionEnable", 1},
      {"parAcknowledgeAlarmMode", 1},
      {"parSensorMeasurementType", 1},
  };
  EXPECT_EQ(readers, expected);
}

// The values each selector is tried with: those the rules compare, one
// beyond and null (empty compares as 0).
std::vector<Variant> Domain(const std::string& selector) {
  // The highest value each selector is compared with. Selectors not listed, such as the unit
  // selectors and parCreepFlowSuppressionEnable, are compared only with 0 or 1.
  static const std::map<std::string, int16_t> kHighest = {
      {"parOperatingMode", 2},   {"parLevelType", 2},
      {"parMeasurandLinear", 3}, {"parMeasurandLinearized", 2},
      {"parMeasurandCombined", 5}, {"parLevelAdjustMode", 1},
      {"parSimulationMode", 6},
  };
  const auto it = kHighest.find(selector);
  const int16_t highest = it == kHighest.end() ? 1 : it->second;
  std::vector<Variant> domain;
  // Each value from 0 to one beyond the highest, then null; for example, parLevelAdjustMode gets
  // 0, 1, 2 and null, and parMeasurandCombined gets 0 to 6 and null.
  for (int16_t v = 0; v <= highest + 1; ++v) domain.push_back(I(v));
  domain.push_back(kNull);
  return domain;
}

// For every combination of its selectors' values, each rule reads a
// selector that has a rule of its own only where that rule holds, reads at
// most five values, and is false once it has read a null value.
TEST(ValidityRulesTest, ReadsASelectorOnlyWhereTheSelectorIsValid) {
  // Every row is run over the Cartesian product of its selectors' domains; the height unit text
  // rule, with six selectors, runs 5·5·6·8·4·4 = 19200 combinations.
  for (const ValidityDef& def : ValidityRules()) {
    SCOPED_TRACE(std::string(def.variable));
    const std::vector<std::string> selectors = def.rule.Variables();
    std::map<std::string, Variant, std::less<>> values;
    size_t combinations = 0;
    // A generic lambda that takes itself as its first argument so that it can recurse. Level i
    // sets selector i to each domain value in turn and descends; past the last selector it
    // evaluates the rule.
    auto each = [&](auto& self, size_t i) -> void {
      if (i == selectors.size()) {
        ++combinations;
        size_t reads = 0;
        bool read_null = false;
        // Reads from the current combination; a name not in it yields an empty Variant.
        const auto value_of = [&](std::string_view name) {
          const auto it = values.find(name);
          return it == values.end() ? Variant() : it->second;
        };
        // The reader passed to Evaluate counts every read and notes any null. It also checks the
        // read selector's own rule against the same values before returning the value.
        const bool holds = def.rule.Evaluate([&](std::string_view name) {
          ++reads;
          const Variant value = value_of(name);
          read_null = read_null || value.type() == VariantType::kNull;
          // For example, a read of parMeasurandLinear is allowed only where its own rule, mode 1
          // and level type 0, holds in this combination.
          const Validity own = FindValidity(name);
          if (own.kind == ValidityKind::kRule) {
            EXPECT_TRUE(own.rule->Evaluate(value_of))
                << name << " read where it is not valid";
          }
          return value;
        });
        // Five is the most reads any rule makes, as in the volume unit text on type 2: mode, type,
        // the measurand twice, then the unit.
        EXPECT_LE(reads, 5u);
        // Once a null has been read, the rule must be false.
        EXPECT_TRUE(!read_null || !holds);
        return;
      }
      for (const Variant& v : Domain(selectors[i])) {
        values[selectors[i]] = v;
        self(self, i + 1);
      }
    };
    // Starts the recursion at the first selector; a rule with no selectors still counts one
    // combination.
    each(each, 0);
    EXPECT_GT(combinations, 0u);
  }
}

}  // namespace
}  // namespace torvelin
