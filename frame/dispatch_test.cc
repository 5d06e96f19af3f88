/*
 * Tests the name dispatchers through the data model of a component set up on a test host, with
 * HostTrace recording what the builders write. The tests check that matching is exact and that
 * both ends of a name list can be reached. They also check that paired and no-op dispatchers hand
 * back the object as it came, and that validity answers come from the object's own flag.
 */
#include "frame/dispatch.h"

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

TEST(DispatchTest, BuildsTheFirstAndTheLastItemOfAKind) {
  ComponentOnHost c;
  for (const char* name : {"unique_device_type_code", "VekDeviceNameShort"}) {
    HostTrace trace;
    c.VarAttrs(name);
    EXPECT_FALSE(trace.lines().empty()) << name;
  }
  // Positions 0 and 30 are the first and last of the 31 commands, so an off-by-one in the position
  // or range check would leave Number unset for one of them.
  for (std::string_view name : {kCommandNames[0], kCommandNames[30]}) {
    EXPECT_TRUE(c.CmdAttrs(std::string(name))->Number.is_set()) << name;
  }
}

TEST(DispatchTest, ANameThatDiffersInCaseOrByABlankMatchesNothing) {
  ComponentOnHost c;
  // Each name differs from pressure_damping by case, a blank at either end or a missing letter, or
  // is empty, or is not in the variable list, so none may match.
  for (const char* name : {"Pressure_damping", "pressure_damping ",
                           " pressure_damping", "PRESSURE_DAMPING", "",
                           "loop_test", "pressure_dampin"}) {
    // A fresh variable each round keeps a label set by a wrongly matched earlier name from hiding
    // a later failure.
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>("pressure_damping", DDItemKind::VARIABLE);
    HostTrace trace;
    c.VarAttrs(name, var);
    EXPECT_TRUE(trace.lines().empty()) << "'" << name << "' built something";
    EXPECT_FALSE(var->Label.is_set());
  }
}

TEST(DispatchTest, VarTypeAndVarAttrsLeaveTheSameObject) {
  ComponentOnHost c;
  for (const char* name : {"pressure_damping", "device_type", "units_code",
                           "tag", "xmtr_specific_status_3"}) {
    std::string n = name;
    // Each call makes its own variable and trace, so the two traces can be compared step by step.
    auto build = [&](bool type) {
      Ref<DDVariable> var =
          ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
      Ref<HostObject> obj = var;
      HostTrace trace;
      Ref<HostObject> result =
          type ? c.model()->ComputeVarType(c.kernel(), c.component_model(), n, obj)
               : c.model()->ComputeVarAttrs(c.kernel(), c.component_model(), n, obj);
      EXPECT_EQ(result.get(), var.get());
      return trace.lines();
    };
    EXPECT_EQ(build(true), build(false)) << name;
  }
}

TEST(DispatchTest, ValidityOfAnUnmatchedNameIsTheHostsFlag) {
  ComponentOnHost c;
  for (bool flag : {true, false}) {
    Ref<DDVariable> var = New<DDVariable>();
    // Both flag values are tried, so a dispatcher that returned a constant would fail one of them.
    var->Validity = flag;
    EXPECT_EQ(c.VarValidity("not_a_variable", var), flag);
    // An untouched variable answers the same way.
    EXPECT_EQ(c.VarValidity("tag", var), flag);
  }
  // Without an object there is nothing to read the flag from.
  std::string name = "tag";
  Ref<HostObject> nothing;
  EXPECT_THROW(c.model()->ComputeVarValidity(c.kernel(), c.component_model(),
                                             name, nothing),
               HostError);
}

TEST(DispatchTest, MethodValidityIsTheMethodObjectsFlag) {
  ComponentOnHost c;
  // Every method name is tried with both flags, showing the name never changes the answer.
  for (std::string_view method : kMethodNames) {
    for (bool flag : {true, false}) {
      Ref<DDMethod> m = New<DDMethod>();
      m->Validity = flag;
      Ref<HostObject> obj = m;
      std::string name(method);
      EXPECT_EQ(c.model()->ComputeMethodValidity(c.kernel(),
                                                 c.component_model(), name, obj),
                flag);
    }
  }
}

TEST(DispatchTest, EditDisplaysWriteAsOneAndUnknownMethodsLeaveEverything) {
  ComponentOnHost c;
  for (const char* name : {"", "pressure_damping", "loop_test", "x"}) {
    std::string n = name;
    // A menu object works here because the edit-display and write-as-one dispatchers hand back any
    // object without reading it.
    Ref<HostObject> obj = New<DDMenu>();
    HostTrace trace;
    EXPECT_EQ(c.model()->ComputeEditDisplayAttrs(c.kernel(), c.component_model(),
                                                 n, obj).get(), obj.get());
    EXPECT_EQ(c.model()->ComputeWriteAsOneSpecifier(c.kernel(),
                                                    c.component_model(), n, obj)
                  .get(),
              obj.get());
    // The suffix gives names such as _none or x_none, which no method has, so no body runs.
    std::string method = std::string(name) + "_none";
    for (bool in_abort : {false, true}) {
      bool flag = in_abort;
      c.model()->ExecuteMethodBody(c.kernel(), c.component_model(), method, obj,
                                   flag);
      EXPECT_EQ(flag, in_abort);
    }
    EXPECT_TRUE(trace.lines().empty());
  }
}

TEST(DispatchTest, CompilerAttributesAreANewEmptyCollectionEachCall) {
  ComponentOnHost c;
  Ref<OrderedCollection> first = c.model()->GetCompilerAttrs();
  Ref<OrderedCollection> second = c.model()->GetCompilerAttrs();
  // Distinct pointers show that a new collection is made on each call rather than one shared
  // object.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Count(), 0);
  EXPECT_EQ(second->Count(), 0);
}

}  // namespace
}  // namespace torvelin
