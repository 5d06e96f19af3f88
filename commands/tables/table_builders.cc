// The item-array and collection builders as the dispatchers reach them: by
// the item's position in its kind's registration list.
#include <array>

#include "commands/tables/table_builder.h"
#include "commands/tables/table_def.h"
#include "frame/builders.h"
#include "frame/item_names.h"

namespace torvelin {
namespace {

template <class Def, size_t N>
using Layout = std::array<const Def*, N>;

// The definitions in registration order, looked up once; nullptr where an
// item has no definition.
const Layout<ItemArrayDef, kItemArrayNames.size()>& ArrayDefs() {
  static const auto layout = [] {
    Layout<ItemArrayDef, kItemArrayNames.size()> defs{};
    for (size_t i = 0; i < defs.size(); ++i) {
      defs[i] = FindItemArrayDef(kItemArrayNames[i]);
    }
    return defs;
  }();
  return layout;
}

const Layout<CollectionDef, kCollectionNames.size()>& CollectionDefs() {
  static const auto layout = [] {
    Layout<CollectionDef, kCollectionNames.size()> defs{};
    for (size_t i = 0; i < defs.size(); ++i) {
      defs[i] = FindCollectionDef(kCollectionNames[i]);
    }
    return defs;
  }();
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
