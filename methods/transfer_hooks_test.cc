#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "methods/method_test_support.h"
#include "settings/unlock_codes.h"

namespace torvelin {
namespace {

using memory::MethodRunResult;
using memory::MethodScript;
using memory::ScriptedSend;
using testing::Assigned;
using testing::CallsNamed;
using testing::CommunicationFailure;
using testing::Device;
using testing::MethodHost;
using testing::NoDevice;
using testing::Reply;
using testing::Sends;

constexpr int16_t kDeviceCode = 500;  // the device's own lock code

// True when the host holds the second unlock code for name; compared here
// so that no message ever shows the code.
bool HoldsUnlockCode(MethodHost& h, const std::string& name) {
  return h.host().Value(name).NumericEquals(kUnlockCode2);
}

// A device whose lock reads kDeviceCode, whose switch is off and whose
// table mode reads Manual after the write, answering as faults says first.
MethodScript DeviceScript(std::vector<ScriptedSend> faults = {}) {
  MethodScript script;
  script.sends = std::move(faults);
  script.sends.push_back(
      Device(174, 1, 156, {Reply(0, {Variant::Integer(kDeviceCode)})}));
  script.sends.push_back(
      Device(174, 1, 159, {Reply(0, {Variant::Integer(0)})}));
  return script;
}

// The write of the lock parameter that a call made, as the device received
// it: "unlock" for the second unlock code, else the code; nullopt for any
// other call.
std::optional<std::string> LockWrite(const memory::RecordedCall& call) {
  const memory::RecordValue* index = call.Detail("index");
  if (index == nullptr || memory::ValueText(call.args[0]) != "175" ||
      memory::ValueText(*index) != "156") {
    return std::nullopt;
  }
  for (const memory::RecordValue& value : call.Detail("request")->map) {
    if (value.name != "parSWLock") continue;
    EXPECT_TRUE(value.hidden);
    return value.scalar.NumericEquals(kUnlockCode2)
               ? "unlock"
               : memory::ValueText(memory::RecordValue::Of(value.scalar));
  }
  return std::nullopt;
}

// The writes of the lock parameter in the run, in order.
std::vector<std::string> LockWrites(const MethodRunResult& result) {
  std::vector<std::string> out;
  testing::ForEachCall(result.record, [&](const memory::RecordedCall& call) {
    if (std::optional<std::string> write = LockWrite(call)) {
      out.push_back(*write);
    }
  });
  return out;
}

TEST(InitDownloadTest, TheSwitchDecidesTheAnswer) {
  for (int16_t switch_status : {0, 1}) {
    MethodHost h;
    MethodScript script;
    script.sends = {
        Device(174, 1, 159, {Reply(0, {Variant::Integer(switch_status)})})};
    const MethodRunResult result = h.Run("__JOV__init_download", script);
    EXPECT_EQ(Sends(result.record), std::vector<std::string>{"174.1 @159"});
    if (switch_status == 0) {
      EXPECT_TRUE(CallsNamed(result.record, {"SaveValues"}).empty());
      EXPECT_TRUE(h.host().Value("__JOV__abort_process").IsEmpty());
    } else {
      EXPECT_EQ(h.host().Value("__JOV__abort_process"), Variant::Integer(1));
    }
  }
}

// A switch that cannot be read does not count as a switch that is
// off, whatever status handling the host set up.
TEST(InitDownloadTest, AFailedSwitchReadAbortsTheHook) {
  for (const auto& failure : {NoDevice(), CommunicationFailure()}) {
    MethodHost h;
    h.Set("parSwitchStatus", Variant::Integer(0));
    MethodScript script;
    script.handling.communication_bits = 0;
    script.handling.no_device = false;
    script.sends = {Device(174, 1, 159, {failure})};
    const MethodRunResult result = h.Run("__JOV__init_download", script);
    EXPECT_EQ(result.abort_status, memory::kAbortBySend);
    EXPECT_TRUE(CallsNamed(result.record, {"LongValue"}).empty());
  }
}

TEST(PreDownloadTest, OpensTheLockAfterReportingItsPhasesAndSetsTheWriteFlags) {
  MethodHost h;
  h.Set("parPressure1UserLowLimit", Variant::Double(1.5));
  h.Set("parPressure1UserHighLimit", Variant::Double(2));
  MethodScript script =
      DeviceScript({Device(174, 4, -1, {Reply(0, {Variant::Double(1.5)})}),
                    Device(174, 5, -1, {Reply(0, {Variant::Double(2.5)})})});
  const MethodRunResult result = h.Run("__JOV__pre_download", script);
  EXPECT_EQ(Sends(result.record),
            (std::vector<std::string>{"174.1 @156", "175.1 @156", "174.4 @78",
                                      "174.5 @79"}));
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"0", "15", "16"}));
  EXPECT_EQ(LockWrites(result), std::vector<std::string>{"unlock"});
  EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(kDeviceCode));
  EXPECT_TRUE(HoldsUnlockCode(h, "parSWLock"));
  EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(1));
  EXPECT_EQ(h.host().Value("write_parPressure1UserLowLimit"),
            Variant::Integer(0));
  EXPECT_EQ(h.host().Value("write_parPressure1UserHighLimit"),
            Variant::Integer(-1));
  EXPECT_TRUE(result.unsaved.empty());
}

