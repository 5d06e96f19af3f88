/*
 * Fills a DDVariable from a static VariableDef, using the kernel to resolve other items and to
 * read current values at build time. BuildVariable writes validity and then walks the definition's
 * order string, one character per group, calling the group builders in exactly that sequence.
 * BuildType chooses or keeps the type spec and then dispatches to the numeric bounds, enumeration
 * rows, bit rows or index setup. Selectors are read each time a value is needed, so the result
 * depends on device state at build time and on the order in which groups and bounds are processed.
 */
#include "variables/variable_builder.h"

#include <algorithm>

#include "frame/shared_procedures.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// Bit positions in the variable's handling flags, taken from the handling codes.
constexpr int32_t kRead = Code(DDHandling::READ);
constexpr int32_t kWrite = Code(DDHandling::WRITE);

bool IsNumeric(DDVariableType code) {
  return code == DDVariableType::FLOAT || code == DDVariableType::INTEGER ||
         code == DDVariableType::UNSIGNED;
}

// These defaults are written first, and BuildType overrides them afterwards from the definition
// where it gives a format.
void SetNumericFormatDefaults(const Ref<DDTypeSpec>& ts) {
  ts->ScalingFactor = Variant::Integer(1);
  ts->DisplayFormat = std::string("%G");
  ts->EditFormat = std::string("%G");
  ts->MinMaxUpperBound = int16_t{0};
}

// The description of a source variable's row, read afresh through the
// kernel for every copied row. An unresolved source or a value the source
// lacks raises the host error before the new row is added.
std::string CopiedDescription(const Ref<Kernel>& kernel,
                              std::string_view source, int32_t value) {
  Ref<DDVariable> variable =
      kernel->GetVariable(NewItemRef(source, DDItemKind::VARIABLE));
  Ref<DDVariable> view = variable->Item()->AsVariable();
  Ref<DDEnumValue> row = view->TypeSpec->EnumValue(value);
  return row->Description.get();
}

// A declared highest value wins even when rows exceed it. Otherwise the maximum row value is used,
// starting from 0, so no rows or only negative values give 0.
template <class Row>
int32_t HighestOf(const TypeDef& type, std::span<const Row> rows) {
  if (type.highest) return *type.highest;
  int32_t highest = 0;
  for (const Row& row : rows) highest = std::max(highest, row.value);
  return highest;
}

// Rows are added in definition order, keyed by value. A copied row takes its description from the
// source variable's row with the same value, and its help is empty.
void AddEnumRows(std::span<const EnumRow> rows, const Ref<Kernel>& kernel,
                 const Ref<DDTypeSpec>& ts) {
  for (const EnumRow& def : rows) {
    Ref<DDEnumValue> row = New<DDEnumValue>();
    row->Value = def.value;
    if (def.copy_from.empty()) {
      row->Description = std::string(def.description);
      row->Help = std::string(def.help);
    } else {
      row->Description = CopiedDescription(kernel, def.copy_from, def.value);
      row->Help = std::string();
    }
    ts->AddEnumValue(def.value, row);
  }
}

// For selected row sets, the highest value is the declared one or 0, never computed. The selector
// is read once, and the first set whose value matches supplies the rows. With no match the spec
// gets no rows, and the early return keeps the plain rows out either way.
void BuildEnumRows(const TypeDef& type, const Ref<Kernel>& kernel,
                   const Ref<DDTypeSpec>& ts) {
  if (type.rows_by != nullptr) {
    ts->HighestEnumValue = type.highest.value_or(0);
    const Variant selector = ReadCurrentValue(kernel, type.rows_by->selector);
    for (const RowSet& set : type.rows_by->sets) {
      if (ValueEquals(selector, set.value)) {
        AddEnumRows(set.rows, kernel, ts);
        break;
      }
    }
    return;
  }
  ts->HighestEnumValue = HighestOf(type, type.rows);
  AddEnumRows(type.rows, kernel, ts);
}

