// The command builders as the dispatcher reaches them: by the command's
// position in the registration list.
#include <array>

#include "commands/command_builder.h"
#include "commands/command_def.h"
#include "frame/builders.h"
#include "frame/item_names.h"

namespace torvelin {
namespace {

using Layout = std::array<const CommandDef*, kCommandNames.size()>;

// The definitions in registration order, looked up once; nullptr where a
// command has no definition.
const Layout& DefsInRegistrationOrder() {
  static const Layout layout = [] {
    Layout defs{};
    for (size_t i = 0; i < kCommandNames.size(); ++i) {
      defs[i] = FindCommandDef(kCommandNames[i]);
    }
    return defs;
  }();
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