TEST(PreDownloadTest, AWriteFlagIsSetForASinglePrecisionDifferenceAbove1e16) {
  const struct {
    double host;
    double device;
    int16_t flag;
  } cases[] = {
      {3, 3, 0},     {3.5, 3, -1},   {3, 3.5, -1},
      {1e-17, 0, 0}, {2e-16, 0, -1}, {1.0000000168623835e-16, 0, 0},
  };
  for (const auto& c : cases) {
    MethodHost h;
    h.Set("parPressure1UserLowLimit", Variant::Double(c.host));
    MethodScript script = DeviceScript(
        {Device(174, 4, -1, {Reply(0, {Variant::Double(c.device)})})});
    h.Run("__JOV__pre_download", script);
    EXPECT_EQ(h.host().Value("write_parPressure1UserLowLimit"),
              Variant::Integer(c.flag))
        << c.host << " " << c.device;
  }
}

// A refused unlock write ends the hook as aborted, with no
// further send, and leaves neither a lock code nor a download behind.
TEST(PreDownloadTest, ARefusedUnlockWriteEndsTheHookAsAborted) {
  MethodHost h;
  const MethodRunResult result = h.Run(
      "__JOV__pre_download", DeviceScript({Device(175, 1, 156, {Reply(7)})}));
  EXPECT_EQ(Sends(result.record),
            (std::vector<std::string>{"174.1 @156", "175.1 @156"}));
  EXPECT_EQ(h.host().Value("__JOV__abort_process"), Variant::Integer(1));
  EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0));
  EXPECT_TRUE(h.host().Value("parSWLock").NumericEquals(kDeviceCode));
  EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(0));
  EXPECT_EQ(result.abort_status, memory::kAbortByProcessAbort);
  EXPECT_TRUE(result.unsaved.empty());
}

// A lock read that the device refuses gives no lock code: the host's own
// copy is neither saved nor written to the device, and the download ends.
TEST(PreDownloadTest, ARefusedLockReadEndsTheDownloadWithoutTheUnlockWrite) {
  for (int32_t code : {2, 5}) {
    MethodHost h;
    h.Set("parSWLock", Variant::Integer(777));
    h.Set("SWLock_BACKUP", Variant::Integer(0));
    const MethodRunResult result =
        h.Run("__JOV__pre_download",
              DeviceScript({Device(174, 1, 156, {Reply(code)})}));
    EXPECT_EQ(Sends(result.record), std::vector<std::string>{"174.1 @156"})
        << code;
    EXPECT_TRUE(LockWrites(result).empty()) << code;
    EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(0)) << code;
    EXPECT_TRUE(h.host().Value("parSWLock").NumericEquals(777)) << code;
    EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0)) << code;
    EXPECT_TRUE(result.unsaved.empty()) << code;
    EXPECT_FALSE(result.error.has_value()) << code;
    // The host learns that the download cannot go on.
    EXPECT_EQ(result.abort_status, memory::kAbortByProcessAbort) << code;
  }
}

