/*
 * Drives the in-memory method context through MethodHost::RunSteps: each test's steps call the
 * context as a method body would, and the test then checks the returned MethodRunResult, the
 * host's stored values or the recorded calls. The script given to a run holds device replies per
 * command, transaction and index, prompt answers in order, and an optional injected error. Tests
 * that loop over case tables build a fresh MethodHost for each case, so no stored value, status
 * handling or abort status carries from one case into the next. Last, ValueText and Texts turn
 * recorded calls into values and strings that the expectations compare.
 */
#include "host/memory/method_context.h"

#include <gtest/gtest.h>

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using memory::RecordedCall;
using testing::CommunicationFailure;
using testing::Device;
using testing::MethodHost;
using testing::NewValue;
using testing::NoDevice;
using testing::Reply;
using testing::Select;
using testing::Texts;
using testing::UserAbort;

using Steps = std::function<void(MethodFrame&)>;

// With the default empty script, every send gets the default successful reply with no values, and
// prompts find no scripted answer.
MethodRunResult RunContext(MethodHost& h, const Steps& steps,
                           const MethodScript& script = {}) {
  return h.RunSteps({}, steps, script);
}

// The last call of that name in the method's own run.
const RecordedCall& Last(const MethodRunResult& result, std::string_view name) {
  // Walks backward, so a name called several times yields its latest call.
  for (auto it = result.record.calls.rbegin(); it != result.record.calls.rend();
       ++it) {
    if (it->name == name) return *it;
  }
  // A static empty call keeps the returned reference valid when nothing matches; ADD_FAILURE marks
  // the test failed but lets it continue to its other checks.
  static const RecordedCall kNone;
  ADD_FAILURE() << "no call " << name;
  return kNone;
}

TEST(MethodContextTest, AssignmentsAreSeenAtOnceAndLastOnlyOnceSaved) {
  MethodHost h;
  // 3 is this variable's value before the run, the value the store must fall back to once the
  // unsaved assignments are dropped.
  h.Set("parStatusCallback_00", Variant::Long(3));
  int16_t seen = 0;
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    f->AssignInteger("RESETING_LOCAL", 5);
    seen = f->IntegerValue("RESETING_LOCAL");
    f->SaveValues();
    // Assigned after the save, so this 9 stays unsaved and is dropped at the end, leaving the
    // saved 5.
    f->AssignInteger("RESETING_LOCAL", 9);
    f->AssignLong("parStatusCallback_00", 7);
    // Two unsaved assignments of one variable: the result lists only the latest, 8, while the
    // variable returns to 3, its value before the first of them.
    f->AssignLong("parStatusCallback_00", 8);
  });
  EXPECT_EQ(seen, 5);
  // What was saved lasts; the later assignments are dropped, each variable
  // back at its value before the run's unsaved assignments.
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(5));
  EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(3));
  // saved pairs each variable with the value it had when SaveValues ran.
  ASSERT_EQ(result.saved.size(), 1u);
  EXPECT_EQ(result.saved[0].first, "RESETING_LOCAL");
  EXPECT_EQ(result.saved[0].second.scalar, Variant::Integer(5));
  ASSERT_EQ(result.unsaved.size(), 2u);
  EXPECT_EQ(result.unsaved[0].first, "RESETING_LOCAL");
  EXPECT_EQ(result.unsaved[0].second.scalar, Variant::Integer(9));
  EXPECT_EQ(result.unsaved[1].first, "parStatusCallback_00");
  EXPECT_EQ(result.unsaved[1].second.scalar, Variant::Long(8));
}

TEST(MethodContextTest, NamesOfNoVariableReadAsZeroAndTakeNoAssignment) {
  MethodHost h;
  bool ok = true;
  int32_t read = -1;
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    // !Nothing! names no variable: the assignment reports ok false, the read gives 0, the save has
    // nothing to keep, and none of it ends the run with an error.
    f->AssignFloat("!Nothing!", 4, ok);
    read = f->LongValue("!Nothing!");
    f->SaveValues();
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(read, 0);
  EXPECT_TRUE(result.saved.empty());
  EXPECT_FALSE(result.error.has_value());
}

