/*
 * Drives the loop_test, leave_fixed_current_mode and warning_message bodies through a MethodHost
 * whose script answers each command 40 send and each prompt in turn, then compares the filtered
 * call record with the expected dialogue. Dialogue, Choice and DeviceAnswers40 build the
 * expectations and the script, and the constants hold the exact record text of the fixed prompts.
 * BrokenRecordKernel forwards to the host's kernel but spoils the element or member step of the
 * current's variable from a chosen lookup on. RunWithKernel runs a body through it, so tests can
 * check the reported position and that nothing gets sent.
 */
#include <gtest/gtest.h>

#include "frame/test_support.h"

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using testing::CallsNamed;
using testing::Device;
using testing::MethodHost;
using testing::Only;
using testing::Reply;
using testing::Select;
using testing::UserAbort;

// Each constant must match the recorded call text character for character, escaped quotes and the
// empty id list included.
const std::string kW1 =
    "Acknowledge(\"WARN-Loop should be removed from automatic control\", [])";
// Select(n) answers with a zero-based index into these four options, so Select(1) is 20mA and
// Select(3) is End in the tests below.
const std::string kChoose =
    "SelectFromList(\"Choose analog output level\", [], "
    "\"4mA;20mA;Other;End\")";
const std::string kNote =
    "Acknowledge(\"NOTE-Loop may be returned to automatic control\", [])";
const std::string kReturning =
    "Delay(3, \"Returning fld dev to original output\", [])";
const std::string kAbortNotice =
    "Delay(2, \"Aborting method due to last error\", [])";

// The dialogue, the sends and the abort list of a run, nested runs marked.
std::vector<std::string> Dialogue(const MethodRunResult& result) {
  // Calls outside this list, SetLocals among them, are dropped, so the expectations leave out
  // local publishing; nested runs appear as "run <name>" entries.
  return Only(result.record,
              {"Acknowledge", "Delay", "SelectFromList",
               "GetDeviceVariableValue", "DisplayResponseStatus", "Send",
               "AddAbortMethod", "RemoveAbortMethod", "ProcessAbort"});
}

// Choice(3) yields the selection prompt followed by " -> 3", the form an answered SelectFromList
// takes in the record.
std::string Choice(int choice) {
  return kChoose + " -> " + std::to_string(choice);
}

// Each command 40 send takes the next device answer and each prompt the next user entry, in order.
MethodScript DeviceAnswers40(std::vector<memory::DeviceAnswer> answers,
                             std::vector<memory::PromptAnswer> user) {
  MethodScript script;
  script.sends = {Device(40, -1, -1, std::move(answers))};
  script.prompts = std::move(user);
  return script;
}

// Nothing has been sent, so the abort run is return_to_normal, which shows only the note.
TEST(LoopTestTest, EndAtOnceSendsNothingAndReturnsToNormal) {
  MethodHost h;
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({}, {Select(3)}));
  EXPECT_EQ(Dialogue(result),
            (std::vector<std::string>{
                kW1, "AddAbortMethod(\"return_to_normal\") -> True", Choice(3),
                "ProcessAbort()", "run return_to_normal", kNote}));
  EXPECT_EQ(result.abort_status, memory::kAbortByProcessAbort);
}

