// The definition of one menu as constant data: its label and its rows. One
// builder (menu_builder.h) turns a definition into the host calls.
//
// A menu's rows are walked in order. An entry row adds one menu entry; the
// control rows If, Else and EndIf choose which entries are added, evaluated
// where they stand, as the menu's own text does:
//
//   If(condition)   the rows up to the matching Else (or EndIf) are walked
//                   only when the condition holds; it is evaluated here, after
//                   every entry before it has been added, and only when the
//                   rows around it are being walked
//   Else()          the rows up to the matching EndIf are walked only when
//                   the condition of the If did not hold
//   EndIf()         ends the If
//
// The page lock is such an If: If(kPageLockOnline), the locked list, Else(),
// the unlocked list, EndIf(). Both lists are written out in full, each entry
// with the qualifiers it carries in that branch.
//
// An entry is one of three forms:
//
//   named            {.name = "parSWLock"}, {.name = "Operating_Menu",
//                    .kind = MENU}: a name and a kind, nothing more; the item is
//                    never looked up
//   array member     ArrayMember("dynamic_variables", 1, "DIGITAL_VALUE", site):
//                    the member of an element of an item array, resolved at
//                    every request; what does not resolve is reported at the
//                    entry's site and the entry is added without a reference
//   collection member  CollectionMember("DTMData", "TAG", site): the member of
//                    a collection, resolved and reported the same way
//
// Qualifiers are set in the order DISPLAY_VALUE, READ_ONLY, whatever the
// order written.
#ifndef TORVELIN_MENUS_MENU_DEF_H_
#define TORVELIN_MENUS_MENU_DEF_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "commands/command_def.h"
#include "host/enums.h"
#include "rules/condition.h"

namespace torvelin {

// The qualifiers of an entry, one bit per DDMenuItemQualifier.
using Qualifiers = uint8_t;
inline constexpr Qualifiers kDisplayValue =
    1u << Code(DDMenuItemQualifier::DISPLAY_VALUE);
inline constexpr Qualifiers kReadOnly =
    1u << Code(DDMenuItemQualifier::READ_ONLY);

struct MenuRow {
  enum class Op : uint8_t { kEntry, kIf, kElse, kEndIf };
  enum class Form : uint8_t { kNamed, kArrayMember, kCollectionMember };

  // The item of a named entry; the array or the collection of a member.
  std::string_view name = {};
  DDItemKind kind = DDItemKind::VARIABLE;
  Qualifiers qualifiers = 0;
  Op op = Op::kEntry;
  Form form = Form::kNamed;
  int16_t index = 0;  // kArrayMember: the element
  std::string_view member = {};
  // Where a member that does not resolve is reported.
  SourcePosition site = {};
  const Condition* when = nullptr;  // kIf
};

constexpr MenuRow ArrayMember(std::string_view array, int16_t index,
                              std::string_view member, SourcePosition site,
                              Qualifiers qualifiers = 0) {
  return {.name = array,
          .kind = DDItemKind::ITEM_ARRAY,
          .qualifiers = qualifiers,
          .form = MenuRow::Form::kArrayMember,
          .index = index,
          .member = member,
          .site = site};
}

constexpr MenuRow CollectionMember(std::string_view collection,
                                   std::string_view member,
                                   SourcePosition site,
                                   Qualifiers qualifiers = 0) {
  return {.name = collection,
          .kind = DDItemKind::COLLECTION,
          .qualifiers = qualifiers,
          .form = MenuRow::Form::kCollectionMember,
          .member = member,
          .site = site};
}

constexpr MenuRow If(const Condition& when) {
  return {.op = MenuRow::Op::kIf, .when = &when};
}
constexpr MenuRow Else() { return {.op = MenuRow::Op::kElse}; }
constexpr MenuRow EndIf() { return {.op = MenuRow::Op::kEndIf}; }

// The page lock of the device pages. Online a page is locked while the
// software lock is closed or the hardware write-protect switch is set;
// offline the switch is not consulted. Every operand is read, in the order
// written: parSWLock twice, then parSwitchStatus.
inline constexpr Condition kPageLockOnline =
    Cond<"(NOT SoftwareLockOpen OR `parSwitchStatus` > 0)">;
inline constexpr Condition kPageLockOffline = Cond<"NOT SoftwareLockOpen">;

struct MenuDef {
  std::string_view name;
  // Unset for the menus that leave the host's label alone.
  std::optional<std::string_view> label = {};
  std::span<const MenuRow> rows = {};
};

// The definition lists, one function a file.
std::span<const MenuDef> NavigationMenus();  // navigation.cc
std::span<const MenuDef> QuickSetupMenus();  // quick_setup.cc
std::span<const MenuDef> UploadMenus();      // upload_variables.cc
std::span<const MenuDef> HostMenus();        // host_menus.cc
std::span<const MenuDef> BasicSetupMenus();  // basic_setup.cc

// Every definition list above.
using MenuDefList = std::span<const MenuDef> (*)();
std::span<const MenuDefList> MenuDefLists();

// The definition of a menu, or nullptr.
const MenuDef* FindMenuDef(std::string_view name);

}  // namespace torvelin

#endif  // TORVELIN_MENUS_MENU_DEF_H_
