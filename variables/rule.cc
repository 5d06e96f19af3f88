/*
 * Builds, evaluates, prints and parses the rule trees declared in rule.h. The static builders and
 * the recursive-descent RuleParser both fill a Rule's private fields; the parser can do so because
 * it is a friend. Evaluate walks the tree and calls the reader once for each test it reaches.
 * ToString walks the same tree back into the notation. CachedRule wraps Parse in a mutex-guarded
 * map, so each constant rule text is parsed once per process.
 */
#include "variables/rule.h"

#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>

#include "settings/unlock_codes.h"

namespace torvelin {

// Every equality test, list entry and case label goes through this one function. The empty-as-0
// and null-fails behaviour therefore comes from Variant::NumericEquals.
bool ValueEquals(const Variant& value, int32_t literal) {
  return value.NumericEquals(literal);
}

// Compares as double, so a stored 2.5 is greater than 2. A value with no numeric form makes
// AsNumber return nothing, so it is never greater.
bool ValueGreater(const Variant& value, int32_t literal) {
  const std::optional<double> number = value.AsNumber();
  return number.has_value() && *number > literal;
}

// ---------------------------------------------------------------------------
// Construction.

std::unique_ptr<Rule> Rule::True() { return std::make_unique<Rule>(); }

// Fills only the single-value fields; values_, operands_ and branches_ stay empty. The code flags
// stay false unless the caller sets them, so ToString prints the plain number.
std::unique_ptr<Rule> Rule::Test(Kind kind, std::string variable,
                                 int32_t value) {
  auto rule = std::make_unique<Rule>();
  rule->kind_ = kind;
  rule->variable_ = std::move(variable);
  rule->value_ = value;
  return rule;
}

std::unique_ptr<Rule> Rule::InList(std::string variable,
                                   std::vector<int32_t> values) {
  auto rule = std::make_unique<Rule>();
  rule->kind_ = Kind::kInList;
  rule->variable_ = std::move(variable);
  rule->values_ = std::move(values);
  return rule;
}

// Takes ownership of the operand trees. With an empty ops vector, a group evaluates to false, and
// an ALL or a chain evaluates to true.
std::unique_ptr<Rule> Rule::Compose(Kind kind,
                                    std::vector<std::unique_ptr<Rule>> ops) {
  auto rule = std::make_unique<Rule>();
  rule->kind_ = kind;
  rule->operands_ = std::move(ops);
  return rule;
}

// A kNot built here always has exactly one operand, which Evaluate and ToString rely on when they
// take front().
std::unique_ptr<Rule> Rule::Not(std::unique_ptr<Rule> operand) {
  std::vector<std::unique_ptr<Rule>> ops;
  ops.push_back(std::move(operand));
  return Compose(Kind::kNot, std::move(ops));
}

// The code flags make ToString print UnlockCode1 and UnlockCode2 instead of numbers. Because the
// two tests form a group, both are evaluated, so parSWLock is read twice.
std::unique_ptr<Rule> Rule::SoftwareLockOpen() {
  auto first = Test(Kind::kEqual, "parSWLock", kUnlockCode1);
  first->value_is_code1_ = true;
  auto second = Test(Kind::kEqual, "parSWLock", kUnlockCode2);
  second->value_is_code2_ = true;
  std::vector<std::unique_ptr<Rule>> ops;
  ops.push_back(std::move(first));
  ops.push_back(std::move(second));
  return Compose(Kind::kGroup, std::move(ops));
}

// ---------------------------------------------------------------------------
// Evaluation.

bool Rule::Evaluate(const Reader& read) const {
  switch (kind_) {
    case Kind::kTrue:
      return true;
    case Kind::kEqual:
      return ValueEquals(read(variable_), value_);
    // Null and non-numeric values fail explicitly here. So `x` <> 3 is false for a null x, while
    // NOT `x` = 3 is true for it.
    case Kind::kNotEqual: {
      const Variant v = read(variable_);
      return !v.IsNull() && v.AsNumber().has_value() && !ValueEquals(v, value_);
    }
    case Kind::kGreater:
      return ValueGreater(read(variable_), value_);
    case Kind::kInList: {
      const Variant v = read(variable_);
      for (int32_t candidate : values_) {
        if (ValueEquals(v, candidate)) return true;
      }
      return false;
    }
    case Kind::kGroup: {
      bool any = false;
      // The operand is evaluated before any is consulted, so no operand is skipped even after one
      // holds. Writing any || op->Evaluate(read) would stop the later reads.
      for (const auto& op : operands_) any = op->Evaluate(read) || any;
      return any;
    }
    case Kind::kAll: {
      bool all = true;
      // Same ordering as the group: each operand is evaluated before all is consulted, so every
      // operand is read even after one fails.
      for (const auto& op : operands_) all = op->Evaluate(read) && all;
      return all;
    }
    case Kind::kChain:
      // Returns at the first operand that fails, so operands after it never call read.
      for (const auto& op : operands_) {
        if (!op->Evaluate(read)) return false;
      }
      return true;
    case Kind::kNot:
      return !operands_.front()->Evaluate(read);
    // The variable is read once, however many labels are compared. Branches and their labels are
    // tried in written order, and only the first match's chain runs. A label repeated in a later
    // branch is never reached.
    case Kind::kCase: {
      const Variant v = read(variable_);
      for (const Branch& branch : branches_) {
        for (int32_t label : branch.labels) {
          if (ValueEquals(v, label)) return branch.chain->Evaluate(read);
        }
      }
      // No label matched, which includes every null value, so the case gives false.
      return false;
    }
  }
  // Reached only for a kind_ outside the listed enumerators.
  return false;
}

// ---------------------------------------------------------------------------
// Printing.

namespace {

// code1 wins if both flags are set. The parser and SoftwareLockOpen each set at most one of them.
std::string ValueText(int32_t value, bool code1, bool code2) {
  if (code1) return "UnlockCode1";
  if (code2) return "UnlockCode2";
  return std::to_string(value);
}

}  // namespace

std::string Rule::ToString() const {
  // Operands print recursively. A chain nested in a group prints as A AND B between the OR
  // separators, and the parser reads it back as one chain.
  auto join = [this](const char* separator) {
    std::string out;
    for (size_t i = 0; i < operands_.size(); ++i) {
      if (i > 0) out += separator;
      out += operands_[i]->ToString();
    }
    return out;
  };
  // Backticks wrap the name because that is the form the parser's Variable() requires.
  const std::string var = "`" + variable_ + "`";
  switch (kind_) {
    case Kind::kTrue:
      return "TRUE";
    case Kind::kEqual:
      return var + " = " + ValueText(value_, value_is_code1_, value_is_code2_);
    case Kind::kNotEqual:
      return var + " <> " + ValueText(value_, value_is_code1_, value_is_code2_);
    case Kind::kGreater:
      return var + " > " + ValueText(value_, value_is_code1_, value_is_code2_);
    case Kind::kInList: {
      std::string out = var + " in {";
      for (size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string(values_[i]);
      }
      return out + "}";
    }
    case Kind::kGroup:
      return "(" + join(" OR ") + ")";
    case Kind::kAll:
      return "ALL(" + join(", ") + ")";
    case Kind::kChain:
      return join(" AND ");
    case Kind::kNot:
      return "NOT " + operands_.front()->ToString();
    case Kind::kCase: {
      std::string out = "CASE " + var + " OF [";
      for (size_t i = 0; i < branches_.size(); ++i) {
        if (i > 0) out += "; ";
        for (size_t j = 0; j < branches_[i].labels.size(); ++j) {
          if (j > 0) out += ", ";
          out += std::to_string(branches_[i].labels[j]);
        }
        out += ": " + branches_[i].chain->ToString();
      }
      return out + "]";
    }
  }
  return "";
}

// ---------------------------------------------------------------------------
// Parsing. Grammar:
//   chain   := level { AND level }
//   level   := TRUE | NOT level | SoftwareLockOpen | ALL ( chain {, chain} )
//            | ( chain { OR chain } ) | CASE var OF [ branch { ; branch } ]
//            | var op number | var in { number {, number} }
//   branch  := number {, number} : chain
//   op      := = | <> | >
//   number  := [-]digits | UnlockCode1 | UnlockCode2

class RuleParser {
 public:
  // Keeps only a view, so the text must outlive the parser. Parse uses the parser as a temporary
  // within one call, which meets this.
  explicit RuleParser(std::string_view text) : text_(text) {}