// The 20 in the reply is what the body keeps. Once the send succeeds the abort method is swapped,
// so End later runs leave_fixed_current_mode, which waits, sends again and shows the note. The id
// list holds parCurrentValue's item id, asked from the host rather than fixed.
TEST(LoopTestTest, TwentyMilliampsSwitchesTheAbortMethodThenEndLeavesTheMode) {
  MethodHost h;
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({Reply(0, {Variant::Double(20)}),
                                          Reply(0, {Variant::Double(0)})},
                                         {Select(1), Select(3)}));
  EXPECT_EQ(Dialogue(result),
            (std::vector<std::string>{
                kW1, "AddAbortMethod(\"return_to_normal\") -> True", Choice(1),
                "Send(40, \"status\")",
                "RemoveAbortMethod(\"return_to_normal\") -> True",
                "AddAbortMethod(\"leave_fixed_current_mode\") -> True",
                "Acknowledge(\"Fld dev output is fixed at %0 mA\", [" +
                    std::to_string(h.host().ItemId("parCurrentValue",
                                                   DDItemKind::VARIABLE)) +
                    "])",
                Choice(3), "ProcessAbort()", "run leave_fixed_current_mode",
                kReturning, "Send(40, \"status\")", kNote}));
  // The confirmation shows the current the device holds; leaving the mode
  // sends 0.
  std::vector<std::string> shown;
  std::vector<std::string> sent;
  // Only one recorded call here carries a shown detail: the confirmation, with %0 replaced by the
  // 20 the device answered.
  testing::ForEachCall(result.record, [&](const memory::RecordedCall& call) {
    if (const memory::RecordValue* s = call.Detail("shown")) {
      shown.push_back(memory::ValueText(*s));
    }
    // Each Send's request detail renders the values it carried: the 20 mA request, then the 0 sent
    // on leaving the mode.
    if (call.name == "Send")
      sent.push_back(memory::ValueText(*call.Detail("request")));
  });
  EXPECT_EQ(shown,
            std::vector<std::string>{"\"Fld dev output is fixed at 20 mA\""});
  EXPECT_EQ(sent, (std::vector<std::string>{"{parCurrentValue: 20}",
                                            "{parCurrentValue: 0}"}));
}

// A code 3 reply is displayed and the selection comes back. No send succeeded, so End still runs
// return_to_normal.
TEST(LoopTestTest, ValueTooHighIsShownAndTheChoiceOfferedAgain) {
  MethodHost h;
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({Reply(3)}, {Select(1), Select(3)}));
  EXPECT_EQ(Dialogue(result),
            (std::vector<std::string>{
                kW1, "AddAbortMethod(\"return_to_normal\") -> True", Choice(1),
                "Send(40, \"status\")", "DisplayResponseStatus(40, 3)",
                Choice(3), "ProcessAbort()", "run return_to_normal", kNote}));
}

TEST(LoopTestTest,
     WriteProtectAfterASuccessShowsTheNoticeOnceAndLeavesTheMode) {
  MethodHost h;
  // The first Reply(0) answers the 20 mA send and the 7 answers the 4 mA send. The last Reply(0)
  // serves the nested leave_fixed_current_mode.
  const MethodRunResult result = h.Run(
      "loop_test",
      DeviceAnswers40({Reply(0), Reply(7), Reply(0)}, {Select(1), Select(0)}));
  const std::vector<std::string> dialogue = Dialogue(result);
  // Seven entries come before the second selection: the warning, the registration, the first
  // choice, its send, the two calls of the abort-method swap and the confirmation.
  const std::vector<std::string> tail(dialogue.begin() + 7, dialogue.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      Choice(0), "Send(40, \"status\")",
                      "DisplayResponseStatus(40, 7)", kAbortNotice,
                      "ProcessAbort()", "run leave_fixed_current_mode",
                      kReturning, "Send(40, \"status\")", kNote}));
}

TEST(LoopTestTest, ARefusalBeforeAnySuccessIsShownTwiceOnlyInAnAbortRun) {
  // Outside an abort run the first display, the notice and the abort end
  // the test.
  MethodHost h;
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({Reply(6)}, {Select(0)}));
  const std::vector<std::string> dialogue = Dialogue(result);
  // Skipping three entries drops the warning, the registration and Choice(0). No send has
  // succeeded, so the abort run is return_to_normal.
  EXPECT_EQ(
      std::vector<std::string>(dialogue.begin() + 3, dialogue.end()),
      (std::vector<std::string>{
          "Send(40, \"status\")", "DisplayResponseStatus(40, 6)", kAbortNotice,
          "ProcessAbort()", "run return_to_normal", kNote}));
}

