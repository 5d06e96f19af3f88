// The download and upload hooks, which the host runs around a transfer of
// the whole configuration: the write-protect test, the software lock opened
// for the download and restored after it, the user-limit write flags, and
// the linearisation table read before an upload and written after a
// download. They report their phases only in parStatusCallback_00 and
// parProgressCallback_00 and show nothing.
//
// A download must never leave the device unlocked or the host believing a
// download is running. So once __JOV__pre_download has opened the lock,
// every way out of the download (the normal end of __JOV__post_download,
// every abort after the opening and every host error that ends a hook
// while the lock may be open) writes the saved lock code back to the
// device and clears the saved copy, and every end of the download, a host
// error's included, leaves DownloadActive at 0, saved. A host error still
// reaches the host as it was raised, after that clean-up. DownloadActive,
// 1 from a __JOV__pre_download that opened the lock until the download
// ends, tells __JOV__post_download that the saved code is this download's
// own.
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

// One download as the two hooks see it: the steps that restore the lock and
// end the download, shared by the normal and the abort paths, and what is
// still owed, kept in C++ as the hook goes. When a host error ends a hook,
// Unwind takes the steps still owed, in the order the abort path takes
// them, and no step that was done already or that would undo one.
class Download {
 public:
  // owner_known: whether the hook knows that a saved code is this
  // download's (__JOV__pre_download saves it itself; __JOV__post_download
  // learns it from DownloadActive).
  Download(MethodFrame& f, bool owner_known)
      : f_(f), owner_known_(owner_known) {}

  // The device's lock code is in SWLock_BACKUP; parSWLock is about to
  // take the unlock code, so the host's copy comes back from the backup
  // unless the lock is opened.
  void BackedUp() {
    backed_up_ = true;
    lock_ = Lock::kHostCopyOwed;
  }
  // The unlock write goes out: however it ends, the lock may be open.
  void Opening() { lock_ = Lock::kOpen; }
  // The device refused the unlock code and kept its lock; the host's copy
  // of the code comes back from SWLock_BACKUP.
  void Refused() { lock_ = Lock::kHostCopyOwed; }
  void HostCopyBack() { lock_ = Lock::kClosed; }

  // DownloadActive: whether the saved code is this download's, the lock
  // open since its __JOV__pre_download.
  bool ReadOwner() {
    const bool own = f_->LongValue(kDownloadActive) != 0;
    owner_known_ = true;
    if (own) {
      backed_up_ = true;
      lock_ = Lock::kOpen;
    }
    return own;
  }

  // Writes the saved lock code back to the device (its answer is the
  // caller's to check).
  void RestoreLock() {
    f_->AssignVariable(kLockVariable, kLockBackup);
    f_->AssignInteger(kVariableArrayIndex, kLock);
    f_->SaveValues();
    f_->SendCommand(kWrite);
    lock_ = Lock::kClosed;
  }

  // The download is over: no saved lock code stays behind, DownloadActive
  // is 0, and both last.
  void End(bool clear_backup) {
    if (clear_backup) {
      f_->AssignInteger(kLockBackup, 0);
      backed_up_ = false;
    }
    f_->AssignInteger(kDownloadActive, 0);
    f_->SaveValues();
    ended_ = true;
  }

  // A download aborted after the lock was opened.
  void AbortOpened() {
    RestoreLock();
    End(true);
  }

  // After a host error, what the download still owes: the saved code back
  // to the device when the lock may be open, the saved copy cleared,
  // DownloadActive 0, saved. Each step is tried even when one before it
  // failed; their own errors are dropped, the host gets the one that ended
  // the hook.
  void Unwind() {
    if (ended_) return;
    // A code that DownloadActive does not show to be this download's is
    // not written back.
    if (!owner_known_) Try([&] { ReadOwner(); });
    // Once cleared, the backup holds no code: nothing is copied from it.
    if (backed_up_) {
      if (lock_ == Lock::kOpen) {
        WriteBack();
      } else if (lock_ == Lock::kHostCopyOwed) {
        Try([&] { f_->AssignVariable(kLockVariable, kLockBackup); });
      }
      Try([&] {
        f_->AssignInteger(kLockBackup, 0);
        backed_up_ = false;
      });
    }
    Try([&] { f_->AssignInteger(kDownloadActive, 0); });
    Try([&] { f_->SaveValues(); });
  }

