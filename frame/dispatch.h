// The thirteen name dispatchers: each finds the name in its kind's list
// (whole names, case-sensitive) and runs the builder of the item at that
// position. A name that matches nothing leaves Obj as it came.
#ifndef TORVELIN_FRAME_DISPATCH_H_
#define TORVELIN_FRAME_DISPATCH_H_

#include <string>

#include "host/services.h"

namespace torvelin {

using ObjRef = Ref<HostObject>;

// Writes the named variable's attributes into obj and returns obj, the same object it came as.
ObjRef DispatchComputeVarAttrs(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj);
// Returns the validity flag of obj read as a variable, after that variable's validity rule has run
// if the name matched. A null obj throws HostError.
bool DispatchComputeVarValidity(const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                std::string& name, ObjRef& obj);
ObjRef DispatchComputeCmdAttrs(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj);
ObjRef DispatchComputeMenuAttrs(const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                std::string& name, ObjRef& obj);
// Returns obj unchanged whatever the name.
ObjRef DispatchComputeEditDisplayAttrs(const Ref<Kernel>& kernel,
                                       const Ref<ComponentModel>& model,
                                       std::string& name, ObjRef& obj);
ObjRef DispatchComputeMethodAttrs(const Ref<Kernel>& kernel,
                                  const Ref<ComponentModel>& model,
                                  std::string& name, ObjRef& obj);
// Returns obj's method validity flag for every name, matched or not.
bool DispatchComputeMethodValidity(const Ref<Kernel>& kernel,
                                   const Ref<ComponentModel>& model,
                                   std::string& name, ObjRef& obj);
// Runs the named method's body; an unmatched name leaves both obj and in_abort untouched.
void DispatchExecuteMethodBody(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj, bool& in_abort);
// Matches only the refresh part of the relation list, the positions after the unit relations.
ObjRef DispatchComputeRefreshSpecifier(const Ref<Kernel>& kernel,
                                       const Ref<ComponentModel>& model,
                                       std::string& name, ObjRef& obj);
// Matches only the first kUnitRelationCount relation names.
ObjRef DispatchComputeUnitSpecifier(const Ref<Kernel>& kernel,
                                    const Ref<ComponentModel>& model,
                                    std::string& name, ObjRef& obj);
// Returns obj unchanged whatever the name.
ObjRef DispatchComputeWriteAsOneSpecifier(const Ref<Kernel>& kernel,
                                          const Ref<ComponentModel>& model,
                                          std::string& name, ObjRef& obj);
ObjRef DispatchComputeArrayAttrs(const Ref<Kernel>& kernel,
                                 const Ref<ComponentModel>& model,
                                 std::string& name, ObjRef& obj);
ObjRef DispatchComputeCollectionAttrs(const Ref<Kernel>& kernel,
                                      const Ref<ComponentModel>& model,
                                      std::string& name, ObjRef& obj);

}  // namespace torvelin

#endif  // TORVELIN_FRAME_DISPATCH_H_
