#include "validity/validity_table.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "frame/item_names.h"

namespace torvelin {
namespace {

using Table = std::array<Validity, kVariableNames.size()>;

// Places each entry at its variable's registration position. A table entry
// for a name that is not registered, or a name listed twice, is a fault of
// the component's data: it stops the module at the first request.
Table MakeTable() {
  Table table{};
  std::array<bool, kVariableNames.size()> listed{};
  auto place = [&](std::string_view name, Validity validity) {
    const long position = kVariableNames.Find(name);
    if (position < 0 || listed[position]) {
      std::fprintf(stderr, "validity table: %.*s is %s\n",
                   static_cast<int>(name.size()), name.data(),
                   position < 0 ? "not a variable" : "listed twice");
      std::abort();
    }
    listed[position] = true;
    table[position] = validity;
  };
  for (std::string_view name : UntouchedValidityVariables()) place(name, {});
  for (const ValidityDef& def : ConstantValidity()) place(def.variable, {def.kind});
  for (const ValidityDef& def : ValidityRules()) {
    place(def.variable, {def.kind, &def.rule});
  }
  return table;
}

const Table& GetTable() {
  static const Table table = MakeTable();
  return table;
}

}  // namespace

Validity ValidityAt(size_t position) { return GetTable()[position]; }

Validity FindValidity(std::string_view variable) {
  const long position = kVariableNames.Find(variable);
  return position < 0 ? Validity{} : ValidityAt(static_cast<size_t>(position));
}

void WriteValidity(const Validity& validity, const Ref<Kernel>& kernel,
                   DDVariable& var) {
  switch (validity.kind) {
    case ValidityKind::kUntouched:
      break;
    case ValidityKind::kAlwaysValid:
      var.Validity = true;
      break;
    case ValidityKind::kAlwaysInvalid:
      var.Validity = false;
      break;
    case ValidityKind::kRule:
      var.Validity = true;
      var.Validity = Holds(*validity.rule, kernel);
      break;
  }
}

}  // namespace torvelin
