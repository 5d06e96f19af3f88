/*
 * Finds a definition by name by scanning the definition lists in a fixed order. It returns a
 * pointer to the first entry whose name matches, or nullptr when no list holds that name.
 */
#include "commands/tables/table_def.h"

namespace torvelin {
namespace {

using ArrayList = std::span<const ItemArrayDef> (*)();
using CollectionList = std::span<const CollectionDef> (*)();

// The order of these lists decides which definition wins if two lists hold the same name.
constexpr ArrayList kArrayLists[] = {DeviceVariableArrays, ParameterTables};
constexpr CollectionList kCollectionLists[] = {
    DeviceVariableCollections, DeviceVariableRecords,
    LinearisationToolCollections};

}  // namespace

const ItemArrayDef* FindItemArrayDef(std::string_view name) {
  for (ArrayList list : kArrayLists) {
    for (const ItemArrayDef& def : list()) {
      if (def.name == name) return &def;
    }
  }
  return nullptr;
}

const CollectionDef* FindCollectionDef(std::string_view name) {
  for (CollectionList list : kCollectionLists) {
    for (const CollectionDef& def : list()) {
      if (def.name == name) return &def;
    }
  }
  return nullptr;
}

}  // namespace torvelin
