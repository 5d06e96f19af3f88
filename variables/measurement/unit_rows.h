// The enumeration rows of a unit selector of the user-unit scheme, made from
// the unit texts that its values show (unit_texts.h): row 0 is the user unit
// in every language, every other row is the English unit text of its value.
// A selector and the values it gives a unit therefore cannot disagree.
#ifndef TORVELIN_VARIABLES_MEASUREMENT_UNIT_ROWS_H_
#define TORVELIN_VARIABLES_MEASUREMENT_UNIT_ROWS_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "variables/variable_def.h"

namespace torvelin {

// Row 0 of every selector of the user-unit scheme.
inline constexpr std::string_view kUserUnitRowText =
    "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|LIMITI UTENTE";

// The rows of a scheme selector, in the order of its unit texts.
template <size_t N>
constexpr std::array<EnumRow, N> SchemeSelectorRows(
    const std::array<UnitText, N>& texts) {
  std::array<EnumRow, N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[i] = {.value = texts[i].value,
               .description =
                   texts[i].value == 0 ? kUserUnitRowText : texts[i].text};
  }
  return rows;
}
template <size_t N>
constexpr std::array<EnumRow, N> SchemeSelectorRows(
    const UnitText (&texts)[N]) {
  return SchemeSelectorRows(std::to_array(texts));
}

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_UNIT_ROWS_H_
