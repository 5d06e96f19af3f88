// Conditions over the current values of other variables: one rule tree and
// one evaluator, shared by validity, handling and every other conditional
// attribute. The evaluator reads each operand through a callback (the kernel
// in builders, the method context in methods), once per occurrence, in the
// order the rule is written, and caches nothing.
//
// Rules are written in the description's notation and parsed once:
//   `parOperatingMode` = 2            a test (=, <> or >), one read
//   `parMeasurandCombined` in {0, 1}  a value list: one read, compared in order
//   (`parLevelType` = 1 OR `parLevelType` = 2)
//                                     a group: every test read, even when an
//                                     earlier one holds
//   A AND B AND C                     a chain: stops at the first level that
//                                     fails; later operands are not read
//   CASE `parLevelType` OF [0: A; 1, 2: B]
//                                     a case selection: one read, the chain of
//                                     the first branch whose labels hold the
//                                     value; false when none does
//   TRUE                              the constant
//   NOT A                             negation
//   SoftwareLockOpen                  (`parSWLock` = UnlockCode1 OR
//                                      `parSWLock` = UnlockCode2)
// UnlockCode1 and UnlockCode2 may stand wherever an integer does.
//
// An empty value counts as 0; a null value fails every test, value list and
// case label.
#ifndef TORVELIN_VARIABLES_RULE_H_
#define TORVELIN_VARIABLES_RULE_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/variant.h"

namespace torvelin {

class Rule {
 public:
  enum class Kind {
    kTrue,
    kEqual,
    kNotEqual,
    kGreater,
    kInList,
    kGroup,   // OR over every operand, all evaluated
    kAll,     // AND over every operand, all evaluated
    kChain,   // AND, stopping at the first operand that fails
    kNot,
    kCase,
  };

  struct Branch {
    std::vector<int32_t> labels;
    std::unique_ptr<Rule> chain;
  };

  using Reader = std::function<Variant(std::string_view variable)>;

  // Parses the notation above; raises std::invalid_argument with the position
  // of the fault for a malformed rule.
  static std::unique_ptr<Rule> Parse(std::string_view text);

  // Builders for rules that code composes.
  static std::unique_ptr<Rule> True();
  static std::unique_ptr<Rule> Test(Kind kind, std::string variable,
                                    int32_t value);
  static std::unique_ptr<Rule> InList(std::string variable,
                                      std::vector<int32_t> values);
  static std::unique_ptr<Rule> Compose(Kind kind,
                                       std::vector<std::unique_ptr<Rule>> ops);
  static std::unique_ptr<Rule> Not(std::unique_ptr<Rule> operand);
  static std::unique_ptr<Rule> SoftwareLockOpen();

  bool Evaluate(const Reader& read) const;

  // The rule in the notation above (SoftwareLockOpen spelled out with the
  // names UnlockCode1 and UnlockCode2, never the codes).
  std::string ToString() const;

  Kind kind() const { return kind_; }
  const std::string& variable() const { return variable_; }

 private:
  Kind kind_ = Kind::kTrue;
  std::string variable_;
  int32_t value_ = 0;
  bool value_is_code1_ = false;
  bool value_is_code2_ = false;
  std::vector<int32_t> values_;
  std::vector<std::unique_ptr<Rule>> operands_;
  std::vector<Branch> branches_;

  friend class RuleParser;
};

// The parsed form of a rule text that is constant data of the component,
// parsed at its first use and kept for the life of the module.
const Rule& CachedRule(std::string_view text);

// A test of a value read from the host against an integer: empty counts as
// 0, null and non-numbers fail.
bool ValueEquals(const Variant& value, int32_t literal);
bool ValueGreater(const Variant& value, int32_t literal);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_RULE_H_
