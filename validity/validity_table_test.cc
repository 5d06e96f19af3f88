/*
 * Tests the validity table against the registration list and against what the component's two
 * requests write on the host: the validity request (VarValidity) and the attribute request
 * (VarAttrs). The checks compare recorded flag writes and variable reads, so they pin both the
 * flag's final value and the order of its writes relative to the reads. The last test calls
 * WriteValidity directly with a parsed rule to show that a failing read leaves in place the true
 * written first.
 */
#include "validity/validity_table.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "host/error.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// Repeats MakeTable's checks, so a bad table entry fails here with its name instead of aborting
// the module at the first request.
TEST(ValidityTableTest, ListsEveryVariableOnceAgainstTheRegistrationList) {
  const std::set<std::string_view> registered(kVariableNames.begin(),
                                              kVariableNames.end());
  std::set<std::string_view> seen;
  auto add = [&](std::string_view name) {
    EXPECT_TRUE(registered.count(name)) << name << " is not registered";
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
  };
  for (std::string_view name : UntouchedValidityVariables()) add(name);
  int valid = 0;
  int invalid = 0;
  for (const ValidityDef& def : ConstantValidity()) {
    add(def.variable);
    // A bool adds as 0 or 1, so these two counters count the constant entries of each kind.
    valid += def.kind == ValidityKind::kAlwaysValid;
    invalid += def.kind == ValidityKind::kAlwaysInvalid;
  }
  for (const ValidityDef& def : ValidityRules()) {
    add(def.variable);
    EXPECT_EQ(def.kind, ValidityKind::kRule);
    EXPECT_FALSE(def.rule.empty()) << def.variable;
  }
  // The pinned sizes make an added or moved entry fail even where the set comparison below still
  // holds; 340 + 75 + 1 + 94 = 510, the registered count checked last.
  EXPECT_EQ(UntouchedValidityVariables().size(), 340u);
  EXPECT_EQ(valid, 75);
  EXPECT_EQ(invalid, 1);
  EXPECT_EQ(ValidityRules().size(), 94u);
  EXPECT_EQ(FindValidity("parDisplayHidden").kind, ValidityKind::kAlwaysInvalid);
  // The four kinds together are exactly the registered variables.
  EXPECT_EQ(seen, registered);
  EXPECT_EQ(registered.size(), 510u);
}

TEST(ValidityTableTest, ConstantValidityIsWrittenByBothRequests) {
  ComponentOnHost c;
  for (const ValidityDef& def : ConstantValidity()) {
    const std::string name(def.variable);
    const bool expected = def.kind == ValidityKind::kAlwaysValid;
    Ref<DDVariable> var = New<DDVariable>();
    // Starting from the opposite value shows that the request wrote the flag rather than leaving
    // it as it was.
    var->Validity = !expected;
    EXPECT_EQ(c.VarValidity(name, var), expected) << name;
  }
  // The attribute request writes the same flag first, where the variable has
  // a definition.
  for (const char* name : {"polling_address", "parTag", "parDate"}) {
    // A fresh host object for the attribute request, whose first recorded line must be the flag
    // write.
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
    var->Validity = false;
    HostTrace trace;
    c.VarAttrs(name, var);
    ASSERT_FALSE(trace.lines().empty()) << name;
    EXPECT_EQ(trace.lines().front(), "DDVariable.Validity := True") << name;
  }
}

TEST(ValidityTableTest, UntouchedVariablesWriteNothing) {
  ComponentOnHost c;
  for (std::string_view name : UntouchedValidityVariables()) {
    Ref<DDVariable> var = New<DDVariable>();
    // Starting from false: an untouched variable's request must return that false and record no
    // host line at all.
    var->Validity = false;
    HostTrace trace;
    EXPECT_FALSE(c.VarValidity(std::string(name), var)) << name;
    EXPECT_TRUE(trace.lines().empty()) << name;
  }
}

