/*
 * Tests that the navigation menus come out as defined when the in-memory host builds them. The
 * settings branch picks its optional page from the operating mode and level type, and the
 * operation page follows the software lock and the switch. The two root menus share their rows,
 * the device data label is padded, and a dynamic-value entry that fails still leaves an entry and
 * a report. Each test sets variables on a ComponentOnHost first, builds the menu with MenuAttrs
 * and compares the EntriesOf texts. The last test swaps in a ForwardingKernel to make member
 * lookups fail on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/reference.h"
#include "frame/item_names.h"
#include "menus/menu_test_support.h"
#include "settings/unlock_codes.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::ForwardingKernel;
using testing::MenuAttrs;
using Lines = std::vector<std::string>;

// Takes the list by value and appends the suffix to each text, so one expected list serves a page
// and its _OFFLINE twin.
Entries WithSuffix(Entries entries, const std::string& suffix) {
  for (std::string& entry : entries) entry += suffix;
  return entries;
}

// Mode 1 with level type 1 or 2 adds the linearisation page, and mode 2 adds the totalizer page.
// Any other pair adds neither.
TEST(SettingsMenuTest, ListsTheLinearisationAndTotalizerPagesByMode) {
  struct Case {
    int mode;
    int level_type;
    Entries pages;
  };
  // The three fixed pages come first and sensor calibration comes last. The optional page, when
  // present, goes at index 3, between them.
  const Entries four = {"Sub_pardPositionAdjustment", "Sub_pardBasicSetup",
                        "Sub_pardExtendedSetup", "Sub_pardSensorCalibration"};
  auto with_fourth = [&](const char* page) {
    Entries pages = four;
    pages.insert(pages.begin() + 3, page);
    return pages;
  };
  // Case (1, 0) is level mode, but type 0 matches neither ALL, so no fourth page. Cases (2, 0) and
  // (2, 2) show that the level type is ignored in flow mode.
  const Case cases[] = {
      {0, 0, four},
      {0, 1, four},
      {1, 0, four},
      {1, 1, with_fourth("Sub_pardLinearisation")},
      {1, 2, with_fourth("Sub_pardLinearisation")},
      {2, 0, with_fourth("Sub_pardTotalizer")},
      {2, 2, with_fourth("Sub_pardTotalizer")},
  };
  // Two conditions, every operand read, the second after the first.
  const Lines reads = {"parOperatingMode", "parLevelType", "parOperatingMode",
                       "parLevelType", "parOperatingMode"};
  ComponentOnHost c;
  for (const Case& test : cases) {
    // The trace is mode times ten plus type, so mode 1 with type 2 shows as 12.
    SCOPED_TRACE(test.mode * 10 + test.level_type);
    c.Set("parOperatingMode", Variant::Integer(test.mode));
    c.Set("parLevelType", Variant::Integer(test.level_type));
    // The twin is built from the same conditions and the same variable values, so one case checks
    // both pages.
    for (const std::string suffix : {"", "_OFFLINE"}) {
      Ref<DDMenu> menu;
      // The same five reads are expected for every case, because each operand of both conditions
      // is read whatever the earlier ones gave.
      EXPECT_EQ(c.ReadsOf([&] { menu = MenuAttrs(c, "varSettings_Menu" + suffix); }),
                reads);
      EXPECT_EQ(EntriesOf(menu), WithSuffix(test.pages, suffix));
    }
  }
}

TEST(OperationMenuTest, LocksTheResetAndTheHoursButNotTheLockCode) {
  struct Case {
    int32_t lock;
    int switch_status;
    Entries entries;
  };
  // The case with kUnlockCode2 and the switch at 1 is expected locked. The online lock also holds
  // when parSwitchStatus is above 0, even with a valid unlock code.
  const Entries locked = {"parResetInputValue READ_ONLY",
                          "parOperatingHours READ_ONLY", "parSWLock"};
  const Entries open = {"parResetInputValue", "parOperatingHours", "parSWLock"};
  const Case cases[] = {
      {0, 0, locked},
      {kUnlockCode1, 0, open},
      {kUnlockCode2, 0, open},
      {kUnlockCode2, 1, locked},
  };
  ComponentOnHost c;
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::LockName(test.lock));
    c.Set("parSWLock", Variant::Long(test.lock));
    c.Set("parSwitchStatus", Variant::Integer(test.switch_status));
    // The twin's expected entries are the same in every loop pass, so neither the lock code nor
    // the switch may change them.
    EXPECT_EQ(EntriesOf(MenuAttrs(c, "varOperation_Menu")), test.entries);
    // The twin has no lock and no reset.
    EXPECT_EQ(EntriesOf(MenuAttrs(c, "varOperation_Menu_OFFLINE")),
              (Entries{"parOperatingHours READ_ONLY", "parSWLock"}));
  }
}

TEST(RootMenusTest, RootAndGroupSelectListTheSameEntries) {
  ComponentOnHost c;
  Ref<DDMenu> root = MenuAttrs(c, "root_menu");
  Ref<DDMenu> group = MenuAttrs(c, "GroupSelect_menu");
  EXPECT_EQ(EntriesOf(root), EntriesOf(group));
  // The entries match because both definitions point at the same rows, but each has its own label.
  EXPECT_NE(root->Label.get(), group->Label.get());
}

TEST(RootMenusTest, DeviceDataLabelPadsEverySectionToEighteen) {
  ComponentOnHost c;
  const std::string label = MenuAttrs(c, "DeviceData_menu")->Label;
  std::vector<std::string> sections;
  // Each pass takes one section: a four-character tag such as "|en|", then text up to the next '|'
  // or the end of the label.
  for (size_t at = 0; at < label.size();) {
    ASSERT_EQ(label[at], '|');
    const size_t text = at + 4;  // past "|en|"
    const size_t next = label.find('|', text);
    sections.push_back(label.substr(text, next - text));
    // When no further '|' exists, find gives npos. substr then takes the rest of the label, and
    // the loop ends.
    at = next == std::string::npos ? label.size() : next;
  }
  // Four sections are expected, matching the four tags of the DeviceData_menu label.
  ASSERT_EQ(sections.size(), 4u);
  for (const std::string& section : sections) {
    EXPECT_EQ(section.size(), 18u) << "'" << section << "'";
  }
}

class DynamicValuesTest : public ::testing::Test {
 protected:
  // The report expected when an entry at this device-file position evaluates to nothing.
  static std::string Nothing(int line, int column) {
    return FormatReferenceReport({kDeviceFile, line, column},
                                 kEvaluatesToNothing);
  }
  ComponentOnHost c_;
};

TEST_F(DynamicValuesTest, OfflineRootAddsAllEightEntriesWhateverFails) {
  // No device variable has code 250: slot 1 has no element.
  c_.Set("primary_variable_code", Variant::Integer(250));
  Ref<DDMenu> menu = MenuAttrs(c_, "offline_root_menu");
  const Entries entries = EntriesOf(menu);
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[3], "Nothing DISPLAY_VALUE READ_ONLY");
  EXPECT_EQ(entries[4], "Nothing DISPLAY_VALUE READ_ONLY");
  // Each missing element is reported twice, at its own entry's position.
  EXPECT_EQ(c_.Diagnostics(), (Lines{Nothing(2660, 32), Nothing(2660, 32),
                                     Nothing(2661, 32), Nothing(2661, 32)}));

  // Every slot missing: ten reports, still eight entries.
  for (const char* code : {"secondary_variable_code", "tertiary_variable_code",
                           "fourth_variable_code"}) {
    c_.Set(code, Variant::Integer(250));
  }
  // Clearing the sink means the next count covers only the second build.
  c_.host().sink()->Clear();
  EXPECT_EQ(EntriesOf(MenuAttrs(c_, "offline_root_menu")).size(), 8u);
  // Slot 1 has two entries and slots 2 to 4 have one each. At two reports per entry, that is 2 × 2
  // + 3 × 2 = 10.
  EXPECT_EQ(c_.Diagnostics().size(), 10u);
}

TEST_F(DynamicValuesTest, AMissingMemberOnceAndAWrongKindOnce) {
  // Wraps the host's own kernel, so everything except the overridden member lookup behaves as in
  // the tests above.
  Ref<ForwardingKernel> kernel = New<ForwardingKernel>(c_.kernel());
  Ref<DDItem> command = c_.host().registry()->Find(
      std::string(kCommandNames[0]), Code(DDItemKind::COMMAND));
  kernel->collection_member = [&](const Ref<DDItemCollection>& collection,
                                  const Variant& name) -> Ref<DDItem> {
    // A null member gives the missing-member case. It is reported once at 2661,32, unlike a
    // missing element, which is reported twice.
    if (name.AsString() == "ANALOG_VALUE") return nullptr;
    // Answers with a command item. The hot key entry then fails as the wrong kind rather than as
    // missing.
    if (name.AsString() == "PERCENT_RANGE") return command;
    // Every other member is forwarded, so the other dynamic entries resolve and add no reports.
    return c_.kernel()->CollectionMember(collection, name);
  };
  Ref<DDMenu> menu = MenuAttrs(c_, "offline_root_menu", nullptr, kernel);
  EXPECT_EQ(EntriesOf(menu)[4], "Nothing DISPLAY_VALUE READ_ONLY");
  EXPECT_EQ(c_.Diagnostics(), Lines{Nothing(2661, 32)});

  c_.host().sink()->Clear();
  menu = MenuAttrs(c_, "hot_key", nullptr, kernel);
  // The entry is still added, without a reference, so the menu keeps its one row.
  EXPECT_EQ(EntriesOf(menu), Entries{"Nothing"});
  EXPECT_EQ(c_.Diagnostics(),
            Lines{FormatReferenceReport({kDeviceFile, 2677, 40},
                                        kMustEvaluateToMenuItem)});
}

}  // namespace
}  // namespace torvelin