// Every abort after the lock was opened writes the saved code
// back and clears it; every abort leaves DownloadActive 0, saved.
TEST(PreDownloadTest, EveryAbortAfterTheOpeningRestoresTheLock) {
  const struct {
    const char* what;
    ScriptedSend fault;
    std::vector<std::string> lock_writes;
  } cases[] = {
      {"the lock read", Device(174, 1, 156, {NoDevice()}), {}},
      {"the unlock write",
       Device(175, 1, 156, {CommunicationFailure(), Reply(0)}),
       {"unlock", "500"}},
      {"the low limit", Device(174, 4, -1, {NoDevice()}), {"unlock", "500"}},
      {"the high limit",
       Device(174, 5, -1, {CommunicationFailure()}),
       {"unlock", "500"}},
  };
  for (const auto& c : cases) {
    MethodHost h;
    const MethodRunResult result =
        h.Run("__JOV__pre_download", DeviceScript({c.fault}));
    EXPECT_EQ(result.abort_status, memory::kAbortBySend) << c.what;
    EXPECT_EQ(LockWrites(result), c.lock_writes) << c.what;
    EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0)) << c.what;
    EXPECT_FALSE(HoldsUnlockCode(h, "SWLock_BACKUP")) << c.what;
    EXPECT_FALSE(h.host().Value("SWLock_BACKUP").NumericEquals(kDeviceCode))
        << c.what;
    EXPECT_TRUE(result.unsaved.empty()) << c.what;
  }
}

TEST(PostDownloadTest, ACompleteDownloadWritesTheTableRestoresTheLockAndEnds) {
  MethodHost h;
  const MethodScript script = DeviceScript();
  h.Run("__JOV__init_download", script);
  h.Run("__JOV__pre_download", script);
  const MethodRunResult result = h.Run("__JOV__post_download", script);
  const std::vector<std::string> sends = Sends(result.record);
  ASSERT_EQ(sends.size(), 40u);
  EXPECT_EQ(sends.back(), "175.1 @156");
  EXPECT_EQ(LockWrites(result), std::vector<std::string>{"500"});
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"17", "19", "20", "18"}));
  // The progress goes back to 0 right after the points.
  const std::vector<std::string> progress =
      Assigned(result.record, "parProgressCallback_00");
  EXPECT_EQ(progress[32], "32");
  EXPECT_EQ(progress[33], "0");
  EXPECT_TRUE(h.host().Value("parSWLock").NumericEquals(kDeviceCode));
  EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(0));
  EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0));
  EXPECT_TRUE(result.unsaved.empty());
}

TEST(PostDownloadTest, TheSwitchOnCancelsTheTableButStillRestoresTheLock) {
  MethodHost h;
  h.Run("__JOV__pre_download", DeviceScript());
  MethodScript script =
      DeviceScript({Device(174, 1, 159, {Reply(0, {Variant::Integer(1)})})});
  const MethodRunResult result = h.Run("__JOV__post_download", script);
  EXPECT_EQ(Sends(result.record),
            (std::vector<std::string>{"174.1 @159", "175.1 @156"}));
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"17", "6"}));
  EXPECT_EQ(h.host().Value("__JOV__abort_process"), Variant::Integer(1));
  EXPECT_EQ(LockWrites(result), std::vector<std::string>{"500"});
  EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0));
}

// Whichever step of __JOV__post_download fails or is refused,
// the saved code goes back to the device once, the saved copy is cleared,
// DownloadActive ends at 0, saved, and the transfer is marked invalid.
TEST(PostDownloadTest, EveryFailureAfterTheOpeningRestoresTheLockAndEnds) {
  const struct {
    const char* what;
    ScriptedSend fault;
  } cases[] = {
      {"the switch read", Device(174, 1, 159, {NoDevice()})},
      {"the lock read", Device(174, 1, 156, {CommunicationFailure()})},
      {"the mode read", Device(174, 1, 138, {NoDevice()})},
      {"the mode write", Device(175, 1, 138, {Reply(7)})},
      {"the description", Device(175, 1, 168, {Reply(16)})},
      {"a point", Device(175, 10, 10040, {CommunicationFailure()})},
      {"the activation", Device(175, 1, 223, {Reply(7)})},
      {"the lock write", Device(175, 1, 156, {Reply(16)})},
  };
  for (const auto& c : cases) {
    MethodHost h;
    h.Run("__JOV__pre_download", DeviceScript());
    // The lock read of the write sequence answers with the unlock code.
    MethodScript script = DeviceScript({c.fault});
    const MethodRunResult result = h.Run("__JOV__post_download", script);
    EXPECT_EQ(result.abort_status, memory::kAbortBySend) << c.what;
    EXPECT_EQ(LockWrites(result), std::vector<std::string>{"500"}) << c.what;
    EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(0)) << c.what;
    EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0)) << c.what;
    EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(21))
        << c.what;
    EXPECT_TRUE(result.unsaved.empty()) << c.what;
  }
}

