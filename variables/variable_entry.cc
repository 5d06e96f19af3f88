// The variable builders as the dispatchers reach them.
#include "frame/builders.h"
#include "frame/item_names.h"
#include "variables/catalog.h"
#include "variables/variable_builder.h"

namespace torvelin {

bool BuildVariableAttrs(size_t index, const Ref<Kernel>& kernel,
                        const Ref<ComponentModel>& model, ObjRef& obj) {
  const VariableDef* def = VariableDefsInRegistrationOrder()[index];
  if (def == nullptr) return false;
  obj = BuildVariable(*def, kernel, model, As<DDVariable>(obj));
  return true;
}

bool BuildVariableValidity(size_t index, const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>&, ObjRef& obj) {
  obj = BuildVariableValidityOf(kVariableNames[index], kernel,
                                As<DDVariable>(obj));
  return true;
}

}  // namespace torvelin
