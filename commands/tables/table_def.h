// Item arrays and collections as constant data. One builder for each kind
// (table_builder.h) turns a definition into the host calls.
#ifndef TORVELIN_COMMANDS_TABLES_TABLE_DEF_H_
#define TORVELIN_COMMANDS_TABLES_TABLE_DEF_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "commands/command_def.h"
#include "host/enums.h"

namespace torvelin {

using TableText = std::optional<std::string_view>;

// One element of an item array: its index and the item it names. An element
// with chosen_by names no item of its own: at every build it is the element
// of `item` (an item array) chosen by the current value of the variable
// chosen_by, reported at `site` when that element does not exist.
struct ElementDef {
  int16_t index = 0;
  std::string_view item = {};
  DDItemKind kind = DDItemKind::VARIABLE;
  TableText description = "";
  TableText help = "";
  std::string_view chosen_by = {};
  SourcePosition site = {};
};

struct ItemArrayDef {
  std::string_view name;
  TableText label = {};
  TableText help = {};
  std::span<const ElementDef> elements = {};
};

struct MemberDef {
  std::string_view name = {};
  std::string_view item = {};
  DDItemKind kind = DDItemKind::VARIABLE;
  TableText description = "";
  TableText help = "";
};

struct CollectionDef {
  std::string_view name;
  TableText label = {};
  TableText help = {};
  std::span<const MemberDef> members = {};
};

// The definition lists, one function a file.
std::span<const ItemArrayDef> DeviceVariableArrays();    // device_variables.cc
std::span<const CollectionDef> DeviceVariableCollections();  // device_variables.cc
std::span<const ItemArrayDef> ParameterTables();         // parameter_table.cc
std::span<const CollectionDef> DeviceVariableRecords();  // device_variable_records.cc
std::span<const CollectionDef> LinearisationToolCollections();  // linearisation_collections.cc

const ItemArrayDef* FindItemArrayDef(std::string_view name);
const CollectionDef* FindCollectionDef(std::string_view name);

}  // namespace torvelin

#endif  // TORVELIN_COMMANDS_TABLES_TABLE_DEF_H_
