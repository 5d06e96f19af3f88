// The step sequences that move the linearisation table between the host and
// the device, shared by the table methods and the transfer hooks.
#ifndef TORVELIN_METHODS_TABLE_SEQUENCES_H_
#define TORVELIN_METHODS_TABLE_SEQUENCES_H_

#include <cstdint>

#include "methods/method_frame.h"

namespace torvelin {

// How a sequence ended.
enum class TableOutcome : uint8_t {
  kAborted,          // an abort check fired: the body ends at once
  kRefusedBySwitch,  // the write-protect switch is on: nothing was written
  kModeRefused,      // the device kept a table mode other than Manual
  kDone,             // read, or written and activated
};

// The transfer status values (parStatusCallback_00) of the table methods
// and the hooks.
namespace transfer_status {
inline constexpr int32_t kIdle = 0;
inline constexpr int32_t kDownloadCanceled = 6;
inline constexpr int32_t kEntryReadTable = 7;
inline constexpr int32_t kExitReadTable = 8;
inline constexpr int32_t kEntryWriteTable = 9;
inline constexpr int32_t kExitWriteTable = 10;
inline constexpr int32_t kEntryPreUpload = 11;
inline constexpr int32_t kExitPreUpload = 12;
inline constexpr int32_t kEntryPostUpload = 13;
inline constexpr int32_t kExitPostUpload = 14;
inline constexpr int32_t kEntryPreDownload = 15;
inline constexpr int32_t kExitPreDownload = 16;
inline constexpr int32_t kEntryPostDownload = 17;
inline constexpr int32_t kExitPostDownload = 18;
inline constexpr int32_t kPreActivate = 19;
inline constexpr int32_t kPostActivate = 20;
inline constexpr int32_t kInvalid = 21;
}  // namespace transfer_status

inline constexpr char kVariableArrayIndex[] = "variable_array_index";
inline constexpr char kStatusCallback[] = "parStatusCallback_00";
inline constexpr char kProgressCallback[] = "parProgressCallback_00";
inline constexpr char kPointIndex[] = "parLin2index";
inline constexpr char kAbortProcess[] = "__JOV__abort_process";
inline constexpr int16_t kFirstPoint = 10020;  // parLin2index of point 0
inline constexpr int16_t kLastPoint = 10051;   // of point 31

// The transfer status and the progress, assigned as Long values.
void SetStatus(MethodFrame& f, int32_t status);
void SetProgress(MethodFrame& f, int32_t progress);

// The table read: the level, tank and unit parameters that the current
// configuration gives meaning to, then the 32 points. A point that the
// device refuses ends the read as aborted.
TableOutcome TableReadSequence(MethodFrame& f);

// The table write: the switch and lock reads, the table mode switched to
// Manual, the tank description, the 32 points and the activation, ending
// with end_status; the progress is set back to 0 right after the points
// when the caller asks for it. The abort method that marks the transfer
// invalid is registered before the first send.
TableOutcome TableWriteSequence(MethodFrame& f, int32_t end_status,
                                bool reset_progress_after_points);

}  // namespace torvelin

#endif  // TORVELIN_METHODS_TABLE_SEQUENCES_H_
