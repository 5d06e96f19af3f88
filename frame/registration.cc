/*
 * Fills the host's item registry from the generated name lists. Each Register function walks one
 * list in order, creating a host object and an item reference for each name, then hands the item's
 * generic view to the registry. Commands and relations also append their references to the list
 * the host passed in. All of them share one signature with both lists, and most ignore the lists.
 * Nothing checks for earlier registration, so calling a function twice registers its kind again
 * with fresh objects.
 */
#include "frame/registration.h"

#include "frame/item_names.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// Registers one item: a new host object and a new item reference, the
// reference appended to list (for commands and relations) before the object
// receives it, then the item's generic view handed to the registry.
template <class Item>
void RegisterItem(const Ref<ComponentModel>& model, std::string_view name,
                  DDItemKind kind, const Ref<DDItemRefList>& list = nullptr) {
  Ref<Item> object = New<Item>();
  Ref<DDItemRef> ref = NewItemRef(name, kind);
  // With no list given, only the object and the registry receive the reference; appending uses
  // APPEND, with 0 as the last argument.
  if (list) list->Add(ref, Code(DDListPosition::APPEND), 0);
  object->Reference = ref;
  // The registry stores the generic DDItem view, not the typed object.
  Ref<DDItem> item = object->Item();
  model->ItemRegistry()->Register(item);
}

template <class Item, size_t N>
void RegisterAll(const Ref<ComponentModel>& model,
                 const NameList<N>& names, DDItemKind kind,
                 const Ref<DDItemRefList>& list = nullptr) {
  for (std::string_view name : names) {
    RegisterItem<Item>(model, name, kind, list);
  }
}

}  // namespace

void RegisterVariable(const Ref<ComponentModel>& model,
                      const std::string& name) {
  RegisterItem<DDVariable>(model, name, DDItemKind::VARIABLE);
}

void RegisterVariables(const Ref<ComponentModel>& model,
                       const Ref<DDItemRefList>&, const Ref<DDItemRefList>&) {
  // Each name view is copied into a std::string to match RegisterVariable's parameter; neither
  // list receives variables.
  for (std::string_view name : kVariableNames) {
    RegisterVariable(model, std::string(name));
  }
}

void RegisterCommands(const Ref<ComponentModel>& model,
                      const Ref<DDItemRefList>& command_list,
                      const Ref<DDItemRefList>&) {
  // The command list receives the references in name order, 31 in all.
  RegisterAll<DDHartCommand>(model, kCommandNames, DDItemKind::COMMAND,
                             command_list);
}

void RegisterMenus(const Ref<ComponentModel>& model, const Ref<DDItemRefList>&,
                   const Ref<DDItemRefList>&) {
  RegisterAll<DDMenu>(model, kMenuNames, DDItemKind::MENU);
}

// Nothing is registered, and both lists stay untouched.
void RegisterEditDisplays(const Ref<ComponentModel>&, const Ref<DDItemRefList>&,
                          const Ref<DDItemRefList>&) {
  // The description has no edit displays.
}

void RegisterMethods(const Ref<ComponentModel>& model,
                     const Ref<DDItemRefList>&, const Ref<DDItemRefList>&) {
  RegisterAll<DDMethod>(model, kMethodNames, DDItemKind::METHOD);
}

void RegisterRelations(const Ref<ComponentModel>& model,
                       const Ref<DDItemRefList>&,
                       const Ref<DDItemRefList>& relation_list) {
  for (size_t i = 0; i < kRelationNames.size(); ++i) {
    // The first kUnitRelationCount names are unit relations and the rest are refresh relations.
    // With 20 names and a count of 5, indices 0 to 4 become UNIT and 5 to 19 become REFRESH, and
    // all 20 are appended to relation_list.
    if (i < static_cast<size_t>(kUnitRelationCount)) {
      RegisterItem<DDUnitRelation>(model, kRelationNames[i], DDItemKind::UNIT,
                                   relation_list);
    } else {
      RegisterItem<DDRefreshRelation>(model, kRelationNames[i],
                                      DDItemKind::REFRESH, relation_list);
    }
  }
}

void RegisterArrays(const Ref<ComponentModel>& model, const Ref<DDItemRefList>&,
                    const Ref<DDItemRefList>&) {
  RegisterAll<DDItemArray>(model, kItemArrayNames, DDItemKind::ITEM_ARRAY);
}

void RegisterCollections(const Ref<ComponentModel>& model,
                         const Ref<DDItemRefList>&, const Ref<DDItemRefList>&) {
  RegisterAll<DDItemCollection>(model, kCollectionNames,
                                DDItemKind::COLLECTION);
}

}  // namespace torvelin
