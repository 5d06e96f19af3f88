// The download and upload hooks, which the host runs around a transfer of
// the whole configuration: the write-protect test, the software lock opened
// for the download and restored after it, the user-limit write flags, and
// the linearisation table read before an upload and written after a
// download. They report their phases only in parStatusCallback_00 and
// parProgressCallback_00 and show nothing.
//
// A download must never leave the device unlocked or the host believing a
// download is running. So once __JOV__pre_download has opened the lock,
// every way out of the download (the normal end of __JOV__post_download and
// every abort after the opening) writes the saved lock code back to the
// device and clears the saved copy, and every end of the download leaves
// DownloadActive at 0, saved. DownloadActive, 1 from a __JOV__pre_download
// that opened the lock until the download ends, tells __JOV__post_download
// that the saved code is this download's own.
#include <cmath>

#include "methods/table_sequences.h"
#include "settings/unlock_codes.h"

namespace torvelin {
namespace {

using namespace transfer_status;

constexpr int32_t kRead = 174;
constexpr int32_t kWrite = 175;
constexpr int16_t kSwitchStatus = 159;
constexpr int16_t kLock = 156;

constexpr char kDownloadActive[] = "DownloadActive";
constexpr char kLockVariable[] = "parSWLock";
constexpr char kLockBackup[] = "SWLock_BACKUP";

enum HookLocal : size_t { kStatus };
constexpr LocalDef kStatusLocal[] = {{"status", LocalDef::Kind::kStatus, 3}};

constexpr HandlingCall kInitDownloadHandling[] = {
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kXmtrAllResponseCodes, 0, kIgnore},
    // A switch that cannot be read is not a switch that is off.
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
};
constexpr HandlingCall kPreDownloadHandling[] = {
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kAllResponseCodes, 0, kIgnore},
};
constexpr HandlingCall kPostDownloadHandling[] = {
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kAllResponseCodes, 0, kAbort},
};

void InitDownload(MethodFrame& f) {
  f.SetStatusHandling(kInitDownloadHandling);
  f->AssignInteger(kVariableArrayIndex, kSwitchStatus);
  if (f.SendCommand(kRead)) return;
  if (f->LongValue("parSwitchStatus") <= 0) return;
  f->AssignInteger(kAbortProcess, 1);
  f->SaveValues();
}

// Writes the saved lock code back to the device (its answer does not
// matter any more) and clears the saved copy.
void RestoreLock(MethodFrame& f) {
  f->AssignVariable(kLockVariable, kLockBackup);
  f->AssignInteger(kVariableArrayIndex, kLock);
  f->SaveValues();
  f->SendCommand(kWrite);
}

// The download is over: no saved lock code stays behind, DownloadActive is
// 0, and both last.
void EndDownload(MethodFrame& f, bool clear_backup) {
  if (clear_backup) f->AssignInteger(kLockBackup, 0);
  f->AssignInteger(kDownloadActive, 0);
  f->SaveValues();
}

// A download aborted after the lock was opened.
void AbortOpenedDownload(MethodFrame& f) {
  RestoreLock(f);
  EndDownload(f, true);
}

// The user-limit write flag: -1 when the single-precision difference of the
// host's limit and the device's exceeds the single-precision 1e-16.
void SetWriteFlag(MethodFrame& f, const char* twin, const char* limit,
                  const char* flag) {
  const double device = f->FloatValue(twin);
  const double host = f->FloatValue(limit);
  const float difference = static_cast<float>(host - device);
  const bool differs = std::fabs(difference) > static_cast<float>(1e-16);
  f->AssignInteger(flag, differs ? -1 : 0);
  f->SaveValues();
}

