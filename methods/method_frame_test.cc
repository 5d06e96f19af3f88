/*
 * Tests the method frame on the in-memory host: the 16-bit AbortCheck test, the abort protocol
 * with empty, filled and nested abort-method lists, the prompt sequence through its buffers, the
 * two prologue forms, and reference expressions with their reports. Each test runs a body of its
 * own through MethodHost::RunSteps as a method named test_steps. So every record opens with that
 * MethodContext call, and the test reads back the recorded host calls, the host's variable values
 * and the diagnostics.
 */
#include "methods/method_frame.h"

#include <gtest/gtest.h>

#include "commands/reference.h"
#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using memory::RecordedCall;
using testing::Device;
using testing::MethodHost;
using testing::NoDevice;
using testing::Texts;

// The negative statuses check that all 16 bits count: -32768 is 0x8000, and 0x8000 AND 0xFFFF is
// nonzero, so it fires outside an abort run. With InAbort true the mask is 0, so no status fires.
TEST(MethodFrameTest, AbortCheckIsASixteenBitTestAgainstInAbort) {
  const struct {
    int16_t status;
    bool in_abort;
    bool fires;
  } cases[] = {
      {0, false, false},     {1, false, true},  {4, false, true},
      {-32768, false, true}, {-1, false, true}, {0, true, false},
      {1, true, false},      {-1, true, false}, {-32768, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AbortCheckFires(c.status, c.in_abort), c.fires)
        << c.status << " " << c.in_abort;
  }
}

