#include "frame/dispatch.h"

#include <span>

#include "frame/builders.h"
#include "frame/item_names.h"

namespace torvelin {
namespace {

thread_local int last_comparisons = 0;

// The position of name in names, comparing whole names in order; -1 when no
// name is equal.
template <size_t N>
long Find(const std::array<std::string_view, N>& names, std::string_view name,
          size_t first = 0, size_t count = N) {
  last_comparisons = 0;
  for (size_t i = first; i < first + count; ++i) {
    ++last_comparisons;
    if (names[i] == name) return static_cast<long>(i - first);
  }
  return -1;
}

using Builder = bool (*)(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                         ObjRef&);

template <size_t N>
ObjRef Dispatch(const std::array<std::string_view, N>& names, Builder builder,
                const Ref<Kernel>& kernel, const Ref<ComponentModel>& model,
                const std::string& name, ObjRef& obj, size_t first = 0,
                size_t count = N) {
  const long index = Find(names, name, first, count);
  // A builder may reach other dispatchers through the host; the count is the
  // one of this request.
  const int comparisons = last_comparisons;
  if (index >= 0) builder(static_cast<size_t>(index), kernel, model, obj);
  last_comparisons = comparisons;
  return obj;
}

}  // namespace

int LastDispatchComparisons() { return last_comparisons; }

ObjRef DispatchComputeVarAttrs(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj) {
  return Dispatch(kVariableNames, BuildVariableAttrs, kernel, model, name, obj);
}

bool DispatchComputeVarValidity(const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                std::string& name, ObjRef& obj) {
  Dispatch(kVariableNames, BuildVariableValidity, kernel, model, name, obj);
  // The flag is read from the object in every case, also when no name
  // matched: a validity request without an object fails to the host.
  return As<DDVariable>(obj)->ValidityFlag();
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
  last_comparisons = 0;
  return obj;
}

ObjRef DispatchComputeMethodAttrs(const Ref<Kernel>& kernel,
                                  const Ref<ComponentModel>& model,
                                  std::string& name, ObjRef& obj) {
  return Dispatch(kMethodNames, BuildMethodAttrs, kernel, model, name, obj);
}

bool DispatchComputeMethodValidity(const Ref<Kernel>&,
                                   const Ref<ComponentModel>&,
                                   std::string& name, ObjRef& obj) {
  // No method of the description has a validity rule: every method's
  // validity builder leaves the object as it is.
  Find(kMethodNames, name);
  return As<DDMethod>(obj)->ValidityFlag();
}

void DispatchExecuteMethodBody(const Ref<Kernel>& kernel,
                               const Ref<ComponentModel>& model,
                               std::string& name, ObjRef& obj, bool& in_abort) {
  const long index = Find(kMethodNames, name);
  const int comparisons = last_comparisons;
  if (index >= 0) {
    RunMethodBody(static_cast<size_t>(index), kernel, model, name, obj,
                  in_abort);
  }
  last_comparisons = comparisons;
}

ObjRef DispatchComputeRefreshSpecifier(const Ref<Kernel>& kernel,
                                       const Ref<ComponentModel>& model,
                                       std::string& name, ObjRef& obj) {
  return Dispatch(kRelationNames, BuildRefreshRelation, kernel, model, name,
                  obj, kUnitRelationCount,
                  kRelationNames.size() - kUnitRelationCount);
}

ObjRef DispatchComputeUnitSpecifier(const Ref<Kernel>& kernel,
                                    const Ref<ComponentModel>& model,
                                    std::string& name, ObjRef& obj) {
  return Dispatch(kRelationNames, BuildUnitRelation, kernel, model, name, obj,
                  0, kUnitRelationCount);
}

ObjRef DispatchComputeWriteAsOneSpecifier(const Ref<Kernel>&,
                                          const Ref<ComponentModel>&,
                                          std::string&, ObjRef& obj) {
  // The description has no write-as-one relations.
  last_comparisons = 0;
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
