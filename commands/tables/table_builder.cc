/*
 * Turns constant item-array and collection definitions into assignments on a host object the
 * caller already holds. Each builder attaches a fresh list, then appends one new entry for each
 * definition entry, so building twice never accumulates entries. Only elements that carry
 * chosen_by go through the reference resolver, and that happens at build time.
 */
#include "commands/tables/table_builder.h"

#include <string>

#include "commands/reference.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// Every element is appended at the end, so the host list keeps the definition's order.
constexpr int32_t kAppend = Code(DDListPosition::APPEND);

// An absent text leaves the member untouched. A present empty text, the default for element and
// member descriptions and help, still assigns an empty string.
void SetText(Prop<std::string>& member, const TableText& text) {
  if (text) member = std::string(*text);
}

}  // namespace

Ref<DDItemArray> BuildItemArray(const ItemArrayDef& def,
                                const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                const Ref<DDItemArray>& array) {
  SetText(array->Label, def.label);
  SetText(array->Help, def.help);
  // A new list on every call drops whatever an earlier build attached to this array.
  array->Elements = New<DDArrayElementList>();
  for (const ElementDef& edef : def.elements) {
    Ref<DDArrayElement> element = New<DDArrayElement>();
    element->Index = edef.index;
    if (edef.chosen_by.empty()) {
      element->Reference = NewItemRef(edef.item, edef.kind);
    } else {
      // A chosen element is resolved on each build from the current value of chosen_by. It is the
      // element of edef.item picked by that value.
      Ref<DDItemRef> ref =
          ReferenceResolver(kernel, model)
              .ChosenElement(edef.item, edef.chosen_by,
                             kDynamicVariablesElement, edef.site);
      // When the resolver returns nothing, Reference is never assigned, yet the element is still
      // given its texts and appended.
      if (!ref.IsNothing()) element->Reference = ref;
    }
    SetText(element->Description, edef.description);
    SetText(element->Help, edef.help);
    array->Elements->Add(element, kAppend, 0);
  }
  return array;
}

Ref<DDItemCollection> BuildCollection(const CollectionDef& def,
                                      const Ref<DDItemCollection>& collection) {
  SetText(collection->Label, def.label);
  SetText(collection->Help, def.help);
  // As with arrays, each build replaces the member list instead of extending it.
  collection->Members = New<DDMemberList>();
  for (const MemberDef& mdef : def.members) {
    Ref<DDMember> member = New<DDMember>();
    member->Name = std::string(mdef.name);
    member->Reference = NewItemRef(mdef.item, mdef.kind);
    SetText(member->Description, mdef.description);
    SetText(member->Help, mdef.help);
    collection->Members->Add(member);
  }
  return collection;
}

}  // namespace torvelin
