/*
 * Checks the condition notation end to end. Each case parses a text and evaluates it against a
 * table of values, through a reader that records every name it is asked for. Both the answer and
 * the exact sequence of reads are compared. Further tests cover SoftwareLockOpen, printing what
 * was parsed, refusing malformed texts, and a compiled condition that must give the same answers
 * and reads as one parsed from its own printed form.
 */
#include "rules/condition.h"

#include <map>

#include <gtest/gtest.h>

#include "settings/unlock_codes.h"

namespace torvelin {
namespace {

// Answers reads from a table of values and records them in order.
struct Values {
  // std::less<> lets find take the string_view the reader receives without building a std::string
  // first.
  std::map<std::string, Variant, std::less<>> values;
  std::vector<std::string> reads;
  // Passed as a ValueReader, which refers to this object, so every read the evaluator makes lands
  // in reads.
  Variant operator()(std::string_view name) {
    reads.emplace_back(name);
    auto it = values.find(name);
    // A name missing from the table answers an empty Variant, which counts as 0, so "`a` = 0" over
    // an empty table holds.
    return it == values.end() ? Variant() : it->second;
  }
};

struct Case {
  const char* rule;
  std::map<std::string, Variant, std::less<>> values;
  bool expected;
  std::vector<std::string> reads;
};

TEST(ConditionTest, EvaluatesAndReadsExactlyAsTheNotationSays) {
  const Variant kNull = Variant::Null();
  // Worked case: in NOT ALL(NOT `a` = 1, `b` = 0) with a = 0 and b absent, NOT a = 1 holds and b
  // reads as empty, so b = 0 holds; ALL holds and NOT makes it false, after reading a then b. In
  // the CASE chain case, o = 1 holds, t = 0 picks the first branch, a = 1 holds and b = 3 fails
  // the test b = 2: four reads, false.
  const Case cases[] = {
      // A test reads once; empty counts as 0; null fails = and <>.
      {"`a` = 2", {{"a", Variant::Integer(2)}}, true, {"a"}},
      {"`a` = 0", {}, true, {"a"}},
      {"`a` <> 1", {}, true, {"a"}},
      {"`a` = 0", {{"a", kNull}}, false, {"a"}},
      {"`a` <> 1", {{"a", kNull}}, false, {"a"}},
      {"`a` > 0", {{"a", Variant::Long(5)}}, true, {"a"}},
      {"`a` > 0", {{"a", Variant::Double(0.0)}}, false, {"a"}},
      {"`a` = 3", {{"a", Variant::Double(3.0)}}, true, {"a"}},
      {"`a` = 3", {{"a", Variant::String("3")}}, false, {"a"}},
      // A value list reads once and compares in order.
      {"`m` in {0, 1, 2, 3, 5}", {{"m", Variant::Integer(5)}}, true, {"m"}},
      {"`m` in {0, 1, 2, 3, 5}", {{"m", Variant::Integer(4)}}, false, {"m"}},
      {"`m` in {0, 1}", {{"m", kNull}}, false, {"m"}},
      // A group reads every test, even after one held.
      {"(`t` = 1 OR `t` = 2)", {{"t", Variant::Integer(1)}}, true, {"t", "t"}},
      {"(`t` = 1 OR `t` = 2)", {{"t", Variant::Integer(0)}}, false, {"t", "t"}},
      // A chain stops at the first level that fails.
      {"`o` = 1 AND (`t` = 1 OR `t` = 2)",
       {{"o", Variant::Integer(0)}},
       false,
       {"o"}},
      {"`o` = 1 AND (`t` = 1 OR `t` = 2) AND `u` = 0",
       {{"o", Variant::Integer(1)}, {"t", Variant::Integer(2)}},
       true,
       {"o", "t", "t", "u"}},
      {"`o` = 1 AND TRUE", {{"o", Variant::Integer(1)}}, true, {"o"}},
      {"TRUE", {}, true, {}},
      // A case selection reads once and runs the first matching branch.
      {"CASE `t` OF [0: `l` = 1; 1, 2: `z` = 0]",
       {{"t", Variant::Integer(2)}},
       true,
       {"t", "z"}},
      {"CASE `t` OF [0: `l` = 1; 1, 2: `z` = 0]",
       {{"t", Variant::Integer(0)}},
       false,
       {"t", "l"}},
      {"CASE `t` OF [0: `l` = 1; 1: `z` = 0]",
       {{"t", Variant::Integer(7)}},
       false,
       {"t"}},
      {"CASE `t` OF [0: TRUE]", {{"t", kNull}}, false, {"t"}},
      {"`o` = 1 AND CASE `t` OF [0: `a` = 1 AND `b` = 2; 1: TRUE]",
       {{"o", Variant::Integer(1)}, {"t", Variant::Integer(0)},
        {"a", Variant::Integer(1)}, {"b", Variant::Integer(3)}},
       false,
       {"o", "t", "a", "b"}},
      // NOT and ALL, which evaluates every operand.
      {"NOT `a` = 1", {{"a", Variant::Integer(1)}}, false, {"a"}},
      {"ALL(`a` = 1, `b` = 1)", {}, false, {"a", "b"}},
      {"NOT ALL(NOT `a` = 1, `b` = 0)", {{"a", Variant::Integer(0)}}, false,
       {"a", "b"}},
  };
  for (const Case& c : cases) {
    // A fresh copy of the table with no reads yet, so each case's recorded reads are its own.
    Values values{c.values, {}};
    // Every text here is well formed; Parse would throw std::invalid_argument otherwise.
    const auto rule = ParsedCondition::Parse(c.rule);
    EXPECT_EQ(rule->Evaluate(values), c.expected) << c.rule;
    // Order and count both matter: a group that reads t twice must show t twice.
    EXPECT_EQ(values.reads, c.reads) << c.rule;
  }
}

TEST(ConditionTest, SoftwareLockOpenReadsTheLockTwiceAndTakesEitherCode) {
  const auto rule = ParsedCondition::Parse("SoftwareLockOpen");
  // Each code on its own opens the lock, and both tests of the group are read either way.
  for (int32_t code : {int32_t{kUnlockCode1}, int32_t{kUnlockCode2}}) {
    Values values{{{"parSWLock", Variant::Long(code)}}, {}};
    EXPECT_TRUE(rule->Evaluate(values));
    EXPECT_EQ(values.reads, (std::vector<std::string>{"parSWLock", "parSWLock"}));
  }
  // Empty, null, 0 and the value one above the first code are each expected to leave the lock
  // closed.
  for (const Variant& other : {Variant(), Variant::Null(), Variant::Integer(0),
                               Variant::Long(kUnlockCode1 + 1)}) {
    Values values{{{"parSWLock", other}}, {}};
    EXPECT_FALSE(rule->Evaluate(values)) << other.DebugString();
  }
  // The printed rule names the codes, never their values.
  const std::string text = rule->ToString();
  EXPECT_EQ(text, "(`parSWLock` = UnlockCode1 OR `parSWLock` = UnlockCode2)");
}

TEST(ConditionTest, PrintsWhatItParses) {
  for (const char* text :
       {"`a` = 1", "`a` in {0, 1, 2}", "(`t` = 1 OR `t` = 2)",
        "`o` = 1 AND CASE `t` OF [0: `a` = 1; 1, 2: TRUE]", "NOT `a` <> 0",
        "`a` > 0"}) {
    // The texts use exactly the spacing ToString prints, so parsing then printing must give back
    // the same text.
    EXPECT_EQ(ParsedCondition::Parse(text)->ToString(), text);
  }
}

TEST(ConditionTest, RefusesMalformedRules) {
  for (const char* text : {"", "`a`", "`a` = ", "`a = 1", "`` = 1", "(`a` = 1",
                           "`a` in {1, }", "CASE `a` OF [0 `b` = 1]",
                           "`a` = 1 OR", "`a` == 1", "`a` = 1 junk"}) {
    // Among these, "`a` = 1 OR" fails because OR is taken only inside parentheses, which leaves
    // unexpected text. "`a` == 1" fails because after the first = the parser expects a number and
    // finds the second =.
    EXPECT_THROW(ParsedCondition::Parse(text), std::invalid_argument) << text;
  }
}

TEST(ConditionTest, CompiledConditionsAnswerAsParsedOnes) {
  constexpr Condition kCompiled =
      Cond<"`o` = 1 AND CASE `t` OF [0: `a` in {1, 2}; 1, 2: (`b` = 0 OR "
           "`b` > 3)] AND NOT SoftwareLockOpen">;
  // The printed form spells SoftwareLockOpen out as a group naming UnlockCode1 and UnlockCode2.
  // The parser reads those names back as the same literals, so both conditions print alike.
  const auto parsed = ParsedCondition::Parse(kCompiled.ToString());
  EXPECT_EQ(parsed->ToString(), kCompiled.ToString());
  const Variant kNull = Variant::Null();
  // An empty t counts as 0 and takes the first branch, t = 1 takes the second, and null matches no
  // branch. Each combination with b therefore takes a different path.
  for (const Variant& t : {Variant(), Variant::Integer(1), kNull}) {
    for (const Variant& b : {Variant::Integer(0), Variant::Long(4), kNull}) {
      Values a{{{"o", Variant::Integer(1)}, {"t", t}, {"b", b}}, {}};
      Values p = a;
      EXPECT_EQ(kCompiled.Evaluate(a), parsed->Evaluate(p));
      EXPECT_EQ(a.reads, p.reads);
    }
  }
  // Names in reading order, each once: both branches' names come in text order, and parSWLock from
  // SoftwareLockOpen comes last.
  EXPECT_EQ(kCompiled.Variables(),
            (std::vector<std::string>{"o", "t", "a", "b", "parSWLock"}));
  EXPECT_TRUE(Condition().empty());
  Values none{{}, {}};
  // A default Condition is empty: it holds and never calls the reader.
  EXPECT_TRUE(Condition().Evaluate(none));
  EXPECT_TRUE(none.reads.empty());
}

}  // namespace
}  // namespace torvelin
