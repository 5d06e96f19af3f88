/*
 * Maps each data-model request to an item builder by name. A name is looked up in the constant
 * list of its kind, and its position there is the index that kind's builder expects, so each list
 * and its builders must keep the same order. Unit and refresh relations share one list, with the
 * unit relations first, so each relation dispatcher accepts only its own slice and rebases the
 * position to that slice. Validity and method-body requests skip the generic helper because they
 * return a flag or nothing rather than Obj.
 */
#include "frame/dispatch.h"

#include "frame/builders.h"
#include "frame/item_names.h"

namespace torvelin {
namespace {

using Builder = bool (*)(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                         ObjRef&);

// Runs the builder of the item at name's position in names, if any, with
// Obj; positions count from first, for lists that hold two kinds.
template <size_t N>
ObjRef Dispatch(const NameList<N>& names, Builder builder,
                const Ref<Kernel>& kernel, const Ref<ComponentModel>& model,
                const std::string& name, ObjRef& obj, size_t first = 0,
                size_t count = N) {
  // An unknown name gives a negative position, which fails the lower bound below even when first
  // is 0.
  const long position = names.Find(name);
  // Example: a relation at list position 7 passes 5 <= 7 < 20 and reaches the refresh builder as
  // index 2. In the unit dispatcher the same name fails 7 < 5, so nothing is built.
  if (position >= static_cast<long>(first) &&
      position < static_cast<long>(first + count)) {
    // The builder's bool is not needed. A builder that has nothing for the index leaves obj alone,
    // and one that runs stores the same object back, so obj is the answer in both cases.
    builder(static_cast<size_t>(position) - first, kernel, model, obj);
  }
  return obj;
}

}  // namespace

ObjRef DispatchComputeVarAttrs(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj) {
  return Dispatch(kVariableNames, BuildVariableAttrs, kernel, model, name, obj);
}

bool DispatchComputeVarValidity(const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                std::string& name, ObjRef& obj) {
  // The flag is read from the object in every case, also when no name
  // matched: a validity request without an object fails to the host.
  const Ref<DDVariable> variable = As<DDVariable>(obj);
  const long position = kVariableNames.Find(name);
  // Every variable position qualifies here, because the validity builder is indexed over the whole
  // variable list.
  if (position >= 0) {
    BuildVariableValidity(static_cast<size_t>(position), kernel, model,
                          variable);
  }
  // Read after the rule has run, so a flag the rule wrote is returned; where the rule leaves the
  // flag, whatever the host set is returned.
  return variable->ValidityFlag();
}

ObjRef DispatchComputeCmdAttrs(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj) {
  return Dispatch(kCommandNames, BuildCommandAttrs, kernel, model, name, obj);
}

ObjRef DispatchComputeMenuAttrs(const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                std::string& name, ObjRef& obj) {
  return Dispatch(kMenuNames, BuildMenuAttrs, kernel, model, name, obj);
}

ObjRef DispatchComputeEditDisplayAttrs(const Ref<Kernel>&,
                                       const Ref<ComponentModel>&,
                                       std::string&, ObjRef& obj) {
  // The description has no edit displays.
  return obj;
}

ObjRef DispatchComputeMethodAttrs(const Ref<Kernel>& kernel,
                                  const Ref<ComponentModel>& model,
                                  std::string& name, ObjRef& obj) {
  return Dispatch(kMethodNames, BuildMethodAttrs, kernel, model, name, obj);
}

bool DispatchComputeMethodValidity(const Ref<Kernel>&,
                                   const Ref<ComponentModel>&, std::string&,
                                   ObjRef& obj) {
  // No method of the description has a validity rule: every method's
  // validity builder leaves the object as it is.
  return As<DDMethod>(obj)->ValidityFlag();
}

void DispatchExecuteMethodBody(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj, bool& in_abort) {
  // Positions span the whole method list, so no range check is needed before the body runs.
  const long position = kMethodNames.Find(name);
  if (position >= 0) {
    RunMethodBody(static_cast<size_t>(position), kernel, model, name, obj,
                  in_abort);
  }
}

ObjRef DispatchComputeRefreshSpecifier(const Ref<Kernel>& kernel,
                                       const Ref<ComponentModel>& model,
                                       std::string& name, ObjRef& obj) {
  // Covers positions 5 through 19 of the relation list: first is the unit count, and the count is
  // the rest of the list, 20 - 5 = 15.
  return Dispatch(kRelationNames, BuildRefreshRelation, kernel, model, name,
                  obj, kUnitRelationCount,
                  kRelationNames.size() - kUnitRelationCount);
}

ObjRef DispatchComputeUnitSpecifier(const Ref<Kernel>& kernel,
                                    const Ref<ComponentModel>& model,
                                    std::string& name, ObjRef& obj) {
  // Covers positions 0 through 4 only, the unit relations.
  return Dispatch(kRelationNames, BuildUnitRelation, kernel, model, name, obj,
                  0, kUnitRelationCount);
}

ObjRef DispatchComputeWriteAsOneSpecifier(const Ref<Kernel>&,
                                          const Ref<ComponentModel>&,
                                          std::string&, ObjRef& obj) {
  // The description has no write-as-one relations.
  return obj;
}

ObjRef DispatchComputeArrayAttrs(const Ref<Kernel>& kernel,
                                 const Ref<ComponentModel>& model,
                                 std::string& name, ObjRef& obj) {
  return Dispatch(kItemArrayNames, BuildItemArrayAttrs, kernel, model, name,
                  obj);
}

ObjRef DispatchComputeCollectionAttrs(const Ref<Kernel>& kernel,
                                      const Ref<ComponentModel>& model,
                                      std::string& name, ObjRef& obj) {
  return Dispatch(kCollectionNames, BuildCollectionAttrs, kernel, model, name,
                  obj);
}

}  // namespace torvelin
