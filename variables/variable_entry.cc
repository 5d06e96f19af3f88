// The variable builders as the dispatchers reach them.
#include "frame/builders.h"
#include "validity/validity_table.h"
#include "variables/catalog.h"
#include "variables/variable_builder.h"

namespace torvelin {

// Returns false, leaving obj unchanged, when the registration-order slot at index is null;
// otherwise replaces obj with the built variable.
bool BuildVariableAttrs(size_t index, const Ref<Kernel>& kernel,
                        const Ref<ComponentModel>& model, ObjRef& obj) {
  const VariableDef* def = VariableDefsInRegistrationOrder()[index];
  if (def == nullptr) return false;
  // The validity entry is read at the same index as the definition, so both tables must share
  // registration order.
  obj = BuildVariable(*def, ValidityAt(index), kernel, model,
                      As<DDVariable>(obj));
  return true;
}

void BuildVariableValidity(size_t index, const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>&,
                           const Ref<DDVariable>& variable) {
  // The model argument is ignored here.
  WriteValidity(ValidityAt(index), kernel, *variable);
}

}  // namespace torvelin
