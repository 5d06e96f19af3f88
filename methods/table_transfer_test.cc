/*
 * Runs the linearisation-table methods and the edit counters on a MethodHost with scripted device
 * replies. Each test checks the sends, written as command.transaction @number, the values assigned
 * to the status and progress callbacks, and what the host holds afterwards. The write tests cover
 * a complete write, the switch and table-mode refusals, and an abort at each stage. The read tests
 * cover which unit parameters the configuration selects, when operands are read, and aborts.
 */
#include <gtest/gtest.h>

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using testing::Assigned;
using testing::CallsNamed;
using testing::CommunicationFailure;
using testing::Device;
using testing::MethodHost;
using testing::NoDevice;
using testing::Reply;
using testing::Sends;

// The 32 point transfers: transaction 10 with parLin2index 10020 through 10051, in order.
std::vector<std::string> Points(const std::string& command) {
  std::vector<std::string> out;
  for (int point = 10020; point <= 10051; ++point) {
    out.push_back(command + ".10 @" + std::to_string(point));
  }
  return out;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Decimal texts from from to to inclusive; Numbers(1, 32) is the progress assigned after each
// point.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

// The switch reads 0, so the write goes on. The first mode read gives 1, which is kept in LinMode;
// Manual (0) is then written and read back as 0, so the tank description, the 32 points and
// activation 223 follow. The status goes 9 entry, 19 pre-activate, 20 post-activate, 10 exit. The
// progress is 0 at entry, 1 to 32, then 0, with no extra 0 after the points because the flag is
// false. The closing SaveValues leaves nothing unsaved.
TEST(TableWriteTest, ACompleteWriteSendsInItsOrderAndReportsEveryPhase) {
  MethodHost h;
  h.Set("parSwitchStatus", Variant::Integer(0));
  h.Set("parLinearisationTableMode", Variant::Integer(1));
  MethodScript script;
  // The device reports table mode 1 before the write, 0 after it.
  script.sends = {Device(
      174, 1, 138,
      {Reply(0, {Variant::Integer(1)}), Reply(0, {Variant::Integer(0)})})};
  const MethodRunResult result = h.Run("WriteTableToDevice_00", script);
  EXPECT_EQ(Sends(result.record),
            Join({{"174.1 @159", "174.1 @156", "174.1 @138", "175.1 @138",
                   "174.1 @138", "175.1 @168"},
                  Points("175"),
                  {"175.1 @223"}}));
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"9", "19", "20", "10"}));
  EXPECT_EQ(Assigned(result.record, "parProgressCallback_00"),
            Join({{"0"}, Numbers(1, 32), {"0"}}));
  // The mode read before the write stays in LinMode; the device is left in
  // Manual.
  EXPECT_EQ(h.host().Value("LinMode"), Variant::Integer(1));
  EXPECT_EQ(h.host().Value("parLinearisationTableMode"), Variant::Integer(0));
  EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(10));
  EXPECT_EQ(h.host().Value("parValidateLinearisationTable"),
            Variant::Integer(1));
  EXPECT_TRUE(result.unsaved.empty());
}

// A switch value of 1 sets status 6 and __JOV__abort_process without any further send. The two
// LongValue calls are the test and the second read in the refusal branch.
TEST(TableWriteTest, TheSwitchRefusesTheWriteAfterOneSend) {
  MethodHost h;
  MethodScript script;
  script.sends = {Device(174, 1, 159, {Reply(0, {Variant::Integer(1)})})};
  const MethodRunResult result = h.Run("WriteTableToDevice_00", script);
  EXPECT_EQ(Sends(result.record), std::vector<std::string>{"174.1 @159"});
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"9", "6"}));
  EXPECT_EQ(CallsNamed(result.record, {"LongValue"}).size(), 2u);
  EXPECT_EQ(h.host().Value("__JOV__abort_process"), Variant::Integer(1));
}

// The mode read back after writing Manual is expected to still be 1, so the write stops after five
// sends with status 6. This is a refusal, not an abort, so status 21 is never set.
TEST(TableWriteTest, ATableModeTheDeviceKeepsStopsTheWriteBeforeThePoints) {
  MethodHost h;
  MethodScript script;
  script.sends = {Device(174, 1, 138, {Reply(0, {Variant::Integer(1)})})};
  const MethodRunResult result = h.Run("WriteTableToDevice_00", script);
  EXPECT_EQ(Sends(result.record),
            (std::vector<std::string>{"174.1 @159", "174.1 @156", "174.1 @138",
                                      "175.1 @138", "174.1 @138"}));
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"9", "6"}));
}