// Only a lock code that this download saved is written back.
TEST(PostDownloadTest, ALockCodeThisDownloadDidNotSaveIsNotWritten) {
  for (bool pre_download_failed : {false, true}) {
    MethodHost h;
    h.Set("SWLock_BACKUP", Variant::Long(321));
    if (pre_download_failed) {
      h.Run("__JOV__pre_download",
            DeviceScript({Device(174, 1, 156, {NoDevice()})}));
    }
    const MethodRunResult result =
        h.Run("__JOV__post_download", DeviceScript());
    EXPECT_TRUE(LockWrites(result).empty()) << pre_download_failed;
    EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0));
  }
}

// The calls that the run's method contexts received, in order, the nested
// abort methods' included: the positions that an injected error counts.
std::vector<const memory::RecordedCall*> ContextCalls(
    const memory::MethodRunRecord& record) {
  std::vector<const memory::RecordedCall*> out;
  testing::ForEachCall(record, [&](const memory::RecordedCall& call) {
    // Service calls name their service ("Kernel.GetMethod").
    if (!call.run && call.name.find('.') == std::string::npos) {
      out.push_back(&call);
    }
  });
  return out;
}

// A call as its name and first argument: AssignInteger "DownloadActive".
std::string Step(const memory::RecordedCall& call) {
  std::string text = call.name;
  if (!call.args.empty()) text += " " + memory::ValueText(call.args[0]);
  return text;
}

// A hook run that the error tests fail at each of its calls.
struct HookRun {
  const char* name;  // for the test's name
  const char* what;
  const char* method;
  std::vector<ScriptedSend> faults;
  // Where the run starts to differ from the runs before it: its errors are
  // injected from the first call of this step on (nullptr: from the hook's
  // first call that must be unwound).
  const char* from = nullptr;
};

void PrintTo(const HookRun& run, std::ostream* out) { *out << run.what; }

MethodRunResult RunHook(MethodHost& h, const HookRun& run,
                        std::optional<memory::InjectedError> error) {
  if (std::string_view(run.method) == "__JOV__post_download") {
    // As __JOV__pre_download leaves a download whose lock it opened.
    h.Set("DownloadActive", Variant::Integer(1));
    h.Set("SWLock_BACKUP", Variant::Long(kDeviceCode));
    h.Set("parSWLock", Variant::Long(kUnlockCode2));
  } else {
    // The host's copy of the device's code, nothing saved yet.
    h.Set("SWLock_BACKUP", Variant::Integer(0));
    h.Set("parSWLock", Variant::Integer(kDeviceCode));
  }
  MethodScript script = DeviceScript(run.faults);
  script.injected_error = error;
  return h.Run(run.method, script);
}

constexpr size_t kNever = SIZE_MAX;

// Where, among the context calls of a run without error, the download's
// state changes.
struct Landmarks {
  size_t first = 0;  // the first call whose error must be unwound
  // __JOV__pre_download: the copy of the lock code into SWLock_BACKUP, and
  // the unlock write.
  size_t backup = kNever;
  size_t opened = 0;
  // The read of DownloadActive that tells __JOV__post_download whose the
  // saved code is; before it, the clean-up reads it.
  size_t owner_read = kNever;
  // From here on the device holds its lock code again (written back, or the
  // unlock code refused): no write-back is owed.
  size_t closed_at = kNever;
  // After a refused unlock write: the host's copy of the code restored.
  size_t host_copy = kNever;
  size_t cleared = kNever;  // SWLock_BACKUP assigned 0
  size_t ended = kNever;    // the save after DownloadActive 0
};