TEST(MethodContextTest, ReadsRoundToTheTypeAndRaiseOverflow) {
  MethodHost h;
  h.Set("parLevelAdjustDensity", Variant::Double(2.5));
  h.Set("parVirtualLevelAdjustDensity", Variant::Double(70000));
  int16_t rounded = 0;
  int32_t wide = 0;
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    rounded = f->IntegerValue("parLevelAdjustDensity");
    wide = f->LongValue("parVirtualLevelAdjustDensity");
    // 70000 fits the 32-bit long read above but exceeds 32767, the largest 16-bit integer, so this
    // read raises the Overflow host error, which ends the run.
    f->IntegerValue("parVirtualLevelAdjustDensity");
  });
  // 2.5 lies exactly between 2 and 3 and goes to the even one, 2.
  EXPECT_EQ(rounded, 2);  // halves to even
  EXPECT_EQ(wide, 70000);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->description(), "Overflow");
}

TEST(MethodContextTest, ASendRunsTheTransactionThroughTheCommandsReferences) {
  MethodHost h;
  h.Set("parDisplayMainlineFormat", Variant::Integer(0));
  MethodScript script;
  // Each Device entry gives command, transaction and index value, then its replies; the index
  // comes from the variable that the command's request reads.
  script.sends = {
      Device(174, 1, 15, {Reply(0, {Variant::Integer(3)})}),
      Device(174, 10, 10021,
             {Reply(0, {Variant::Double(1.5), Variant::Double(20)})})};
  const MethodRunResult result = RunContext(
      h,
      [&](MethodFrame& f) {
        // The plain send's request carries this variable, so its 15 selects the first script
        // entry.
        f->AssignInteger("variable_array_index", 15);
        f->SendCommand(174);
        // The second entry matches transaction 10 together with index 10021 from this variable.
        f->AssignInteger("parLin2index", 10021);
        f->SendCommandTrans(174, 10);
      },
      script);
  // The plain send ran transaction 1 with the assigned index; the reply's
  // value went to the variable that the parameter table names at 15, and
  // the point's two values to point 1 of the table.
  const RecordedCall& plain = Last(result, "SendCommand");
  EXPECT_EQ(memory::ValueText(*plain.Detail("transaction")), "1");
  EXPECT_EQ(memory::ValueText(*plain.Detail("request")),
            "{variable_array_index: 15}");
  EXPECT_EQ(memory::ValueText(*plain.Detail("reply")),
            "{parDisplayMainlineFormat: 3}");
  EXPECT_EQ(h.host().Value("parDisplayMainlineFormat"), Variant::Integer(3));
  EXPECT_EQ(h.host().Value("LEInputLevelManual_1_1"), Variant::Double(1.5));
  EXPECT_EQ(h.host().Value("LE_InputVolume_1_1"), Variant::Double(20));
  // Device values last without SaveValues; the unsaved index assignments
  // are dropped.
  EXPECT_EQ(result.unsaved.size(), 2u);
}

TEST(MethodContextTest,
     TheMostSpecificScriptEntryAnswersAndItsLastAnswerRepeats) {
  MethodHost h;
  MethodScript script;
  // -1 for transaction and index makes the first entry match any of them, so it answers only where
  // no entry names the exact pair.
  script.sends = {Device(175, -1, -1, {Reply(6)}),
                  Device(175, 1, 156, {Reply(7), Reply(0)})};
  std::vector<int32_t> codes;
  RunContext(
      h,
      [&](MethodFrame& f) {
        Ref<DDTextBuffer> status = New<DDTextBuffer>();
        status->SetSize(3);
        // Index 156 three times takes the specific entry's 7, then 0, then its last reply 0 again;
        // index 81 matches only the wildcard entry and gets 6.
        for (int16_t index : {156, 156, 156, 81}) {
          f->AssignInteger("variable_array_index", index);
          f->Send(175, status);
          // Byte 0 of the status buffer carries the reply's response code.
          codes.push_back(status->Char(0));
        }
      },
      script);
  EXPECT_EQ(codes, (std::vector<int32_t>{7, 0, 0, 6}));
}

