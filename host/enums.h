// The host's enumerations, with the codes the host gives them.
#ifndef TORVELIN_HOST_ENUMS_H_
#define TORVELIN_HOST_ENUMS_H_

#include <cstdint>

namespace torvelin {

enum class DDItemKind : int32_t {
  VARIABLE = 0,
  COMMAND = 1,
  MENU = 2,
  EDIT_DISPLAY = 3,
  METHOD = 4,
  REFRESH = 5,
  UNIT = 6,
  WRITE_AS_ONE = 7,
  ITEM_ARRAY = 8,
  COLLECTION = 9,
};

enum class DDVariableType : int32_t {
  FLOAT = 0,
  INTEGER = 2,
  UNSIGNED = 3,
  ENUMERATED = 4,
  BIT_ENUMERATED = 5,
  INDEX = 6,
  ASCII = 7,
  PACKED_ASCII = 8,
  DATE = 11,
};

// Index of DDVariable.Handling.
enum class DDHandling : int32_t { WRITE = 0, READ = 1 };

// Index of DDVariableClassFlags.Flag. 3 to 6 are never set by this device.
enum class DDVariableClass : int32_t {
  CLASS_0 = 0,
  CLASS_1 = 1,
  CLASS_2 = 2,
  CLASS_3 = 3,
  CLASS_4 = 4,
  CLASS_5 = 5,
  CLASS_6 = 6,
  HART = 7,
  DEVICE = 8,
  DYNAMIC = 9,
  DIAGNOSTIC = 10,
  CLASS_11 = 11,
  LOCAL = 12,
};

enum class DDOperation : int32_t { READ = 0, WRITE = 1, COMMAND = 2 };

enum class DDDataItemType : int32_t { CONSTANT = 0, REFERENCE = 1 };

enum class DDResponseCodeType : int32_t {
  SUCCESS = 0,
  DATA_ENTRY_WARNING = 1,
  MISC_WARNING = 2,
  DATA_ENTRY_ERROR = 3,
  MODE_ERROR = 4,
  PROCESS_ERROR = 5,
  MISC_ERROR = 6,
};

enum class DDMenuItemQualifier : int32_t { DISPLAY_VALUE = 0, READ_ONLY = 1 };

enum class DDListPosition : int32_t { APPEND = 0, FRONT = 1 };

// Index of DDBitEnumStatus.StatusClass.
enum class DDStatusClass : int32_t {
  STATUS_CLASS_0 = 0,
  STATUS_CLASS_1 = 1,
  STATUS_CLASS_5 = 5,
  STATUS_CLASS_9 = 9,
  STATUS_CLASS_13 = 13,
  STATUS_CLASS_15 = 15,
};

// Value of DDOutputClass.Kind.
enum class DDOutputKind : int32_t { OUTPUT_DV = 0, OUTPUT_AO = 2 };

// Index of DDOutputClass.State.
enum class DDOutputState : int32_t { MANUAL = 0, BAD = 1 };

// The action argument of the method context's status-handling calls.
enum class DDStatusAction : int32_t { IGNORE = 0, ABORT = 1 };

template <class E>
constexpr int32_t Code(E e) {
  return static_cast<int32_t>(e);
}

}  // namespace torvelin

#endif  // TORVELIN_HOST_ENUMS_H_
