// Conditions over the current values of other variables: one notation, one
// compiled form and one evaluator, shared by validity, handling, unit texts,
// menus and every other conditional attribute. The evaluator reads each
// operand through a callback (the kernel in builders, the method context in
// methods), once per occurrence, in the order the condition is written, and
// caches nothing.
//
// Conditions are written in the description's notation:
//   `parOperatingMode` = 2            a test (=, <> or >), one read
//   `parMeasurandCombined` in {0, 1}  a value list: one read, compared in order
//   (`parLevelType` = 1 OR `parLevelType` = 2)
//                                     a group: every test read, even when an
//                                     earlier one holds
//   A AND B AND C                     a chain: stops at the first level that
//                                     fails; later operands are not read
//   ALL(A, B)                         every operand evaluated, true when all
//                                     hold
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
// An empty value counts as 0; a null value (or a text, or an object) fails
// every test, value list and case label, also <>.
//
// A condition of the component's own data is compiled while the component is
// compiled: Cond<"`parSimulationMode` = 5"> is a constant Condition whose
// nodes live in read-only data; a malformed text does not compile.
// ParsedCondition parses a text at run time (tests, tools).
#ifndef TORVELIN_RULES_CONDITION_H_
#define TORVELIN_RULES_CONDITION_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/variant.h"
#include "settings/unlock_codes.h"

