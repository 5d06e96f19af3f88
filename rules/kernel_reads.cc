/*
 * Connects conditions to the kernel: each operand read resolves a new VARIABLE reference through
 * the kernel and yields its current Value.
 */
#include "rules/kernel_reads.h"

#include "frame/item_ref.h"

namespace torvelin {

Variant ReadCurrentValue(const Ref<Kernel>& kernel, std::string_view name) {
  return kernel->GetVariable(NewItemRef(name, DDItemKind::VARIABLE))
      ->Value.get();
}

bool Holds(const Condition& condition, const Ref<Kernel>& kernel) {
  return condition.Evaluate([&kernel](std::string_view name) {
    return ReadCurrentValue(kernel, name);
  });
}

}  // namespace torvelin
