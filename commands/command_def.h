// The definition of one HART command: number, operation, transactions with
// their request and reply in wire order, and response codes, as constant
// data. One builder (command_builder.h) turns a definition into the host
// calls.
#ifndef TORVELIN_COMMANDS_COMMAND_DEF_H_
#define TORVELIN_COMMANDS_COMMAND_DEF_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "host/enums.h"

namespace torvelin {

// Where a reference expression stands in the description's sources; a report
// of a failed resolution names it. The library files hold two backslash
// characters between their parts.
struct SourcePosition {
  std::string_view file = {};
  int32_t line = 0;
  int32_t column = 0;
};

inline constexpr std::string_view kUniversalLibraryFile = R"(00\\02\\0501\\UNIV5.DDL)";
inline constexpr std::string_view kCommonPracticeLibraryFile =
    R"(00\\03\\0701\\COMMON7.DDL)";
inline constexpr std::string_view kCommonMethodsLibraryFile =
    R"(00\\03\\0702\\CMN7_2.DDL)";
inline constexpr std::string_view kDeviceFile = "11/17/0a01/QM170a01.ddl";
inline constexpr std::string_view kOfflineMenusFile = "11/17/0a01/OfflineMenus.inc";

// One field of a request or reply.
struct DataItemDef {
  enum class Form : uint8_t {
    kVariable,  // a plain variable, with its mask
    kConstant,  // a fixed 16-bit value
    kMember,    // member of a fixed element: array[index].member
    kElement,   // element chosen by an index variable: array[index_variable]
  };
  Form form = Form::kVariable;
  std::string_view name = {};  // the variable, or the array of an expression
  int32_t mask = 0;
  int16_t constant = 0;
  bool index_info = false;  // Index and Info set on the index variable
  int16_t index = 0;        // kMember: the literal index
  std::string_view member = {};          // kMember
  std::string_view index_variable = {};  // kElement
  SourcePosition site = {};              // kMember, kElement
};

constexpr DataItemDef Var(std::string_view name, int32_t mask = 0) {
  return {.form = DataItemDef::Form::kVariable, .name = name, .mask = mask};
}
// The index variable of commands 142, 174 and 175.
constexpr DataItemDef IndexVar(std::string_view name) {
  return {.form = DataItemDef::Form::kVariable, .name = name, .index_info = true};
}
constexpr DataItemDef Const(int16_t value) {
  return {.form = DataItemDef::Form::kConstant, .constant = value};
}
constexpr DataItemDef Member(std::string_view array, int16_t index,
                             std::string_view member, SourcePosition site) {
  return {.form = DataItemDef::Form::kMember,
          .name = array,
          .index = index,
          .member = member,
          .site = site};
}
constexpr DataItemDef Element(std::string_view array,
                              std::string_view index_variable,
                              SourcePosition site) {
  return {.form = DataItemDef::Form::kElement,
          .name = array,
          .index_variable = index_variable,
          .site = site};
}

// Every reply begins with the two status bytes of a HART reply.
inline constexpr DataItemDef kResponseCode = Var("response_code");
inline constexpr DataItemDef kDeviceStatus = Var("device_status");

// The reply of commands 0 and 11: the device's unique identifier. The
// hardware revision and the physical signalling code share one byte, the
// revision in the upper five bits, the signalling code in the lower three.
inline constexpr DataItemDef kUniqueIdentifierReply[] = {
    kResponseCode,
    kDeviceStatus,
    Const(254),
    Var("manufacturer_id"),
    Var("device_type"),
    Var("request_preambles"),
    Var("universal_revision"),
    Var("transmitter_revision"),
    Var("software_revision"),
    Var("hardware_revision", 0xF8),
    Var("physical_signaling_code", 0x07),
    Var("device_flags"),
    Var("device_id"),
};

struct TransactionDef {
  int32_t number = 0;
  std::span<const DataItemDef> request = {};  // wire order
  std::span<const DataItemDef> reply = {};    // wire order
};

struct ResponseCodeDef {
  int32_t code = 0;
  DDResponseCodeType type = DDResponseCodeType::SUCCESS;
  std::string_view description = {};
};

struct CommandDef {
  std::string_view name;
  int32_t number = 0;
  DDOperation operation = DDOperation::READ;
  std::span<const TransactionDef> transactions = {};  // ascending numbers
  std::span<const ResponseCodeDef> response_codes = {};  // ascending codes
};

// The definition lists, one function a file.
std::span<const CommandDef> UniversalCommands();        // universal.cc
std::span<const CommandDef> CommonPracticeCommands();   // common_practice.cc
std::span<const CommandDef> StandardReadCommands();     // standard_reads.cc
std::span<const CommandDef> IndexedParameterCommands(); // indexed_parameter.cc

// The definition of a command, or nullptr.
const CommandDef* FindCommandDef(std::string_view name);

}  // namespace torvelin

#endif  // TORVELIN_COMMANDS_COMMAND_DEF_H_
