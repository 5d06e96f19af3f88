/*
 * Builds, once, a table from each registered variable position to its definition, by calling every
 * subsystem list in kDefLists and placing each definition at the position kVariableNames.Find
 * gives for its name. GetLayout keeps the table in a function-local static, so the first call of
 * either lookup builds it and later calls share it. A definition whose name is not registered, or
 * a second one for a filled position, prints the name and aborts; positions no list fills stay
 * nullptr.
 */
#include "variables/catalog.h"

#include <array>
#include <cstdlib>
#include <cstdio>

#include "frame/item_names.h"

namespace torvelin {
namespace {

using DefList = std::span<const VariableDef> (*)();

// The layout keeps pointers into the spans these functions return, so each span's elements must
// outlive the layout.
constexpr DefList kDefLists[] = {
    HartIdentityVariables,    HartOutputVariables,
    UnitsTableVariables,      CompanyTableVariables,
    CodeTableVariables,       StatusVariables,
    TransmitterStatusVariables,
    ReservedVariables,        DeviceIdentificationVariables,
    SensorVariables,          ProcessConnectionVariables,
    PlaceholderVariables,     MeasurementChainVariables,
    FlowAndUnitVariables,     DiagnosticsVariables,
    LevelSelectorVariables,   LevelVariables,
    LinearisationToolVariables,
};

using Layout = std::array<const VariableDef*, kVariableNames.size()>;

Layout MakeLayout() {
  Layout layout{};
  for (DefList list : kDefLists) {
    for (const VariableDef& def : list()) {
      const long position = kVariableNames.Find(def.name);
      // Checked before the store, so a duplicate aborts instead of silently replacing the first
      // definition.
      if (position >= 0 && layout[position] != nullptr) {
        std::fprintf(stderr, "variable defined twice: %.*s\n",
                     static_cast<int>(def.name.size()), def.name.data());
        std::abort();
      }
      if (position >= 0) {
        layout[position] = &def;
      } else {
        std::fprintf(stderr, "definition of an unregistered variable: %.*s\n",
                     static_cast<int>(def.name.size()), def.name.data());
        std::abort();
      }
    }
  }
  return layout;
}

const Layout& GetLayout() {
  static const Layout layout = MakeLayout();
  return layout;
}

}  // namespace

std::span<const VariableDef* const> VariableDefsInRegistrationOrder() {
  return GetLayout();
}

const VariableDef* FindVariableDef(std::string_view name) {
  const long position = kVariableNames.Find(name);
  // A registered name without a definition also gives nullptr, the same as a name that is not
  // registered.
  return position < 0 ? nullptr : GetLayout()[position];
}

}  // namespace torvelin