TEST(LoopTestTest, RunInAbortEndGoesThroughThePassAndOutOfTheLoop) {
  MethodHost h;
  // The stored current is set to 12 before the run. With the third Run argument true, the record
  // must report in_abort.
  h.Set("parCurrentValue", Variant::Double(12));
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({Reply(0)}, {Select(3)}), true);
  // Here End calls ProcessAbort without any nested run. The body then sends, swaps the abort
  // method, shows the confirmation and calls ProcessAbort again, and the note never appears.
  EXPECT_EQ(Dialogue(result),
            (std::vector<std::string>{
                kW1, "AddAbortMethod(\"return_to_normal\") -> True", Choice(3),
                "ProcessAbort()", "Send(40, \"status\")",
                "RemoveAbortMethod(\"return_to_normal\") -> True",
                "AddAbortMethod(\"leave_fixed_current_mode\") -> True",
                "Acknowledge(\"Fld dev output is fixed at %0 mA\", [" +
                    std::to_string(h.host().ItemId("parCurrentValue",
                                                   DDItemKind::VARIABLE)) +
                    "])",
                "ProcessAbort()"}));
  EXPECT_TRUE(result.record.in_abort);
}

TEST(LoopTestTest, TheWarningShowsTheUsersLanguageThroughItsLongBuffer) {
  MethodHost h;
  MethodScript script;
  script.language = "de";
  // With the language set to de, SetLocals publishes the localized text in disp_string1 and 125 in
  // slen1 before the Acknowledge shows the same text.
  const MethodRunResult result = h.Run("warning_message", script);
  EXPECT_EQ(
      Only(result.record, {"SetLocals", "Acknowledge"}),
      (std::vector<std::string>{
          "SetLocals({disp_string1: \"WARNUNG-Vor Senden die automatische "
          "Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder "
          "einschalten.\", slen1: 125})",
          "Acknowledge(\"WARNUNG-Vor Senden die automatische Steuerung "
          "abschalten. Nach Senden autom. Steuerg. ev. wieder "
          "einschalten.\", [])"}));
}

// A device that keeps refusing to leave the fixed-current mode
// gets three passes; the method then stops without the note (the loop was
// not returned) and reports the abort.
TEST(LoopTestTest, LeavingTheModeStopsAfterThreeRefusals) {
  MethodHost h;
  // Only one Reply(6) follows the successful 20 mA send, yet all three passes see code 6, so the
  // expectation depends on the script repeating its last answer.
  const MethodRunResult result = h.Run(
      "loop_test", DeviceAnswers40({Reply(0, {Variant::Double(20)}), Reply(6)},
                                   {Select(1), Select(3)}));
  const std::vector<std::string> dialogue = Dialogue(result);
  // Everything after this marker belongs to the nested leave_fixed_current_mode run.
  const auto nested = std::find(dialogue.begin(), dialogue.end(),
                                "run leave_fixed_current_mode");
  ASSERT_NE(nested, dialogue.end());
  std::vector<std::string> expected;
  // Each pass is a Delay, a send and a display of the refusal; the run ends with ProcessAbort and
  // no note.
  for (int pass = 0; pass < 3; ++pass) {
    expected.insert(expected.end(), {kReturning, "Send(40, \"status\")",
                                     "DisplayResponseStatus(40, 6)"});
  }
  expected.push_back("ProcessAbort()");
  EXPECT_EQ(std::vector<std::string>(nested + 1, dialogue.end()), expected);

  // Run by itself the same.
  MethodHost alone;
  const MethodRunResult direct =
      alone.Run("leave_fixed_current_mode", DeviceAnswers40({Reply(16)}, {}));
  EXPECT_EQ(CallsNamed(direct.record, {"Send"}).size(), 3u);
  EXPECT_TRUE(CallsNamed(direct.record, {"Acknowledge"}).empty());
  EXPECT_EQ(direct.abort_status, memory::kAbortByProcessAbort);
}