TEST(MethodContextTest, StatusHandlingDecidesWhetherASendSetsTheAbortStatus) {
  using Setup = std::function<void(MethodContext&)>;
  const Setup none = [](MethodContext&) {};
  // Action 0 sets the masked bits to IGNORE and 1 to ABORT. In the third case, mask 0x08 ignores
  // only that bit, but 0xA0 also carries bit 0x20, which stays at ABORT.
  const struct {
    const char* what;
    Setup setup;
    memory::DeviceAnswer answer;
    bool aborts;
  } cases[] = {
      {"a communication error, as the run starts", none,
       CommunicationFailure(0x88), true},
      {"communication bits ignored",
       [](MethodContext& c) { c.SetCommStatusHandling(127, 0); },
       CommunicationFailure(0x88), false},
      {"another communication bit still aborts",
       [](MethodContext& c) { c.SetCommStatusHandling(0x08, 0); },
       CommunicationFailure(0xA0), true},
      {"all bits ignored",
       [](MethodContext& c) { c.SetCommStatusHandling(255, 0); },
       CommunicationFailure(0xA0), false},
      {"no device, as the run starts", none, NoDevice(), true},
      {"no device ignored", [](MethodContext& c) { c.SetNoDeviceHandling(0); },
       NoDevice(), false},
      {"a response code, as the run starts", none, Reply(7), false},
      {"response codes abort",
       [](MethodContext& c) { c.SetAllResponseCodesHandling(1); }, Reply(7),
       true},
      {"response code 0 never aborts",
       [](MethodContext& c) { c.SetAllResponseCodesHandling(1); }, Reply(0),
       false},
      {"the transmitter form leaves other commands alone",
       [](MethodContext& c) { c.SetXmtrAllResponseCodesHandling(1); }, Reply(7),
       false},
      {"a device-status bit, as the run starts", none, Reply(0, {}, 0x40),
       false},
      {"that device-status bit aborts",
       [](MethodContext& c) { c.SetDeviceStatusHandling(0x40, 1); },
       Reply(0, {}, 0x40), true},
      {"another device-status bit does not",
       [](MethodContext& c) { c.SetDeviceStatusHandling(0x40, 1); },
       Reply(0, {}, 0x20), false},
      {"ABORT then IGNORE for all bits",
       [](MethodContext& c) {
         // The later call overrides the earlier one for the same bits, so this case expects no
         // abort.
         c.SetDeviceStatusHandling(255, 1);
         c.SetDeviceStatusHandling(255, 0);
       },
       Reply(0, {}, 0x40), false},
  };
  for (const auto& c : cases) {
    MethodHost h;
    MethodScript script;
    // One entry for command 38 at any transaction and index gives each case its answer.
    script.sends = {Device(38, -1, -1, {c.answer})};
    int16_t status = -1;
    RunContext(
        h,
        [&](MethodFrame& f) {
          // Runs the setup on the context itself, reached through the frame's arrow operator,
          // before the send it must affect.
          c.setup(*f.operator->());
          f->SendCommand(38);
          status = f->AbortStatus();
        },
        script);
    // Only whether the status is nonzero is compared for every case; the exact bit is checked
    // below just for aborting cases.
    EXPECT_EQ(status != 0, c.aborts) << c.what;
    if (c.aborts) {
      // An aborting send sets exactly the send bit, with no other cause.
      EXPECT_EQ(status, memory::kAbortBySend) << c.what;
    }
  }
}

