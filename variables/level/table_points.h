// The 32 points of the linearisation table that the outside linearisation
// tool exchanges with the device. Point n (0 to 31) has an X variable named
// "LEInputLevelManual_1_" followed by n in decimal and a Y variable named
// "LE_InputVolume_1_" followed by n, labelled "X-Value n" and "Y-Value n";
// transaction 10 of the indexed parameter commands carries it under the
// number 10020 + n.
//
// The names and labels are generated while the component is compiled: one
// character block per family, and a view of each name into it.
#ifndef TORVELIN_VARIABLES_LEVEL_TABLE_POINTS_H_
#define TORVELIN_VARIABLES_LEVEL_TABLE_POINTS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace torvelin {

inline constexpr size_t kTablePointCount = 32;
// The number under which point 0 travels; point 31 travels under 10051.
inline constexpr int32_t kFirstTablePointNumber = 10020;

namespace table_points_internal {

template <size_t N>
struct Prefix {
  char chars[N] = {};
  consteval Prefix(const char (&text)[N]) {  // NOLINT: used as a template argument
    for (size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

constexpr size_t DecimalDigits(size_t n) {
  return n < 10 ? 1 : 1 + DecimalDigits(n / 10);
}

template <Prefix P, size_t Count>
constexpr size_t BlockSize() {
  size_t size = 0;
  for (size_t n = 0; n < Count; ++n) size += P.view().size() + DecimalDigits(n);
  return size;
}

// The names prefix + "0" to prefix + (Count - 1), one after the other.
template <Prefix P, size_t Count>
consteval std::array<char, BlockSize<P, Count>()> Block() {
  std::array<char, BlockSize<P, Count>()> block{};
  size_t at = 0;
  for (size_t n = 0; n < Count; ++n) {
    for (char c : P.view()) block[at++] = c;
    const size_t digits = DecimalDigits(n);
    for (size_t i = 0, rest = n; i < digits; ++i, rest /= 10) {
      block[at + digits - 1 - i] = static_cast<char>('0' + rest % 10);
    }
    at += digits;
  }
  return block;
}

template <Prefix P, size_t Count>
inline constexpr auto kBlock = Block<P, Count>();

template <Prefix P, size_t Count>
consteval std::array<std::string_view, Count> Views() {
  std::array<std::string_view, Count> views{};
  const char* at = kBlock<P, Count>.data();
  for (size_t n = 0; n < Count; ++n) {
    const size_t size = P.view().size() + DecimalDigits(n);
    views[n] = std::string_view(at, size);
    at += size;
  }
  return views;
}

}  // namespace table_points_internal

// prefix + n for n = 0 to Count - 1, as constant views.
template <table_points_internal::Prefix P, size_t Count>
inline constexpr std::array<std::string_view, Count> kNumberedNames =
    table_points_internal::Views<P, Count>();

// The variables of the points, point n at n.
inline constexpr const auto& kTablePointX =
    kNumberedNames<"LEInputLevelManual_1_", kTablePointCount>;
inline constexpr const auto& kTablePointY =
    kNumberedNames<"LE_InputVolume_1_", kTablePointCount>;
// Their labels: no language sections, the number after a blank.
inline constexpr const auto& kTablePointXLabel =
    kNumberedNames<"X-Value ", kTablePointCount>;
inline constexpr const auto& kTablePointYLabel =
    kNumberedNames<"Y-Value ", kTablePointCount>;

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_LEVEL_TABLE_POINTS_H_