namespace torvelin {

// A non-owning reference to a callable: no allocation, valid while the
// callable lives (the length of one call).
template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f) noexcept  // NOLINT: callables convert implicitly
      : object_(const_cast<void*>(
            static_cast<const void*>(std::addressof(f)))),
        call_([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(object))(
              std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const {
    return call_(object_, std::forward<Args>(args)...);
  }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

// Reads the current value of a variable by name.
using ValueReader = FunctionRef<Variant(std::string_view variable)>;

// The automation comparison of a value read from the host with an integer
// literal: empty counts as 0; null, texts and objects fail.
bool ValueEquals(const Variant& value, int32_t literal);
bool ValueGreater(const Variant& value, int32_t literal);

// One node of a compiled condition.
struct ConditionNode {
  enum class Op : uint8_t {
    kTrue,
    kEqual,     // name, value
    kNotEqual,  // name, value
    kGreater,   // name, value
    kInList,    // name, values[first, first + count)
    kGroup,     // OR over children kids[first, first + count), all evaluated
    kAll,       // AND over children, all evaluated
    kChain,     // AND over children, stopping at the first that fails
    kNot,       // one child
    kCase,      // name; children are kBranch nodes
    kBranch,    // labels values[first, first + count); value: its chain node
  };
  // How a literal was written, so that printing never shows a code.
  enum class Literal : uint8_t { kNumber, kUnlockCode1, kUnlockCode2 };

  Op op = Op::kTrue;
  Literal literal = Literal::kNumber;
  uint16_t name = 0;  // the variable: a slice of the condition's text
  uint16_t name_size = 0;
  uint16_t first = 0;
  uint16_t count = 0;
  int32_t value = 0;
};

// A compiled condition: a view of nodes, child lists, values and the text the
// variable names are taken from. The default condition is "none" (empty()).
class Condition {
 public:
  constexpr Condition() = default;
  constexpr Condition(const char* text, const ConditionNode* nodes,
                      const uint16_t* kids, const int32_t* values,
                      uint16_t root)
      : text_(text), nodes_(nodes), kids_(kids), values_(values), root_(root) {}

  constexpr bool empty() const { return nodes_ == nullptr; }

  // Evaluates the condition, reading through read. An empty condition holds.
  bool Evaluate(ValueReader read) const;

  // The condition in the notation above (SoftwareLockOpen spelled out with
  // the names UnlockCode1 and UnlockCode2, never the codes).
  std::string ToString() const;

  // The variables the condition names, in reading order, each once.
  std::vector<std::string> Variables() const;

  // The root node, for the few builders that look inside a condition.
  const ConditionNode& root() const { return nodes_[root_]; }
  std::string_view NameOf(const ConditionNode& node) const {
    return {text_ + node.name, node.name_size};
  }

 private:
  bool Eval(uint16_t node, ValueReader read) const;
  void Print(uint16_t node, std::string& out) const;

  const char* text_ = nullptr;
  const ConditionNode* nodes_ = nullptr;
  const uint16_t* kids_ = nullptr;
  const int32_t* values_ = nullptr;
  uint16_t root_ = 0;
};

namespace condition_internal {

// The parser writes into these arrays, or only counts when they are null.
struct Output {
  ConditionNode* nodes = nullptr;
  uint16_t* kids = nullptr;
  int32_t* values = nullptr;
  uint16_t node_count = 0;
  uint16_t kid_count = 0;
  uint16_t value_count = 0;
  uint16_t root = 0;
};

class Parser {
 public:
  constexpr Parser(std::string_view text, Output& out)
      : text_(text), out_(out) {}

  constexpr void ParseAll() {
    out_.root = Chain();
    SkipBlanks();
    if (pos_ != text_.size()) Fail("unexpected text");
  }

 private:
  static constexpr size_t kMaxOperands = 64;
  using Node = ConditionNode;

  [[noreturn]] void Fail(const char* what) const {
    throw std::invalid_argument(std::string("condition \"") +
                                std::string(text_) + "\": " + what + " at " +
                                std::to_string(pos_));
  }
  static constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
  }
  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool IsWordChar(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
  }
  constexpr void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  constexpr bool Accept(std::string_view token) {
    SkipBlanks();
    if (text_.substr(pos_, token.size()) != token) return false;
    // A word must not run on into another word.
    const size_t end = pos_ + token.size();
    if (IsWordChar(token.back()) && end < text_.size() &&
        IsWordChar(text_[end]))
      return false;
    pos_ = end;
    return true;
  }
  constexpr void Expect(std::string_view token) {
    if (!Accept(token)) Fail("expected another token");
  }
  constexpr uint16_t Add(const Node& node) {
    if (out_.nodes != nullptr) out_.nodes[out_.node_count] = node;
    return out_.node_count++;
  }
  constexpr uint16_t AddKids(const uint16_t* kids, size_t count) {
    const uint16_t first = out_.kid_count;
    for (size_t i = 0; i < count; ++i) {
      if (out_.kids != nullptr) out_.kids[out_.kid_count] = kids[i];
      ++out_.kid_count;
    }
    return first;
  }
  constexpr uint16_t AddValues(const int32_t* values, size_t count) {
    const uint16_t first = out_.value_count;
    for (size_t i = 0; i < count; ++i) {
      if (out_.values != nullptr) out_.values[out_.value_count] = values[i];
      ++out_.value_count;
    }
    return first;
  }
  constexpr void Variable(Node& node) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '`') Fail("expected a variable");
    // A plain walk rather than find: the library's find compares the
    // pointer memchr gives with null, which a sanitized build cannot
    // evaluate while compiling.
    size_t end = pos_ + 1;
    while (end < text_.size() && text_[end] != '`') ++end;
    if (end == text_.size() || end == pos_ + 1)
      Fail("unclosed or empty variable name");
    node.name = static_cast<uint16_t>(pos_ + 1);
    node.name_size = static_cast<uint16_t>(end - pos_ - 1);
    pos_ = end + 1;
  }
  struct Number {
    int32_t value = 0;
    Node::Literal literal = Node::Literal::kNumber;
  };
  constexpr Number ParseNumber() {
    if (Accept("UnlockCode1"))
      return {kUnlockCode1, Node::Literal::kUnlockCode1};
    if (Accept("UnlockCode2"))
      return {kUnlockCode2, Node::Literal::kUnlockCode2};
    SkipBlanks();
    bool negative = false;
    if (pos_ < text_.size() && text_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    const size_t start = pos_;
    int64_t value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_] - '0');
      if (value > 2147483648LL) Fail("number out of range");
      ++pos_;
    }
    if (pos_ == start) Fail("expected a number");
    if (negative) value = -value;
    if (value > 2147483647LL) Fail("number out of range");
    return {static_cast<int32_t>(value)};
  }
  // A list of numbers separated by commas.
  constexpr size_t Numbers(int32_t* values) {
    size_t count = 0;
    do {
      if (count == kMaxOperands) Fail("too many values");
      values[count++] = ParseNumber().value;
    } while (Accept(","));
    return count;
  }
  constexpr uint16_t Compose(Node::Op op, const uint16_t* kids, size_t count) {
    Node node;
    node.op = op;
    node.first = AddKids(kids, count);
    node.count = static_cast<uint16_t>(count);
    return Add(node);
  }

  constexpr uint16_t Chain() {
    uint16_t levels[kMaxOperands] = {};
    size_t count = 0;
    levels[count++] = Level();
    while (Accept("AND")) {
      if (count == kMaxOperands) Fail("too many levels");
      levels[count++] = Level();
    }
    if (count == 1) return levels[0];
    return Compose(Node::Op::kChain, levels, count);
  }

  constexpr uint16_t Level() {
    if (Accept("TRUE")) return Add(Node{});
    if (Accept("NOT")) {
      const uint16_t operand = Level();
      return Compose(Node::Op::kNot, &operand, 1);
    }
    if (Accept("SoftwareLockOpen")) {
      Node first;
      first.op = Node::Op::kEqual;
      first.value = kUnlockCode1;
      first.literal = Node::Literal::kUnlockCode1;
      Node second = first;
      second.value = kUnlockCode2;
      second.literal = Node::Literal::kUnlockCode2;
      const uint16_t tests[] = {Add(first), Add(second)};
      // Both tests name parSWLock, which the names table below holds.
      if (out_.nodes != nullptr) {
        for (uint16_t t : tests) {
          out_.nodes[t].name = kLockNameMarker;
          out_.nodes[t].name_size = 9;
        }
      }
      return Compose(Node::Op::kGroup, tests, 2);
    }
    if (Accept("ALL")) {
      Expect("(");
      uint16_t ops[kMaxOperands] = {};
      size_t count = 0;
      do {
        if (count == kMaxOperands) Fail("too many operands");
        ops[count++] = Chain();
      } while (Accept(","));
      Expect(")");
      return Compose(Node::Op::kAll, ops, count);
    }
    if (Accept("(")) {
      uint16_t ops[kMaxOperands] = {};
      size_t count = 0;
      do {
        if (count == kMaxOperands) Fail("too many operands");
        ops[count++] = Chain();
      } while (Accept("OR"));
      Expect(")");
      if (count == 1) return ops[0];
      return Compose(Node::Op::kGroup, ops, count);
    }
    if (Accept("CASE")) {
      Node node;
      node.op = Node::Op::kCase;
      Variable(node);
      Expect("OF");
      Expect("[");
      uint16_t branches[kMaxOperands] = {};
      size_t count = 0;
      do {
        if (count == kMaxOperands) Fail("too many branches");
        int32_t labels[kMaxOperands] = {};
        const size_t label_count = Numbers(labels);
        Expect(":");
        Node branch;
        branch.op = Node::Op::kBranch;
        branch.value = Chain();
        branch.first = AddValues(labels, label_count);
        branch.count = static_cast<uint16_t>(label_count);
        branches[count++] = Add(branch);
      } while (Accept(";"));
      Expect("]");
      node.first = AddKids(branches, count);
      node.count = static_cast<uint16_t>(count);
      return Add(node);
    }
    Node node;
    Variable(node);
    if (Accept("in")) {
      Expect("{");
      int32_t values[kMaxOperands] = {};
      const size_t count = Numbers(values);
      Expect("}");
      node.op = Node::Op::kInList;
      node.first = AddValues(values, count);
      node.count = static_cast<uint16_t>(count);
      return Add(node);
    }
    if (Accept("<>")) {
      node.op = Node::Op::kNotEqual;
    } else if (Accept("=")) {
      node.op = Node::Op::kEqual;
    } else if (Accept(">")) {
      node.op = Node::Op::kGreater;
    } else {
      Fail("expected =, <>, > or in");
    }
    const Number number = ParseNumber();
    node.value = number.value;
    node.literal = number.literal;
    return Add(node);
  }

 public:
  // The name slice of SoftwareLockOpen's tests points past the text, into
  // the "parSWLock" that every compiled text carries after its end.
  static constexpr uint16_t kLockNameMarker = 0xFFFF;

 private:
  std::string_view text_;
  Output& out_;
  size_t pos_ = 0;
};

