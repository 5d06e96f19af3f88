// The frame that every quantity with a user unit shares: a unit selector
// whose value 0 is "User unit", a customer unit text and a customer unit
// factor that hold the user unit's name and scale on the device, and, for
// the quantities the linearisation tool shows, a local tool item.
//
// The selector's rows are made from the unit texts of the quantity
// (unit_rows.h).
#ifndef TORVELIN_VARIABLES_MEASUREMENT_USER_UNIT_SCHEME_H_
#define TORVELIN_VARIABLES_MEASUREMENT_USER_UNIT_SCHEME_H_

#include <span>
#include <string_view>

#include "variables/measurement/unit_rows.h"
#include "variables/variable_def.h"

namespace torvelin {

// The unit selector: class 2, read and write, a one-byte enumeration.
constexpr VariableDef UserUnitSelector(std::string_view name,
                                       std::string_view label,
                                       std::span<const EnumRow> rows) {
  return {.name = name,
          .label = label,
          .classes = {DDVariableClass::CLASS_2},
          .handling = HandlingForm::kReadWrite,
          .type = {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows}};
}

// The customer unit text: eight packed-ASCII characters, as the device
// stores them.
constexpr VariableDef CustomerUnitText(std::string_view name,
                                       std::string_view label) {
  return {.name = name,
          .label = label,
          .classes = {DDVariableClass::CLASS_2},
          .handling = HandlingForm::kReadWrite,
          .type = {.code = DDVariableType::PACKED_ASCII, .size = 8}};
}

// The customer unit factor, bounded to 1e-6 .. 1e6; format gives its
// display and edit format.
constexpr VariableDef CustomerUnitFactor(std::string_view name,
                                         std::string_view label,
                                         std::string_view format) {
  return {.name = name,
          .label = label,
          .classes = {DDVariableClass::CLASS_2},
          .handling = HandlingForm::kReadWrite,
          .type = {.code = DDVariableType::FLOAT,
                   .display = format,
                   .edit = format,
                   .min = F64(1e-6),
                   .max = F64(1e6)}};
}

// The linearisation tool's item for the quantity's user unit: labelled with
// its own name, local, handling as the host holds it, a one-byte integer
// with the numeric defaults alone.
constexpr VariableDef UserUnitToolItem(std::string_view name) {
  return {.name = name,
          .label = name,
          .classes = {DDVariableClass::LOCAL},
          .type = {.code = DDVariableType::INTEGER, .size = 1}};
}

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_USER_UNIT_SCHEME_H_
