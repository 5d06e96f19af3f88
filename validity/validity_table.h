// The validity of every variable, in one table that both the attribute
// builder (as its first step) and the validity builder of a variable consult,
// so the two cannot drift apart.
#ifndef TORVELIN_VALIDITY_VALIDITY_TABLE_H_
#define TORVELIN_VALIDITY_VALIDITY_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/services.h"
#include "rules/condition.h"
#include "rules/kernel_reads.h"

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
  Condition rule = {};  // for kRule
};

// The variables whose validity builder writes nothing.
std::span<const std::string_view> UntouchedValidityVariables();
// The variables that write a constant.
std::span<const ValidityDef> ConstantValidity();
// The variables with a rule over other variables' current values.
std::span<const ValidityDef> ValidityRules();

struct Validity {
  ValidityKind kind = ValidityKind::kUntouched;
  const Condition* rule = nullptr;  // for kRule
};

// The validity of the variable at a registration position.
Validity ValidityAt(size_t position);
// The validity of a variable by name; kUntouched for a name that is not a
// variable.
Validity FindValidity(std::string_view variable);

// Writes the validity flag of var as the variable's validity builder does:
// nothing, a constant, or true and then the rule's value, reading through
// the kernel.
void WriteValidity(const Validity& validity, const Ref<Kernel>& kernel,
                   DDVariable& var);

}  // namespace torvelin

#endif  // TORVELIN_VALIDITY_VALIDITY_TABLE_H_