// SoftwareLockOpen's tests name parSWLock; a compiled condition appends that
// name to its text and points the tests at it.
inline constexpr std::string_view kLockName = "parSWLock";

constexpr Output Count(std::string_view text) {
  Output out;
  Parser(text, out).ParseAll();
  return out;
}

template <size_t N>
struct FixedString {
  char chars[N] = {};
  consteval FixedString(const char (&text)[N]) {  // NOLINT
    for (size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <size_t Chars, size_t Nodes, size_t Kids, size_t Values>
struct Compiled {
  std::array<char, Chars + kLockName.size()> text{};
  std::array<ConditionNode, Nodes> nodes{};
  std::array<uint16_t, (Kids > 0 ? Kids : 1)> kids{};
  std::array<int32_t, (Values > 0 ? Values : 1)> values{};
  uint16_t root = 0;
};

template <FixedString S>
consteval auto Compile() {
  constexpr Output sizes = Count(S.view());
  Compiled<S.view().size(), sizes.node_count, sizes.kid_count,
           sizes.value_count>
      compiled;
  for (size_t i = 0; i < S.view().size(); ++i) compiled.text[i] = S.chars[i];
  for (size_t i = 0; i < kLockName.size(); ++i)
    compiled.text[S.view().size() + i] = kLockName[i];
  Output out;
  out.nodes = compiled.nodes.data();
  out.kids = compiled.kids.data();
  out.values = compiled.values.data();
  Parser(S.view(), out).ParseAll();
  for (ConditionNode& node : compiled.nodes) {
    if (node.name == Parser::kLockNameMarker)
      node.name = static_cast<uint16_t>(S.view().size());
  }
  compiled.root = out.root;
  return compiled;
}

template <FixedString S>
inline constexpr auto kCompiled = Compile<S>();

}  // namespace condition_internal

// The compiled condition of a constant text.
template <condition_internal::FixedString S>
inline constexpr Condition Cond{
    condition_internal::kCompiled<S>.text.data(),
    condition_internal::kCompiled<S>.nodes.data(),
    condition_internal::kCompiled<S>.kids.data(),
    condition_internal::kCompiled<S>.values.data(),
    condition_internal::kCompiled<S>.root};

// The software lock is open: parSWLock holds one of the two unlock codes.
inline constexpr Condition kSoftwareLockOpen = Cond<"SoftwareLockOpen">;

// A condition parsed at run time from a text; raises std::invalid_argument,
// naming the position, for a malformed text.
class ParsedCondition {
 public:
  static std::unique_ptr<ParsedCondition> Parse(std::string_view text);
  const Condition& condition() const { return condition_; }
  bool Evaluate(ValueReader read) const { return condition_.Evaluate(read); }
  std::string ToString() const { return condition_.ToString(); }

 private:
  std::string text_;
  std::vector<ConditionNode> nodes_;
  std::vector<uint16_t> kids_;
  std::vector<int32_t> values_;
  Condition condition_;
};

}  // namespace torvelin

#endif  // TORVELIN_RULES_CONDITION_H_
