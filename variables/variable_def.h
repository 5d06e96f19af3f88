// The definition of one variable: what its attribute builder sets, as
// constant data. One builder (variable_builder.h) turns a definition into the
// host calls, in the order the host contract fixes; definitions only say what
// a variable has.
//
// Every member has a default, so a definition names only what its variable
// carries. Texts are optional: an unset text is not set on the host object,
// the empty text "" is set as the empty text.
#ifndef TORVELIN_VARIABLES_VARIABLE_DEF_H_
#define TORVELIN_VARIABLES_VARIABLE_DEF_H_

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "host/enums.h"
#include "host/variant.h"
#include "rules/condition.h"

namespace torvelin {

class Kernel;
class ComponentModel;
class DDVariable;
template <class T>
class Ref;

using Text = std::optional<std::string_view>;

// A numeric literal of the description, keeping its automation type:
// I16(999) is an Integer, I32(65535) a Long, F64(1e9) a Double.
struct Literal {
  enum class Kind : uint8_t { kNone, kInteger, kLong, kDouble };
  Kind kind = Kind::kNone;
  double value = 0;

  constexpr bool is_set() const { return kind != Kind::kNone; }
  Variant ToVariant() const;
};
constexpr Literal I16(int16_t v) { return {Literal::Kind::kInteger, double(v)}; }
constexpr Literal I32(int32_t v) { return {Literal::Kind::kLong, double(v)}; }
constexpr Literal F64(double v) { return {Literal::Kind::kDouble, v}; }

// The class flags of a variable, in the description's order.
struct ClassList {
  constexpr ClassList() = default;
  constexpr ClassList(std::initializer_list<DDVariableClass> classes) {
    for (DDVariableClass c : classes) flags[count++] = c;
  }
  std::array<DDVariableClass, 4> flags{};
  uint8_t count = 0;
};

enum class HandlingForm : uint8_t {
  kNone,        // the builder leaves handling as the host holds it
  kReadWrite,   // READ, then WRITE
  kReadOnly,    // READ
  kWriteOnly,   // WRITE
  kReadWriteWhen,  // READ, then WRITE only when write_when holds
};

// One enumeration row. A row with copy_from takes its description at request
// time from the row of the same value of that variable (help "").
struct EnumRow {
  int32_t value = 0;
  std::string_view description = {};
  std::string_view help = {};
  std::string_view copy_from = {};
};

// The status classes of one bit row, in the description's order (at most
// two; -1 for none).
struct StatusClasses {
  int8_t first = -1;
  int8_t second = -1;
};

// The output class of one bit row: its kind and which of its two states
// (MANUAL, BAD) is true.
struct OutputClassDef {
  bool present = false;
  DDOutputKind kind = DDOutputKind::OUTPUT_DV;
  DDOutputState state = DDOutputState::BAD;
};

// One bit of a bit enumeration. A bit with copy_from takes its description
// from that variable's row and carries no status object.
struct BitRow {
  int32_t value = 0;
  std::string_view description = {};
  StatusClasses status = {};
  OutputClassDef output = {};
  std::string_view copy_from = {};
};

// A list of integer labels (case labels of a decision), at most eight.
struct Labels {
  constexpr Labels() = default;
  constexpr Labels(std::initializer_list<int32_t> labels) {
    for (int32_t label : labels) values[count++] = label;
  }
  std::array<int32_t, 8> values{};
  uint8_t count = 0;
};

// The enumeration rows of a variable chosen by the current value of a
// selector: the set whose value equals the selector's.
struct RowSet {
  int32_t value = 0;
  std::span<const EnumRow> rows = {};
};
struct RowsBySelector {
  std::string_view selector;
  std::span<const RowSet> sets = {};
};

// A range chosen by the current value of a selector, which is read once for
// each bound; otherwise holds where no row's value equals the selector's.
struct RangeRow {
  int32_t value = 0;
  Literal min = {};
  Literal max = {};
};
struct RangeBySelector {
  std::string_view selector;
  std::span<const RangeRow> rows = {};
  RangeRow otherwise = {};
};

// A bound computed from current values, read through the reader in the order
// the computation needs them. It may raise the host's errors.
using BoundFunction = Variant (*)(ValueReader read);

// A unit text decided over the current values of selectors. Each decision
// reads its selector once and compares it with its labels in order.
//   kLeave  sets nothing (the empty text the builder wrote first stays)
//   kText   sets text
//   kTable  reads selector and sets the text of the row whose value equals
//           it; a value without a row leaves the text as it is
//   kCase   reads selector and goes on with the first branch whose labels
//           hold its value, else with otherwise (nullptr: leave)
struct UnitText {
  int32_t value = 0;
  std::string_view text = {};
};
struct UnitNode;
struct UnitBranch {
  Labels labels = {};
  const UnitNode* node = nullptr;
};
struct UnitNode {
  enum class Kind : uint8_t { kLeave, kText, kTable, kCase };
  Kind kind = Kind::kLeave;
  std::string_view text = {};
  std::string_view selector = {};
  std::span<const UnitText> table = {};
  std::span<const UnitBranch> branches = {};
  const UnitNode* otherwise = nullptr;
};
constexpr UnitNode UnitLeave() { return {}; }
constexpr UnitNode UnitLiteral(std::string_view text) {
  return {.kind = UnitNode::Kind::kText, .text = text};
}
constexpr UnitNode UnitTable(std::string_view selector,
                             std::span<const UnitText> table) {
  return {.kind = UnitNode::Kind::kTable, .selector = selector, .table = table};
}
constexpr UnitNode UnitCase(std::string_view selector,
                            std::span<const UnitBranch> branches,
                            const UnitNode* otherwise = nullptr) {
  return {.kind = UnitNode::Kind::kCase,
          .selector = selector,
          .branches = branches,
          .otherwise = otherwise};
}

// Where a numeric variable's display format comes from.
enum class DisplayFormatSource : uint8_t {
  kOwn,       // the definition's display text, if any
  kMainline,  // chosen from the current value of parDisplayMainlineFormat
};

struct TypeDef {
  DDVariableType code = DDVariableType::FLOAT;
  // Size in bytes or characters; 0 leaves Size unset (FLOAT never has one).
  int16_t size = 0;
  Text display = {};
  Text edit = {};
  DisplayFormatSource display_source = DisplayFormatSource::kOwn;
  Literal min = {};
  Literal max = {};
  bool max_first = false;  // the description gives the maximum first
  // A range chosen by a selector, or computed; each replaces min or max.
  const RangeBySelector* range_by = nullptr;
  BoundFunction min_of = nullptr;
  BoundFunction max_of = nullptr;
  // HighestEnumValue / HighestBitValue; when unset, the highest row value.
  std::optional<int32_t> highest = {};
  std::span<const EnumRow> rows = {};
  // Rows chosen by a selector at every request, into a new DDTypeSpec, so
  // that the host object holds exactly the rows of the present selection.
  // HighestEnumValue (highest) is set before the selector is read.
  const RowsBySelector* rows_by = nullptr;
  std::span<const BitRow> bits = {};
  // INDEX: the item array whose element indexes are the valid values.
  std::string_view indexed_array = {};
};

// Action lists in their finished order; the builder inserts the entries at
// the front, last entry first.
struct ActionLists {
  std::span<const std::string_view> post_edit = {};
  std::span<const std::string_view> post_read = {};
  std::span<const std::string_view> post_write = {};
};

struct VariableDef {
  std::string_view name;
  Text label = {};
  Text help = {};
  ClassList classes = {};
  HandlingForm handling = HandlingForm::kNone;
  Condition write_when = {};  // for kReadWriteWhen
  TypeDef type = {};
  Text unit = {};
  // A unit text decided over selectors: the builder sets the empty text,
  // then the decision's text, if any. Replaces unit.
  const UnitNode* unit_rule = nullptr;
  ActionLists actions = {};
  // The order of the attribute groups as the description states them, one
  // letter a group: e help, l label, c classes, h handling, t type, u unit,
  // a actions. Validity always comes first. Empty means kDefaultOrder.
  std::string_view order = {};
};

inline constexpr std::string_view kDefaultOrder = "elchtua";

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_VARIABLE_DEF_H_
