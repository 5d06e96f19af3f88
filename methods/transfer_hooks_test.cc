#include <gtest/gtest.h>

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

// The writes of the lock parameter, as the device received them: "unlock"
// for the second unlock code, else the code.
std::vector<std::string> LockWrites(const MethodRunResult& result) {
  std::vector<std::string> out;
  testing::ForEachCall(result.record, [&](const memory::RecordedCall& call) {
    const memory::RecordValue* index = call.Detail("index");
    if (index == nullptr || memory::ValueText(call.args[0]) != "175" ||
        memory::ValueText(*index) != "156") {
      return;
    }
    for (const memory::RecordValue& value : call.Detail("request")->map) {
      if (value.name != "parSWLock") continue;
      EXPECT_TRUE(value.hidden);
      out.push_back(
          value.scalar.NumericEquals(kUnlockCode2)
              ? "unlock"
              : memory::ValueText(memory::RecordValue::Of(value.scalar)));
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
