// The one builder of every variable: turns a VariableDef into the host calls
// on the variable's host object, in the order the host contract fixes.
#ifndef TORVELIN_VARIABLES_VARIABLE_BUILDER_H_
#define TORVELIN_VARIABLES_VARIABLE_BUILDER_H_

#include <optional>
#include <string>
#include <string_view>

#include "host/services.h"
#include "validity/validity_table.h"
#include "variables/variable_def.h"

namespace torvelin {

// Fills the variable's attributes: its validity first (validity is the
// variable's entry of the validity table), then the attribute groups in the
// definition's order. Returns var.
Ref<DDVariable> BuildVariable(const VariableDef& def, const Validity& validity,
                              const Ref<Kernel>& kernel,
                              const Ref<ComponentModel>& model,
                              const Ref<DDVariable>& var);

// The text a unit decision chooses over the kernel's current values, or
// nullopt where it leaves the unit as it is.
std::optional<std::string_view> DecideUnit(const UnitNode& node,
                                           const Ref<Kernel>& kernel);

// The display format that the main-line format selector chooses: 0 "6.0f",
// 1 to 6 "7.1f" to "7.6f", any other value "6.3f".
std::string MainlineDisplayFormat(const Variant& selector);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_VARIABLE_BUILDER_H_
