// Conditions over the kernel's current values: how a builder reads another
// variable's value, and evaluates a condition with those reads.
#ifndef TORVELIN_RULES_KERNEL_READS_H_
#define TORVELIN_RULES_KERNEL_READS_H_

#include <string_view>

#include "host/services.h"
#include "rules/condition.h"

namespace torvelin {

// The current value of a variable: a new item reference of kind VARIABLE,
// resolved through the kernel, then its Value. One call is one read.
Variant ReadCurrentValue(const Ref<Kernel>& kernel, std::string_view name);

// Evaluates a condition, each operand read through the kernel.
bool Holds(const Condition& condition, const Ref<Kernel>& kernel);

}  // namespace torvelin

#endif  // TORVELIN_RULES_KERNEL_READS_H_