TEST(MethodContextTest, SendFillsTheStatusBufferWithTheFirstStatusByte) {
  const struct {
    memory::DeviceAnswer answer;
    int32_t first;
    int32_t second;
  } cases[] = {
      {Reply(7, {}, 0x10), 7, 0x10},
      {Reply(0), 0, 0},
      {CommunicationFailure(0x88), 0x88, 0},
      {NoDevice(), 0x80, 0},
  };
  for (const auto& c : cases) {
    MethodHost h;
    MethodScript script;
    // Each case gets a fresh host and script, so the status buffer reflects only that case's
    // answer.
    script.sends = {Device(38, -1, -1, {c.answer})};
    Ref<DDTextBuffer> status = New<DDTextBuffer>();
    status->SetSize(3);
    RunContext(
        h, [&](MethodFrame& f) { f->Send(38, status); }, script);
    EXPECT_EQ(status->Char(0), c.first);
    // Byte 1 holds the device-status byte; the communication-failure and no-device answers leave
    // it 0.
    EXPECT_EQ(status->Char(1), c.second);
  }
}

TEST(MethodContextTest, PromptsTakeTheScriptedAnswersInOrder) {
  MethodHost h;
  MethodScript script;
  // Answers are taken in order by the prompts they fit; a prompt with no fitting answer at the
  // head leaves it for a later prompt.
  script.prompts = {Select(2), NewValue(Variant::Double(12.5)), UserAbort()};
  int32_t first = 0;
  int32_t second = 0;
  std::vector<int16_t> status;
  const MethodRunResult result = RunContext(
      h,
      [&](MethodFrame& f) {
        // No fitting answer heads the list, so this confirmable prompt is answered ok, leaving the
        // abort status 0 and Select(2) for the next list prompt.
        f->Acknowledge("confirmed without an answer", {});
        status.push_back(f->AbortStatus());
        first = f->SelectFromList("choose", {}, "a;b;c");
        f->GetDeviceVariableValue("edit", {}, "parLevelAdjustDensity");
        // The UserAbort answer aborts the delay and sets the user bit of the abort status.
        f->Delay(2, "aborted by the user", {});
        status.push_back(f->AbortStatus());
        // With the script used up, a list prompt counts as aborted and returns -1.
        second = f->SelectFromList("no answer left", {}, "a;b");
      },
      script);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(status, (std::vector<int16_t>{0, memory::kAbortByUser}));
  // The edit is an unsaved assignment of the run.
  ASSERT_EQ(result.unsaved.size(), 1u);
  EXPECT_EQ(result.unsaved[0].second.scalar, Variant::Double(12.5));
}

TEST(MethodContextTest, LocalizeTextGivesTheUsersSection) {
  const struct {
    const char* language;
    const char* text;
    const char* section;
  } cases[] = {
      {"en", "Output|fr|Sortie|de|Ausgang|kt|syuturyoku", "Output"},
      {"de", "Output|fr|Sortie|de|Ausgang|kt|syuturyoku", "Ausgang"},
      {"kt", "Output|fr|Sortie|de|Ausgang|kt|syuturyoku", "syuturyoku"},
      {"it", "Output|fr|Sortie|de|Ausgang", "Output"},
      {"de", "|en|Clear Flag|de|Merker", "Merker"},
      {"en", "|en|Clear Flag|de|Merker", "Clear Flag"},
      {"de", "English only", "English only"},
      // Tags match whatever their case, the user's and the text's alike.
      {"FR", "Output|fr|Sortie|de|Ausgang", "Sortie"},
      {"Fr", "Output|fr|Sortie|de|Ausgang", "Sortie"},
      {"de", "Output|FR|Sortie|DE|Ausgang", "Ausgang"},
      {"dE", "|EN|Clear Flag|De|Merker", "Merker"},
      {"EN", "Output|fr|Sortie", "Output"},
      {"it", "|EN|Clear Flag|DE|Merker", "Clear Flag"},
  };
  // A text opening with | has an empty untagged section, so its English comes from its en section,
  // and any language it lacks falls back to that.
  for (const auto& c : cases) {
    EXPECT_EQ(memory::LanguageSection(c.text, c.language), c.section)
        << c.language << " " << c.text;
  }
}

