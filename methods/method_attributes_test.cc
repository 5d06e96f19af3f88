/*
 * Checks the attribute table against the registration order and its flag counts. It then runs
 * single rows through the model's attribute computation while a HostTrace records each host write,
 * showing which writes each kind of row makes and that a flag row clears every flag before setting
 * its own.
 */
#include "methods/method_attributes.h"

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

TEST(MethodAttributesTest,
     DefinitionsStandInRegistrationOrderWithTheirFlagCounts) {
  // Indices 0 to 10, covering the flags 1, 2 and 9 that the table uses.
  int flag_counts[11] = {};
  int untouched = 0;
  for (size_t i = 0; i < kMethodAttributes.size(); ++i) {
    const MethodAttributeDef& def = kMethodAttributes[i];
    EXPECT_EQ(def.name, kMethodNames[i]);
    if (def.class_flag >= 0) ++flag_counts[def.class_flag];
    // Eleven rows set nothing: the two postedit rows, the five download and upload hooks, the
    // three GlobalBehavior rows and set__JOV__DTM_is_online.
    if (!def.label && !def.help && def.class_flag < 0) ++untouched;
  }
  EXPECT_EQ(flag_counts[1], 21);
  EXPECT_EQ(flag_counts[2], 1);
  EXPECT_EQ(flag_counts[9], 1);
  EXPECT_EQ(flag_counts[1] + flag_counts[2] + flag_counts[9], 23);
  EXPECT_EQ(untouched, 11);
}

Ref<DDMethod> Attrs(ComponentOnHost& c, const std::string& name,
                    Ref<DDMethod> method) {
  // The computation takes the name and the object by mutable reference, so local copies are
  // passed.
  std::string n = name;
  Ref<HostObject> obj = method;
  return As<DDMethod>(
      c.model()->ComputeMethodAttrs(c.kernel(), c.component_model(), n, obj));
}

TEST(MethodAttributesTest, AFlagBuilderClearsEveryFlagThenSetsItsOne) {
  ComponentOnHost c;
  Ref<DDMethod> method = New<DDMethod>();
  method->ClassFlags->Flag.Set(4, true);
  method->ClassFlags->Flag.Set(9, true);
  HostTrace trace;
  Attrs(c, "write_pressure_unit", method);
  // The label write comes first, then all eleven flags cleared, then Flag(1) set.
  std::vector<std::string> expected = {
      "DDMethod.Label := \"WRITE_FROM_DEVICE\""};
  for (int i = 0; i <= 10; ++i) {
    expected.push_back("DDMethodClassFlags.Flag(" + std::to_string(i) +
                       ") := False");
  }
  expected.push_back("DDMethodClassFlags.Flag(1) := True");
  EXPECT_EQ(trace.lines(), expected);
  // Asked again, the same answer.
  Attrs(c, "write_pressure_unit", method);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(method->ClassFlags->Flag.Get(i), i == 1) << i;
  }
}

TEST(MethodAttributesTest, BuildersMakeOnlyTheCallsOfTheirRow) {
  const struct {
    const char* method;
    const char* label;  // nullptr: left alone
    bool help;
    int flag;
  } cases[] = {
      {"loop_test", "Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto",
       true, -1},
      {"write_Lin_Table_index", "READ_FROM_DEVICE", false, 1},
      {"abort_WriteTableToDevice_00", "WriteTableToDevice_00", false, -1},
      {"__JOV__init_unit_table", "not important", false, 2},
      {"__JOV__ResetCCFMethod",
       "|en|Clear Configuration Changed Flag|de|Löschen des "
       "Konfigurationsmerkers",
       true, 9},
      {"GlobalBehavior_Reseting", nullptr, false, -1},
      {"__JOV__pre_download", nullptr, false, -1},
  };
  for (const auto& cs : cases) {
    ComponentOnHost c;
    Ref<DDMethod> method = New<DDMethod>();
    HostTrace trace;
    Attrs(c, cs.method, method);
    EXPECT_EQ(method->Label.is_set(), cs.label != nullptr) << cs.method;
    if (cs.label != nullptr) {
      EXPECT_EQ(method->Label.get(), cs.label) << cs.method;
    }
    EXPECT_EQ(method->Help.is_set(), cs.help) << cs.method;
    // A row without a flag touches no flag, so the flag store stays empty.
    if (cs.flag < 0) {
      EXPECT_TRUE(method->ClassFlags->Flag.values().empty()) << cs.method;
    } else {
      EXPECT_TRUE(method->ClassFlags->Flag.Get(cs.flag)) << cs.method;
    }
    // Each row here without a label also has no help and no flag, so the host sees no write at
    // all.
    if (cs.label == nullptr) {
      EXPECT_TRUE(trace.lines().empty()) << cs.method;
    }
  }
}

}  // namespace
}  // namespace torvelin
