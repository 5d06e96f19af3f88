#include "validity/validity_table.h"

#include <map>
#include <memory>
#include <string>

namespace torvelin {
namespace {

struct Entry {
  ValidityKind kind;
  std::unique_ptr<Rule> rule;
};

using Table = std::map<std::string_view, Entry, std::less<>>;

Table MakeTable() {
  Table table;
  for (const ValidityDef& def : ConstantValidity()) {
    table.emplace(def.variable, Entry{def.kind, nullptr});
  }
  for (const ValidityDef& def : ValidityRules()) {
    table.emplace(def.variable, Entry{def.kind, Rule::Parse(def.rule)});
  }
  return table;
}

const Table& GetTable() {
  static const Table table = MakeTable();
  return table;
}

}  // namespace

Validity FindValidity(std::string_view variable) {
  const Table& table = GetTable();
  auto it = table.find(variable);
  if (it == table.end()) return {};
  return {it->second.kind, it->second.rule.get()};
}

}  // namespace torvelin
