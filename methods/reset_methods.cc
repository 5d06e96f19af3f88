// The reset and refresh methods. Three of them step the refresh countdown
// held in RESETING_LOCAL: when a count ends, __JOV__INVOKEFUNCTIONID becomes
// -2, the host's cue to refresh. The others clear the device's
// configuration-changed flag and tell the host it is online.
#include "methods/method_frame.h"

namespace torvelin {
namespace {

constexpr int32_t kReadUniqueIdentifier = 0;
constexpr int32_t kResetConfigurationChangeFlag = 38;
constexpr int16_t kCountdownStart = 25;
constexpr int16_t kInvokeRefresh = -2;

constexpr char kCounter[] = "RESETING_LOCAL";
constexpr char kInvokeFunction[] = "__JOV__INVOKEFUNCTIONID";

void InvokeRefreshAfterReset(MethodFrame& f) {
  f->AssignInteger(kCounter, 1);
  f->SaveValues();
}

void Reseting(MethodFrame& f) {
  f.SetStatusHandling(kDeviceForm);
  if (f->IntegerValue(kCounter) <= 0) return;
  if (f.SendCommand(kReadUniqueIdentifier)) return;
  // The counter is read again after the command.
  const int32_t n = f->IntegerValue(kCounter) - 1;
  if (n > 0) {
    f->AssignInteger(kCounter, static_cast<int16_t>(n));
  } else {
    f->AssignInteger(kInvokeFunction, kInvokeRefresh);
    f->AssignInteger(kCounter, 0);
  }
  f->SaveValues();
}

void StaticRefresh(MethodFrame& f) {
  f.SetStatusHandling(kDeviceForm);
  int32_t n = f->IntegerValue(kCounter);
  if (n <= 0) {
    f->AssignInteger(kCounter, kCountdownStart);
  } else {
    n = n - 1;
    if (n > 0) {
      f->AssignInteger(kCounter, static_cast<int16_t>(n));
    } else {
      // The counter is left at 1.
      f->AssignInteger(kInvokeFunction, kInvokeRefresh);
    }
  }
  f->SaveValues();
}

void SetDtmOnline(MethodFrame& f) {
  f->AssignInteger("__JOV__DTM_is_online", 1);
  f->SaveValues();
}

enum ResetCcfLocal : size_t { kStatus };
constexpr LocalDef kResetCcfLocals[] = {
    {"status", LocalDef::Kind::kStatus, 3},
};

void ResetConfigurationChangedFlag(MethodFrame& f) {
  f.SetStatusHandling(kLibraryForm);
  if (f.Send(kResetConfigurationChangeFlag, kStatus)) return;
  const int32_t code = f.ResponseCode(kStatus);
  if (code != 0) {
    if (f.DisplayResponseStatus(kResetConfigurationChangeFlag, code)) return;
  }
}

constexpr MethodBodyDef kBodies[] = {
    {"__JOV__ResetCCFMethod", &ResetConfigurationChangedFlag, kResetCcfLocals},
    {"GlobalBehavior_InvokeRefreshAfterReset", &InvokeRefreshAfterReset},
    {"GlobalBehavior_Reseting", &Reseting},
    {"GlobalBehavior_Static_Refresh", &StaticRefresh},
    {"set__JOV__DTM_is_online", &SetDtmOnline},
};

}  // namespace

std::span<const MethodBodyDef> ResetBodies() { return kBodies; }

}  // namespace torvelin
