// The common-practice HART commands of the description (damping, range
// values, configuration-changed flag, fixed current mode, master reset,
// zero, units, variable assignments, response preambles, burst command and
// burst mode) and the device's own command 142, which reads the display
// format through format_table. Lists are in wire order; every reply begins
// with the two status bytes.
#include "commands/command_def.h"
#include "commands/response_codes.h"

namespace torvelin {
namespace {

using namespace response_codes;  // NOLINT: the vocabulary reads as data
using enum DDOperation;

// Members of the primary variable's record, as the common-practice library
// names them.
constexpr DataItemDef PvMember(std::string_view member, int32_t line,
                               int32_t column) {
  // Builds a kMember item on element 1 of dynamic_variables, positioned in the common-practice
  // library. Under the test fixture, DAMPING_VALUE resolves to pressure_damping, ANALOG_VALUE to
  // parCurrentValue, and DIGITAL_UNITS to dummy_unit.
  return Member("dynamic_variables", 1, member,
                {kCommonPracticeLibraryFile, line, column});
}

// Commands 34, 40 and 44 send a member of the PV's record and read it back;
// request and reply each have a position of their own.
constexpr DataItemDef kDampingRequest[] = {
    PvMember("DAMPING_VALUE", 130, 48)};
// The reply's member carries its own position (135,78 rather than 130,48), so a failed resolution
// in the reply reports the reply's line.
constexpr DataItemDef kDampingReply[] = {kResponseCode, kDeviceStatus,
                                         PvMember("DAMPING_VALUE", 135, 78)};
// Command 40 sends the analog value and gets it back in the reply.
constexpr DataItemDef kFixedCurrentRequest[] = {
    PvMember("ANALOG_VALUE", 331, 48)};
constexpr DataItemDef kFixedCurrentReply[] = {
    kResponseCode, kDeviceStatus, PvMember("ANALOG_VALUE", 335, 78)};
// Command 44 writes the units member. The test expects it both sent and echoed as dummy_unit.
constexpr DataItemDef kPvUnitsRequest[] = {PvMember("DIGITAL_UNITS", 440, 48)};
constexpr DataItemDef kPvUnitsReply[] = {kResponseCode, kDeviceStatus,
                                         PvMember("DIGITAL_UNITS", 445, 78)};

// Commands 36, 37, 38, 42 and 43 carry no data.
constexpr DataItemDef kStatusOnly[] = {kResponseCode, kDeviceStatus};

// Used only as the request of command 51. The reply layout with the status bytes is shared by
// commands 50 and 51.
constexpr DataItemDef kVariableCodes[] = {
    Var("primary_variable_code"), Var("secondary_variable_code"),
    Var("tertiary_variable_code"), Var("fourth_variable_code")};
// Command 50 has no request, so this reply is its only data; command 51 gets the same four codes
// back after writing them.
constexpr DataItemDef kVariableCodesReply[] = {
    kResponseCode,
    kDeviceStatus,
    Var("primary_variable_code"),
    Var("secondary_variable_code"),
    Var("tertiary_variable_code"),
    Var("fourth_variable_code")};

// Commands 59, 108 and 109 each send one variable and read the same variable back after the status
// bytes.
constexpr DataItemDef kResponsePreambles[] = {Var("response_preambles")};
constexpr DataItemDef kResponsePreamblesReply[] = {
    kResponseCode, kDeviceStatus, Var("response_preambles")};
constexpr DataItemDef kBurstCommandNumber[] = {Var("burst_command_number")};
constexpr DataItemDef kBurstCommandNumberReply[] = {
    kResponseCode, kDeviceStatus, Var("burst_command_number")};
constexpr DataItemDef kBurstModeSelect[] = {Var("burst_mode_select")};
constexpr DataItemDef kBurstModeSelectReply[] = {kResponseCode, kDeviceStatus,
                                                 Var("burst_mode_select")};

// Command 142: the request carries the table index; the reply echoes it and
// names the element of format_table that its current value selects.
constexpr DataItemDef kDisplayFormatRequest[] = {
    IndexVar("format_table_index")};
// Only the request's index variable carries Index and Info. The reply echoes it as a plain
// variable, and the test expects "format_table_index" without qualifiers. With the index set to
// 86, the element is expected to resolve to "format".
constexpr DataItemDef kDisplayFormatReply[] = {
    kResponseCode, kDeviceStatus, Var("format_table_index"),
    Element("format_table", "format_table_index", {kDeviceFile, 2411, 19})};

// Each command here has a single transaction, and its number is left at the default 0, which the
// test expects.
constexpr TransactionDef kWritePvDampingValue[] = {
    {.request = kDampingRequest, .reply = kDampingReply}};
// Shared by commands 36, 37, 38, 42 and 43. The request span is empty, yet the host still gets an
// empty request list.
constexpr TransactionDef kNoData[] = {{.reply = kStatusOnly}};
constexpr TransactionDef kEnterExitFixedPvCurrentMode[] = {
    {.request = kFixedCurrentRequest, .reply = kFixedCurrentReply}};
constexpr TransactionDef kWritePvUnits[] = {
    {.request = kPvUnitsRequest, .reply = kPvUnitsReply}};
constexpr TransactionDef kReadTransmitterVariableAssignments[] = {
    {.reply = kVariableCodesReply}};
constexpr TransactionDef kWriteTransmitterVariableAssignments[] = {
    {.request = kVariableCodes, .reply = kVariableCodesReply}};
constexpr TransactionDef kWriteNumberOfResponsePreambles[] = {
    {.request = kResponsePreambles, .reply = kResponsePreamblesReply}};
constexpr TransactionDef kWriteBurstCommandNumber[] = {
    {.request = kBurstCommandNumber, .reply = kBurstCommandNumberReply}};
constexpr TransactionDef kBurstModeControl[] = {
    {.request = kBurstModeSelect, .reply = kBurstModeSelectReply}};
constexpr TransactionDef kReadDisplayFormat[] = {
    {.request = kDisplayFormatRequest, .reply = kDisplayFormatReply}};

// Each list must stay in ascending code order, as CommandDef requires and the test compares in
// order. For command 34 these give 0, 3, 4, 5, 6, 7, 8, 16.
constexpr ResponseCodeDef kDampingCodes[] = {
    kNoSpecificError,     kValueTooHigh,      kValueTooLow,
    kTooFewDataBytes,     kDeviceSpecificError, kWriteProtectMode,
    kSetToNearestValue,   kAccessRestricted};
// Differs from the lower-range list only at code 14, which means "span too small" here. The test
// confirms that text and its data-entry-warning class.
constexpr ResponseCodeDef kUpperRangeCodes[] = {
    kNoSpecificError,       kDeviceSpecificError,  kWriteProtectMode,
    kAppliedProcessTooHigh, kAppliedProcessTooLow, kSpanTooSmall,
    kAccessRestricted};
// Here code 14 is the lower-range meaning, so the same number carries a different text in command
// 37.
constexpr ResponseCodeDef kLowerRangeCodes[] = {
    kNoSpecificError,       kDeviceSpecificError,  kWriteProtectMode,
    kAppliedProcessTooHigh, kAppliedProcessTooLow, kUpperRangePushedOverLimit,
    kAccessRestricted};
constexpr ResponseCodeDef kConfigurationFlagCodes[] = {
    kNoSpecificError, kDeviceSpecificError, kWriteProtectMode,
    kAccessRestricted};
// Only command 40 lists the multidrop mode error, code 11.
constexpr ResponseCodeDef kFixedCurrentCodes[] = {
    kNoSpecificError,     kValueTooHigh,     kValueTooLow,   kTooFewDataBytes,
    kDeviceSpecificError, kWriteProtectMode, kMultidropMode, kAccessRestricted};
// Like the range lists, but without code 14.
constexpr ResponseCodeDef kZeroCodes[] = {
    kNoSpecificError,       kDeviceSpecificError,  kWriteProtectMode,
    kAppliedProcessTooHigh, kAppliedProcessTooLow, kAccessRestricted};
constexpr ResponseCodeDef kPreamblesCodes[] = {
    kNoSpecificError,     kValueTooHigh,     kValueTooLow,     kTooFewDataBytes,
    kDeviceSpecificError, kWriteProtectMode, kAccessRestricted};
// Command 142 answers only with codes 0, 2 and 5.
constexpr ResponseCodeDef kDisplayFormatCodes[] = {
    kNoSpecificError, kInvalidSelection, kTooFewDataBytes};

// Ordered by ascending command number. Commands 42 and 50 share kBasicCodes (0, 6, 16), and
// commands 44, 51, 108 and 109 share kSelectionWriteCodes (0, 2, 5, 6, 7, 16). FindCommandDef
// searches the universal list before this one, so a name repeated there would shadow the entry
// here.
constexpr CommandDef kCommands[] = {
    {.name = "write_pv_damping_value",
     .number = 34,
     .operation = WRITE,
     .transactions = kWritePvDampingValue,
     .response_codes = kDampingCodes},
    {.name = "set_pv_upper_range_value",
     .number = 36,
     .operation = COMMAND,
     .transactions = kNoData,
     .response_codes = kUpperRangeCodes},
    {.name = "set_pv_lower_range_value",
     .number = 37,
     .operation = COMMAND,
     .transactions = kNoData,
     .response_codes = kLowerRangeCodes},
    {.name = "reset_configuration_change_flag",
     .number = 38,
     .operation = COMMAND,
     .transactions = kNoData,
     .response_codes = kConfigurationFlagCodes},
    {.name = "enter_exit_fixed_pv_current_mode",
     .number = 40,
     .operation = COMMAND,
     .transactions = kEnterExitFixedPvCurrentMode,
     .response_codes = kFixedCurrentCodes},
    {.name = "perform_master_reset",
     .number = 42,
     .operation = COMMAND,
     .transactions = kNoData,
     .response_codes = kBasicCodes},
    {.name = "set_pv_zero",
     .number = 43,
     .operation = COMMAND,
     .transactions = kNoData,
     .response_codes = kZeroCodes},
    {.name = "write_pv_units",
     .number = 44,
     .operation = WRITE,
     .transactions = kWritePvUnits,
     .response_codes = kSelectionWriteCodes},
    {.name = "read_transmitter_variable_assignments",
     .number = 50,
     .operation = READ,
     .transactions = kReadTransmitterVariableAssignments,
     .response_codes = kBasicCodes},
    {.name = "write_transmitter_variable_assignments",
     .number = 51,
     .operation = WRITE,
     .transactions = kWriteTransmitterVariableAssignments,
     .response_codes = kSelectionWriteCodes},
    {.name = "write_number_of_response_preambles",
     .number = 59,
     .operation = WRITE,
     .transactions = kWriteNumberOfResponsePreambles,
     .response_codes = kPreamblesCodes},
    {.name = "write_burst_command_number",
     .number = 108,
     .operation = WRITE,
     .transactions = kWriteBurstCommandNumber,
     .response_codes = kSelectionWriteCodes},
    {.name = "burst_mode_control",
     .number = 109,
     .operation = WRITE,
     .transactions = kBurstModeControl,
     .response_codes = kSelectionWriteCodes},
    {.name = "read_display_format",
     .number = 142,
     .operation = READ,
     .transactions = kReadDisplayFormat,
     .response_codes = kDisplayFormatCodes},
};

}  // namespace

// The span views a namespace-scope constexpr array with static storage, so the pointers
// FindCommandDef returns into it stay valid for the whole program.
std::span<const CommandDef> CommonPracticeCommands() { return kCommands; }

}  // namespace torvelin
