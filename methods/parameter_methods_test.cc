/*
 * Runs each single-parameter method by name on the in-memory host and checks that it assigns its
 * parameter number, sends its one command and does nothing more. Further tests cover the
 * command-50 read, a failed send that aborts and a refused command. kCases pairs each method with
 * the variable that command 174 reads into or command 175 sends, so a case is told to be a read or
 * a write by its command alone.
 */
#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using testing::Device;
using testing::MethodHost;
using testing::NoDevice;
using testing::Reply;
using testing::Texts;

// The methods, their parameter numbers and commands, with the variable
// that the parameter table names at each number.
struct Case {
  const char* method;
  int16_t parameter;
  int32_t command;
  const char* variable;
};
// Same order as the method table. The two flow_unit methods share 10002 and the two Lin_Table
// methods share 89, so a number alone does not pick a method.
constexpr Case kCases[] = {
    {"read_display_mainline_format", 15, 174, "parDisplayMainlineFormat"},
    {"write_automatic_mainline_format", 217, 175, "parAutomaticMainLineFormat"},
    {"write_flow_type", 194, 175, "parFlowType"},
    {"read_flow_unit", 10002, 174, "parFlowUnit"},
    {"read_totalizer1_unit", 10005, 174, "parTotalizer1Unit"},
    {"read_totalizer2_unit", 10006, 174, "parTotalizer2Unit"},
    {"write_operating_mode", 142, 175, "parOperatingMode"},
    {"write_level_type", 184, 175, "parLevelType"},
    {"read_simulation_mode", 150, 174, "parSimulationMode"},
    {"write_pressure_unit", 81, 175, "parPressure1Unit"},
    {"write_flow_unit", 10002, 175, "parFlowUnit"},
    {"write_height_unit", 204, 175, "parHeightUnit"},
    {"write_volume_unit", 118, 175, "parVolumeUnit"},
    {"write_mass_unit", 211, 175, "parMassUnit"},
    {"write_Lin_Table_index", 89, 175, "parLinearisationTableIndex"},
    {"read_Lin_Table_index", 89, 174, "parLinearisationTableIndex"},
    {"write_measurand_linear", 229, 175, "parMeasurandLinear"},
    {"write_measurand_linearized", 230, 175, "parMeasurandLinearized"},
    {"write_measurand_combined", 231, 175, "parMeasurandCombined"},
};

TEST(ParameterMethodsTest,
     EachMovesItsParameterThroughItsCommandAndNothingElse) {
  for (const Case& c : kCases) {
    MethodHost h;
    // The host's 1 differs from the device's 4, so a read that moved nothing would fail, and a
    // write must send this 1.
    h.Set(c.variable, Variant::Integer(1));
    MethodScript script;
    // The device answers with 4 for every read and echoes every write.
    script.sends = {
        Device(174, 1, c.parameter, {Reply(0, {Variant::Integer(4)})})};
    const MethodRunResult result = h.Run(c.method, script);
    const std::string send =
        c.command == 174 ? "SendCommand(174)" : "SendCommand(175)";
    EXPECT_EQ(Texts(result.record),
              (std::vector<std::string>{
                  "ComponentModel.MethodContext(\"DDMethod\", \"" +
                      std::string(c.method) + "\")",
                  "AssignInteger(\"variable_array_index\", " +
                      std::to_string(c.parameter) + ")",
                  send, "AbortStatus() -> 0"}))
        << c.method;
    // Entry 2 is the send, after the context and the assignment.
    const memory::RecordedCall& sent = result.record.calls[2];
    EXPECT_EQ(memory::ValueText(*sent.Detail("transaction")), "1") << c.method;
    // A read brings the device's value into the parameter's variable; a
    // write sends the host's value of it.
    if (c.command == 174) {
      EXPECT_EQ(h.host().Value(c.variable), Variant::Integer(4)) << c.method;
    } else {
      EXPECT_EQ(memory::ValueText(*sent.Detail("request")),
                "{variable_array_index: " + std::to_string(c.parameter) + ", " +
                    c.variable + ": 1}")
          << c.method;
    }
    // The parameter number served the command of the run only.
    EXPECT_TRUE(result.saved.empty());
    EXPECT_EQ(h.host().Value("variable_array_index").type(),
              VariantType::kEmpty);
  }
}

TEST(ParameterMethodsTest, ReadCommand50ReadsTheAssignmentsWithoutANumber) {
  MethodHost h;
  MethodScript script;
  script.sends = {
      Device(50, -1, -1,
             {Reply(0, {Variant::Integer(1), Variant::Integer(2),
                        Variant::Integer(3), Variant::Integer(4)})})};
  const MethodRunResult result = h.Run("read_command50", script);
  EXPECT_EQ(
      Texts(result.record),
      (std::vector<std::string>{
          "ComponentModel.MethodContext(\"DDMethod\", \"read_command50\")",
          "SendCommand(50)", "AbortStatus() -> 0"}));
  // The reply's fourth value, 4, ends up in fourth_variable_code.
  EXPECT_EQ(h.host().Value("fourth_variable_code"), Variant::Integer(4));
}

TEST(ParameterMethodsTest,
     AFailedSendThatAbortsEndsTheMethodAfterItsEmptyAbortList) {
  MethodHost h;
  MethodScript script;
  // No device answers command 174. The status read after the send is 2 (kAbortBySend), and the
  // check runs the abort protocol on an empty list.
  script.sends = {Device(174, -1, -1, {NoDevice()})};
  const MethodRunResult result = h.Run("read_flow_unit", script);
  EXPECT_EQ(result.abort_status, memory::kAbortBySend);
  const std::vector<std::string> calls = Texts(result.record);
  // Entries 0 to 2 are the context, the assignment and the send.
  EXPECT_EQ(
      std::vector<std::string>(calls.begin() + 3, calls.end()),
      (std::vector<std::string>{"AbortStatus() -> 2", "AbortMethods() -> []",
                                "AbortMethods() -> []"}));
}

// Response code 7 does not abort, because these methods set no status handling and never test the
// code. The run has only its four calls, and the host's 7 is left as it was.
TEST(ParameterMethodsTest, ARefusedCommandChangesNothingElse) {
  MethodHost h;
  h.Set("parPressure1Unit", Variant::Integer(7));
  MethodScript script;
  script.sends = {Device(175, -1, -1, {Reply(7)})};
  const MethodRunResult result = h.Run("write_pressure_unit", script);
  EXPECT_EQ(result.abort_status, 0);
  EXPECT_EQ(Texts(result.record).size(), 4u);
  EXPECT_EQ(h.host().Value("parPressure1Unit"), Variant::Integer(7));
}

}  // namespace
}  // namespace torvelin