// ProcessAbort sets the abort status, so its own check fires. The list is read once to run its
// methods and once more to ask the kernel for each; with an empty list nothing comes between, and
// the body ends before SaveValues.
TEST(MethodFrameTest, ACheckWithAnEmptyAbortListWalksNothingAndEndsTheBody) {
  MethodHost h;
  bool ended = false;
  const MethodRunResult result = h.RunSteps({}, [&](MethodFrame& f) {
    ended = f.ProcessAbort();
    if (ended) return;
    f->SaveValues();
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(Texts(result.record),
            (std::vector<std::string>{
                "ComponentModel.MethodContext(\"DDMethod\", \"test_steps\")",
                "ProcessAbort()", "AbortStatus() -> 1", "AbortMethods() -> []",
                "AbortMethods() -> []"}));
}

// The abort methods run in the order they were added, each looked up in the item registry with
// kind 4 just before its nested run. Only after all have run is the list read again and
// Kernel.GetMethod called for each name.
TEST(MethodFrameTest, AbortMethodsRunInOrderThenTheHostIsAskedForEach) {
  MethodHost h;
  const MethodRunResult result = h.RunSteps({}, [&](MethodFrame& f) {
    bool ok = false;
    f->AddAbortMethod("set__JOV__DTM_is_online", ok);
    f->AddAbortMethod("GlobalBehavior_InvokeRefreshAfterReset", ok);
    if (f.ProcessAbort()) return;
    f->SaveValues();
  });
  EXPECT_EQ(
      Texts(result.record),
      (std::vector<std::string>{
          "ComponentModel.MethodContext(\"DDMethod\", \"test_steps\")",
          "AddAbortMethod(\"set__JOV__DTM_is_online\") -> True",
          "AddAbortMethod(\"GlobalBehavior_InvokeRefreshAfterReset\") -> True",
          "ProcessAbort()", "AbortStatus() -> 1",
          "AbortMethods() -> [\"set__JOV__DTM_is_online\", "
          "\"GlobalBehavior_InvokeRefreshAfterReset\"]",
          "ItemRegistry.Lookup(\"set__JOV__DTM_is_online\", 4) -> "
          "\"set__JOV__DTM_is_online\"",
          "run set__JOV__DTM_is_online",
          "ItemRegistry.Lookup(\"GlobalBehavior_InvokeRefreshAfterReset\", 4) "
          "-> "
          "\"GlobalBehavior_InvokeRefreshAfterReset\"",
          "run GlobalBehavior_InvokeRefreshAfterReset",
          "AbortMethods() -> [\"set__JOV__DTM_is_online\", "
          "\"GlobalBehavior_InvokeRefreshAfterReset\"]",
          "Kernel.GetMethod(\"set__JOV__DTM_is_online\")",
          "Kernel.GetMethod(\"GlobalBehavior_InvokeRefreshAfterReset\")"}));
  // Each abort method ran to its end, with the aborted run's object.
  EXPECT_EQ(h.host().Value("__JOV__DTM_is_online"), Variant::Integer(1));
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(1));
}

TEST(MethodFrameTest, AnAbortMethodRunsWithInAbortAndTheCallerKeepsItsOwn) {
  // GlobalBehavior_Reseting's command fails; run on its own the check ends
  // it before the counter is stepped, run as an abort method it goes on.
  MethodHost h;
  h.Set("RESETING_LOCAL", Variant::Integer(1));
  MethodScript script;
  // The one scripted send answers command 0 with no device, the failure that ends
  // GlobalBehavior_Reseting when it runs on its own.
  script.sends = {Device(0, -1, -1, {NoDevice()})};
  // Starts true, so a false reading proves that f.in_abort() was read after the protocol and that
  // the caller's flag stayed false.
  bool caller_in_abort = true;
  const MethodRunResult result = h.RunSteps(
      {},
      [&](MethodFrame& f) {
        bool ok = false;
        f->AddAbortMethod("GlobalBehavior_Reseting", ok);
        if (f.ProcessAbort()) {
          caller_in_abort = f.in_abort();
          return;
        }
      },
      script);
  EXPECT_FALSE(caller_in_abort);
  const RecordedCall* nested = nullptr;
  // The last call that carries a nested run is the abort method's run.
  for (const RecordedCall& call : result.record.calls) {
    if (call.run) nested = &call;
  }
  ASSERT_NE(nested, nullptr);
  EXPECT_TRUE(nested->run->in_abort);
  // The counter went from 1 to 0 only because the nested run went on past its failed command.
  EXPECT_EQ(h.host().Value("RESETING_LOCAL"), Variant::Integer(0));
  EXPECT_EQ(h.host().Value("__JOV__INVOKEFUNCTIONID"), Variant::Integer(-2));

  // A fresh host with the same script: without InAbort, the check after the failed send ends the
  // method, so the counter stays 1.
  MethodHost alone;
  alone.Set("RESETING_LOCAL", Variant::Integer(1));
  alone.Run("GlobalBehavior_Reseting", script);
  EXPECT_EQ(alone.host().Value("RESETING_LOCAL"), Variant::Integer(1));
}

// With InAbort true the check after ProcessAbort never fires. The abort method is not run, so its
// variable stays empty, and the body goes on to SaveValues.
TEST(MethodFrameTest, ACheckInsideAnAbortRunNeverFires) {
  MethodHost h;
  bool ended = true;
  const MethodRunResult result = h.RunSteps(
      {},
      [&](MethodFrame& f) {
        bool ok = false;
        f->AddAbortMethod("set__JOV__DTM_is_online", ok);
        ended = f.ProcessAbort();
        if (ended) return;
        f->SaveValues();
      },
      {}, /*in_abort=*/true);
  EXPECT_FALSE(ended);
  EXPECT_EQ(Texts(result.record).back(), "SaveValues()");
  EXPECT_EQ(h.host().Value("__JOV__DTM_is_online").type(), VariantType::kEmpty);
}

// With the language de, LocalizeText picks the German part of the text. SetLocals hands over the
// prompt buffer and slen1 before Delay, which gets the buffer's text and an empty Ids list. The
// closing AbortStatus of 0 lets the body go on.
TEST(MethodFrameTest, APromptPassesThroughItsBufferWithTheLocalsPublished) {
  MethodHost h;
  const LocalDef locals[] = {
      {"disp_string1", LocalDef::Kind::kPrompt, 60},
      {"slen1", LocalDef::Kind::kLong, 60},
  };
  MethodScript script;
  script.language = "de";
  const MethodRunResult result = h.RunSteps(
      locals,
      [&](MethodFrame& f) {
        if (f.Delay(2, "Output|fr|Sortie|de|Ausgang|kt|syuturyoku")) return;
      },
      script);
  EXPECT_EQ(
      Texts(result.record),
      (std::vector<std::string>{
          "ComponentModel.MethodContext(\"DDMethod\", \"test_steps\")",
          "LocalizeText(\"Output|fr|Sortie|de|Ausgang|kt|syuturyoku\") -> "
          "\"Ausgang\"",
          "SetLocals({disp_string1: \"Ausgang\", slen1: 60})",
          "Delay(2, \"Ausgang\", [])", "AbortStatus() -> 0"}));
}

// The size counts characters: "Fünf " is five characters, though ü takes two bytes in UTF-8. Entry
// 3 comes after the context, LocalizeText and SetLocals calls.
TEST(MethodFrameTest, APromptBufferCutsTheTextToItsSize) {
  MethodHost h;
  const LocalDef locals[] = {{"disp_string1", LocalDef::Kind::kPrompt, 5}};
  const MethodRunResult result = h.RunSteps(locals, [&](MethodFrame& f) {
    if (f.Acknowledge("Fünf Zeichen und mehr")) return;
  });
  EXPECT_EQ(Texts(result.record)[3], "Acknowledge(\"Fünf \", [])");
}

// Both forms run back to back. Each HandlingCall becomes one host call in table order, and a mask
// is passed only for the kinds that take one.
TEST(MethodFrameTest, ThePrologueFormsCallInTheirOrder) {
  MethodHost h;
  const MethodRunResult result = h.RunSteps({}, [&](MethodFrame& f) {
    f.SetStatusHandling(kDeviceForm);
    f.SetStatusHandling(kLibraryForm);
  });
  EXPECT_EQ(
      Texts(result.record),
      (std::vector<std::string>{
          "ComponentModel.MethodContext(\"DDMethod\", \"test_steps\")",
          "SetCommStatusHandling(127, 1)", "SetNoDeviceHandling(1)",
          "SetAllResponseCodesHandling(0)", "SetDeviceStatusHandling(255, 0)",
          "SetAllResponseCodesHandling(0)",
          "SetXmtrAllResponseCodesHandling(0)",
          "SetDeviceStatusHandling(255, 0)",
          "SetXmtrDeviceStatusHandling(255, 0)"}));
}

// An item array and a collection of the test's own beside the device's:
// element 1 is a record with a variable and a method member, element 2 a
// variable.
void AddProbeItems(MethodHost& h) {
  auto ref = [](const char* name, DDItemKind kind) {
    Ref<DDItemRef> r = New<DDItemRef>();
    r->Init(name, Code(kind));
    return r;
  };
  Ref<DDItemCollection> record = New<DDItemCollection>();
  record->Reference = ref("probe_record", DDItemKind::COLLECTION);
  record->Members = New<DDMemberList>();
  // VALUE names the variable tag and ACTION the method loop_test, so one member resolves to
  // something that is not a variable.
  for (auto [member, target, kind] :
       {std::tuple{"VALUE", "tag", DDItemKind::VARIABLE},
        std::tuple{"ACTION", "loop_test", DDItemKind::METHOD}}) {
    Ref<DDMember> m = New<DDMember>();
    m->Name = std::string(member);
    m->Reference = ref(target, kind);
    record->Members->Add(m);
  }
  Ref<DDItemArray> array = New<DDItemArray>();
  array->Reference = ref("probe_array", DDItemKind::ITEM_ARRAY);
  array->Elements = New<DDArrayElementList>();
  // Index 3 is left out so that a lookup of it finds nothing.
  for (auto [index, target, kind] :
       {std::tuple{1, "probe_record", DDItemKind::COLLECTION},
        std::tuple{2, "tag", DDItemKind::VARIABLE}}) {
    Ref<DDArrayElement> e = New<DDArrayElement>();
    e->Index = static_cast<int16_t>(index);
    e->Reference = ref(target, kind);
    array->Elements->Add(e);
  }
  h.host().registry()->Register(record->Item());
  h.host().registry()->Register(array->Item());
}

// Each case uses a fresh host. A missing element yields !Nothing! with no report. An element that
// is not a collection is reported at element_at. A missing member, or a member that is not a
// variable, is reported at member_at, each through a single DiagnosticSink.Report call.
TEST(MethodFrameTest, AReferenceExpressionGivesANameOrNothingWithItsReport) {
  const SourcePosition element_at{kCommonMethodsLibraryFile, 64, 79};
  const SourcePosition member_at{kCommonMethodsLibraryFile, 64, 85};
  const struct {
    int16_t index;
    const char* member;
    const char* name;
    const char* report;  // nullptr: none
  } cases[] = {
      {1, "VALUE", "tag", nullptr},
      {3, "VALUE", "!Nothing!", nullptr},
      {2, "VALUE", "!Nothing!",
       R"(00\\03\\0702\\CMN7_2.DDL:  64, 79: reference must evaluate to collections)"},
      {1, "MISSING", "!Nothing!",
       R"(00\\03\\0702\\CMN7_2.DDL:  64, 85: reference evaluates to Nothing)"},
      {1, "ACTION", "!Nothing!",
       R"(00\\03\\0702\\CMN7_2.DDL:  64, 85: reference must evaluate to Variable)"},
  };
  for (const auto& c : cases) {
    MethodHost h;
    AddProbeItems(h);
    std::string name;
    const MethodRunResult result = h.RunSteps({}, [&](MethodFrame& f) {
      name = f.VariableName({.array = "probe_array",
                             .index = c.index,
                             .member = c.member,
                             .element_at = element_at,
                             .member_at = member_at});
    });
    EXPECT_EQ(name, c.name) << c.index << " " << c.member;
    if (c.report == nullptr) {
      EXPECT_TRUE(result.diagnostics.empty()) << c.index << " " << c.member;
    } else {
      EXPECT_EQ(result.diagnostics, std::vector<std::string>{c.report});
      EXPECT_EQ(testing::Only(result.record, {"DiagnosticSink.Report"}).size(),
                1u);
    }
  }
}

}  // namespace
}  // namespace torvelin