// A copied bit gets no status at all. Any other bit gets a status object with an empty output
// list, then up to two status classes and at most one output class.
void BuildBitRows(const TypeDef& type, const Ref<Kernel>& kernel,
                  const Ref<DDTypeSpec>& ts) {
  ts->HighestBitValue = HighestOf(type, type.bits);
  for (const BitRow& def : type.bits) {
    Ref<DDBitEnumValue> bit = New<DDBitEnumValue>();
    bit->Value = def.value;
    if (!def.copy_from.empty()) {
      bit->Description = CopiedDescription(kernel, def.copy_from, def.value);
      bit->Help = std::string();
      bit->Actions = nullptr;
      bit->FunctionalClass = nullptr;
      bit->Status = nullptr;
      ts->AddBitEnumValue(def.value, bit);
      continue;
    }
    bit->Description = std::string(def.description);
    bit->Help = std::string();
    bit->Actions = nullptr;
    bit->FunctionalClass = nullptr;
    Ref<DDBitEnumStatus> status = New<DDBitEnumStatus>();
    bit->Status = status;
    status->OutputClasses = New<DDOutputClassList>();
    // A negative class means none, so status {2, -1} sets class 2 only.
    for (int8_t cls : {def.status.first, def.status.second}) {
      if (cls >= 0) status->StatusClass.Set(cls, true);
    }
    if (def.output.present) {
      Ref<DDOutputClass> output = New<DDOutputClass>();
      output->Kind = Code(def.output.kind);
      // Each state flag is set to true only when the output's state is that one, so any other
      // state leaves both flags false.
      output->State.Set(Code(DDOutputState::MANUAL),
                        def.output.state == DDOutputState::MANUAL);
      output->State.Set(Code(DDOutputState::BAD),
                        def.output.state == DDOutputState::BAD);
      status->OutputClasses->Add(output);
    }
    ts->AddBitEnumValue(def.value, bit);
  }
}

// Resolves the named item array, keeps its item view in the spec, and lists each element's Index
// as an integer, in element order, as the valid indexes.
void BuildIndex(const TypeDef& type, const Ref<Kernel>& kernel,
                const Ref<DDTypeSpec>& ts) {
  Ref<DDItemArray> array = kernel->GetItemArray(
      NewItemRef(type.indexed_array, DDItemKind::ITEM_ARRAY));
  ts->IndexedArray = array->Item()->AsItemArray();
  ts->ValidIndexes = New<DDValueList>();
  Ref<DDItemArray> indexed = ts->IndexedArray.get();
  for (const Ref<DDArrayElement>& element : indexed->Elements->items()) {
    ts->ValidIndexes->Add(
        Variant::Integer(element->Index.get()));
  }
}

// Sets MinValue(0) or MaxValue(0): computed, chosen by a selector (one read
// for this bound) or constant; nothing when the definition has no bound.
void SetBound(const TypeDef& type, bool max, const Ref<Kernel>& kernel,
              const Ref<DDTypeSpec>& ts) {
  // Each call reads the current value afresh, so a selector is read once for each bound.
  auto read = [&kernel](std::string_view name) {
    return ReadCurrentValue(kernel, name);
  };
  IndexedProp<Variant>& bound = max ? ts->MaxValue : ts->MinValue;
  // A computed bound takes precedence over both the selector table and the constant bounds.
  if (const BoundFunction f = max ? type.max_of : type.min_of) {
    bound.Set(0, f(read));
    return;
  }
  Literal literal = max ? type.max : type.min;
  if (type.range_by != nullptr) {
    const Variant selector = read(type.range_by->selector);
    const RangeRow* chosen = &type.range_by->otherwise;
    for (const RangeRow& row : type.range_by->rows) {
      if (ValueEquals(selector, row.value)) {
        chosen = &row;
        break;
      }
    }
    // The chosen row replaces the constant entirely. If that row leaves the bound unset, no bound
    // is written even when the type has one.
    literal = max ? chosen->max : chosen->min;
  }
  if (literal.is_set()) bound.Set(0, literal.ToVariant());
}