TEST(MethodContextTest, TheAbortListKeepsTheOrderAddedAndTakesOnlyMethods) {
  MethodHost h;
  std::vector<bool> oks;
  std::vector<std::string> names;
  RunContext(h, [&](MethodFrame& f) {
    bool ok = false;
    for (const char* name : {"return_to_normal", "read_command50",
                             "leave_fixed_current_mode", "tag"}) {
      // tag is not a method, so adding it reports ok false and leaves the list unchanged.
      f->AddAbortMethod(name, ok);
      oks.push_back(ok);
    }
    f->RemoveAbortMethod("read_command50", ok);
    oks.push_back(ok);
    // Removing a name that is already gone reports false.
    f->RemoveAbortMethod("read_command50", ok);
    oks.push_back(ok);
    const Ref<DDItemRefList> list = f->AbortMethods();
    // The list keeps the order of adding, without the removed name, and every entry has kind
    // METHOD.
    for (const auto& ref : *list) {
      names.push_back(ref->Name());
      EXPECT_EQ(ref->Kind(), Code(DDItemKind::METHOD));
    }
  });
  EXPECT_EQ(oks, (std::vector<bool>{true, true, true, false, true, false}));
  EXPECT_EQ(names, (std::vector<std::string>{"return_to_normal",
                                             "leave_fixed_current_mode"}));
}

TEST(MethodContextTest, AVariableIdShowsThatVariablesValueInThePrompt) {
  MethodHost h;
  h.Set("parLevelAdjustDensity", Variant::Double(20));
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    int32_t id = 0;
    // VariableId gives the variable's item id, which the test expects to be nonzero.
    f->VariableId("parLevelAdjustDensity", id);
    const int32_t ids[] = {id};
    // %0 stands for the value of the variable at ids[0], so the shown text reads 20, as the
    // record's shown detail holds.
    f->Acknowledge("fixed at %0 mA", ids);
  });
  const RecordedCall& ack = Last(result, "Acknowledge");
  EXPECT_EQ(memory::ValueText(*ack.Detail("shown")), "\"fixed at 20 mA\"");
  EXPECT_NE(memory::ValueText(*Last(result, "VariableId").result), "0");
}

TEST(MethodContextTest, LockCodesStayHiddenInTheRecord) {
  MethodHost h;
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    // The unlock code must appear in no recorded text, whether as an argument, a read result or a
    // saved value.
    f->AssignLong("parSWLock", kUnlockCode2);
    // The copy held in the second lock-code variable is hidden too, while the store keeps the real
    // value.
    f->AssignVariable("SWLock_BACKUP", "parSWLock");
    f->LongValue("SWLock_BACKUP");
    f->SaveValues();
  });
  for (const std::string& text : Texts(result.record)) {
    EXPECT_EQ(text.find(std::to_string(kUnlockCode2)), std::string::npos)
        << text;
  }
  for (const auto& [name, value] : result.saved)
    EXPECT_TRUE(value.hidden) << name;
  EXPECT_EQ(h.host().Value("SWLock_BACKUP"), Variant::Long(kUnlockCode2));
}

TEST(MethodContextTest, EveryContextOfARunIsRecordedAndNestedAfterTheFirst) {
  MethodHost h;
  const MethodRunResult result = RunContext(h, [&](MethodFrame& f) {
    bool ok = false;
    // Registers an abort method; ProcessAbort then runs it, opening a second context that the
    // record nests under the first.
    f->AddAbortMethod("set__JOV__DTM_is_online", ok);
    (void)f.ProcessAbort();
  });
  EXPECT_EQ(result.record.method, "test_steps");
  EXPECT_FALSE(result.record.in_abort);
  const RecordedCall* nested = nullptr;
  for (const RecordedCall& call : result.record.calls) {
    // Keeps the last call that carries a nested run.
    if (call.run) nested = &call;
  }
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->run->method, "set__JOV__DTM_is_online");
  EXPECT_TRUE(nested->run->in_abort);
  // The nested run starts with its own context opening, then the abort method's assignment and
  // save.
  EXPECT_EQ(Texts(*nested->run),
            (std::vector<std::string>{
                "ComponentModel.MethodContext(\"DDMethod\", "
                "\"set__JOV__DTM_is_online\")",
                "AssignInteger(\"__JOV__DTM_is_online\", 1)", "SaveValues()"}));
}

