// The device's own commands 174 and 175, which read and write any device
// parameter by its number.
//
// Transaction 1 carries the parameter number in variable_array_index and
// the value in the variable that the parameter index table
// variable_array_val names at that number. Transactions 2 to 5 of command
// 174 send a number the same way but always answer into one fixed
// diagnostic twin, so a method can compare the device's value of a
// parameter with the parameter's own variable. Transaction 10 moves one
// linearisation table point, chosen by parLin2index (10020 + point) through
// the command views XValue_00_00_com and YValue_00_00_com.
//
// The element references are resolved at every build with the index value
// the host holds at that moment; an index with no element is reported at the
// item's own site and leaves the item with an empty reference. Neither
// command echoes the index in its reply.
#include "commands/command_def.h"
#include "commands/response_codes.h"

namespace torvelin {
namespace {

using enum DDOperation;
using response_codes::kAccessRestricted;
using response_codes::kInvalidSelection;
using response_codes::kInvalidValueSelection;
using response_codes::kNoSpecificError;
using response_codes::kSetToNearestValueEnglishOnly;
using response_codes::kTooFewDataBytes;
using response_codes::kValueTooHigh;
using response_codes::kValueTooLow;
using response_codes::kWriteProtectMode;

constexpr SourcePosition At(int32_t line, int32_t column) {
  return {.file = kDeviceFile, .line = line, .column = column};
}

constexpr DataItemDef ParameterValue(SourcePosition site) {
  return Element("variable_array_val", "variable_array_index", site);
}
constexpr DataItemDef PointX(SourcePosition site) {
  return Element("XValue_00_00_com", "parLin2index", site);
}
constexpr DataItemDef PointY(SourcePosition site) {
  return Element("YValue_00_00_com", "parLin2index", site);
}

constexpr DataItemDef kParameterIndex[] = {IndexVar("variable_array_index")};
constexpr DataItemDef kPointIndex[] = {IndexVar("parLin2index")};

// read_index_parameter (174).
constexpr DataItemDef kReadValueReply[] = {
    kResponseCode, kDeviceStatus, ParameterValue(At(2440, 28))};
constexpr DataItemDef kReadUnitTwinReply[] = {
    kResponseCode, kDeviceStatus,
    Var("parPressure1Unit_DIAGNOSTIC")};
constexpr DataItemDef kReadSensorHighLimitTwinReply[] = {
    kResponseCode, kDeviceStatus,
    Var("parPressure1SensorHighLimit_DIAGNOSTIC")};
constexpr DataItemDef kReadUserLowLimitTwinReply[] = {
    kResponseCode, kDeviceStatus,
    Var("parPressure1UserLowLimit_DIAGNOSTIC")};
constexpr DataItemDef kReadUserHighLimitTwinReply[] = {
    kResponseCode, kDeviceStatus,
    Var("parPressure1UserHighLimit_DIAGNOSTIC")};
constexpr DataItemDef kReadPointReply[] = {
    kResponseCode, kDeviceStatus, PointX(At(2512, 23)),
    PointY(At(2512, 55))};

constexpr TransactionDef kReadTransactions[] = {
    {.number = 1, .request = kParameterIndex, .reply = kReadValueReply},
    {.number = 2, .request = kParameterIndex, .reply = kReadUnitTwinReply},
    {.number = 3,
     .request = kParameterIndex,
     .reply = kReadSensorHighLimitTwinReply},
    {.number = 4,
     .request = kParameterIndex,
     .reply = kReadUserLowLimitTwinReply},
    {.number = 5,
     .request = kParameterIndex,
     .reply = kReadUserHighLimitTwinReply},
    {.number = 10, .request = kPointIndex, .reply = kReadPointReply},
};

// write_index_parameter (175).
constexpr DataItemDef kWriteValueRequest[] = {IndexVar("variable_array_index"),
                                              ParameterValue(At(2538, 28))};
constexpr DataItemDef kWriteValueReply[] = {
    kResponseCode, kDeviceStatus, ParameterValue(At(2544, 28))};
constexpr DataItemDef kWritePointRequest[] = {
    IndexVar("parLin2index"), PointX(At(2554, 24)), PointY(At(2554, 56))};
constexpr DataItemDef kWritePointReply[] = {
    kResponseCode, kDeviceStatus, PointX(At(2560, 24)),
    PointY(At(2560, 56))};

constexpr TransactionDef kWriteTransactions[] = {
    {.number = 1, .request = kWriteValueRequest, .reply = kWriteValueReply},
    {.number = 10, .request = kWritePointRequest, .reply = kWritePointReply},
};

// Codes 8 and 9 of command 175 are English only.
constexpr ResponseCodeDef kReadCodes[] = {kNoSpecificError, kInvalidSelection,
                                          kTooFewDataBytes};
constexpr ResponseCodeDef kWriteCodes[] = {kNoSpecificError,
                                           kInvalidSelection,
                                           kValueTooHigh,
                                           kValueTooLow,
                                           kTooFewDataBytes,
                                           kWriteProtectMode,
                                           kSetToNearestValueEnglishOnly,
                                           kInvalidValueSelection,
                                           kAccessRestricted};

constexpr CommandDef kCommands[] = {
    {.name = "read_index_parameter",
     .number = 174,
     .operation = READ,
     .transactions = kReadTransactions,
     .response_codes = kReadCodes},
    {.name = "write_index_parameter",
     .number = 175,
     .operation = WRITE,
     .transactions = kWriteTransactions,
     .response_codes = kWriteCodes},
};

}  // namespace

std::span<const CommandDef> IndexedParameterCommands() { return kCommands; }

}  // namespace torvelin