Landmarks Find(const std::vector<const memory::RecordedCall*>& calls,
               bool pre_download) {
  Landmarks at;
  if (pre_download) {
    at.opened = kNever;
    for (size_t i = 0; i < calls.size() && at.opened == kNever; ++i) {
      if (Step(*calls[i]) == R"(AssignVariable "SWLock_BACKUP")") at.backup = i;
      if (Step(*calls[i]) == "Send 175") at.opened = i;
    }
  }
  size_t write_back = kNever;
  for (size_t i = at.opened; i < calls.size(); ++i) {
    const std::string step = Step(*calls[i]);
    if (step == R"(LongValue "DownloadActive")" && at.owner_read == kNever) {
      at.owner_read = i;
    }
    if (LockWrite(*calls[i]) == "500") write_back = i;
    if (step == R"(AssignVariable "parSWLock")" && at.host_copy == kNever) {
      at.host_copy = i;
    }
    if (step == R"(AssignInteger "SWLock_BACKUP")") at.cleared = i;
    if (step == R"(AssignInteger "DownloadActive")") at.ended = i + 1;
  }
  if (write_back != kNever) {
    at.closed_at = write_back + 1;
    at.host_copy = kNever;
  } else {
    at.closed_at = at.host_copy;
  }
  return at;
}

// A host error at any call of a download hook reaches the host as it was
// raised, after the hook wrote the saved lock code back when the lock may be
// open (once, and after the error), gave the host its copy of the code back,
// cleared the saved copy and ended the download, saved. When every call after the
// error fails too, each clean-up step is still tried. One test for each run
// of a hook and each kind of error: the runs take a while.
class DownloadHookErrorTest
    : public ::testing::TestWithParam<std::tuple<HookRun, bool>> {};

TEST_P(DownloadHookErrorTest, LeavesTheDeviceLockedAndTheDownloadEnded) {
  const auto& [run, every_later] = GetParam();
  const bool pre_download =
      std::string_view(run.method) == "__JOV__pre_download";
  MethodHost clean;
  const MethodRunResult baseline = RunHook(clean, run, std::nullopt);
  ASSERT_FALSE(baseline.error.has_value());
  const std::vector<const memory::RecordedCall*> calls =
      ContextCalls(baseline.record);
  const Landmarks at = Find(calls, pre_download);
  ASSERT_LT(at.first, calls.size());
  const bool baseline_restores =
      at.closed_at != kNever && at.host_copy == kNever;
  size_t from = at.first;
  if (run.from != nullptr) {
    while (from < calls.size() && Step(*calls[from]) != run.from) ++from;
    ASSERT_LT(from, calls.size()) << run.from;
  }

  for (size_t p = from; p < calls.size(); ++p) {
    SCOPED_TRACE("error at call " + std::to_string(p) + " " + Step(*calls[p]));
    MethodHost h;
    const MethodRunResult result =
        RunHook(h, run, memory::InjectedError{p, every_later});
    // The error that ended the hook, unchanged.
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->number(), memory::kErrInjected);
    EXPECT_EQ(result.error->source(), "MethodContext." + calls[p]->name);
    EXPECT_EQ(result.error->description(),
              "error injected at context call " + std::to_string(p));

    const std::vector<const memory::RecordedCall*> made =
        ContextCalls(result.record);
    ASSERT_GT(made.size(), p);
    ASSERT_NE(made[p]->Detail("injected_error"), nullptr);
    std::vector<std::string> writes_after;
    std::vector<std::string> steps_after;
    for (size_t i = p + 1; i < made.size(); ++i) {
      if (std::optional<std::string> write = LockWrite(*made[i])) {
        writes_after.push_back(*write);
      }
      steps_after.push_back(Step(*made[i]));
    }
    // The lock may be open and is not written back yet.
    const bool owed = p >= at.opened && p < at.closed_at;
    // SWLock_BACKUP holds this download's code.
    const bool backed = at.backup == kNever || p > at.backup;

    if (!every_later) {
      EXPECT_EQ(writes_after, owed ? std::vector<std::string>{"500"}
                                   : std::vector<std::string>{});
      const std::vector<std::string> writes = LockWrites(result);
      EXPECT_EQ(std::count(writes.begin(), writes.end(), "500"),
                baseline_restores || owed ? 1 : 0);
      EXPECT_TRUE(h.host().Value("SWLock_BACKUP").NumericEquals(0));
      EXPECT_EQ(h.host().Value("DownloadActive"), Variant::Integer(0));
      EXPECT_TRUE(h.host().Value("parSWLock").NumericEquals(kDeviceCode));
      EXPECT_TRUE(result.unsaved.empty());
      continue;
    }
    // Every clean-up step still owed is tried, each failing in turn.
    std::vector<std::string> expected;
    if (p <= at.ended) {
      const bool owner_known = at.owner_read == kNever || p > at.owner_read;
      // The clean-up's own read of DownloadActive fails: the saved code is
      // not shown to be this download's.
      if (!owner_known) expected.push_back(R"(LongValue "DownloadActive")");
      if (owner_known && backed && p <= at.cleared) {
        if (owed) {
          // Without the code and the lock's number in place, no send.
          expected.insert(
              expected.end(),
              {R"(AssignVariable "parSWLock")",
               R"(AssignInteger "variable_array_index")", "SaveValues"});
        } else if (p == at.host_copy || p < at.opened) {
          expected.push_back(R"(AssignVariable "parSWLock")");
        }
        expected.push_back(R"(AssignInteger "SWLock_BACKUP")");
      }
      expected.insert(expected.end(),
                      {R"(AssignInteger "DownloadActive")", "SaveValues"});
    }
    EXPECT_EQ(steps_after, expected);
    for (size_t i = p + 1; i < made.size(); ++i) {
      EXPECT_NE(made[i]->Detail("injected_error"), nullptr) << i;
    }
  }
}

