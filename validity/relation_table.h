// The refresh and unit relations as constant data. Every entry is a
// variable; a list of entries is one text of variable names separated by
// blanks, in the order the entries are added. One builder per kind
// (relation_builders.cc) turns a definition into the host calls.
#ifndef TORVELIN_VALIDITY_RELATION_TABLE_H_
#define TORVELIN_VALIDITY_RELATION_TABLE_H_

#include <cstddef>
#include <span>
#include <string_view>

namespace torvelin {

// When a trigger item changes, the host reads the refreshed items again.
struct RefreshRelationDef {
  std::string_view name;
  std::string_view triggers;
  std::string_view refreshed;
};

// The unit variable selects the unit that the unit items are expressed in.
struct UnitRelationDef {
  std::string_view name;
  std::string_view unit_variable;
  std::string_view unit_items;
};

std::span<const RefreshRelationDef> RefreshRelations();  // refresh_relations.cc
std::span<const UnitRelationDef> UnitRelations();        // unit_relations.cc

const RefreshRelationDef* FindRefreshRelationDef(std::string_view name);
const UnitRelationDef* FindUnitRelationDef(std::string_view name);

// The definition of that name in defs, or nullptr.
template <class Def>
const Def* FindByName(std::span<const Def> defs, std::string_view name) {
  for (const Def& def : defs) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

// Calls f with each name of a blank-separated list, in order.
template <class F>
void ForEachName(std::string_view names, F&& f) {
  while (!names.empty()) {
    const size_t start = names.find_first_not_of(' ');
    if (start == std::string_view::npos) return;
    names.remove_prefix(start);
    const size_t end = names.find(' ');
    f(names.substr(0, end));
    if (end == std::string_view::npos) return;
    names.remove_prefix(end);
  }
}

}  // namespace torvelin

#endif  // TORVELIN_VALIDITY_RELATION_TABLE_H_
