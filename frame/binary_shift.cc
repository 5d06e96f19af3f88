#include "frame/binary_shift.h"

#include "host/com.h"
#include "host/error.h"

namespace torvelin::BinaryShift {
namespace {

enum class Direction { kRight, kLeft };

const char* SourceOf(Direction d) {
  return d == Direction::kRight ? "BinaryShift.RShift" : "BinaryShift.LShift";
}

int WidthOf(VariantType type) {
  switch (type) {
    case VariantType::kByte:
      return 8;
    case VariantType::kInteger:
      return 16;
    case VariantType::kLong:
      return 32;
    default:
      return 0;
  }
}

Variant OfType(VariantType type, int64_t v) {
  switch (type) {
    case VariantType::kByte:
      return Variant::Byte(static_cast<uint8_t>(v));
    case VariantType::kInteger:
      return Variant::Integer(static_cast<int16_t>(v));
    default:
      return Variant::Long(static_cast<int32_t>(v));
  }
}

// bits is a count of 1 or more; may be larger than any width. source names
// the routine the caller called, which raises the error as its own.
Variant Shift(Direction d, const Variant& value, int64_t bits,
              const char* source) {
  const int width = WidthOf(value.type());
  if (width == 0) throw HostError(E_INVALIDARG, source, "wrong data type");
  if (bits >= width) return OfType(value.type(), 0);
  const int64_t v = *value.AsInteger();
  const int b = static_cast<int>(bits);
  if (width == 8) {
    return OfType(value.type(),
                  d == Direction::kRight ? (v >> b) & 255 : (v << b) & 255);
  }
  const int64_t sign_bit = int64_t{1} << (width - 1);  // 32768 or 2^31
  if (d == Direction::kRight) {
    if (v >= 0) return OfType(value.type(), v >> b);
    // The unsigned bit pattern: clear the sign, shift, put it back at
    // position width - 1 - bits.
    return OfType(value.type(),
                  ((v & (sign_bit - 1)) >> b) | (int64_t{1} << (width - 1 - b)));
  }
  const int64_t m = int64_t{1} << (width - 1 - b);
  const int64_t kept = (v & (m - 1)) << b;
  return OfType(value.type(), (v & m) == 0 ? kept : (kept | -sign_bit));
}

Variant ShiftBy(Direction d, const Variant& value, int64_t bits) {
  if (bits == 0) return value;
  if (bits < 0) {
    // A negative count shifts the other way. The 64-bit count keeps the
    // magnitude of -2147483648, which is past every width.
    return Shift(d == Direction::kRight ? Direction::kLeft : Direction::kRight,
                 value, -bits, SourceOf(d));
  }
  return Shift(d, value, bits, SourceOf(d));
}

}  // namespace

Variant RShift(const Variant& value, int32_t bits) {
  return ShiftBy(Direction::kRight, value, bits);
}

Variant LShift(const Variant& value, int32_t bits) {
  return ShiftBy(Direction::kLeft, value, bits);
}

}  // namespace torvelin::BinaryShift
