/*
 * Collects the menu definition lists and finds a definition by name with a linear scan, returning
 * the first match or nullptr.
 */
#include "menus/menu_def.h"

namespace torvelin {
namespace {

constexpr MenuDefList kMenuDefLists[] = {
    NavigationMenus, QuickSetupMenus, UploadMenus, HostMenus, BasicSetupMenus,
};

}  // namespace

std::span<const MenuDefList> MenuDefLists() { return kMenuDefLists; }

const MenuDef* FindMenuDef(std::string_view name) {
  for (MenuDefList list : kMenuDefLists) {
    for (const MenuDef& def : list()) {
      if (def.name == name) return &def;
    }
  }
  return nullptr;
}

}  // namespace torvelin
