// The item-array and collection builders as the dispatchers reach them: by
// the item's position in its kind's registration list.
#include "commands/tables/table_builder.h"
#include "commands/tables/table_def.h"
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// The definitions in registration order, looked up once; nullptr where an
// item has no definition.
const auto& ArrayDefs() {
  static const auto layout =
      InRegistrationOrder(kItemArrayNames, FindItemArrayDef);
  return layout;
}

const auto& CollectionDefs() {
  static const auto layout =
      InRegistrationOrder(kCollectionNames, FindCollectionDef);
  return layout;
}

}  // namespace

bool BuildItemArrayAttrs(size_t index, const Ref<Kernel>& kernel,
                         const Ref<ComponentModel>& model, ObjRef& obj) {
  const ItemArrayDef* def = ArrayDefs()[index];
  if (def == nullptr) return false;
  obj = BuildItemArray(*def, kernel, model, As<DDItemArray>(obj));
  return true;
}

bool BuildCollectionAttrs(size_t index, const Ref<Kernel>&,
                          const Ref<ComponentModel>&, ObjRef& obj) {
  const CollectionDef* def = CollectionDefs()[index];
  if (def == nullptr) return false;
  obj = BuildCollection(*def, As<DDItemCollection>(obj));
  return true;
}

}  // namespace torvelin
