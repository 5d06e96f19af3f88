// DDDataModel: the data-model facade. Every member is a thin, stateless
// forwarder to the registry or the name dispatcher of its kind.
#ifndef TORVELIN_FRAME_DATA_MODEL_H_
#define TORVELIN_FRAME_DATA_MODEL_H_

#include "frame/com_object.h"

namespace torvelin {

// Each instance starts with one reference from ComObject. It deletes itself when Release drops the
// count to zero, which lowers the live-object count that DllCanUnloadNow reads.
class DDDataModel final : public ComObject<IDDDataModel> {
 public:
  HResult QueryInterface(const Guid& iid, void** object) override;

  // Each attribute and specifier member returns Obj after the builder of the item named Name, if
  // there is one, has written into it. Kernel and ComponentModel go to that builder unchanged.
  ObjRef ComputeArrayAttrs(KernelRef Kernel, ModelRef ComponentModel,
                           std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeCmdAttrs(KernelRef Kernel, ModelRef ComponentModel,
                         std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeCollectionAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeEditDisplayAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                 std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeMenuAttrs(KernelRef Kernel, ModelRef ComponentModel,
                          std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeMethodAttrs(KernelRef Kernel, ModelRef ComponentModel,
                            std::string& Name, ObjRef& Obj) override;
  // The two validity members return a flag read off Obj rather than an object; they read Obj as a
  // method and as a variable respectively.
  bool ComputeMethodValidity(KernelRef Kernel, ModelRef ComponentModel,
                             std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeRefreshSpecifier(KernelRef Kernel, ModelRef ComponentModel,
                                 std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeUnitSpecifier(KernelRef Kernel, ModelRef ComponentModel,
                              std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeVarAttrs(KernelRef Kernel, ModelRef ComponentModel,
                         std::string& Name, ObjRef& Obj) override;
  // Gives the same result, through the same builds, as ComputeVarAttrs.
  ObjRef ComputeVarType(KernelRef Kernel, ModelRef ComponentModel,
                        std::string& Name, ObjRef& Obj) override;
  bool ComputeVarValidity(KernelRef Kernel, ModelRef ComponentModel,
                          std::string& Name, ObjRef& Obj) override;
  ObjRef ComputeWriteAsOneSpecifier(KernelRef Kernel, ModelRef ComponentModel,
                                    std::string& Name, ObjRef& Obj) override;
  // InAbort is in-out: only a method body that actually runs may change it.
  void ExecuteMethodBody(KernelRef Kernel, ModelRef ComponentModel,
                         std::string& Name, ObjRef& Obj,
                         bool& InAbort) override;
  // Gives a fresh empty collection on each call.
  Ref<OrderedCollection> GetCompilerAttrs() override;
  // Each Init member registers the items of one kind in ComponentModel. The name dispatchers later
  // find those items through the same per-kind name lists.
  void InitArrays(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                  Ref<DDItemRefList> RelationList) override;
  void InitCommands(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                    Ref<DDItemRefList> RelationList) override;
  void InitCollections(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                       Ref<DDItemRefList> RelationList) override;
  void InitEditDisplays(ModelRef ComponentModel,
                        Ref<DDItemRefList> CommandList,
                        Ref<DDItemRefList> RelationList) override;
  void InitMenus(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                 Ref<DDItemRefList> RelationList) override;
  void InitMethods(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                   Ref<DDItemRefList> RelationList) override;
  void InitRelations(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                     Ref<DDItemRefList> RelationList) override;
  void InitVariables(ModelRef ComponentModel, Ref<DDItemRefList> CommandList,
                     Ref<DDItemRefList> RelationList) override;
};

}  // namespace torvelin

#endif  // TORVELIN_FRAME_DATA_MODEL_H_