 private:
  enum class Lock : uint8_t {
    kClosed,   // the device holds its own code, and the host its copy
    kOpen,     // the device may hold the unlock code
    kHostCopyOwed,  // the device holds its code; the host's copy is owed
  };

  template <class Step>
  static bool Try(Step step) {
    try {
      step();
      return true;
    } catch (...) {
      return false;
    }
  }

  // RestoreLock, each step on its own. The send goes out only with the
  // saved code and the lock's number in place: else it would write another
  // code, or another parameter.
  void WriteBack() {
    const bool code =
        Try([&] { f_->AssignVariable(kLockVariable, kLockBackup); });
    const bool number =
        Try([&] { f_->AssignInteger(kVariableArrayIndex, kLock); });
    Try([&] { f_->SaveValues(); });
    if (!code || !number) return;
    Try([&] {
      f_->SendCommand(kWrite);
      lock_ = Lock::kClosed;
    });
  }

  MethodFrame& f_;
  bool owner_known_;
  bool backed_up_ = false;
  Lock lock_ = Lock::kClosed;
  bool ended_ = false;
};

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

// From the unlock write on: the lock opened (or refused), then the
// user-limit write flags.
void OpenLock(MethodFrame& f, Download& download) {
  download.Opening();
  // A write that failed on the way may have opened the lock all the same.
  if (f.Send(kWrite, kStatus)) return download.AbortOpened();
  if (f.ResponseCode(kStatus) != 0) {
    // Refused: the device keeps its lock, and the host its code.
    download.Refused();
    f->AssignVariable(kLockVariable, kLockBackup);
    download.HostCopyBack();
    f->AssignInteger(kAbortProcess, 1);
    download.End(true);
    (void)f.ProcessAbort();
    return;
  }

  f->AssignInteger(kVariableArrayIndex, 78);
  if (f.SendCommandTrans(kRead, 4)) return download.AbortOpened();
  SetWriteFlag(f, "parPressure1UserLowLimit_DIAGNOSTIC",
               "parPressure1UserLowLimit", "write_parPressure1UserLowLimit");
  f->AssignInteger(kVariableArrayIndex, 79);
  if (f.SendCommandTrans(kRead, 5)) return download.AbortOpened();
  SetWriteFlag(f, "parPressure1UserHighLimit_DIAGNOSTIC",
               "parPressure1UserHighLimit", "write_parPressure1UserHighLimit");
}

void StartDownload(MethodFrame& f, Download& download) {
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

  // The device's lock code, saved, then the unlock code written. A read
  // that the device refuses gives no code: it ends the download as a lost
  // one does, aborted.
  f->AssignInteger(kVariableArrayIndex, kLock);
  if (f.Send(kRead, kStatus)) return download.End(false);
  if (f.ResponseCode(kStatus) != 0) {
    download.End(false);
    (void)f.ProcessAbort();
    return;
  }
  f->AssignVariable(kLockBackup, kLockVariable);
  download.BackedUp();
  f->AssignLong(kLockVariable, kUnlockCode2);
  f->AssignInteger(kVariableArrayIndex, kLock);
  f->SaveValues();
  OpenLock(f, download);
}

void PreDownload(MethodFrame& f) {
  Download download(f, true);
  try {
    StartDownload(f, download);
  } catch (...) {
    download.Unwind();
    throw;
  }
}

void FinishDownload(MethodFrame& f, Download& download) {
  f->AssignInteger(kPointIndex, kFirstPoint);
  f.SetStatusHandling(kPostDownloadHandling);
  SetStatus(f, kEntryPostDownload);
  SetProgress(f, 0);
  f->SaveValues();
  // Only a lock code that this download saved is written back.
  if (TableWriteSequence(f, kExitPostDownload, true) ==
      TableOutcome::kAborted) {
    const bool restore = download.ReadOwner();
    if (restore) download.RestoreLock();
    return download.End(restore);
  }
  f->SaveValues();
  const bool restore = download.ReadOwner();
  if (restore) {
    download.RestoreLock();
    if (f.Check()) return download.End(true);
  }
  download.End(restore);
}

void PostDownload(MethodFrame& f) {
  Download download(f, false);
  try {
    FinishDownload(f, download);
  } catch (...) {
    download.Unwind();
    throw;
  }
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