// An injected error counts the calls of every context of the run, the
// nested abort method's included, and replaces the call it names (and, when
// asked, every later one); the call stays in the record, marked.
TEST(MethodContextTest, AnInjectedErrorReplacesTheCallAtItsPosition) {
  const auto steps = [](MethodFrame& f) {
    bool ok = false;
    f->AddAbortMethod("set__JOV__DTM_is_online", ok);  // call 0
    // 1 ProcessAbort, 2 AbortStatus, 3 AbortMethods, then the nested run:
    // 4 AssignInteger, 5 SaveValues; 6 AbortMethods.
    (void)f.ProcessAbort();
  };
  MethodHost h;
  MethodScript script;
  // Call 5 is the nested run's SaveValues, since the count runs across every context of the run.
  script.injected_error = memory::InjectedError{5};
  const MethodRunResult result = h.RunSteps({}, steps, script);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->number(), memory::kErrInjected);
  EXPECT_EQ(result.error->source(), "MethodContext.SaveValues");
  EXPECT_EQ(result.error->description(), "error injected at context call 5");
  const RecordedCall& nested = Last(result, "run");
  // The nested run holds its context opening, the assignment and the failed save, which stays
  // recorded and marked.
  ASSERT_EQ(nested.run->calls.size(), 3u);
  EXPECT_EQ(nested.run->calls[1].Detail("injected_error"), nullptr);
  EXPECT_NE(nested.run->calls[2].Detail("injected_error"), nullptr);
  // The failed save made nothing last.
  EXPECT_TRUE(h.host().Value("__JOV__DTM_is_online").IsEmpty());

  for (bool every_later : {false, true}) {
    MethodHost fresh;
    // Call 1 is the second AssignInteger; with every_later, it and the three calls after it, the
    // last being SaveValues, all fail.
    script.injected_error = memory::InjectedError{1, every_later};
    std::vector<std::string> failed;
    const MethodRunResult caught = fresh.RunSteps(
        {},
        [&](MethodFrame& f) {
          for (int i = 0; i < 4; ++i) {
            try {
              f->AssignInteger("RESETING_LOCAL", static_cast<int16_t>(i));
            } catch (const HostError& e) {
              failed.push_back(e.description());
            }
          }
          try {
            f->SaveValues();
          } catch (const HostError& e) {
            failed.push_back(e.description());
          }
        },
        script);
    // Each injected error is caught inside the steps, so none reaches the run's result.
    EXPECT_FALSE(caught.error.has_value());
    if (every_later) {
      EXPECT_EQ(failed,
                (std::vector<std::string>{"error injected at context call 1",
                                          "error injected at context call 2",
                                          "error injected at context call 3",
                                          "error injected at context call 4"}));
      // Only the assignment of 0 at call 0 succeeded, and with the save failing it stayed unsaved
      // and was dropped.
      EXPECT_TRUE(fresh.host().Value("RESETING_LOCAL").IsEmpty());
    } else {
      EXPECT_EQ(failed,
                std::vector<std::string>{"error injected at context call 1"});
      // Calls 2 and 3 assign 2 and 3, and the save at call 4 keeps the 3.
      EXPECT_EQ(fresh.host().Value("RESETING_LOCAL"), Variant::Integer(3));
    }
  }
}

}  // namespace
}  // namespace torvelin