// The write's abort method is registered before the first send,
// so an abort of the switch or lock read marks the transfer invalid too.
TEST(TableWriteTest, EveryAbortOfTheWriteMarksTheTransferInvalid) {
  // The send counts follow the write order. The switch read is send 1 and the lock read is send 2.
  // Point 10030 is the 11th point after six parameter sends, making 17. The activation comes after
  // 6 + 32 sends, making 39. In each case the abort method leaves status 21 and progress 0.
  const struct {
    const char* what;
    memory::ScriptedSend fault;
    size_t sends;
  } cases[] = {
      {"the switch read", Device(174, 1, 159, {NoDevice()}), 1},
      {"the lock read", Device(174, 1, 156, {CommunicationFailure()}), 2},
      {"a refused point", Device(175, 10, 10030, {Reply(7)}), 17},
      {"a refused activation", Device(175, 1, 223, {Reply(16)}), 39},
  };
  for (const auto& c : cases) {
    MethodHost h;
    MethodScript script;
    script.sends = {c.fault};
    const MethodRunResult result = h.Run("WriteTableToDevice_00", script);
    EXPECT_EQ(Sends(result.record).size(), c.sends) << c.what;
    EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(21))
        << c.what;
    EXPECT_EQ(h.host().Value("parProgressCallback_00"), Variant::Long(0))
        << c.what;
  }
}

// With operating mode 0 only the unconditional pressure step runs, reading 81. Unit 0 adds scale
// 83 and text 82, while unit 7 skips them. Unlike the write, the read assigns no progress 0 at
// entry.
TEST(TableReadTest, APressureReadReadsThePressureUnitAndThePoints) {
  for (int16_t unit : {0, 7}) {
    MethodHost h;
    h.Set("parOperatingMode", Variant::Integer(0));
    h.Set("parPressure1Unit", Variant::Integer(unit));
    const MethodRunResult result = h.Run("ReadTableFromDevice_00");
    const std::vector<std::string> units =
        unit == 0
            ? std::vector<std::string>{"174.1 @81", "174.1 @83", "174.1 @82"}
            : std::vector<std::string>{"174.1 @81"};
    EXPECT_EQ(Sends(result.record), Join({units, Points("174")})) << unit;
    EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
              (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(Assigned(result.record, "parProgressCallback_00"),
              Join({Numbers(1, 32), {"0"}}));
  }
}

// Mode 1 and level type 2 read 168, 231 and 184 and skip 230. Combined 0 selects the volume unit
// and the first height group. Combined 3 needs adjust mode 1 for the second height group, so with
// 0 only the volume unit is read. Combined 4 with adjust 1 selects mass and the second group,
// where only the second pair's test holds.
TEST(TableReadTest, AHeightLinearisedReadFollowsTheCombinedMeasurand) {
  const struct {
    int16_t combined;
    int16_t adjust;
    std::vector<std::string> units;
  } cases[] = {
      // Height and volume: the volume unit and the height unit.
      {0,
       0,
       {"174.1 @118", "174.1 @179", "174.1 @180", "174.1 @204", "174.1 @214",
        "174.1 @216"}},
      // % height and volume with wet adjustment: the volume unit only.
      {3, 0, {"174.1 @118", "174.1 @179", "174.1 @180"}},
      // % height and mass with dry adjustment: mass, then the height unit
      // of the second group.
      {4,
       1,
       {"174.1 @211", "174.1 @104", "174.1 @166", "174.1 @204", "174.1 @214",
        "174.1 @216"}},
  };
  for (const auto& c : cases) {
    MethodHost h;
    for (const char* v : {"parMassUnit", "parVolumeUnit", "parHeightUnit",
                          "parPressure1Unit"}) {
      h.Set(v, Variant::Integer(0));
    }
    h.Set("parOperatingMode", Variant::Integer(1));
    h.Set("parLevelType", Variant::Integer(2));
    h.Set("parMeasurandCombined", Variant::Integer(c.combined));
    h.Set("parLevelAdjustMode", Variant::Integer(c.adjust));
    const MethodRunResult result = h.Run("ReadTableFromDevice_00");
    EXPECT_EQ(Sends(result.record),
              Join({{"174.1 @168", "174.1 @231", "174.1 @184"},
                    c.units,
                    {"174.1 @81", "174.1 @83", "174.1 @82"},
                    Points("174")}))
        << c.combined;
  }
}

// The host's level type 1 decides R1 and R3, so 230 is read and 231 is skipped. The reply to 184
// then sets 2, which makes the mass and first height groups hold. The pair read for the height
// unit is skipped because the height unit is 5. The mass-unit operand sits in each of the four
// alternatives of its pair test, so it is read four times.
TEST(TableReadTest, EachTestReadsEveryOperandAndLaterStepsSeeEarlierReads) {
  MethodHost h;
  h.Set("parOperatingMode", Variant::Integer(1));
  h.Set("parLevelType", Variant::Integer(1));
  h.Set("parMeasurandCombined", Variant::Integer(1));
  h.Set("parMassUnit", Variant::Integer(0));
  h.Set("parHeightUnit", Variant::Integer(5));
  MethodScript script;
  // The device's level type is 2: R1 and R3 go by the old value, the unit
  // steps by the new.
  script.sends = {Device(174, 1, 184, {Reply(0, {Variant::Integer(2)})})};
  const MethodRunResult result = h.Run("ReadTableFromDevice_00", script);
  const std::vector<std::string> sends = Sends(result.record);
  EXPECT_EQ(std::vector<std::string>(sends.begin(), sends.begin() + 9),
            (std::vector<std::string>{"174.1 @168", "174.1 @230", "174.1 @184",
                                      "174.1 @211", "174.1 @104", "174.1 @166",
                                      "174.1 @204", "174.1 @81", "174.1 @83"}));
  // The mass unit stands in front of each of the four alternatives.
  size_t mass_unit_reads = 0;
  for (const std::string& read : CallsNamed(result.record, {"IntegerValue"})) {
    if (read.starts_with("IntegerValue(\"parMassUnit\")")) ++mass_unit_reads;
  }
  EXPECT_EQ(mass_unit_reads, 4u);
}

// A point the device refuses ends the read as aborted.
TEST(TableReadTest, ARefusedPointEndsTheReadAsAborted) {
  // The refused read of 81 is ignored under the read handling, and unit 7 adds no pair. The
  // refused point 10025 comes after the switch to abort handling and ends the read at send 1 + 6 =
  // 7 with status 21 and progress 0.
  for (const char* method : {"ReadTableFromDevice_00", "__JOV__pre_upload"}) {
    MethodHost h;
    h.Set("parOperatingMode", Variant::Integer(0));
    h.Set("parPressure1Unit", Variant::Integer(7));
    MethodScript script;
    // A refused unit read is taken as it comes; a refused point is not.
    script.sends = {Device(174, 1, 81, {Reply(2)}),
                    Device(174, 10, 10025, {Reply(2)})};
    const MethodRunResult result = h.Run(method, script);
    EXPECT_EQ(Sends(result.record).size(), 7u) << method;
    EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(21))
        << method;
    EXPECT_EQ(h.host().Value("parProgressCallback_00"), Variant::Long(0))
        << method;
  }
}