std::vector<HookRun> HookRuns() {
  return {
      {"PreUnlockAccepted",
       "pre: the unlock accepted",
       "__JOV__pre_download",
       {}},
      {"PreUnlockWriteLost",
       "pre: the unlock write lost",
       "__JOV__pre_download",
       {Device(175, 1, 156, {CommunicationFailure(), Reply(0)})},
       // As the unlock accepted up to the unlock write.
       "Send 175"},
      {"PreUnlockRefused",
       "pre: the unlock refused",
       "__JOV__pre_download",
       {Device(175, 1, 156, {Reply(7)})},
       "Send 175"},
      {"PreLimitReadLost",
       "pre: a limit read lost",
       "__JOV__pre_download",
       {Device(174, 5, -1, {NoDevice()})},
       "Send 175"},
      {"PostTableWritten",
       "post: the table written",
       "__JOV__post_download",
       {}},
      {"PostPointLost",
       "post: a point lost",
       "__JOV__post_download",
       {Device(175, 10, 10040, {CommunicationFailure()})}},
      {"PostSwitchOn",
       "post: the switch on",
       "__JOV__post_download",
       {Device(174, 1, 159, {Reply(0, {Variant::Integer(1)})})}},
      {"PostLockWriteRefused",
       "post: the lock write refused",
       "__JOV__post_download",
       {Device(175, 1, 156, {Reply(16)})},
       // As the table written up to the lock's restoration.
       R"(LongValue "DownloadActive")"},
  };
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, DownloadHookErrorTest,
    ::testing::Combine(::testing::ValuesIn(HookRuns()), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<HookRun, bool>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "_EveryLaterCallFails"
                                      : "_OneCallFails");
    });

TEST(UploadHooksTest, PreUploadReadsTheTableBetweenItsPhases) {
  MethodHost h;
  h.Set("parOperatingMode", Variant::Integer(0));
  h.Set("parPressure1Unit", Variant::Integer(7));
  const MethodRunResult result = h.Run("__JOV__pre_upload");
  EXPECT_EQ(Sends(result.record).size(), 33u);
  EXPECT_TRUE(
      CallsNamed(result.record, {"SetCommStatusHandling", "SetNoDeviceHandling",
                                 "SetDeviceStatusHandling"})
          .empty());
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"0", "11", "12"}));
  EXPECT_EQ(h.host().Value("parProgressCallback_00"), Variant::Long(0));
}

TEST(UploadHooksTest, PreUploadInAnAbortRunReadsToItsEnd) {
  MethodHost h;
  h.Set("parOperatingMode", Variant::Integer(0));
  MethodScript script;
  script.sends = {Device(174, 10, -1, {NoDevice()})};
  const MethodRunResult result = h.Run("__JOV__pre_upload", script, true);
  EXPECT_EQ(testing::Only(result.record, {"AbortMethods"}).size(), 0u);
  EXPECT_EQ(h.host().Value("parStatusCallback_00"), Variant::Long(12));
}

TEST(UploadHooksTest, PostUploadSendsNothingAndEndsAt14) {
  MethodHost h;
  const MethodRunResult result = h.Run("__JOV__post_upload");
  EXPECT_TRUE(Sends(result.record).empty());
  EXPECT_EQ(Assigned(result.record, "parStatusCallback_00"),
            (std::vector<std::string>{"13", "14"}));
}

}  // namespace
}  // namespace torvelin