void PreDownload(MethodFrame& f) {
  f.SetStatusHandling(kPreDownloadHandling);
  f->AssignInteger(kDownloadActive, 1);
  SetStatus(f, kIdle);
  SetProgress(f, 0);
  f->SaveValues();
  SetStatus(f, kEntryPreDownload);
  f->AssignInteger(kPointIndex, kFirstPoint);
  f->SaveValues();
  SetStatus(f, kExitPreDownload);
  SetProgress(f, 0);
  f->SaveValues();

  // The device's lock code, saved, then the unlock code written.
  f->AssignInteger(kVariableArrayIndex, kLock);
  if (f.SendCommand(kRead)) return EndDownload(f, false);
  f->AssignVariable(kLockBackup, kLockVariable);
  f->AssignLong(kLockVariable, kUnlockCode2);
  f->AssignInteger(kVariableArrayIndex, kLock);
  f->SaveValues();
  // A write that failed on the way may have opened the lock all the same.
  if (f.Send(kWrite, kStatus)) return AbortOpenedDownload(f);
  if (f.ResponseCode(kStatus) != 0) {
    // Refused: the device keeps its lock, and the host its code.
    f->AssignVariable(kLockVariable, kLockBackup);
    f->AssignInteger(kAbortProcess, 1);
    EndDownload(f, true);
    (void)f.ProcessAbort();
    return;
  }

  f->AssignInteger(kVariableArrayIndex, 78);
  if (f.SendCommandTrans(kRead, 4)) return AbortOpenedDownload(f);
  SetWriteFlag(f, "parPressure1UserLowLimit_DIAGNOSTIC",
               "parPressure1UserLowLimit", "write_parPressure1UserLowLimit");
  f->AssignInteger(kVariableArrayIndex, 79);
  if (f.SendCommandTrans(kRead, 5)) return AbortOpenedDownload(f);
  SetWriteFlag(f, "parPressure1UserHighLimit_DIAGNOSTIC",
               "parPressure1UserHighLimit", "write_parPressure1UserHighLimit");
}

void PostDownload(MethodFrame& f) {
  f->AssignInteger(kPointIndex, kFirstPoint);
  f.SetStatusHandling(kPostDownloadHandling);
  SetStatus(f, kEntryPostDownload);
  SetProgress(f, 0);
  f->SaveValues();
  // Only a lock code that this download saved is written back.
  auto opened = [&] { return f->LongValue(kDownloadActive) != 0; };
  if (TableWriteSequence(f, kExitPostDownload, true) ==
      TableOutcome::kAborted) {
    const bool restore = opened();
    if (restore) RestoreLock(f);
    return EndDownload(f, restore);
  }
  f->SaveValues();
  const bool restore = opened();
  if (restore) {
    f->AssignVariable(kLockVariable, kLockBackup);
    f->AssignInteger(kVariableArrayIndex, kLock);
    f->SaveValues();
    if (f.SendCommand(kWrite)) return EndDownload(f, true);
  }
  EndDownload(f, restore);
}

void PreUpload(MethodFrame& f) {
  SetStatus(f, kIdle);
  SetProgress(f, 0);
  f->SaveValues();
  SetStatus(f, kEntryPreUpload);
  f->AssignInteger(kPointIndex, kFirstPoint);
  f->SaveValues();
  bool ok = false;
  f->AddAbortMethod("abort_ReadTableFromDevice_00", ok);
  if (TableReadSequence(f) == TableOutcome::kAborted) return;
  SetStatus(f, kExitPreUpload);
  SetProgress(f, 0);
  f->SaveValues();
}

void PostUpload(MethodFrame& f) {
  f.SetStatusHandling(kDeviceForm);
  SetStatus(f, kEntryPostUpload);
  SetProgress(f, 0);
  f->SaveValues();
  SetStatus(f, kExitPostUpload);
  f->SaveValues();
}

constexpr MethodBodyDef kBodies[] = {
    {"__JOV__init_download", &InitDownload, kStatusLocal},
    {"__JOV__pre_download", &PreDownload, kStatusLocal},
    {"__JOV__post_download", &PostDownload},
    {"__JOV__pre_upload", &PreUpload},
    {"__JOV__post_upload", &PostUpload},
};

}  // namespace

std::span<const MethodBodyDef> TransferHookBodies() { return kBodies; }

}  // namespace torvelin
