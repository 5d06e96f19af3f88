/*
 * Tests BuildMenu on a ComponentOnHost: the exact host calls it makes, that each build yields a
 * new item list with new references, and that a missing label leaves the host's label alone.
 * Further tests check that If/Else walks only one branch and reads only that branch's operands,
 * and that an array member that fails to resolve still gets an entry. HostTrace and ReadsOf
 * capture host calls and variable reads while they are active.
 */
#include "menus/menu_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/reference.h"
#include "menus/menu_test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using Lines = std::vector<std::string>;

class MenuBuilderTest : public ::testing::Test {
 protected:
  // Passing a menu lets a test build into the same host object twice, or set it up and start a
  // trace before building.
  Ref<DDMenu> Build(const MenuDef& def, Ref<DDMenu> menu = nullptr) {
    if (!menu) menu = ComponentOnHost::Fresh<DDMenu>("m", DDItemKind::MENU);
    return BuildMenu(def, c_.kernel(), c_.component_model(), menu);
  }

  ComponentOnHost c_;
};

TEST_F(MenuBuilderTest, EntriesAreNewAndAppendedWithDisplayValueBeforeReadOnly) {
  // The qualifiers are written READ_ONLY first; they are set the other way.
  static constexpr MenuRow kRows[] = {
      {.name = "tag", .qualifiers = kReadOnly | kDisplayValue},
      {.name = "Operating_Menu", .kind = DDItemKind::MENU},
  };
  static constexpr MenuDef kDef{.name = "m", .label = "L", .rows = kRows};
  Ref<DDMenu> menu = ComponentOnHost::Fresh<DDMenu>("m", DDItemKind::MENU);
  HostTrace trace;
  Build(kDef, menu);
  // In this trace DISPLAY_VALUE appears as Qualifier(0) and READ_ONLY as Qualifier(1), so the
  // row's READ_ONLY-first spelling does not decide the order.
  EXPECT_EQ(trace.lines(),
            (Lines{"DDMenu.Label := \"L\"",
                   "DDMenu.Items := DDMenuItemList",
                   "DDItemRef.Init(\"tag\", 0)",
                   "DDMenuItem.Reference := DDItemRef(\"tag\", 0)",
                   "DDMenuItem.Qualifier(0) := True",
                   "DDMenuItem.Qualifier(1) := True",
                   "DDMenuItemList.Add(DDMenuItem, 0)",
                   "DDItemRef.Init(\"Operating_Menu\", 2)",
                   "DDMenuItem.Reference := DDItemRef(\"Operating_Menu\", 2)",
                   "DDMenuItemList.Add(DDMenuItem, 0)"}));
}

TEST_F(MenuBuilderTest, EveryRequestBuildsANewListOfNewObjects) {
  static constexpr MenuRow kRows[] = {{.name = "tag"}, {.name = "tag"}};
  static constexpr MenuDef kDef{.name = "m", .label = "L", .rows = kRows};
  Ref<DDMenu> menu = Build(kDef);
  const Ref<DDMenuItemList> first = menu->Items.get();
  Build(kDef, menu);
  const Ref<DDMenuItemList> second = menu->Items.get();
  // Comparing pointers proves that the second build replaced the list rather than clearing and
  // refilling the old one.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(EntriesOf(menu), (Entries{"tag", "tag"}));
  // An item named twice gets a reference of its own each time.
  EXPECT_NE(second->Item(0)->Reference.get().get(),
            second->Item(1)->Reference.get().get());
  // The same row gets a fresh reference in every build as well as at every position.
  EXPECT_NE(first->Item(0)->Reference.get().get(),
            second->Item(0)->Reference.get().get());
}

TEST_F(MenuBuilderTest, AMenuWithoutLabelLeavesTheHostsLabel) {
  static constexpr MenuRow kRows[] = {{.name = "tag"}};
  static constexpr MenuDef kDef{.name = "m", .rows = kRows};
  Ref<DDMenu> menu = ComponentOnHost::Fresh<DDMenu>("m", DDItemKind::MENU);
  menu->Label = std::string("the host's");
  HostTrace trace;
  Build(kDef, menu);
  EXPECT_EQ(menu->Label.get(), "the host's");
  // With no label, the item list is the first host call, so no label write happens at all.
  EXPECT_EQ(trace.lines().front(), "DDMenu.Items := DDMenuItemList");
}

// Conditions are evaluated where they stand and only in the branch walked.
TEST_F(MenuBuilderTest, IfElseWalksOneBranchAndReadsOnlyWhatItReaches) {
  static constexpr MenuRow kRows[] = {
      {.name = "first"},
      If(Cond<"`parOperatingMode` = 1">),
      If(Cond<"`parLevelType` = 2">),
      {.name = "level 2"},
      Else(),
      {.name = "level other"},
      EndIf(),
      Else(),
      If(Cond<"`parFlowType` = 1">),
      {.name = "flow 1"},
      EndIf(),
      {.name = "not level"},
      EndIf(),
      {.name = "last"},
  };
  static constexpr MenuDef kDef{.name = "m", .rows = kRows};
  struct Case {
    int mode;
    int level_type;
    Entries entries;
    Lines reads;
  };
  // With mode 0 the outer condition fails, so parLevelType is never read even though it is 2; the
  // Else branch reads parFlowType, which does not hold here, leaving "not level" between "first"
  // and "last".
  const Case cases[] = {
      {1, 2, {"first", "level 2", "last"}, {"parOperatingMode", "parLevelType"}},
      {1, 0, {"first", "level other", "last"},
       {"parOperatingMode", "parLevelType"}},
      {0, 2, {"first", "not level", "last"}, {"parOperatingMode", "parFlowType"}},
  };
  for (const Case& c : cases) {
    // The trace key combines both inputs; for example, mode 1 with level type 2 shows as 12.
    SCOPED_TRACE(c.mode * 10 + c.level_type);
    c_.Set("parOperatingMode", Variant::Integer(c.mode));
    c_.Set("parLevelType", Variant::Integer(c.level_type));
    Ref<DDMenu> menu;
    EXPECT_EQ(c_.ReadsOf([&] { menu = Build(kDef); }), c.reads);
    EXPECT_EQ(EntriesOf(menu), c.entries);
  }
}

TEST_F(MenuBuilderTest, AnArrayMemberThatDoesNotResolveIsAddedWithoutReference) {
  static constexpr SourcePosition kSite{kOfflineMenusFile, 970, 33};
  static constexpr MenuRow kRows[] = {
      ArrayMember("dynamic_variables", 1, "DIGITAL_VALUE", kSite,
                  kDisplayValue | kReadOnly),
      {.name = "tag"},
  };
  static constexpr MenuDef kDef{.name = "m", .rows = kRows};
  // No device variable has code 250: element 1 does not exist.
  c_.Set("primary_variable_code", Variant::Integer(250));
  Ref<DDMenu> menu = Build(kDef);
  // The unresolved entry prints as Nothing followed by both qualifiers, which shows that the
  // qualifiers are applied even without a resolved item.
  EXPECT_EQ(EntriesOf(menu), (Entries{"Nothing DISPLAY_VALUE READ_ONLY", "tag"}));
  // The reference is set, to Nothing.
  EXPECT_TRUE(menu->Items->Item(0)->Reference.is_set());
  const std::string line = "11/17/0a01/OfflineMenus.inc: 970, 33: "
                           "reference evaluates to Nothing";
  EXPECT_EQ(c_.Diagnostics(), (Lines{line, line}));
}

}  // namespace
}  // namespace torvelin
