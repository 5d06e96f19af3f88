// The one builder of every variable: turns a VariableDef into the host calls
// on the variable's host object, in the order the host contract fixes.
#ifndef TORVELIN_VARIABLES_VARIABLE_BUILDER_H_
#define TORVELIN_VARIABLES_VARIABLE_BUILDER_H_

#include <string>
#include <string_view>

#include "host/services.h"
#include "variables/rule.h"
#include "variables/variable_def.h"

namespace torvelin {

// Fills the variable's attributes: validity first (where the variable writes
// it), then the attribute groups in the definition's order. Returns var.
Ref<DDVariable> BuildVariable(const VariableDef& def, const Ref<Kernel>& kernel,
                              const Ref<ComponentModel>& model,
                              const Ref<DDVariable>& var);

// Writes the variable's validity flag by its entry in the validity table, or
// leaves it untouched. Returns var.
Ref<DDVariable> BuildVariableValidityOf(std::string_view name,
                                        const Ref<Kernel>& kernel,
                                        const Ref<DDVariable>& var);

// The current value of a variable: a new item reference of kind VARIABLE,
// resolved through the kernel, then its Value. One call is one read.
Variant ReadCurrentValue(const Ref<Kernel>& kernel, std::string_view name);

// A reader for Rule::Evaluate over the kernel.
Rule::Reader KernelReader(const Ref<Kernel>& kernel);

// The display format that the main-line format selector chooses: 0 "6.0f",
// 1 to 6 "7.1f" to "7.6f", any other value "6.3f".
std::string MainlineDisplayFormat(const Variant& selector);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_VARIABLE_BUILDER_H_