void BuildType(const TypeDef& type, const Ref<Kernel>& kernel,
               const Ref<DDVariable>& var) {
  // A new spec is made only for FLOAT, INTEGER or selector-driven rows. For every other type, the
  // spec the variable already holds is filled in, UNSIGNED included.
  Ref<DDTypeSpec> ts;
  if (type.code == DDVariableType::FLOAT ||
      type.code == DDVariableType::INTEGER || type.rows_by != nullptr) {
    var->TypeSpec = New<DDTypeSpec>();
  }
  ts = var->TypeSpec.get();
  ts->TypeCode = Code(type.code);
  // Bit-enumerated and index types always get size 1. A size of 0 elsewhere leaves the existing
  // size unchanged.
  if (type.code == DDVariableType::BIT_ENUMERATED ||
      type.code == DDVariableType::INDEX) {
    ts->Size = int16_t{1};
  } else if (type.size != 0) {
    ts->Size = type.size;
  }
  if (IsNumeric(type.code)) {
    SetNumericFormatDefaults(ts);
    // The mainline source takes precedence over a given display format, and the format is chosen
    // by the current value of parDisplayMainlineFormat.
    if (type.display_source == DisplayFormatSource::kMainline) {
      ts->DisplayFormat = MainlineDisplayFormat(
          ReadCurrentValue(kernel, "parDisplayMainlineFormat"));
    } else if (type.display) {
      ts->DisplayFormat = std::string(*type.display);
    }
    if (type.edit) ts->EditFormat = std::string(*type.edit);
    // The order only decides which bound's selector is read first.
    if (type.max_first) {
      SetBound(type, /*max=*/true, kernel, ts);
      SetBound(type, /*max=*/false, kernel, ts);
    } else {
      SetBound(type, /*max=*/false, kernel, ts);
      SetBound(type, /*max=*/true, kernel, ts);
    }
    // Numeric types never get rows or an index.
    return;
  }
  switch (type.code) {
    case DDVariableType::ENUMERATED:
      BuildEnumRows(type, kernel, ts);
      break;
    case DDVariableType::BIT_ENUMERATED:
      BuildBitRows(type, kernel, ts);
      break;
    case DDVariableType::INDEX:
      BuildIndex(type, kernel, ts);
      break;
    default:
      break;
  }
}

// kNone leaves the existing handling untouched. Every other form first clears it and then sets the
// read and write bits.
void BuildHandling(const VariableDef& def, const Ref<Kernel>& kernel,
                   const Ref<ComponentModel>& model,
                   const Ref<DDVariable>& var) {
  if (def.handling == HandlingForm::kNone) return;
  ClearVarHandling(kernel, model, var);
  switch (def.handling) {
    case HandlingForm::kReadWrite:
      var->Handling.Set(kRead, true);
      var->Handling.Set(kWrite, true);
      break;
    case HandlingForm::kReadOnly:
      var->Handling.Set(kRead, true);
      break;
    case HandlingForm::kWriteOnly:
      var->Handling.Set(kWrite, true);
      break;
    // Read is always set. Write is set only when the write_when condition holds at build time.
    case HandlingForm::kReadWriteWhen: {
      const bool writable = Holds(def.write_when, kernel);
      var->Handling.Set(kRead, true);
      if (writable) var->Handling.Set(kWrite, true);
      break;
    }
    case HandlingForm::kNone:
      break;
  }
}

Ref<DDItemRefList> ActionList(std::span<const std::string_view> methods) {
  Ref<DDItemRefList> list = New<DDItemRefList>();
  // Every entry goes to the front, so the last one is added first.
  for (auto it = methods.rbegin(); it != methods.rend(); ++it) {
    list->Add(NewItemRef(*it, DDItemKind::METHOD),
              Code(DDListPosition::FRONT), 0);
  }
  return list;
}

// An empty list leaves the variable's existing action property as it is.
void BuildActions(const ActionLists& actions, const Ref<DDVariable>& var) {
  if (!actions.post_edit.empty())
    var->PostEditActions = ActionList(actions.post_edit);
  if (!actions.post_read.empty())
    var->PostReadActions = ActionList(actions.post_read);
  if (!actions.post_write.empty())
    var->PostWriteActions = ActionList(actions.post_write);
}