// The NoDevice on 81 falls after the abort method is registered, so the record shows that method
// run and status 21 set.
TEST(TableReadTest, AnAbortAfterRegistrationMarksTheReadInvalid) {
  MethodHost h;
  MethodScript script;
  script.sends = {Device(174, 1, 81, {NoDevice()})};
  const MethodRunResult result = h.Run("ReadTableFromDevice_00", script);
  EXPECT_EQ(testing::Only(result.record, {"AddAbortMethod", "ProcessAbort"}),
            (std::vector<std::string>{
                "AddAbortMethod(\"abort_ReadTableFromDevice_00\") -> True",
                "run abort_ReadTableFromDevice_00"}));
  EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(21));
}

// Access assigns each number without a save and sends command 174, so no SaveValues or Long
// assignment is recorded.
TEST(TableMethodsTest, ReadLinTableReadsFourParametersAndNothingElse) {
  MethodHost h;
  const MethodRunResult result = h.Run("read_Lin_Table");
  EXPECT_EQ(Sends(result.record),
            (std::vector<std::string>{"174.1 @91", "174.1 @90", "174.1 @121",
                                      "174.1 @119"}));
  EXPECT_TRUE(CallsNamed(result.record, {"SaveValues", "AssignLong"}).empty());
}

// Run alone, each abort method records four entries and leaves status 21 and progress 0.
TEST(TableMethodsTest, TheAbortMethodsMarkTheTransferInvalid) {
  for (const char* method :
       {"abort_ReadTableFromDevice_00", "abort_WriteTableToDevice_00"}) {
    MethodHost h;
    const MethodRunResult result = h.Run(method);
    EXPECT_EQ(testing::Texts(result.record).size(), 4u);
    EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(21));
    EXPECT_EQ(h.host().Value("parProgressCallback_00"), Variant::Long(0));
  }
}

// The edit counter stops at 32767.
TEST(TableMethodsTest, TheEditCountersCountUpToTheirLargestValue) {
  // The count stops at 32767. The _lin method counts only when the pre-edit value is 1, so 0 and 2
  // leave 41 as it is.
  const struct {
    const char* method;
    int16_t pre_edit;
    int32_t before;
    int32_t after;
  } cases[] = {
      {"method_table_modified", 0, 0, 1},
      {"method_table_modified", 0, 32766, 32767},
      {"method_table_modified", 0, 32767, 32767},
      {"method_table_modified_lin", 1, 41, 42},
      {"method_table_modified_lin", 1, 32767, 32767},
      {"method_table_modified_lin", 0, 41, 41},
      {"method_table_modified_lin", 2, 41, 41},
  };
  for (const auto& c : cases) {
    MethodHost h;
    h.Set("parLocalTableModified", Variant::Long(c.before));
    h.Set("parLinearizationTablePreEdit", Variant::Integer(c.pre_edit));
    const MethodRunResult result = h.Run(c.method);
    EXPECT_TRUE(h.host().Value("parLocalTableModified").NumericEquals(c.after))
        << c.method << " " << c.before;
    // In those skipped _lin cases the body returns before any assignment or save.
    if (c.before == c.after && c.pre_edit != 1 &&
        std::string(c.method) == "method_table_modified_lin") {
      EXPECT_TRUE(
          CallsNamed(result.record, {"AssignLong", "SaveValues"}).empty());
    }
  }
}

}  // namespace
}  // namespace torvelin
