/*
 * Implements DDDataModel, the object the host calls to register the description's items and to
 * compute their attributes, validity and relations by name. Each Init call passes its model and
 * two lists to the registration function of the same kind. Each Compute or Execute call passes its
 * arguments to the name dispatcher of that kind, which runs one item's builder against the host
 * object Obj. The members keep no state of their own; the reference count and the live-object
 * count come from ComObject.
 */
#include "frame/data_model.h"

#include "frame/dispatch.h"
#include "frame/registration.h"
#include "resources/resources.h"

namespace torvelin {

// Hands out this object for IUnknown, IID_IDDDataModel and the description's default interface id.
// Any other id gives E_NOINTERFACE with *object set to null, and a null object pointer gives
// E_POINTER. A successful answer adds one reference, which the caller must release.
HResult DDDataModel::QueryInterface(const Guid& iid, void** object) {
  // Built once, on the first query, from the resource constant, and reused by every later query.
  static const Guid kDefault = MakeGuid(resources::kDataModelDefaultInterface);
  return Answer(iid, object, {IID_IDDDataModel, kDefault});
}

// Returns Obj as the dispatcher leaves it: the same object, with the item array's attributes
// written when Name is an item array name, and untouched otherwise.
ObjRef DDDataModel::ComputeArrayAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                      std::string& Name, ObjRef& Obj) {
  return DispatchComputeArrayAttrs(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeCmdAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                    std::string& Name, ObjRef& Obj) {
  return DispatchComputeCmdAttrs(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeCollectionAttrs(KernelRef Kernel,
                                           ModelRef ComponentModel,
                                           std::string& Name, ObjRef& Obj) {
  return DispatchComputeCollectionAttrs(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeEditDisplayAttrs(KernelRef Kernel,
                                            ModelRef ComponentModel,
                                            std::string& Name, ObjRef& Obj) {
  return DispatchComputeEditDisplayAttrs(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeMenuAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                     std::string& Name, ObjRef& Obj) {
  return DispatchComputeMenuAttrs(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeMethodAttrs(KernelRef Kernel,
                                       ModelRef ComponentModel,
                                       std::string& Name, ObjRef& Obj) {
  return DispatchComputeMethodAttrs(Kernel, ComponentModel, Name, Obj);
}

// Answers with the validity flag already on the method object; the name picks nothing, so any Name
// with the same Obj gives the same answer.
bool DDDataModel::ComputeMethodValidity(KernelRef Kernel,
                                        ModelRef ComponentModel,
                                        std::string& Name, ObjRef& Obj) {
  return DispatchComputeMethodValidity(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeRefreshSpecifier(KernelRef Kernel,
                                            ModelRef ComponentModel,
                                            std::string& Name, ObjRef& Obj) {
  return DispatchComputeRefreshSpecifier(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeUnitSpecifier(KernelRef Kernel,
                                         ModelRef ComponentModel,
                                         std::string& Name, ObjRef& Obj) {
  return DispatchComputeUnitSpecifier(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeVarAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                    std::string& Name, ObjRef& Obj) {
  return DispatchComputeVarAttrs(Kernel, ComponentModel, Name, Obj);
}

// Has no builder of its own: the type comes out of the full attribute build. A variable asked for
// its type therefore gets every attribute written, through the same steps ComputeVarAttrs takes,
// and the dispatch test compares their traces.
ObjRef DDDataModel::ComputeVarType(KernelRef Kernel, ModelRef ComponentModel,
                                   std::string& Name, ObjRef& Obj) {
  return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj);
}

// Returns the variable's flag after its validity rule has run, if Name is a variable; a null Obj
// throws HostError whether or not the name matched.
bool DDDataModel::ComputeVarValidity(KernelRef Kernel, ModelRef ComponentModel,
                                     std::string& Name, ObjRef& Obj) {
  return DispatchComputeVarValidity(Kernel, ComponentModel, Name, Obj);
}

ObjRef DDDataModel::ComputeWriteAsOneSpecifier(KernelRef Kernel,
                                               ModelRef ComponentModel,
                                               std::string& Name, ObjRef& Obj) {
  return DispatchComputeWriteAsOneSpecifier(Kernel, ComponentModel, Name, Obj);
}

// InAbort is passed by reference so that a body that runs can set or clear it; an unknown name
// leaves both Obj and InAbort as they were.
void DDDataModel::ExecuteMethodBody(KernelRef Kernel, ModelRef ComponentModel,
                                    std::string& Name, ObjRef& Obj,
                                    bool& InAbort) {
  DispatchExecuteMethodBody(Kernel, ComponentModel, Name, Obj, InAbort);
}

// Makes a new, empty collection on every call, so filling one result does not change what the next
// call returns.
Ref<OrderedCollection> DDDataModel::GetCompilerAttrs() {
  return New<OrderedCollection>();
}

// Each Init passes its arguments to the registration function of its kind; CommandList and
// RelationList are handed on as they came.
void DDDataModel::InitArrays(ModelRef ComponentModel,
                             Ref<DDItemRefList> CommandList,
                             Ref<DDItemRefList> RelationList) {
  RegisterArrays(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitCommands(ModelRef ComponentModel,
                               Ref<DDItemRefList> CommandList,
                               Ref<DDItemRefList> RelationList) {
  RegisterCommands(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitCollections(ModelRef ComponentModel,
                                  Ref<DDItemRefList> CommandList,
                                  Ref<DDItemRefList> RelationList) {
  RegisterCollections(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitEditDisplays(ModelRef ComponentModel,
                                   Ref<DDItemRefList> CommandList,
                                   Ref<DDItemRefList> RelationList) {
  RegisterEditDisplays(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitMenus(ModelRef ComponentModel,
                            Ref<DDItemRefList> CommandList,
                            Ref<DDItemRefList> RelationList) {
  RegisterMenus(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitMethods(ModelRef ComponentModel,
                              Ref<DDItemRefList> CommandList,
                              Ref<DDItemRefList> RelationList) {
  RegisterMethods(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitRelations(ModelRef ComponentModel,
                                Ref<DDItemRefList> CommandList,
                                Ref<DDItemRefList> RelationList) {
  RegisterRelations(ComponentModel, CommandList, RelationList);
}

void DDDataModel::InitVariables(ModelRef ComponentModel,
                                Ref<DDItemRefList> CommandList,
                                Ref<DDItemRefList> RelationList) {
  RegisterVariables(ComponentModel, CommandList, RelationList);
}

}  // namespace torvelin
