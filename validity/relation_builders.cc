// The refresh and unit relation builders as the dispatchers reach them: by
// the relation's position among the relations of its kind. Each request
// gives the host's object new lists, so a second request replaces the first
// one's lists rather than adding to them. Nothing is read or resolved.
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/item_ref.h"
#include "validity/relation_table.h"

namespace torvelin {
namespace {

// The definitions in registration order of all relations, looked up once;
// nullptr where a relation is of the other kind or has no definition.
const auto& RefreshDefs() {
  static const auto layout =
      InRegistrationOrder(kRelationNames, FindRefreshRelationDef);
  return layout;
}

const auto& UnitDefs() {
  static const auto layout =
      InRegistrationOrder(kRelationNames, FindUnitRelationDef);
  return layout;
}

// Sets a new list as the relation's member, then adds a new reference to
// each variable of names, in order.
void SetVariableList(ObjProp<DDRelationItemList>& member,
                     std::string_view names) {
  Ref<DDRelationItemList> list = New<DDRelationItemList>();
  member = list;
  ForEachName(names, [&list](std::string_view name) {
    list->Add(NewItemRef(name, DDItemKind::VARIABLE));
  });
}

}  // namespace

bool BuildRefreshRelation(size_t index, const Ref<Kernel>&,
                          const Ref<ComponentModel>&, ObjRef& obj) {
  const RefreshRelationDef* def = RefreshDefs()[kUnitRelationCount + index];
  if (def == nullptr) return false;
  const Ref<DDRefreshRelation> relation = As<DDRefreshRelation>(obj);
  // The refreshed items first, then the triggers.
  SetVariableList(relation->RefreshedItems, def->refreshed);
  SetVariableList(relation->TriggerItems, def->triggers);
  return true;
}

bool BuildUnitRelation(size_t index, const Ref<Kernel>&,
                       const Ref<ComponentModel>&, ObjRef& obj) {
  const UnitRelationDef* def = UnitDefs()[index];
  if (def == nullptr) return false;
  const Ref<DDUnitRelation> relation = As<DDUnitRelation>(obj);
  relation->UnitVariable = NewItemRef(def->unit_variable, DDItemKind::VARIABLE);
  SetVariableList(relation->UnitItems, def->unit_items);
  return true;
}

}  // namespace torvelin