// The attribute request of every variable writes the validity flag exactly
// as its validity request does, as its first step and with the same reads
// first; the attribute requests of the untouched variables never write it.
TEST(ValidityTableTest, AttributeRequestsBeginWithTheValidityRequestsWrites) {
  // Keeps only the lines that write the flag, so the attribute request's other writes don't take
  // part in the comparison.
  auto flag_writes = [](const HostTrace& trace) {
    std::vector<std::string> writes;
    for (const std::string& line : trace.lines()) {
      if (line.rfind("DDVariable.Validity", 0) == 0) writes.push_back(line);
    }
    return writes;
  };
  // All values empty, then a level configuration that takes the rules past
  // their first level.
  const std::vector<std::pair<const char*, int16_t>> configurations[] = {
      {},
      {{"parOperatingMode", 1}, {"parLevelType", 2},
       {"parMeasurandCombined", 3}, {"parLevelAdjustMode", 1}},
  };
  // A new component for each configuration, so the values set for the second one cannot carry over
  // into the first.
  for (const auto& values : configurations) {
    ComponentOnHost c;
    for (const auto& [name, value] : values) c.Set(name, Variant::Integer(value));
    for (std::string_view view : kVariableNames) {
      const std::string name(view);
      SCOPED_TRACE(name);
      const bool untouched =
          FindValidity(name).kind == ValidityKind::kUntouched;
      std::vector<std::string> validity_writes;
      std::vector<std::string> validity_reads;
      {
        HostTrace trace;
        // The validity request runs on a throwaway variable; its reads and flag writes are the
        // reference the attribute request is compared with below.
        validity_reads =
            c.ReadsOf([&] { c.VarValidity(name, New<DDVariable>()); });
        validity_writes = flag_writes(trace);
      }
      Ref<DDVariable> var =
          ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
      HostTrace trace;
      const std::vector<std::string> reads =
          c.ReadsOf([&] { c.VarAttrs(name, var); });
      EXPECT_EQ(flag_writes(trace), validity_writes);
      // A variable writes the flag in its validity request exactly when its table kind is not
      // kUntouched.
      EXPECT_EQ(validity_writes.empty(), untouched);
      if (untouched) continue;
      ASSERT_FALSE(trace.lines().empty());
      EXPECT_EQ(trace.lines().front(), validity_writes.front());
      // The attribute request may read more after the validity rule, but its first reads must be
      // exactly the validity request's reads, in the same order.
      ASSERT_GE(reads.size(), validity_reads.size());
      EXPECT_EQ(std::vector<std::string>(
                    reads.begin(),
                    reads.begin() + static_cast<long>(validity_reads.size())),
                validity_reads);
    }
  }
}

TEST(ValidityTableTest, MaterialNegativeIsValidOnlyForMeasurementTypeOne) {
  ComponentOnHost c;
  const std::string name = "parProcessConnectionMaterialNegative";
  // Only integer 1 makes the rule hold; integers 0 and 2, an empty variant and a null all give
  // false.
  const std::pair<Variant, bool> cases[] = {
      {Variant::Integer(1), true}, {Variant::Integer(0), false},
      {Variant::Integer(2), false}, {Variant(), false}, {Variant::Null(), false},
  };
  for (const auto& [type, valid] : cases) {
    c.Set("parSensorMeasurementType", type);
    // The validity request: true first, then the rule's answer.
    Ref<DDVariable> var = New<DDVariable>();
    HostTrace trace;
    const auto reads = c.ReadsOf([&] { EXPECT_EQ(c.VarValidity(name, var), valid); });
    // Whatever the measurement type's value, the rule reads that one variable and nothing else.
    EXPECT_EQ(reads, std::vector<std::string>{"parSensorMeasurementType"});
    ASSERT_GE(trace.lines().size(), 2u);
    EXPECT_EQ(trace.lines().front(), "DDVariable.Validity := True");
    EXPECT_EQ(trace.lines().back(),
              std::string("DDVariable.Validity := ") + (valid ? "True" : "False"));
    // The attribute request applies the same rule first.
    Ref<DDVariable> attrs = c.VarAttrs(name);
    EXPECT_EQ(attrs->ValidityFlag(), valid) << type.DebugString();
    EXPECT_TRUE(attrs->Label.is_set());
  }
}

// An operand the kernel cannot resolve ends the request with the host's
// error; the flag keeps the true written first.
TEST(ValidityTableTest, AnUnresolvedOperandFailsToTheHostAndLeavesTrue) {
  ComponentOnHost c;
  c.Set("parOperatingMode", Variant::Integer(1));
  const auto rule = ParsedCondition::Parse(
      "`parOperatingMode` = 1 AND `parNoSuchSelector` = 0");
  Ref<DDVariable> var = New<DDVariable>();
  var->Validity = false;
  // parOperatingMode is 1, so the first operand holds and does not decide the AND on its own; the
  // unknown selector is then resolved through the kernel and throws HostError.
  EXPECT_THROW(WriteValidity({ValidityKind::kRule, &rule->condition()},
                             c.kernel(), *var),
               HostError);
  // WriteValidity stores true before calling Holds, so the throw leaves true in place of the false
  // set above.
  EXPECT_TRUE(var->ValidityFlag());
}

}  // namespace
}  // namespace torvelin
