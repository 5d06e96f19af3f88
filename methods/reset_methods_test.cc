/*
 * Runs the reset and refresh bodies on a MethodHost, seeding host variables with Set, then
 * compares the recorded calls, as text, with expected lists and checks what the host holds
 * afterwards. The countdown tests follow RESETING_LOCAL through Reseting and Static_Refresh,
 * including a failed command and the step from a finished refresh count to a new one.
 */
#include <gtest/gtest.h>

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using testing::Device;
using testing::MethodHost;
using testing::NoDevice;
using testing::Only;
using testing::Reply;
using testing::Texts;

// The handling calls that each Reseting run is expected to record ahead of its first counter read.
const std::vector<std::string> kDevicePrologue = {
    "SetCommStatusHandling(127, 1)", "SetNoDeviceHandling(1)",
    "SetAllResponseCodesHandling(0)", "SetDeviceStatusHandling(255, 0)"};

// Drops the first recorded call text, so that the expected lists can leave that entry out.
std::vector<std::string> WithoutContext(const MethodRunResult& result) {
  std::vector<std::string> calls = Texts(result.record);
  calls.erase(calls.begin());
  return calls;
}

// The counter of 1 passes the > 0 check, so SendCommand(0) goes and AbortStatus() -> 0 lets the
// body go on. The counter is then read a second time, and 1 - 1 = 0, so the cue -2 is assigned and
// the counter is cleared before the save.
TEST(ResetMethodsTest, ResetingEndsACountdownOfOneWithTheRefreshCue) {
  MethodHost h;
  h.Set("RESETING_LOCAL", Variant::Integer(1));
  std::vector<std::string> expected = kDevicePrologue;
  expected.insert(
      expected.end(),
      {"IntegerValue(\"RESETING_LOCAL\") -> 1", "SendCommand(0)",
       "AbortStatus() -> 0", "IntegerValue(\"RESETING_LOCAL\") -> 1",
       "AssignInteger(\"__JOV__INVOKEFUNCTIONID\", -2)",
       "AssignInteger(\"RESETING_LOCAL\", 0)", "SaveValues()"});
  EXPECT_EQ(WithoutContext(h.Run("GlobalBehavior_Reseting")), expected);
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(0));
}

// For 0 and -3 the <= 0 check returns straight after the first read, so no command, assignment or
// save follows.
TEST(ResetMethodsTest, ResetingWithoutACountdownMakesOnlyItsPrologue) {
  for (int16_t counter : {0, -3}) {
    MethodHost h;
    h.Set("RESETING_LOCAL", Variant::Integer(counter));
    std::vector<std::string> expected = kDevicePrologue;
    expected.push_back("IntegerValue(\"RESETING_LOCAL\") -> " +
                       std::to_string(counter));
    EXPECT_EQ(WithoutContext(h.Run("GlobalBehavior_Reseting")), expected);
  }
}

// 5 is read before and after the command, and 5 - 1 = 4 is still positive, so the only assignment
// is the new count and no cue is set.
TEST(ResetMethodsTest, ResetingStepsTheCounterReadAfterTheCommand) {
  MethodHost h;
  h.Set("RESETING_LOCAL", Variant::Integer(5));
  const MethodRunResult result = h.Run("GlobalBehavior_Reseting");
  EXPECT_EQ(Only(result.record, {"AssignInteger"}),
            std::vector<std::string>{"AssignInteger(\"RESETING_LOCAL\", 4)"});
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(4));
}

// The scripted NoDevice reply makes command 0 end the body, so nothing is assigned or saved and
// the count of 3 stays for the next run.
TEST(ResetMethodsTest, AFailedCommandLeavesTheCounterForTheNextRun) {
  MethodHost h;
  h.Set("RESETING_LOCAL", Variant::Integer(3));
  MethodScript script;
  script.sends = {Device(0, -1, -1, {NoDevice()})};
  const MethodRunResult result = h.Run("GlobalBehavior_Reseting", script);
  EXPECT_TRUE(Only(result.record, {"AssignInteger", "SaveValues"}).empty());
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(3));
}