  // A text that parses only in part is rejected rather than cut short. For example, a complete
  // chain followed by stray text fails here.
  std::unique_ptr<Rule> ParseAll() {
    auto rule = Chain();
    SkipBlanks();
    if (pos_ != text_.size()) Fail("unexpected text");
    return rule;
  }

 private:
  // pos_ is the offset where parsing stopped, counted in bytes from the start of text_.
  [[noreturn]] void Fail(const std::string& what) {
    throw std::invalid_argument("rule \"" + std::string(text_) + "\": " +
                                what + " at " + std::to_string(pos_));
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
  // Skips blanks first, so tokens may be separated by any whitespace. For a token that ends in a
  // letter, a following letter, digit or underscore means a longer word, so ORDER is not taken as
  // OR. Symbol tokens get no such check. On a miss, pos_ stays after the skipped blanks, and every
  // later token test skips blanks again anyway.
  bool Accept(std::string_view token) {
    SkipBlanks();
    if (text_.substr(pos_, token.size()) != token) return false;
    // A word must not run on into another word.
    const size_t end = pos_ + token.size();
    if (std::isalpha(static_cast<unsigned char>(token.back())) &&
        end < text_.size() &&
        (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_'))
      return false;
    pos_ = end;
    return true;
  }
  void Expect(std::string_view token) {
    if (!Accept(token)) Fail("expected \"" + std::string(token) + "\"");
  }
  // Takes the name verbatim between backticks, spaces included. There is no escape, so a name
  // cannot contain a backtick.
  std::string Variable() {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '`') Fail("expected a variable");
    const size_t end = text_.find('`', pos_ + 1);
    if (end == std::string_view::npos) Fail("unclosed variable name");
    std::string name(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    return name;
  }
  struct Number {
    int32_t value;
    bool code1 = false;
    bool code2 = false;
  };
  // The named codes are tried before digits. The minus must touch the digits, so "- 5" fails, and
  // a lone minus is rejected. Example: for "-12", pos_ advances three characters and the result is
  // -12 with both code flags false.
  Number ParseNumber() {
    if (Accept("UnlockCode1")) return {kUnlockCode1, true, false};
    if (Accept("UnlockCode2")) return {kUnlockCode2, false, true};
    SkipBlanks();
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
    if (pos_ == start || (pos_ == start + 1 && text_[start] == '-'))
      Fail("expected a number");
    return {std::stoi(std::string(text_.substr(start, pos_ - start)))};
  }

  // A single level is returned as it is rather than wrapped in a one-operand chain, so `a` = 1
  // parses to a plain test.
  std::unique_ptr<Rule> Chain() {
    std::vector<std::unique_ptr<Rule>> levels;
    levels.push_back(Level());
    while (Accept("AND")) levels.push_back(Level());
    if (levels.size() == 1) return std::move(levels.front());
    return Rule::Compose(Rule::Kind::kChain, std::move(levels));
  }

  std::unique_ptr<Rule> Level() {
    if (Accept("TRUE")) return Rule::True();
    // NOT takes one level, so NOT A AND B parses as (NOT A) AND B.
    if (Accept("NOT")) return Rule::Not(Level());
    if (Accept("SoftwareLockOpen")) return Rule::SoftwareLockOpen();
    if (Accept("ALL")) {
      Expect("(");
      std::vector<std::unique_ptr<Rule>> ops;
      ops.push_back(Chain());
      while (Accept(",")) ops.push_back(Chain());
      Expect(")");
      return Rule::Compose(Rule::Kind::kAll, std::move(ops));
    }
    // Parentheses around a single chain give that chain back, not a group. A kGroup from the
    // parser therefore always has at least two operands.
    if (Accept("(")) {
      std::vector<std::unique_ptr<Rule>> ops;
      ops.push_back(Chain());
      while (Accept("OR")) ops.push_back(Chain());
      Expect(")");
      if (ops.size() == 1) return std::move(ops.front());
      return Rule::Compose(Rule::Kind::kGroup, std::move(ops));
    }
    if (Accept("CASE")) {
      auto rule = std::make_unique<Rule>();
      rule->kind_ = Rule::Kind::kCase;
      rule->variable_ = Variable();
      Expect("OF");
      Expect("[");
      do {
        Rule::Branch branch;
        branch.labels.push_back(ParseNumber().value);
        while (Accept(",")) branch.labels.push_back(ParseNumber().value);
        Expect(":");
        // Each branch's chain ends at the next ; or ], because Chain stops at any token other than
        // AND.
        branch.chain = Chain();
        rule->branches_.push_back(std::move(branch));
      } while (Accept(";"));
      Expect("]");
      return rule;
    }
    // Any text that is not a keyword must start a test. An unknown word therefore fails inside
    // Variable() with the expected-variable message.
    std::string variable = Variable();
    if (Accept("in")) {
      Expect("{");
      std::vector<int32_t> values;
      values.push_back(ParseNumber().value);
      while (Accept(",")) values.push_back(ParseNumber().value);
      Expect("}");
      return Rule::InList(std::move(variable), std::move(values));
    }
    Rule::Kind kind;
    if (Accept("<>")) {
      kind = Rule::Kind::kNotEqual;
    } else if (Accept("=")) {
      kind = Rule::Kind::kEqual;
    } else if (Accept(">")) {
      kind = Rule::Kind::kGreater;
    } else {
      Fail("expected =, <>, > or in");
    }
    // The code flags travel with the value so that ToString can print the code's name again.
    const Number number = ParseNumber();
    auto rule = Rule::Test(kind, std::move(variable), number.value);
    rule->value_is_code1_ = number.code1;
    rule->value_is_code2_ = number.code2;
    return rule;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

std::unique_ptr<Rule> Rule::Parse(std::string_view text) {
  return RuleParser(text).ParseAll();
}

// The map holds owned strings, and std::less<> lets find take the string_view directly. Parsing
// happens under the lock, so concurrent first uses of one text parse it once. If Parse throws,
// nothing is stored, and the next call with that text throws again. Entries are never erased and
// map nodes do not move, so the returned reference stays valid. Texts that differ only in spacing
// are kept as separate entries.
const Rule& CachedRule(std::string_view text) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Rule>, std::less<>> rules;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = rules.find(text);
  if (it == rules.end()) {
    it = rules.emplace(std::string(text), Rule::Parse(text)).first;
  }
  return *it->second;
}

}  // namespace torvelin
