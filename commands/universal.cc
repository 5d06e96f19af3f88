// The universal HART commands of the description: identity, process value,
// polling address, message, tag, descriptor, date and final assembly number.
// Lists are in wire order; every reply begins with the two status bytes.
#include "commands/command_def.h"
#include "commands/response_codes.h"

namespace torvelin {
namespace {

using namespace response_codes;  // NOLINT: the vocabulary reads as data
using enum DDOperation;

// Members of the primary variable's record, as the universal library names
// them.
constexpr DataItemDef PvMember(std::string_view member, int32_t line,
                               int32_t column) {
  // Every member comes from element 1 of dynamic_variables. The line and column record where the
  // reference sits in kUniversalLibraryFile.
  return Member("dynamic_variables", 1, member,
                {kUniversalLibraryFile, line, column});
}

// Command 1: the unit and value of whatever variable is mapped to the PV.
constexpr DataItemDef kReadPvReply[] = {
    kResponseCode,
    kDeviceStatus,
    PvMember("DIGITAL_UNITS", 668, 94),
    PvMember("DIGITAL_VALUE", 668, 132),
};

// Command 2.
constexpr DataItemDef kReadPvCurrentAndPercentRangeReply[] = {
    kResponseCode,
    kDeviceStatus,
    PvMember("ANALOG_VALUE", 694, 94),
    PvMember("PERCENT_RANGE", 694, 131),
};

// Commands 6, 12, 13, 16 to 19: the write commands send what they read
// back.
constexpr DataItemDef kPollingAddress[] = {Var("polling_address")};
// The reply carries the two status bytes, then the same variable the request sends, so the write
// reply echoes its request.
constexpr DataItemDef kPollingAddressReply[] = {kResponseCode, kDeviceStatus,
                                                Var("polling_address")};
constexpr DataItemDef kMessage[] = {Var("message")};
constexpr DataItemDef kMessageReply[] = {kResponseCode, kDeviceStatus,
                                         Var("message")};
// Tag, descriptor and date travel together in this order for both command 13 and command 18.
constexpr DataItemDef kTagDescriptorDate[] = {Var("tag"), Var("descriptor"),
                                              Var("date")};
constexpr DataItemDef kTagDescriptorDateReply[] = {
    kResponseCode, kDeviceStatus, Var("tag"), Var("descriptor"), Var("date")};
constexpr DataItemDef kFinalAssemblyNumber[] = {Var("final_assembly_number")};
constexpr DataItemDef kFinalAssemblyNumberReply[] = {
    kResponseCode, kDeviceStatus, Var("final_assembly_number")};

// Each command here has a single transaction. The reads have only a reply, and the writes pair a
// request with the reply that echoes it.
constexpr TransactionDef kReadUniqueIdentifier[] = {
    {.reply = kUniqueIdentifierReply}};
constexpr TransactionDef kReadPv[] = {{.reply = kReadPvReply}};
constexpr TransactionDef kReadPvCurrentAndPercentRange[] = {
    {.reply = kReadPvCurrentAndPercentRangeReply}};
constexpr TransactionDef kWritePollingAddress[] = {
    {.request = kPollingAddress, .reply = kPollingAddressReply}};
constexpr TransactionDef kReadMessage[] = {{.reply = kMessageReply}};
constexpr TransactionDef kReadTagDescriptorDate[] = {
    {.reply = kTagDescriptorDateReply}};
constexpr TransactionDef kReadFinalAssemblyNumber[] = {
    {.reply = kFinalAssemblyNumberReply}};
constexpr TransactionDef kWriteMessage[] = {
    {.request = kMessage, .reply = kMessageReply}};
constexpr TransactionDef kWriteTagDescriptorDate[] = {
    {.request = kTagDescriptorDate, .reply = kTagDescriptorDateReply}};
constexpr TransactionDef kWriteFinalAssemblyNumber[] = {
    {.request = kFinalAssemblyNumber, .reply = kFinalAssemblyNumberReply}};

// Commands 1 and 2 share this set, which lists update failure but neither write-protect mode nor
// too few data bytes.
constexpr ResponseCodeDef kProcessValueReadCodes[] = {
    kNoSpecificError, kDeviceSpecificError, kUpdateFail, kAccessRestricted};
// Commands 17 to 19 share this set, which adds too few data bytes and write-protect mode. Command
// 6 uses kSelectionWriteCodes instead.
constexpr ResponseCodeDef kWriteCodes[] = {
    kNoSpecificError, kTooFewDataBytes, kDeviceSpecificError,
    kWriteProtectMode, kAccessRestricted};

// Entries are in ascending command number. Each entry pairs a name and number with its operation,
// transaction list and response codes. Reads 0, 12, 13 and 16 all use kBasicCodes.
constexpr CommandDef kCommands[] = {
    {.name = "read_unique_identifier",
     .number = 0,
     .operation = READ,
     .transactions = kReadUniqueIdentifier,
     .response_codes = kBasicCodes},
    {.name = "read_pv",
     .number = 1,
     .operation = READ,
     .transactions = kReadPv,
     .response_codes = kProcessValueReadCodes},
    {.name = "read_pv_current_and_percent_range",
     .number = 2,
     .operation = READ,
     .transactions = kReadPvCurrentAndPercentRange,
     .response_codes = kProcessValueReadCodes},
    {.name = "write_polling_address",
     .number = 6,
     .operation = WRITE,
     .transactions = kWritePollingAddress,
     .response_codes = kSelectionWriteCodes},
    {.name = "read_message",
     .number = 12,
     .operation = READ,
     .transactions = kReadMessage,
     .response_codes = kBasicCodes},
    {.name = "read_tag_descriptor_date",
     .number = 13,
     .operation = READ,
     .transactions = kReadTagDescriptorDate,
     .response_codes = kBasicCodes},
    {.name = "read_final_assembly_number",
     .number = 16,
     .operation = READ,
     .transactions = kReadFinalAssemblyNumber,
     .response_codes = kBasicCodes},
    {.name = "write_message",
     .number = 17,
     .operation = WRITE,
     .transactions = kWriteMessage,
     .response_codes = kWriteCodes},
    {.name = "write_tag_descriptor_date",
     .number = 18,
     .operation = WRITE,
     .transactions = kWriteTagDescriptorDate,
     .response_codes = kWriteCodes},
    {.name = "write_final_assembly_number",
     .number = 19,
     .operation = WRITE,
     .transactions = kWriteFinalAssemblyNumber,
     .response_codes = kWriteCodes},
};

}  // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole program and
// lists the commands in the array's order.
std::span<const CommandDef> UniversalCommands() { return kCommands; }

}  // namespace torvelin