// Run 0 finds 0 and starts at 25, and runs 1 to 24 assign 24 down to 1. Runs 25 and 26 find 1, and
// since 1 - 1 = 0 they assign only the cue -2, leaving the counter at 1. No run sends a command.
TEST(ResetMethodsTest, StaticRefreshCountsDownFrom25AndStaysAtOne) {
  MethodHost h;
  h.Set("RESETING_LOCAL", Variant::Integer(0));
  std::vector<std::string> assigned;
  for (int run = 0; run < 27; ++run) {
    const MethodRunResult result = h.Run("GlobalBehavior_Static_Refresh");
    const std::vector<std::string> calls =
        Only(result.record, {"AssignInteger"});
    ASSERT_EQ(calls.size(), 1u);
    assigned.push_back(calls[0]);
    EXPECT_EQ(Only(result.record, {"SendCommand", "AbortStatus"}).size(), 0u);
  }
  EXPECT_EQ(assigned[0], "AssignInteger(\"RESETING_LOCAL\", 25)");
  for (int run = 1; run < 25; ++run) {
    EXPECT_EQ(assigned[run], "AssignInteger(\"RESETING_LOCAL\", " +
                                 std::to_string(25 - run) + ")");
  }
  EXPECT_EQ(assigned[25], "AssignInteger(\"__JOV__INVOKEFUNCTIONID\", -2)");
  EXPECT_EQ(assigned[26], "AssignInteger(\"__JOV__INVOKEFUNCTIONID\", -2)");
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(1));

  // Reseting brings the counter left at 1 to 0, so the next refresh starts
  // a new count.
  h.Run("GlobalBehavior_Reseting");
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(0));
  h.Run("GlobalBehavior_Static_Refresh");
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(25));
}

// Seeding RESETING_LOCAL with 9 shows that InvokeRefreshAfterReset replaces any running count with
// 1; only the assignment and the save are expected.
TEST(ResetMethodsTest, TheCountdownStartersAssignAndSave) {
  const struct {
    const char* method;
    const char* variable;
  } cases[] = {
      {"GlobalBehavior_InvokeRefreshAfterReset", "RESETING_LOCAL"},
      {"set__JOV__DTM_is_online", "__JOV__DTM_is_online"},
  };
  for (const auto& c : cases) {
    MethodHost h;
    h.Set("RESETING_LOCAL", Variant::Integer(9));
    EXPECT_EQ(WithoutContext(h.Run(c.method)),
              (std::vector<std::string>{
                  "AssignInteger(\"" + std::string(c.variable) + "\", 1)",
                  "SaveValues()"}))
        << c.method;
    EXPECT_EQ(h.host().Value(c.variable), Variant::Integer(1)) << c.method;
  }
}

// With no scripted reply the code is 0 and the body ends after the send's abort check. With
// Reply(7) the code is not 0, so DisplayResponseStatus(38, 7) and one more abort check follow.
TEST(ResetMethodsTest, ResetCcfShowsTheResponseStatusOnlyWhenRefused) {
  const std::vector<std::string> prologue = {
      "SetAllResponseCodesHandling(0)",
      "SetXmtrAllResponseCodesHandling(0)",
      "SetDeviceStatusHandling(255, 0)",
      "SetXmtrDeviceStatusHandling(255, 0)",
      "Send(38, \"status\")",
      "AbortStatus() -> 0"};
  {
    MethodHost h;
    EXPECT_EQ(WithoutContext(h.Run("__JOV__ResetCCFMethod")), prologue);
  }
  MethodHost h;
  MethodScript script;
  script.sends = {Device(38, -1, -1, {Reply(7)})};
  const MethodRunResult result = h.Run("__JOV__ResetCCFMethod", script);
  std::vector<std::string> expected = prologue;
  expected.insert(expected.end(),
                  {"DisplayResponseStatus(38, 7)", "AbortStatus() -> 0"});
  EXPECT_EQ(WithoutContext(result), expected);
  // Entry 7 is the DisplayResponseStatus call, after entry 0 (the one WithoutContext drops) and
  // the six prologue entries.
  EXPECT_EQ(memory::ValueText(*result.record.calls[7].Detail("shown")),
            "\"In write protect mode\"");
}

}  // namespace
}  // namespace torvelin