void BuildClasses(const ClassList& classes, const Ref<Kernel>& kernel,
                  const Ref<ComponentModel>& model,
                  const Ref<DDVariable>& var) {
  Ref<DDVariableClassFlags> flags = var->ClassFlags.get();
  // The flags are cleared first, so a count of 0 leaves every class flag off.
  ClearVarClassFlags(kernel, model, flags);
  for (uint8_t i = 0; i < classes.count; ++i) {
    flags->Flag.Set(Code(classes.flags[i]), true);
  }
}

}  // namespace

// Resolves a unit from a rule tree, reading selectors through the kernel as it descends. A table
// gives the text of the first row matching the current value, or nothing. A case takes the first
// branch with any matching label, and a branch with no node yields nothing, not the otherwise
// node. With no match the otherwise node is used if present.
std::optional<std::string_view> DecideUnit(const UnitNode& node,
                                           const Ref<Kernel>& kernel) {
  switch (node.kind) {
    case UnitNode::Kind::kLeave:
      return std::nullopt;
    case UnitNode::Kind::kText:
      return node.text;
    case UnitNode::Kind::kTable: {
      const Variant value = ReadCurrentValue(kernel, node.selector);
      for (const UnitText& row : node.table) {
        if (ValueEquals(value, row.value)) return row.text;
      }
      return std::nullopt;
    }
    case UnitNode::Kind::kCase: {
      const Variant value = ReadCurrentValue(kernel, node.selector);
      for (const UnitBranch& branch : node.branches) {
        for (uint8_t i = 0; i < branch.labels.count; ++i) {
          if (ValueEquals(value, branch.labels.values[i])) {
            return branch.node == nullptr ? std::nullopt
                                          : DecideUnit(*branch.node, kernel);
          }
        }
      }
      return node.otherwise == nullptr ? std::nullopt
                                       : DecideUnit(*node.otherwise, kernel);
    }
  }
  // Reached only for a kind that none of the cases handle.
  return std::nullopt;
}

// Selector values 0 to 6 index the table, so 2 gives "7.2f". Any other value gives "6.3f".
std::string MainlineDisplayFormat(const Variant& selector) {
  static constexpr const char* kFormats[] = {"6.0f", "7.1f", "7.2f", "7.3f",
                                             "7.4f", "7.5f", "7.6f"};
  for (int32_t i = 0; i < 7; ++i) {
    if (ValueEquals(selector, i)) return kFormats[i];
  }
  return "6.3f";
}

// Validity is written first, whatever the order. Each character of the order string runs its group
// once per occurrence, and unknown characters are ignored. The same var is returned after being
// modified in place.
Ref<DDVariable> BuildVariable(const VariableDef& def, const Validity& validity,
                              const Ref<Kernel>& kernel,
                              const Ref<ComponentModel>& model,
                              const Ref<DDVariable>& var) {
  WriteValidity(validity, kernel, *var);
  // An empty order falls back to kDefaultOrder.
  const std::string_view order = def.order.empty() ? kDefaultOrder : def.order;
  for (char group : order) {
    switch (group) {
      case 'e':
        if (def.help) var->Help = std::string(*def.help);
        break;
      case 'l':
        if (def.label) var->Label = std::string(*def.label);
        break;
      case 'c':
        BuildClasses(def.classes, kernel, model, var);
        break;
      case 'h':
        BuildHandling(def, kernel, model, var);
        break;
      case 't':
        BuildType(def.type, kernel, var);
        break;
      case 'u':
        // A unit rule first blanks the unit and then sets it only if the rule decides a text.
        // Without a rule, a constant unit is applied when given, and otherwise the existing unit
        // stays.
        if (def.unit_rule != nullptr) {
          var->ConstantUnit = std::string();
          if (const std::optional<std::string_view> text =
                  DecideUnit(*def.unit_rule, kernel)) {
            var->ConstantUnit = std::string(*text);
          }
        } else if (def.unit) {
          var->ConstantUnit = std::string(*def.unit);
        }
        break;
      case 'a':
        BuildActions(def.actions, var);
        break;
      default:
        break;
    }
  }
  return var;
}

}  // namespace torvelin
