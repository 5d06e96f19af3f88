/*
 * Builds a host menu object from a static MenuDef by walking its rows once, evaluating If
 * conditions through the kernel as they are reached and appending a new DDMenuItem for each entry
 * in a taken branch. BuildMenu sets the label and a fresh item list, then hands the rows to a
 * temporary MenuWalk. Walk recurses into If/Else/EndIf nesting, and Add turns one row into an item
 * with its reference and qualifiers.
 */
#include "menus/menu_builder.h"

#include <string>

#include "commands/reference.h"
#include "frame/item_ref.h"
#include "rules/kernel_reads.h"

namespace torvelin {
namespace {

constexpr int32_t kAppend = Code(DDListPosition::APPEND);

class MenuWalk {
 public:
  MenuWalk(const Ref<Kernel>& kernel, const Ref<ComponentModel>& model,
           const Ref<DDMenu>& menu)
      : kernel_(kernel), model_(model), menu_(menu) {}

  // Walks rows from position at up to the Else or EndIf that closes the
  // current level (or the end), adding the entries only when take is true.
  // Returns the position of that closing row.
  size_t Walk(std::span<const MenuRow> rows, size_t at, bool take) {
    while (at < rows.size()) {
      const MenuRow& row = rows[at];
      switch (row.op) {
        case MenuRow::Op::kEntry:
          if (take) Add(row);
          ++at;
          break;
        case MenuRow::Op::kIf: {
          // A nested condition is evaluated only inside a taken branch; when take is false, Holds
          // is not called, so a skipped branch reads nothing from the device.
          const bool holds = take && Holds(*row.when, kernel_);
          at = Walk(rows, at + 1, holds);
          if (at < rows.size() && rows[at].op == MenuRow::Op::kElse) {
            // The Else branch is taken only when the enclosing branch is taken and the If
            // condition failed.
            at = Walk(rows, at + 1, take && !holds);
          }
          ++at;  // past the EndIf
          break;
        }
        case MenuRow::Op::kElse:
        case MenuRow::Op::kEndIf:
          return at;
      }
    }
    return at;
  }

 private:
  void Add(const MenuRow& row) {
    Ref<DDMenuItem> item = New<DDMenuItem>();
    switch (row.form) {
      case MenuRow::Form::kNamed:
        item->Reference = NewItemRef(row.name, row.kind);
        break;
      case MenuRow::Form::kArrayMember:
        item->Reference = ReferenceResolver(kernel_, model_)
                              .ElementMember(row.name, row.index, row.member,
                                             kMenuItem, row.site);
        break;
      case MenuRow::Form::kCollectionMember:
        item->Reference =
            ReferenceResolver(kernel_, model_)
                .CollectionMember(row.name, row.member, kMenuCollectionMember,
                                  row.site);
        break;
    }
    // DISPLAY_VALUE is set before READ_ONLY whatever order the row's flags are written in, so the
    // host sees a fixed call order.
    if ((row.qualifiers & kDisplayValue) != 0) {
      item->Qualifier.Set(Code(DDMenuItemQualifier::DISPLAY_VALUE), true);
    }
    if ((row.qualifiers & kReadOnly) != 0) {
      item->Qualifier.Set(Code(DDMenuItemQualifier::READ_ONLY), true);
    }
    menu_->Items->Add(item, kAppend, 0);
  }

  // These members are references, so a MenuWalk must not outlive the Refs it was given; BuildMenu
  // uses it only as a temporary within one call.
  const Ref<Kernel>& kernel_;
  const Ref<ComponentModel>& model_;
  const Ref<DDMenu>& menu_;
};

}  // namespace

Ref<DDMenu> BuildMenu(const MenuDef& def, const Ref<Kernel>& kernel,
                      const Ref<ComponentModel>& model,
                      const Ref<DDMenu>& menu) {
  if (def.label) menu->Label = std::string(*def.label);
  // A new list replaces any earlier one, so rebuilding the same menu never appends to a previous
  // build's entries.
  menu->Items = New<DDMenuItemList>();
  MenuWalk(kernel, model, menu).Walk(def.rows, 0, true);
  return menu;
}

}  // namespace torvelin
