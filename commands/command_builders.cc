// The command builders as the dispatcher reaches them: by the command's
// position in the registration list.
#include "commands/command_builder.h"
#include "commands/command_def.h"
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// The definitions in registration order, looked up once; nullptr where a
// command has no definition.
const auto& DefsInRegistrationOrder() {
  static const auto layout = InRegistrationOrder(kCommandNames, FindCommandDef);
  return layout;
}

}  // namespace

bool BuildCommandAttrs(size_t index, const Ref<Kernel>& kernel,
                       const Ref<ComponentModel>& model, ObjRef& obj) {
  const CommandDef* def = DefsInRegistrationOrder()[index];
  if (def == nullptr) return false;
  obj = BuildCommand(*def, kernel, model, As<DDHartCommand>(obj));
  return true;
}

}  // namespace torvelin
