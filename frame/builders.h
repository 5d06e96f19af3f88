// The builders of each item kind, as the name dispatchers reach them: by the
// item's position in its kind's registration list. Each returns false when
// the item has no builder, in which case the host object stays untouched.
// A builder that runs stores its result (the very object it was given) in obj.
#ifndef TORVELIN_FRAME_BUILDERS_H_
#define TORVELIN_FRAME_BUILDERS_H_

#include <cstddef>
#include <string>

#include "host/services.h"

namespace torvelin {

using ObjRef = Ref<HostObject>;

// variables/
bool BuildVariableAttrs(size_t index, const Ref<Kernel>& kernel,
                        const Ref<ComponentModel>& model, ObjRef& obj);
// Writes the variable's validity flag, or leaves it, by its validity rule.
void BuildVariableValidity(size_t index, const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>& model,
                           const Ref<DDVariable>& variable);
// commands/
bool BuildCommandAttrs(size_t index, const Ref<Kernel>& kernel,
                       const Ref<ComponentModel>& model, ObjRef& obj);
// commands/tables/
bool BuildItemArrayAttrs(size_t index, const Ref<Kernel>& kernel,
                         const Ref<ComponentModel>& model, ObjRef& obj);
bool BuildCollectionAttrs(size_t index, const Ref<Kernel>& kernel,
                          const Ref<ComponentModel>& model, ObjRef& obj);
// menus/
bool BuildMenuAttrs(size_t index, const Ref<Kernel>& kernel,
                    const Ref<ComponentModel>& model, ObjRef& obj);
// methods/
bool BuildMethodAttrs(size_t index, const Ref<Kernel>& kernel,
                      const Ref<ComponentModel>& model, ObjRef& obj);
bool RunMethodBody(size_t index, const Ref<Kernel>& kernel,
                   const Ref<ComponentModel>& model, std::string& name,
                   ObjRef& obj, bool& in_abort);
// validity/ (index within the refresh or the unit relations)
bool BuildRefreshRelation(size_t index, const Ref<Kernel>& kernel,
                          const Ref<ComponentModel>& model, ObjRef& obj);
bool BuildUnitRelation(size_t index, const Ref<Kernel>& kernel,
                       const Ref<ComponentModel>& model, ObjRef& obj);

}  // namespace torvelin

#endif  // TORVELIN_FRAME_BUILDERS_H_