TEST(LoopTestTest, LeavingTheModeEndsWithTheNoteOnceTheDeviceAccepts) {
  MethodHost h;
  // Two refusals then an acceptance give three sends, the note once and abort_status 0.
  const MethodRunResult result =
      h.Run("leave_fixed_current_mode",
            DeviceAnswers40({Reply(6), Reply(6), Reply(0)}, {}));
  EXPECT_EQ(CallsNamed(result.record, {"Send"}).size(), 3u);
  EXPECT_EQ(CallsNamed(result.record, {"Acknowledge"}),
            std::vector<std::string>{kNote});
  EXPECT_EQ(result.abort_status, 0);
}

// A kernel that answers as the device instance's but for the primary
// variable's record, from the n-th time it is asked for it on: that element
// is a variable, or its analog value is missing or a method.
class BrokenRecordKernel final : public testing::KernelForwarder {
 public:
  enum class Fault { kElementIsVariable, kMemberMissing, kMemberIsMethod };
  // from counts ArrayElement calls: from 1 spoils the first lookup, while from 2 lets the first
  // pass and spoils the second.
  BrokenRecordKernel(MethodHost& h, Fault fault, int from)
      : KernelForwarder(h.kernel()), h_(h), fault_(fault), from_(from) {}

  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override {
    // Each ArrayElement call recomputes broken_ and CollectionMember reads it, so a member step is
    // broken exactly when the array step before it was. With from 2, the first call gives asked_ 1
    // and is not broken; the second gives asked_ 2 and is.
    broken_ = ++asked_ >= from_;
    if (broken_ && fault_ == Fault::kElementIsVariable) {
      // The registered variable tag stands where a collection is needed, so the member step has
      // nothing to run on.
      return h_.host().registry()->Find("tag", Code(DDItemKind::VARIABLE));
    }
    return inner()->ArrayElement(array, index);
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& name) override {
    if (broken_ && fault_ == Fault::kMemberMissing) return nullptr;
    if (broken_ && fault_ == Fault::kMemberIsMethod) {
      return h_.host().registry()->Find("loop_test", Code(DDItemKind::METHOD));
    }
    return inner()->CollectionMember(collection, name);
  }

 private:
  MethodHost& h_;
  Fault fault_;
  int from_;
  // Grows on each ArrayElement call and is never reset, so later runs through the same kernel keep
  // counting.
  int asked_ = 0;
  bool broken_ = false;
};

// Runs the method as a non-abort run. The body callback ignores the kernel the host passes and
// executes with the given one, so every resolution goes through the wrapper.
MethodRunResult RunWithKernel(MethodHost& h, const std::string& method,
                              const Ref<Kernel>& kernel,
                              const MethodScript& script) {
  return h.host().RunMethod(
      method, script, false,
      [&](const Ref<Kernel>&, const Ref<ComponentModel>& model,
          std::string& name, Ref<HostObject>& obj, bool& in_abort) {
        h.model()->ExecuteMethodBody(kernel, model, name, obj, in_abort);
      });
}

