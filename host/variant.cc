/*
 * Builds and reads the automation variant. Each factory stores a type code next to one alternative
 * of a std::variant: integral types (Boolean, Byte, Integer, Long) as int64_t, and Single and
 * Double as double. The readers pick the alternative back out and fall back to 0, nullopt, the
 * empty text or a null object. DebugString joins the type name from VariantTypeName with the
 * value.
 */
#include "host/variant.h"

#include <cmath>
#include <cstdio>

namespace torvelin {

std::string_view VariantTypeName(VariantType type) {
  switch (type) {
    case VariantType::kEmpty:
      return "Empty";
    case VariantType::kNull:
      return "Null";
    case VariantType::kInteger:
      return "Integer";
    case VariantType::kLong:
      return "Long";
    case VariantType::kSingle:
      return "Single";
    case VariantType::kDouble:
      return "Double";
    case VariantType::kString:
      return "String";
    case VariantType::kObject:
      return "Object";
    case VariantType::kBoolean:
      return "Boolean";
    case VariantType::kByte:
      return "Byte";
  }
  // Reached only for a code outside the enumerators, such as one cast from a raw number.
  return "Unknown";
}

Variant Variant::Null() {
  Variant v;
  v.type_ = VariantType::kNull;
  return v;
}

Variant Variant::Boolean(bool value) {
  Variant v;
  v.type_ = VariantType::kBoolean;
  // True is stored as -1, so AsNumber and DebugString give -1 rather than 1.
  v.value_ = int64_t{value ? -1 : 0};
  return v;
}

Variant Variant::Byte(uint8_t value) {
  Variant v;
  v.type_ = VariantType::kByte;
  v.value_ = int64_t{value};
  return v;
}

Variant Variant::Integer(int16_t value) {
  Variant v;
  v.type_ = VariantType::kInteger;
  v.value_ = int64_t{value};
  return v;
}

Variant Variant::Long(int32_t value) {
  Variant v;
  v.type_ = VariantType::kLong;
  v.value_ = int64_t{value};
  return v;
}

Variant Variant::Single(float value) {
  Variant v;
  v.type_ = VariantType::kSingle;
  // Widened to double, so DebugString prints the float's exact binary value: 1.5f shows as "1.5",
  // but 0.1f shows more digits than 0.1 would.
  v.value_ = static_cast<double>(value);
  return v;
}

Variant Variant::Double(double value) {
  Variant v;
  v.type_ = VariantType::kDouble;
  v.value_ = value;
  return v;
}

Variant Variant::String(std::string value) {
  Variant v;
  v.type_ = VariantType::kString;
  v.value_ = std::move(value);
  return v;
}

Variant Variant::Object(std::shared_ptr<HostObject> value) {
  Variant v;
  v.type_ = VariantType::kObject;
  v.value_ = std::move(value);
  return v;
}

bool Variant::IsNumeric() const {
  switch (type_) {
    case VariantType::kBoolean:
    case VariantType::kByte:
    case VariantType::kInteger:
    case VariantType::kLong:
    case VariantType::kSingle:
    case VariantType::kDouble:
      return true;
    default:
      return false;
  }
}

std::optional<double> Variant::AsNumber() const {
  // Empty holds monostate, so it is answered here before any alternative is read; Null, String and
  // Object then give nullopt.
  if (type_ == VariantType::kEmpty) return 0.0;
  if (!IsNumeric()) return std::nullopt;
  if (const auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
  return std::get<double>(value_);
}

std::optional<int64_t> Variant::AsInteger() const {
  // Only the integral factories store int64_t, so Single and Double give nullopt here even when
  // they hold whole values.
  if (const auto* i = std::get_if<int64_t>(&value_)) return *i;
  return std::nullopt;
}

const std::string& Variant::AsString() const {
  // A static empty string lets the method return a reference in every case; for a String the
  // reference lives only as long as this variant.
  static const std::string kEmpty;
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  return kEmpty;
}

const std::shared_ptr<HostObject>& Variant::AsObject() const {
  static const std::shared_ptr<HostObject> kNothing;
  if (const auto* o = std::get_if<std::shared_ptr<HostObject>>(&value_))
    return *o;
  return kNothing;
}

bool Variant::operator==(const Variant& other) const {
  // The type code is compared as well, so Integer 5 and Long 5 differ even though both hold
  // int64_t 5.
  return type_ == other.type_ && value_ == other.value_;
}

bool Variant::NumericEquals(double number) const {
  const std::optional<double> mine = AsNumber();
  return mine.has_value() && *mine == number;
}

std::string Variant::DebugString() const {
  std::string out(VariantTypeName(type_));
  switch (type_) {
    case VariantType::kEmpty:
    case VariantType::kNull:
      return out;
    case VariantType::kString:
      return out + " \"" + AsString() + "\"";
    case VariantType::kObject:
      return out + (AsObject() ? "" : " Nothing");
    case VariantType::kSingle:
    case VariantType::kDouble: {
      char buffer[64];
      // %.17g prints up to 17 significant digits, enough to tell any two doubles apart; 1e9 prints
      // as "1000000000" with no exponent.
      std::snprintf(buffer, sizeof buffer, "%.17g", *AsNumber());
      return out + " " + buffer;
    }
    default:
      // The types left here are all integral and hold int64_t, so the dereference always has a
      // value.
      return out + " " + std::to_string(*AsInteger());
  }
}

}  // namespace torvelin
