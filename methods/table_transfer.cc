// The linearisation-table transfer: the read and write sequences, the two
// methods that the linearisation tool calls, their abort methods, the read
// of the current table line and the counters of the host's table edits.
//
// Every device parameter goes by its number: the number into
// variable_array_index, then command 174 reads the parameter into its
// variable or 175 writes the variable's value. One table point goes by
// parLin2index (10020 + n) and transaction 10 of the same commands.
#include "methods/table_sequences.h"

#include <algorithm>

namespace torvelin {

namespace {

constexpr int32_t kRead = 174;
constexpr int32_t kWrite = 175;
constexpr int32_t kPointTransaction = 10;
constexpr int32_t kParameterTransaction = 1;

constexpr int16_t kSwitchStatus = 159;
constexpr int16_t kLock = 156;
constexpr int16_t kTableMode = 138;
constexpr int16_t kTankDescription = 168;
constexpr int16_t kValidateTable = 223;
constexpr int16_t kManualMode = 0;

constexpr std::string_view kAbortRead = "abort_ReadTableFromDevice_00";
constexpr std::string_view kAbortWrite = "abort_WriteTableToDevice_00";

// One step of the table read: when its condition holds, the selector is
// read, then each of its scale-and-text pairs whose own test holds.
struct PairRead {
  Condition when;
  int16_t scale;
  int16_t text;
};
struct ReadStep {
  Condition when;  // none: always
  int16_t parameter;
  PairRead pairs[2] = {};
};

// om parOperatingMode (1 Level), lt parLevelType, ml parMeasurandLinear,
// mz parMeasurandLinearized, mc parMeasurandCombined, am parLevelAdjustMode.
// Every operand of a test is read before the test is decided; a unit
// selector's test stands in front of each alternative.
#define TORVELIN_MASS(U)                                                       \
  "(ALL(" U "`parOperatingMode` = 1, `parLevelType` = 0, "                     \
  "`parMeasurandLinear` = 2) OR ALL(" U "`parOperatingMode` = 1, "             \
  "`parLevelType` = 1, `parMeasurandLinearized` = 1) OR ALL(" U                \
  "`parOperatingMode` = 1, `parLevelType` = 2, `parMeasurandCombined` = 1) "   \
  "OR ALL(" U "`parOperatingMode` = 1, `parLevelType` = 2, "                   \
  "`parMeasurandCombined` = 4))"
#define TORVELIN_VOLUME(U)                                                     \
  "(ALL(" U "`parOperatingMode` = 1, `parLevelType` = 0, "                     \
  "`parMeasurandLinear` = 1) OR ALL(" U "`parOperatingMode` = 1, "             \
  "`parLevelType` = 1, `parMeasurandLinearized` = 0) OR ALL(" U                \
  "`parOperatingMode` = 1, `parLevelType` = 2, `parMeasurandCombined` = 0) "   \
  "OR ALL(" U "`parOperatingMode` = 1, `parLevelType` = 2, "                   \
  "`parMeasurandCombined` = 3))"
#define TORVELIN_HEIGHT_A(U)                                                   \
  "(ALL(" U "`parOperatingMode` = 1, `parLevelType` = 0, "                     \
  "`parMeasurandLinear` = 0) OR ALL(" U "`parOperatingMode` = 1, "             \
  "`parLevelType` = 0, `parMeasurandLinear` = 3, `parLevelAdjustMode` = 1) "   \
  "OR ALL(" U "`parOperatingMode` = 1, `parLevelType` = 2, "                   \
  "`parMeasurandCombined` = 0) OR ALL(" U "`parOperatingMode` = 1, "           \
  "`parLevelType` = 2, `parMeasurandCombined` = 1))"
#define TORVELIN_HEIGHT_B(U)                                                   \
  "(ALL(" U "`parOperatingMode` = 1, `parLevelType` = 2, "                     \
  "`parMeasurandCombined` = 2) OR ALL(" U "`parOperatingMode` = 1, "           \
  "`parLevelType` = 2, `parMeasurandCombined` = 3, `parLevelAdjustMode` = 1) " \
  "OR ALL(" U "`parOperatingMode` = 1, `parLevelType` = 2, "                   \
  "`parMeasurandCombined` = 4, `parLevelAdjustMode` = 1) OR ALL(" U            \
  "`parOperatingMode` = 1, `parLevelType` = 2, `parMeasurandCombined` = 5, "   \
  "`parLevelAdjustMode` = 1))"

constexpr PairRead kHeightPairs[2] = {
    {Cond<TORVELIN_HEIGHT_A("`parHeightUnit` = 0, ")>, 214, 216},
    {Cond<TORVELIN_HEIGHT_B("`parHeightUnit` = 0, ")>, 214, 216},
};

constexpr ReadStep kReadSteps[] = {
    // R1 to R4: the tank description, the measurands and the level type.
    {Cond<"(ALL(`parOperatingMode` = 1, `parLevelType` = 1) OR "
          "ALL(`parOperatingMode` = 1, `parLevelType` = 2))">,
     kTankDescription},
    {Cond<"ALL(`parOperatingMode` = 1, `parLevelType` = 2)">, 231},
    {Cond<"ALL(`parOperatingMode` = 1, `parLevelType` = 1)">, 230},
    {Cond<"`parOperatingMode` = 1">, 184},
    // R5 to R9: the units, with scale and text of a user unit.
    {Cond<TORVELIN_MASS("")>, 211,
     {{Cond<TORVELIN_MASS("`parMassUnit` = 0, ")>, 104, 166}}},
    {Cond<TORVELIN_VOLUME("")>, 118,
     {{Cond<TORVELIN_VOLUME("`parVolumeUnit` = 0, ")>, 179, 180}}},
    {Cond<TORVELIN_HEIGHT_A("")>, 204, {kHeightPairs[0], kHeightPairs[1]}},
    {Cond<TORVELIN_HEIGHT_B("")>, 204, {kHeightPairs[0], kHeightPairs[1]}},
    {Condition(), 81, {{Cond<"`parPressure1Unit` = 0">, 83, 82}}},
};

#undef TORVELIN_MASS
#undef TORVELIN_VOLUME
#undef TORVELIN_HEIGHT_A
#undef TORVELIN_HEIGHT_B

// A parameter read of the table read: the number, SaveValues, command 174
// and the check. True when the body ends.
bool ReadSaved(MethodFrame& f, int16_t parameter) {
  f->AssignInteger(kVariableArrayIndex, parameter);
  f->SaveValues();
  return f.SendCommand(kRead);
}

// A parameter access whose number is not saved before the send.
bool Access(MethodFrame& f, int32_t command, int16_t parameter) {
  f->AssignInteger(kVariableArrayIndex, parameter);
  return f.SendCommand(command);
}

// The 32 points, one transaction each, the progress saved after each.
bool TransferPoints(MethodFrame& f, int32_t command) {
  for (int16_t point = kFirstPoint; point <= kLastPoint; ++point) {
    f->AssignInteger(kPointIndex, point);
    if (f.SendCommandTrans(command, kPointTransaction)) return true;
    SetProgress(f, point - kFirstPoint + 1);
    f->SaveValues();
  }
  return false;
}

}  // namespace

void SetStatus(MethodFrame& f, int32_t status) {
  f->AssignLong(kStatusCallback, status);
}

void SetProgress(MethodFrame& f, int32_t progress) {
  f->AssignLong(kProgressCallback, progress);
}

TableOutcome TableReadSequence(MethodFrame& f) {
  for (const ReadStep& step : kReadSteps) {
    if (!step.when.empty() && !f.Holds(step.when)) continue;
    if (ReadSaved(f, step.parameter)) return TableOutcome::kAborted;
    for (const PairRead& pair : step.pairs) {
      if (pair.when.empty() || !f.Holds(pair.when)) continue;
      if (ReadSaved(f, pair.scale)) return TableOutcome::kAborted;
      if (ReadSaved(f, pair.text)) return TableOutcome::kAborted;
    }
  }
  // A point that the device refuses is not a point read: from here on a
  // response code sets the abort status.
  f->SetAllResponseCodesHandling(kAbort);
  if (TransferPoints(f, kRead)) return TableOutcome::kAborted;
  return TableOutcome::kDone;
}

TableOutcome TableWriteSequence(MethodFrame& f, int32_t end_status,
                                bool reset_progress_after_points) {
  using namespace transfer_status;
  bool ok = false;
  // Registered before the first send, so that every abort of the write
  // marks the transfer invalid.
  f->AddAbortMethod(std::string(kAbortWrite), ok);
  // W1, W2: the write-protect switch.
  f->AssignInteger(kVariableArrayIndex, kSwitchStatus);
  f->SaveValues();
  if (f.SendCommandTrans(kRead, kParameterTransaction)) {
    return TableOutcome::kAborted;
  }
  if (f->LongValue("parSwitchStatus") != 0) {
    SetStatus(f, kDownloadCanceled);
    f->LongValue("parSwitchStatus");
    f->AssignInteger(kAbortProcess, 1);
    return TableOutcome::kRefusedBySwitch;
  }
  // W3 to W9: the lock, then the table mode switched to Manual.
  if (Access(f, kRead, kLock)) return TableOutcome::kAborted;
  if (Access(f, kRead, kTableMode)) return TableOutcome::kAborted;
  f->AssignVariable("LinMode", "parLinearisationTableMode");
  f->SaveValues();
  f->AssignInteger("parLinearisationTableMode", kManualMode);
  f->AssignInteger(kVariableArrayIndex, kTableMode);
  f->SaveValues();
  if (f.SendCommand(kWrite)) return TableOutcome::kAborted;
  if (f.SendCommand(kRead)) return TableOutcome::kAborted;
  if (f->IntegerValue("parLinearisationTableMode") != kManualMode) {
    SetStatus(f, kDownloadCanceled);
    return TableOutcome::kModeRefused;
  }
  // W10 to W12: the tank description and the points.
  f->AssignInteger(kVariableArrayIndex, kTankDescription);
  f->SaveValues();
  if (f.SendCommand(kWrite)) return TableOutcome::kAborted;
  if (TransferPoints(f, kWrite)) return TableOutcome::kAborted;
  if (reset_progress_after_points) {
    SetProgress(f, 0);
    f->SaveValues();
  }
  // W13, W14: the activation.
  SetStatus(f, kPreActivate);
  f->AssignInteger("parValidateLinearisationTable", 1);
  f->AssignInteger(kVariableArrayIndex, kValidateTable);
  f->SaveValues();
  if (f.SendCommand(kWrite)) return TableOutcome::kAborted;
  SetStatus(f, kPostActivate);
  f->SaveValues();
  SetStatus(f, end_status);
  f->SaveValues();
  SetProgress(f, 0);
  return TableOutcome::kDone;
}

namespace {

using namespace transfer_status;

constexpr HandlingCall TableHandling(int32_t response_codes) {
  return {HandlingCall::Kind::kAllResponseCodes, 0, response_codes};
}
constexpr HandlingCall kReadHandling[] = {
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kComm, kAllBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
    TableHandling(kIgnore),
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
};
constexpr HandlingCall kWriteHandling[] = {
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kComm, kAllBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
    TableHandling(kAbort),
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
};

void ReadTableFromDevice(MethodFrame& f) {
  f.SetStatusHandling(kReadHandling);
  SetStatus(f, kEntryReadTable);
  f->AssignInteger(kPointIndex, kFirstPoint);
  f->SaveValues();
  bool ok = false;
  f->AddAbortMethod(std::string(kAbortRead), ok);
  if (TableReadSequence(f) == TableOutcome::kAborted) return;
  SetStatus(f, kExitReadTable);
  SetProgress(f, 0);
  f->SaveValues();
}

void WriteTableToDevice(MethodFrame& f) {
  f->AssignInteger(kPointIndex, kFirstPoint);
  f.SetStatusHandling(kWriteHandling);
  SetStatus(f, kEntryWriteTable);
  SetProgress(f, 0);
  f->SaveValues();
  if (TableWriteSequence(f, kExitWriteTable, false) == TableOutcome::kAborted) {
    return;
  }
  f->SaveValues();
}

// The abort method of either transfer: the transfer state is invalid.
void MarkTransferInvalid(MethodFrame& f) {
  SetStatus(f, kInvalid);
  SetProgress(f, 0);
  f->SaveValues();
}

// The values of the current table line and of the active table.
void ReadLinTable(MethodFrame& f) {
  for (int16_t parameter : {91, 90, 121, 119}) {
    if (Access(f, kRead, parameter)) return;
  }
}

// The count of the host's table edits, a 2-byte integer that stops at its
// largest value.
void CountTableEdit(MethodFrame& f) {
  constexpr int32_t kMaxCount = 32767;
  const int32_t count = f->LongValue("parLocalTableModified");
  f->AssignLong("parLocalTableModified",
                count < kMaxCount ? count + 1 : kMaxCount);
  f->SaveValues();
}

void CountNewTable(MethodFrame& f) {
  // Only a new table counts.
  if (f->IntegerValue("parLinearizationTablePreEdit") != 1) return;
  CountTableEdit(f);
}

constexpr MethodBodyDef kBodies[] = {
    {"read_Lin_Table", &ReadLinTable},
    {"method_table_modified_lin", &CountNewTable},
    {"method_table_modified", &CountTableEdit},
    {"abort_ReadTableFromDevice_00", &MarkTransferInvalid},
    {"ReadTableFromDevice_00", &ReadTableFromDevice},
    {"abort_WriteTableToDevice_00", &MarkTransferInvalid},
    {"WriteTableToDevice_00", &WriteTableToDevice},
};

}  // namespace

std::span<const MethodBodyDef> TableTransferBodies() { return kBodies; }

}  // namespace torvelin
