/*
 * Evaluates, prints and lists the variables of a condition tree held in flat arrays: nodes_, child
 * indexes kids_, literal lists values_, and names given as offsets into a text buffer. Each
 * operation starts at root_ and reaches a node's operands through node.first and node.count. A
 * kCase node's kids are kBranch nodes, each holding a value list and, in branch.value, the index
 * of its body node. ParsedCondition::Parse builds such arrays from text and owns the storage its
 * Condition points into.
 */
#include "rules/condition.h"

#include <algorithm>

namespace torvelin {

bool ValueEquals(const Variant& value, int32_t literal) {
  return value.NumericEquals(literal);
}

bool ValueGreater(const Variant& value, int32_t literal) {
  const std::optional<double> number = value.AsNumber();
  // A value with no numeric form is never greater.
  return number.has_value() && *number > literal;
}

// ---------------------------------------------------------------------------
// Evaluation.

bool Condition::Evaluate(ValueReader read) const {
  if (empty()) return true;
  return Eval(root_, read);
}

bool Condition::Eval(uint16_t index, ValueReader read) const {
  using Op = ConditionNode::Op;
  const ConditionNode& node = nodes_[index];
  switch (node.op) {
    case Op::kTrue:
      return true;
    case Op::kEqual:
      return ValueEquals(read(NameOf(node)), node.value);
    case Op::kNotEqual: {
      const Variant v = read(NameOf(node));
      // Unlike a plain negation of =, a value with no numeric form makes <> false.
      return v.AsNumber().has_value() && !ValueEquals(v, node.value);
    }
    case Op::kGreater:
      return ValueGreater(read(NameOf(node)), node.value);
    case Op::kInList: {
      const Variant v = read(NameOf(node));
      for (uint16_t i = 0; i < node.count; ++i) {
        if (ValueEquals(v, values_[node.first + i])) return true;
      }
      return false;
    }
    case Op::kGroup: {
      bool any = false;
      for (uint16_t i = 0; i < node.count; ++i) {
        // The call comes before ||, so every child is evaluated, and reads its values, even after
        // one is true. With no children the result is false.
        any = Eval(kids_[node.first + i], read) || any;
      }
      return any;
    }
    case Op::kAll: {
      bool all = true;
      for (uint16_t i = 0; i < node.count; ++i) {
        // Likewise every child is evaluated before && applies. With no children the result is
        // true.
        all = Eval(kids_[node.first + i], read) && all;
      }
      return all;
    }
    case Op::kChain:
      for (uint16_t i = 0; i < node.count; ++i) {
        // Unlike kAll, this stops at the first false child.
        if (!Eval(kids_[node.first + i], read)) return false;
      }
      return true;
    case Op::kNot:
      return !Eval(kids_[node.first], read);
    case Op::kCase: {
      const Variant v = read(NameOf(node));
      // Branches are tried in order, and the first whose list holds the value decides by
      // evaluating its body. If no branch matches, the result is false.
      for (uint16_t b = 0; b < node.count; ++b) {
        const ConditionNode& branch = nodes_[kids_[node.first + b]];
        for (uint16_t i = 0; i < branch.count; ++i) {
          if (ValueEquals(v, values_[branch.first + i])) {
            return Eval(static_cast<uint16_t>(branch.value), read);
          }
        }
      }
      return false;
    }
    case Op::kBranch:
      // A kBranch reached directly evaluates to false. It only has meaning through its kCase
      // parent.
      break;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Printing.

namespace {

// Unlock-code literals print by name, not by node.value, although evaluation still compares
// node.value.
void AppendLiteral(const ConditionNode& node, std::string& out) {
  switch (node.literal) {
    case ConditionNode::Literal::kUnlockCode1:
      out += "UnlockCode1";
      return;
    case ConditionNode::Literal::kUnlockCode2:
      out += "UnlockCode2";
      return;
    case ConditionNode::Literal::kNumber:
      out += std::to_string(node.value);
      return;
  }
}

}  // namespace

std::string Condition::ToString() const {
  std::string out;
  if (!empty()) Print(root_, out);
  return out;
}

void Condition::Print(uint16_t index, std::string& out) const {
  using Op = ConditionNode::Op;
  const ConditionNode& node = nodes_[index];
  auto name = [&] {
    out += '`';
    out += NameOf(node);
    out += '`';
  };
  auto join = [&](const char* separator) {
    for (uint16_t i = 0; i < node.count; ++i) {
      if (i > 0) out += separator;
      Print(kids_[node.first + i], out);
    }
  };
  auto values = [&](const ConditionNode& n) {
    for (uint16_t i = 0; i < n.count; ++i) {
      if (i > 0) out += ", ";
      out += std::to_string(values_[n.first + i]);
    }
  };
  switch (node.op) {
    case Op::kTrue:
      out += "TRUE";
      return;
    case Op::kEqual:
    case Op::kNotEqual:
    case Op::kGreater:
      name();
      out += node.op == Op::kEqual      ? " = "
             : node.op == Op::kNotEqual ? " <> "
                                        : " > ";
      AppendLiteral(node, out);
      return;
    case Op::kInList:
      name();
      out += " in {";
      values(node);
      out += '}';
      return;
    case Op::kGroup:
      out += '(';
      join(" OR ");
      out += ')';
      return;
    case Op::kAll:
      out += "ALL(";
      join(", ");
      out += ')';
      return;
    case Op::kChain:
      // No parentheses are added, so a chain inside a group prints as (a AND b OR c).
      join(" AND ");
      return;
    case Op::kNot:
      out += "NOT ";
      Print(kids_[node.first], out);
      return;
    case Op::kCase:
      out += "CASE ";
      name();
      out += " OF [";
      for (uint16_t b = 0; b < node.count; ++b) {
        if (b > 0) out += "; ";
        const ConditionNode& branch = nodes_[kids_[node.first + b]];
        values(branch);
        out += ": ";
        // Example output: CASE `m` OF [1, 2: `a` = 3; 4: TRUE].
        Print(static_cast<uint16_t>(branch.value), out);
      }
      out += ']';
      return;
    case Op::kBranch:
      return;
  }
}

std::vector<std::string> Condition::Variables() const {
  std::vector<std::string> names;
  if (empty()) return names;
  // Walk in reading order: operands in the order they stand.
  auto walk = [&](auto& self, uint16_t index) -> void {
    using Op = ConditionNode::Op;
    const ConditionNode& node = nodes_[index];
    auto add = [&] {
      const std::string name(NameOf(node));
      // Keeps the first appearance of each name and drops later repeats.
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    };
    switch (node.op) {
      case Op::kEqual:
      case Op::kNotEqual:
      case Op::kGreater:
      case Op::kInList:
        add();
        return;
      case Op::kCase:
        // The case's own name comes before any name in its branch bodies. Branch value lists hold
        // no names.
        add();
        for (uint16_t b = 0; b < node.count; ++b) {
          const ConditionNode& branch = nodes_[kids_[node.first + b]];
          self(self, static_cast<uint16_t>(branch.value));
        }
        return;
      case Op::kGroup:
      case Op::kAll:
      case Op::kChain:
      case Op::kNot:
        for (uint16_t i = 0; i < node.count; ++i) {
          self(self, kids_[node.first + i]);
        }
        return;
      case Op::kTrue:
      case Op::kBranch:
        return;
    }
  };
  walk(walk, root_);
  return names;
}

// ---------------------------------------------------------------------------
// Parsing at run time.

std::unique_ptr<ParsedCondition> ParsedCondition::Parse(std::string_view text) {
  using condition_internal::kLockName;
  using condition_internal::Output;
  using condition_internal::Parser;
  // Keeps offsets into the text, up to text.size() where the lock name goes, within the 16-bit
  // name field.
  if (text.size() > 0x7FFF) {
    throw std::invalid_argument("condition text too long");
  }
  auto parsed = std::make_unique<ParsedCondition>();
  // A counting pass sizes the arrays first, so the parser writes through raw pointers and never
  // grows them.
  const Output sizes = condition_internal::Count(text);
  parsed->text_ = std::string(text) + std::string(kLockName);
  parsed->nodes_.resize(sizes.node_count);
  // Kept at one element or more, so data() points into storage even when the text has no kids or
  // list values.
  parsed->kids_.resize(std::max<size_t>(sizes.kid_count, 1));
  parsed->values_.resize(std::max<size_t>(sizes.value_count, 1));
  Output out;
  out.nodes = parsed->nodes_.data();
  out.kids = parsed->kids_.data();
  out.values = parsed->values_.data();
  Parser(text, out).ParseAll();
  for (ConditionNode& node : parsed->nodes_) {
    // Nodes marked as naming the lock get text.size(), the offset where kLockName starts in text_.
    if (node.name == Parser::kLockNameMarker) {
      node.name = static_cast<uint16_t>(text.size());
    }
  }
  // The Condition keeps raw pointers into this object's string and vectors, which are not resized
  // afterwards. It is valid only while the ParsedCondition lives.
  parsed->condition_ =
      Condition(parsed->text_.data(), parsed->nodes_.data(),
                parsed->kids_.data(), parsed->values_.data(), out.root);
  return parsed;
}

}  // namespace torvelin
