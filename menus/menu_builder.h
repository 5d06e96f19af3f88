// The one builder of every menu: turns a MenuDef into the host calls on the
// menu's host object.
#ifndef TORVELIN_MENUS_MENU_BUILDER_H_
#define TORVELIN_MENUS_MENU_BUILDER_H_

#include "host/services.h"
#include "menus/menu_def.h"

namespace torvelin {

// Sets the label (when the menu has one), sets a new entry list and walks the
// menu's rows: conditions and locks are evaluated where they stand, each
// operand read afresh through the kernel, and every entry of the walk is a
// new DDMenuItem with a new reference, appended. Returns menu.
Ref<DDMenu> BuildMenu(const MenuDef& def, const Ref<Kernel>& kernel,
                      const Ref<ComponentModel>& model,
                      const Ref<DDMenu>& menu);

}  // namespace torvelin

#endif  // TORVELIN_MENUS_MENU_BUILDER_H_