// For each place the current's variable is resolved and each fault, the first diagnostic names the
// file and the failing step's position. An element fault reports the element position and a member
// fault the member position, six columns further on in every row here.
TEST(LoopTestTest, EachPlaceOfTheAnalogValueReportsItsOwnPosition) {
  using Fault = BrokenRecordKernel::Fault;
  const char* kFile = R"(00\\03\\0702\\CMN7_2.DDL)";
  const struct {
    const char* method;
    std::vector<memory::PromptAnswer> user;
    int from;             // the resolution that fails
    const char* element;  // "line,col" of the array step
    const char* member;   // of the member step
  } sites[] = {
      {"loop_test", {Select(0)}, 1, "  64, 79", "  64, 85"},
      {"loop_test", {Select(1)}, 1, "  68, 79", "  68, 85"},
      {"loop_test", {Select(2)}, 1, "  73,103", "  73,109"},
      {"loop_test", {Select(1), Select(3)}, 2, " 107, 84", " 107, 90"},
      {"leave_fixed_current_mode", {}, 1, " 435, 63", " 435, 69"},
  };
  const struct {
    Fault fault;
    bool at_member;
    const char* message;
  } faults[] = {
      {Fault::kElementIsVariable, false,
       "reference must evaluate to collections"},
      {Fault::kMemberMissing, true, "reference evaluates to Nothing"},
      {Fault::kMemberIsMethod, true, "reference must evaluate to Variable"},
  };
  for (const auto& site : sites) {
    for (const auto& fault : faults) {
      // Each combination gets a fresh host and kernel, so the lookup count starts at zero.
      MethodHost h;
      Ref<Kernel> kernel = New<BrokenRecordKernel>(h, fault.fault, site.from);
      const MethodRunResult result = RunWithKernel(
          h, site.method, kernel, DeviceAnswers40({Reply(0)}, site.user));
      ASSERT_FALSE(result.diagnostics.empty()) << site.element;
      EXPECT_EQ(result.diagnostics[0],
                std::string(kFile) + ":" +
                    (fault.at_member ? site.member : site.element) + ": " +
                    fault.message);
    }
  }
}

// A current whose variable cannot be named is never sent; the
// body aborts, and the abort methods run as usual.
TEST(LoopTestTest, AnUnnamedCurrentIsNeverSent) {
  using Fault = BrokenRecordKernel::Fault;
  // Choices 0 to 2 each need the current's variable. With the member missing from the first lookup
  // on, no Send, AssignFloat or GetDeviceVariableValue is recorded, and the dialogue ends on the
  // usual abort path.
  for (int choice : {0, 1, 2}) {
    MethodHost h;
    Ref<Kernel> kernel = New<BrokenRecordKernel>(h, Fault::kMemberMissing, 1);
    const MethodRunResult result = RunWithKernel(
        h, "loop_test", kernel, DeviceAnswers40({Reply(0)}, {Select(choice)}));
    EXPECT_TRUE(CallsNamed(result.record,
                           {"Send", "AssignFloat", "GetDeviceVariableValue"})
                    .empty())
        << choice;
    const std::vector<std::string> dialogue = Dialogue(result);
    EXPECT_EQ(std::vector<std::string>(dialogue.end() - 3, dialogue.end()),
              (std::vector<std::string>{"ProcessAbort()",
                                        "run return_to_normal", kNote}))
        << choice;
  }
  // The same with the element missing altogether (a primary variable code
  // without a record), and for leaving the mode after a success.
  MethodHost h;
  // This code has no record, so leave_fixed_current_mode records none of these calls but
  // ProcessAbort: it neither waits, sends nor shows the note.
  h.Set("primary_variable_code", Variant::Integer(77));
  const MethodRunResult missing =
      h.Run("leave_fixed_current_mode", DeviceAnswers40({Reply(0)}, {}));
  EXPECT_EQ(Only(missing.record, {"Send", "AssignFloat", "Delay", "Acknowledge",
                                  "ProcessAbort"}),
            std::vector<std::string>{"ProcessAbort()"});
  MethodHost after;
  Ref<Kernel> kernel =
      New<BrokenRecordKernel>(after, Fault::kElementIsVariable, 3);
  const MethodRunResult switched =
      RunWithKernel(after, "loop_test", kernel,
                    DeviceAnswers40({Reply(0)}, {Select(1), Select(3)}));
  EXPECT_EQ(CallsNamed(switched.record, {"Send"}),
            std::vector<std::string>{"Send(40, \"status\")"});
}

TEST(LoopTestTest, AUserAbortOfThePromptEndsTheTest) {
  MethodHost h;
  const MethodRunResult result =
      h.Run("loop_test", DeviceAnswers40({Reply(0)}, {UserAbort()}));
  EXPECT_EQ(Dialogue(result), (std::vector<std::string>{kW1}));
  EXPECT_EQ(result.abort_status, memory::kAbortByUser);
}

}  // namespace
}  // namespace torvelin
