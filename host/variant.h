// The automation variant: one value type for every value the host and the
// component exchange. It keeps the automation type of the value, so that a
// range bound given as the 16-bit literal 999 stays an Integer and 1e9 stays a
// Double, and compares numbers as numbers whatever their type.
#ifndef TORVELIN_HOST_VARIANT_H_
#define TORVELIN_HOST_VARIANT_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace torvelin {

class HostObject;

// Variant type codes as the automation platform numbers them.
enum class VariantType : uint16_t {
  kEmpty = 0,
  kNull = 1,
  kInteger = 2,   // signed 16-bit
  kLong = 3,      // signed 32-bit
  kSingle = 4,
  kDouble = 5,
  kString = 8,
  kObject = 9,
  kBoolean = 11,  // true is -1
  kByte = 17,     // unsigned 8-bit
};

std::string_view VariantTypeName(VariantType type);

class Variant {
 public:
  Variant() = default;  // Empty

  static Variant Null();
  static Variant Boolean(bool value);
  static Variant Byte(uint8_t value);
  static Variant Integer(int16_t value);
  static Variant Long(int32_t value);
  static Variant Single(float value);
  static Variant Double(double value);
  static Variant String(std::string value);
  static Variant Object(std::shared_ptr<HostObject> value);

  VariantType type() const { return type_; }
  bool IsEmpty() const { return type_ == VariantType::kEmpty; }
  bool IsNull() const { return type_ == VariantType::kNull; }
  bool IsNumeric() const;  // Boolean, Byte, Integer, Long, Single, Double

  // The numeric value (Boolean true is -1); Empty counts as 0. nullopt for
  // Null, String and Object.
  std::optional<double> AsNumber() const;
  // Integral types only (Boolean, Byte, Integer, Long); nullopt otherwise.
  std::optional<int64_t> AsInteger() const;
  const std::string& AsString() const;  // the empty text unless a String
  const std::shared_ptr<HostObject>& AsObject() const;

  // Same type and same value; numbers of different types compare unequal
  // here (use NumericEquals for the automation comparison).
  bool operator==(const Variant& other) const;

  // The automation comparison of a value with a number: Empty counts as 0,
  // Null and non-numbers are never equal.
  bool NumericEquals(double number) const;

  // A short text for diagnostics and the command-line host, for example
  // "Integer 999" or "String \"s\"".
  std::string DebugString() const;

 private:
  VariantType type_ = VariantType::kEmpty;
  std::variant<std::monostate, int64_t, double, std::string,
               std::shared_ptr<HostObject>>
      value_;
};

}  // namespace torvelin

#endif  // TORVELIN_HOST_VARIANT_H_
