/*
 * Builds the values that the method record stores and renders records as text. The RecordValue
 * constructors wrap a Variant, a list, or named entries; ValueText, CallText, CallTexts and
 * AllCallNames turn values and calls into strings for comparison and display. A hidden value
 * prints as (hidden) whatever its kind, and a call holding a nested run prints as run plus the
 * method name.
 */
#include "host/memory/method_record.h"

#include <charconv>

namespace torvelin::memory {

RecordValue RecordValue::Of(Variant value, bool hidden) {
  RecordValue out;
  out.scalar = std::move(value);
  out.hidden = hidden;
  return out;
}

RecordValue RecordValue::Text(std::string text) {
  return Of(Variant::String(std::move(text)));
}

RecordValue RecordValue::Number(int64_t number) {
  // Numbers in the 32-bit range become Long, larger ones Double; 3000000000, for example, becomes
  // a Double, which is exact only up to 2^53.
  if (number >= INT32_MIN && number <= INT32_MAX) {
    return Of(Variant::Long(static_cast<int32_t>(number)));
  }
  return Of(Variant::Double(static_cast<double>(number)));
}

RecordValue RecordValue::List(std::vector<RecordValue> entries) {
  RecordValue out;
  out.kind = Kind::kList;
  out.list = std::move(entries);
  return out;
}

RecordValue RecordValue::Map(NamedValues entries) {
  RecordValue out;
  out.kind = Kind::kMap;
  // Each entry's name moves into its value's name field, so the map becomes a list of named values
  // in the entries' order.
  for (auto& [name, value] : entries) {
    value.name = std::move(name);
    out.map.push_back(std::move(value));
  }
  return out;
}

const RecordValue* RecordedCall::Detail(std::string_view key) const {
  // The first detail with the key wins; nullptr means the call has none, which lets tests check
  // that a mark is absent.
  for (const auto& [name, value] : details) {
    if (name == key) return &value;
  }
  return nullptr;
}

namespace {

std::string ScalarText(const Variant& v) {
  switch (v.type()) {
    case VariantType::kEmpty:
      return "Empty";
    case VariantType::kNull:
      return "Null";
    case VariantType::kString:
      return "\"" + v.AsString() + "\"";
    case VariantType::kObject:
      return "Object";
    case VariantType::kBoolean:
      // Booleans are read through AsInteger, and any nonzero value prints True.
      return *v.AsInteger() != 0 ? "True" : "False";
    case VariantType::kSingle:
    case VariantType::kDouble: {
      char buffer[32];
      // to_chars writes the shortest text that reads back as the same double, so 20.0 prints as 20
      // and 1.5 as 1.5.
      auto [end, ec] =
          std::to_chars(buffer, buffer + sizeof buffer, *v.AsNumber());
      return std::string(buffer, end);
    }
    default:
      // Every remaining type prints as its integer value.
      return std::to_string(*v.AsInteger());
  }
}

}  // namespace

std::string ValueText(const RecordValue& value) {
  // Checked before the kind, so a hidden list or map prints whole as (hidden).
  if (value.hidden) return "(hidden)";
  switch (value.kind) {
    case RecordValue::Kind::kScalar:
      return ScalarText(value.scalar);
    case RecordValue::Kind::kList: {
      std::string out = "[";
      for (size_t i = 0; i < value.list.size(); ++i) {
        if (i > 0) out += ", ";
        out += ValueText(value.list[i]);
      }
      return out + "]";
    }
    case RecordValue::Kind::kMap: {
      std::string out = "{";
      for (size_t i = 0; i < value.map.size(); ++i) {
        if (i > 0) out += ", ";
        out += value.map[i].name + ": " + ValueText(value.map[i]);
      }
      return out + "}";
    }
  }
  return {};
}

std::string CallText(const RecordedCall& call) {
  // A call holding a nested run prints only that run's method; its calls are not expanded.
  if (call.run) return "run " + call.run->method;
  std::string out = call.name + "(";
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) out += ", ";
    out += ValueText(call.args[i]);
  }
  out += ")";
  if (call.result) out += " -> " + ValueText(*call.result);
  return out;
}

std::vector<std::string> CallTexts(const MethodRunRecord& record) {
  std::vector<std::string> out;
  out.reserve(record.calls.size());
  for (const RecordedCall& call : record.calls) out.push_back(CallText(call));
  return out;
}

namespace {

void CollectNames(const MethodRunRecord& record,
                  std::vector<std::string>& out) {
  for (const RecordedCall& call : record.calls) {
    // Nested runs are flattened in place, depth first, and the call holding a run is not listed by
    // name itself.
    if (call.run) {
      CollectNames(*call.run, out);
    } else {
      out.push_back(call.name);
    }
  }
}

}  // namespace

std::vector<std::string> AllCallNames(const MethodRunRecord& record) {
  std::vector<std::string> out;
  CollectNames(record, out);
  return out;
}

}  // namespace torvelin::memory
