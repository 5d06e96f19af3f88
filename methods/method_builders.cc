// The method builders as the dispatchers reach them: by the method's
// position in the registration list.
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/item_ref.h"
#include "methods/method_attributes.h"
#include "methods/method_frame.h"

namespace torvelin {

const MethodBodyDef* FindMethodBody(std::string_view name) {
  for (auto family :
       {LoopTestBodies(), ParameterBodies(), ResetBodies(), UnitTableBodies(),
        CopyBodies(), TableTransferBodies(), TransferHookBodies()}) {
    for (const MethodBodyDef& def : family) {
      if (def.name == name) return &def;
    }
  }
  return nullptr;
}

namespace {

// The definitions in registration order, looked up once; nullptr where a
// method has no body or no attributes.
const auto& BodiesInRegistrationOrder() {
  static const auto layout = InRegistrationOrder(kMethodNames, FindMethodBody);
  return layout;
}

}  // namespace

bool BuildMethodAttrs(size_t index, const Ref<Kernel>& kernel,
                      const Ref<ComponentModel>& model, ObjRef& obj) {
  BuildMethodAttributes(kMethodAttributes[index], kernel, model,
                        As<DDMethod>(obj));
  return true;
}

bool RunMethodBody(size_t index, const Ref<Kernel>& kernel,
                   const Ref<ComponentModel>& model, std::string& name,
                   ObjRef& obj, bool& in_abort) {
  const MethodBodyDef* def = BodiesInRegistrationOrder()[index];
  if (def == nullptr) return false;
  MethodFrame frame(kernel, model, name, obj, in_abort, def->locals);
  def->run(frame);
  return true;
}

}  // namespace torvelin
