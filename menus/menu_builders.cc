// The menu builders as the dispatcher reaches them: by the menu's position in
// the registration list.
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/item_ref.h"
#include "menus/menu_builder.h"

namespace torvelin {
namespace {

// The definitions in registration order, looked up once; nullptr where a
// menu has no definition.
const auto& MenuDefs() {
  static const auto layout = InRegistrationOrder(kMenuNames, FindMenuDef);
  return layout;
}

}  // namespace

bool BuildMenuAttrs(size_t index, const Ref<Kernel>& kernel,
                    const Ref<ComponentModel>& model, ObjRef& obj) {
  const MenuDef* def = MenuDefs()[index];
  if (def == nullptr) return false;
  obj = BuildMenu(*def, kernel, model, As<DDMenu>(obj));
  return true;
}

}  // namespace torvelin
