// The validity of every variable, in one table that both the attribute
// builder (as its first step) and the validity builder of a variable consult,
// so the two cannot drift apart.
#ifndef TORVELIN_VALIDITY_VALIDITY_TABLE_H_
#define TORVELIN_VALIDITY_VALIDITY_TABLE_H_

#include <span>
#include <string_view>

#include "variables/rule.h"

namespace torvelin {

enum class ValidityKind : uint8_t {
  kUntouched,      // the builder leaves the host's flag as it is
  kAlwaysValid,    // writes true
  kAlwaysInvalid,  // writes false
  kRule,           // writes true, then the rule's value
};

struct ValidityDef {
  std::string_view variable;
  ValidityKind kind = ValidityKind::kUntouched;
  std::string_view rule = {};  // the notation of variables/rule.h
};

// The variables whose validity builder writes nothing.
std::span<const std::string_view> UntouchedValidityVariables();
// The variables that write a constant.
std::span<const ValidityDef> ConstantValidity();
// The variables with a rule over other variables' current values.
std::span<const ValidityDef> ValidityRules();

struct Validity {
  ValidityKind kind = ValidityKind::kUntouched;
  const Rule* rule = nullptr;  // parsed once, for kRule
};

// The validity of a variable; kUntouched for every name not in the table.
Validity FindValidity(std::string_view variable);

}  // namespace torvelin

#endif  // TORVELIN_VALIDITY_VALIDITY_TABLE_H_
