// Five HART read commands: 3 (the dynamic variables and the PV current),
// 11 (identity by tag), 14 (PV sensor data), 15 (PV output data) and 48
// (additional transmitter status).
//
// Commands 3, 14 and 15 name members of the device-variable records that
// the dynamic-variable slots (1 PV, 2 SV, 3 TV, 4 fourth variable) select at
// the moment the command is built, so their layouts follow the device's
// current variable mapping. Command 3 is this device's own version of the
// universal command and reports against the device's description file;
// commands 14 and 15 report against the universal library. Commands 11 and
// 48 are constant.
#include "commands/command_def.h"
#include "commands/response_codes.h"

namespace torvelin {
namespace {

using enum DDOperation;
using response_codes::kAccessRestricted;
using response_codes::kBasicCodes;
using response_codes::kDeviceSpecificError;
using response_codes::kNoSpecificError;
using response_codes::kTooFewDataBytes;
using response_codes::kUpdateFail;
using response_codes::kUpdateInProgress;

constexpr DataItemDef Slot(int16_t slot, std::string_view member,
                           std::string_view file, int32_t line,
                           int32_t column) {
  return Member("dynamic_variables", slot, member,
                {.file = file, .line = line, .column = column});
}
constexpr DataItemDef DeviceSite(int16_t slot, std::string_view member,
                                 int32_t line, int32_t column) {
  return Slot(slot, member, kDeviceFile, line, column);
}
constexpr DataItemDef LibrarySite(std::string_view member, int32_t line,
                                  int32_t column) {
  return Slot(1, member, kUniversalLibraryFile, line, column);
}

// read_dynamic_variables_and_pv_current (3).
constexpr DataItemDef kDynamicVariablesReply[] = {
    kResponseCode,
    kDeviceStatus,
    DeviceSite(1, "ANALOG_VALUE", 407, 64),
    DeviceSite(1, "DIGITAL_UNITS", 408, 64),
    DeviceSite(1, "DIGITAL_VALUE", 408, 102),
    DeviceSite(2, "DIGITAL_UNITS", 409, 64),
    DeviceSite(2, "DIGITAL_VALUE", 409, 102),
    DeviceSite(3, "DIGITAL_UNITS", 410, 64),
    DeviceSite(3, "DIGITAL_VALUE", 410, 102),
    DeviceSite(4, "DIGITAL_UNITS", 411, 65),
    DeviceSite(4, "DIGITAL_VALUE", 411, 104),
};

// read_unique_identifier_with_tag (11): addressed by tag, it answers as
// command 0 does.
constexpr DataItemDef kTagRequest[] = {Var("tag")};

// read_pv_sensor_info (14).
constexpr DataItemDef kSensorInfoReply[] = {
    kResponseCode,
    kDeviceStatus,
    LibrarySite("SENSOR_SERIAL_NUMBER", 928, 64),
    LibrarySite("SENSOR_UNITS", 928, 109),
    LibrarySite("UPPER_SENSOR_LIMIT", 929, 64),
    LibrarySite("LOWER_SENSOR_LIMIT", 929, 107),
    LibrarySite("MINIMUM_SPAN", 930, 64),
};

// read_pv_output_info (15).
constexpr DataItemDef kOutputInfoReply[] = {
    kResponseCode,
    kDeviceStatus,
    LibrarySite("ALARM_CODE", 997, 64),
    LibrarySite("TRANSFER_FUNCTION", 997, 99),
    LibrarySite("RANGE_UNITS", 998, 64),
    LibrarySite("UPPER_RANGE_VALUE", 998, 100),
    LibrarySite("LOWER_RANGE_VALUE", 998, 142),
    LibrarySite("DAMPING_VALUE", 999, 64),
    Var("write_protect"),
    Var("private_label_distributor"),
};

// read_additional_transmitter_status (48).
constexpr DataItemDef kAdditionalStatusReply[] = {
    Var("response_code"),           Var("device_status"),
    Var("xmtr_specific_status_0"),  Var("xmtr_specific_status_1"),
    Var("xmtr_specific_status_2"),  Var("xmtr_specific_status_3"),
    Var("xmtr_specific_status_4"),  Var("xmtr_specific_status_5"),
    Var("xmtr_specific_status_6"),  Var("xmtr_specific_status_7"),
    Var("xmtr_specific_status_8"),  Var("xmtr_specific_status_9"),
    Var("xmtr_specific_status_10"), Var("xmtr_specific_status_11"),
    Var("xmtr_specific_status_12"), Var("xmtr_specific_status_13"),
    Var("xmtr_specific_status_14"), Var("xmtr_specific_status_15"),
};

// Each command has one transaction, numbered 0.
constexpr TransactionDef kDynamicVariables[] = {
    {.number = 0, .reply = kDynamicVariablesReply}};
constexpr TransactionDef kIdentifier[] = {
    {.number = 0, .request = kTagRequest, .reply = kUniqueIdentifierReply}};
constexpr TransactionDef kSensorInfo[] = {
    {.number = 0, .reply = kSensorInfoReply}};
constexpr TransactionDef kOutputInfo[] = {
    {.number = 0, .reply = kOutputInfoReply}};
constexpr TransactionDef kAdditionalStatus[] = {
    {.number = 0, .reply = kAdditionalStatusReply}};

// Code 8 means a failed update in command 3 and an update in progress in
// command 48.
constexpr ResponseCodeDef kDynamicVariablesCodes[] = {
    kNoSpecificError, kDeviceSpecificError, kUpdateFail, kAccessRestricted};
constexpr ResponseCodeDef kIdentifierCodes[] = {
    kNoSpecificError, kTooFewDataBytes, kDeviceSpecificError,
    kAccessRestricted};
constexpr ResponseCodeDef kAdditionalStatusCodes[] = {
    kNoSpecificError, kDeviceSpecificError, kUpdateInProgress,
    kAccessRestricted};

// In dispatch order.
constexpr CommandDef kCommands[] = {
    {.name = "read_dynamic_variables_and_pv_current",
     .number = 3,
     .operation = READ,
     .transactions = kDynamicVariables,
     .response_codes = kDynamicVariablesCodes},
    {.name = "read_unique_identifier_with_tag",
     .number = 11,
     .operation = COMMAND,
     .transactions = kIdentifier,
     .response_codes = kIdentifierCodes},
    {.name = "read_pv_sensor_info",
     .number = 14,
     .operation = READ,
     .transactions = kSensorInfo,
     .response_codes = kBasicCodes},
    {.name = "read_pv_output_info",
     .number = 15,
     .operation = READ,
     .transactions = kOutputInfo,
     .response_codes = kBasicCodes},
    {.name = "read_additional_transmitter_status",
     .number = 48,
     .operation = READ,
     .transactions = kAdditionalStatus,
     .response_codes = kAdditionalStatusCodes},
};

}  // namespace

std::span<const CommandDef> StandardReadCommands() { return kCommands; }

}  // namespace torvelin
