/*
 * Checks the HART data page and its offline twin as a component on a host builds them. For each
 * lock setting it checks which entry positions carry DISPLAY_VALUE and READ_ONLY. It checks how a
 * digital value that does not resolve is reported and left without a reference, and what the
 * command-line host dumps for the page. Each build is preceded by SetLock, and the diagnostics
 * sink is cleared before any build whose reports are compared, so only that build's reports are
 * seen. A ForwardingKernel hook that counts member lookups makes one chosen slot fail.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/reference.h"
#include "frame/item_names.h"
#include "menus/menu_test_support.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin {
namespace {

using testing::AllOf;
using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::ForwardingKernel;
using testing::MenuAttrs;
using Lines = std::vector<std::string>;

constexpr const char* kOnline = "Sub_pardHartData";
constexpr const char* kOffline = "Sub_pardHartData_OFFLINE";
// Indexed by slot from 0, in page order. Entry 9 + 2 * slot of a built page starts with the code
// at that index, and entry 10 + 2 * slot is its value; slot 2, for example, gives entries 13 and
// 14.
constexpr const char* kCodes[] = {"primary_variable_code",
                                  "secondary_variable_code",
                                  "tertiary_variable_code",
                                  "fourth_variable_code"};
// No device variable has this code: its slot has no element.
constexpr int16_t kNoSuchCode = 250;

// Positions are 1-based so they match the 17 rows as the tests number them; {1, 2, 11, ...}, for
// example, means the tag, the descriptor and the first value.
std::vector<int> Positions(const Ref<DDMenu>& menu,
                           DDMenuItemQualifier qualifier) {
  std::vector<int> positions;
  for (int32_t i = 0; i < menu->Items->Count(); ++i) {
    if (menu->Items->Item(i)->Qualifier.Get(Code(qualifier))) {
      positions.push_back(i + 1);
    }
  }
  return positions;
}

// Sets both values the page lock reads. The cases below show that online, switch status 1 keeps
// the locked list even under an unlock code, while offline it changes nothing.
void SetLock(ComponentOnHost& c, int32_t sw_lock, int16_t switch_status) {
  c.Set("parSWLock", Variant::Long(sw_lock));
  c.Set("parSwitchStatus", Variant::Integer(switch_status));
}

// The tag, the descriptor and the four values show their value, but on the
// locked online page, which marks every entry READ_ONLY alone.
TEST(HartDataTest, TheLockedListsDifferInDisplayValue) {
  // The tag, the descriptor and the four values; the values alone stay READ_ONLY in both unlocked
  // lists.
  const std::vector<int> shown = {1, 2, 11, 13, 15, 17};
  const std::vector<int> values = {11, 13, 15, 17};
  struct Case {
    const char* page;
    int32_t sw_lock;
    int16_t switch_status;
    std::vector<int> display_value;
    std::vector<int> read_only;
  };
  const Case cases[] = {
      {kOnline, 0, 0, {}, AllOf(17)},
      {kOnline, kUnlockCode1, 0, shown, values},
      {kOnline, kUnlockCode2, 1, {}, AllOf(17)},
      {kOffline, 0, 0, shown, AllOf(17)},
      {kOffline, 0, 1, shown, AllOf(17)},
      {kOffline, kUnlockCode1, 0, shown, values},
      {kOffline, kUnlockCode2, 1, shown, values},
  };
  ComponentOnHost c;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.page) + " " + testing::LockName(test.sw_lock) +
                 "/" + std::to_string(test.switch_status));
    SetLock(c, test.sw_lock, test.switch_status);
    const Ref<DDMenu> menu = MenuAttrs(c, test.page);
    ASSERT_EQ(menu->Items->Count(), 17);
    EXPECT_EQ(Positions(menu, DDMenuItemQualifier::DISPLAY_VALUE),
              test.display_value);
    EXPECT_EQ(Positions(menu, DDMenuItemQualifier::READ_ONLY), test.read_only);
    // Each code is followed by the value of its slot, which resolves.
    const Entries entries = EntriesOf(menu);
    for (int slot = 0; slot < 4; ++slot) {
      // An entry without qualifiers has no space, so find gives npos and substr keeps the whole
      // name; the code rows compare either way.
      EXPECT_EQ(entries[9 + 2 * slot].substr(0, entries[9 + 2 * slot].find(' ')),
                kCodes[slot]);
      EXPECT_FALSE(entries[10 + 2 * slot].starts_with("Nothing"));
    }
    // The codes are left at their defaults here, so every slot resolves and nothing is reported.
    EXPECT_TRUE(c.Diagnostics().empty());
  }
}

// Every slot without an element: each value is reported twice at its own
// position for the page and the list walked, slot by slot, and added without
// a reference but with its qualifiers.
TEST(HartDataTest, MissingElementsAreReportedAtTheirPositions) {
  struct Case {
    const char* page;
    int32_t sw_lock;
    int16_t switch_status;
    std::string_view file;
    int32_t first_line;  // slot 1; slot n two lines further each
  };
  const Case cases[] = {
      {kOnline, 0, 0, kDeviceFile, 3302},
      {kOnline, kUnlockCode1, 1, kDeviceFile, 3302},
      {kOnline, kUnlockCode2, 0, kDeviceFile, 3326},
      {kOffline, 0, 1, kOfflineMenusFile, 970},
      {kOffline, kUnlockCode1, 1, kOfflineMenusFile, 994},
  };
  ComponentOnHost c;
  // Set once for all cases, so every slot's value fails on every page and lock.
  for (const char* code : kCodes) c.Set(code, Variant::Integer(kNoSuchCode));
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.page) + " " + testing::LockName(test.sw_lock) +
                 "/" + std::to_string(test.switch_status));
    SetLock(c, test.sw_lock, test.switch_status);
    // Cleared per case, so the comparison sees only this build's reports.
    c.host().sink()->Clear();
    const Entries entries = EntriesOf(MenuAttrs(c, test.page));
    Lines expected;
    for (int slot = 1; slot <= 4; ++slot) {
      // Slot 4 sits at column 34 and the others at 33. For the unlocked online case, slot 3 lands
      // at 3326 + 2 * 2 = 3330, column 33.
      const std::string line = FormatReferenceReport(
          {test.file, test.first_line + 2 * (slot - 1), slot == 4 ? 34 : 33},
          kEvaluatesToNothing);
      expected.insert(expected.end(), {line, line});
    }
    EXPECT_EQ(c.Diagnostics(), expected);
    ASSERT_EQ(entries.size(), 17u);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_TRUE(entries[10 + 2 * slot].starts_with("Nothing"));
      EXPECT_EQ(entries[9 + 2 * slot].substr(0, entries[9 + 2 * slot].find(' ')),
                kCodes[slot]);
    }
  }
  // The texts as the host's log shows them.
  SetLock(c, kUnlockCode1, 0);
  c.host().sink()->Clear();
  MenuAttrs(c, kOnline);
  EXPECT_EQ(c.Diagnostics()[4],
            "11/17/0a01/QM170a01.ddl:3330, 33: reference evaluates to Nothing");
  SetLock(c, 0, 0);
  c.host().sink()->Clear();
  MenuAttrs(c, kOffline);
  // Index 0 is slot 1 of the locked offline list. The offline file's position prints with a space
  // after the colon; the device file's does not.
  EXPECT_EQ(c.Diagnostics()[0],
            "11/17/0a01/OfflineMenus.inc: 970, 33: reference evaluates to Nothing");
}

// An element without the member is reported once; a member that is a
// collection once with the kind text. Only that slot's entry loses its
// reference.
TEST(HartDataTest, AMissingMemberOnceAndAWrongKindOnce) {
  ComponentOnHost c;
  Ref<ForwardingKernel> kernel = New<ForwardingKernel>(c.kernel());
  // An item of kind COLLECTION, returned where a menu item is expected.
  const Ref<DDItem> collection = c.host().registry()->Find(
      std::string(kCollectionNames[0]), Code(DDItemKind::COLLECTION));
  int call = 0;
  int missing = 0;  // the slot whose member is missing
  int wrong = 0;    // the slot whose member is a collection
  kernel->collection_member = [&](const Ref<DDItemCollection>& element,
                                  const Variant& name) -> Ref<DDItem> {
    // call counts lookups over a whole build. The expected reports show one lookup per slot in
    // page order, so call n is slot n. A 0 in missing or wrong never matches, because call is at
    // least 1 when compared.
    ++call;
    if (call == missing) return nullptr;
    if (call == wrong) return collection;
    return c.kernel()->CollectionMember(element, name);
  };
  SetLock(c, kUnlockCode1, 0);
  call = 0;
  missing = 2;
  wrong = 4;
  // On the unlocked online list, slot 2's missing member is reported at 3328, 33 and slot 4's
  // wrong kind at 3332, 34, each once, where a missing element is reported twice.
  Ref<DDMenu> menu = MenuAttrs(c, kOnline, nullptr, kernel);
  EXPECT_EQ(c.Diagnostics(),
            (Lines{FormatReferenceReport({kDeviceFile, 3328, 33},
                                         kEvaluatesToNothing),
                   FormatReferenceReport({kDeviceFile, 3332, 34},
                                         kMustEvaluateToMenuItem)}));
  Entries entries = EntriesOf(menu);
  EXPECT_EQ(entries[12], "Nothing DISPLAY_VALUE READ_ONLY");
  EXPECT_EQ(entries[16], "Nothing DISPLAY_VALUE READ_ONLY");
  // Slots 1 and 3 still resolve, so a failure touches only its own entry.
  EXPECT_FALSE(entries[10].starts_with("Nothing"));
  EXPECT_FALSE(entries[14].starts_with("Nothing"));

  SetLock(c, 0, 0);
  c.host().sink()->Clear();
  call = 0;
  // Only slot 3 of the locked offline list fails, at 974, 33; wrong = 0 turns the kind failure
  // off.
  missing = 3;
  wrong = 0;
  menu = MenuAttrs(c, kOffline, nullptr, kernel);
  EXPECT_EQ(c.Diagnostics(), Lines{FormatReferenceReport(
                                 {kOfflineMenusFile, 974, 33},
                                 kEvaluatesToNothing)});
  EXPECT_EQ(EntriesOf(menu)[14], "Nothing DISPLAY_VALUE READ_ONLY");
}

// Runs the host's dump of the online page with one --set per value and expects exit code 0,
// printing the error output otherwise. It returns the attributes of the first dumped item.
tools::Json DumpHartData(std::vector<std::string> sets) {
  std::vector<std::string> args = {"--module", TORVELIN_MODULE_PATH, "dump",
                                   "--item", kOnline};
  for (const std::string& set : sets) args.insert(args.end(), {"--set", set});
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(tools::RunHost(args, out, err), 0) << err.str();
  return tools::Json::parse(out.str())["items"][0]["attributes"];
}

// Through the command-line host: the failed values are reported in the
// page's order and every entry is still built.
TEST(HartDataTest, TheCommandLineHostReportsFailedValuesAndBuildsEveryEntry) {
  tools::Json pv = DumpHartData({"primary_variable_code=250"});
  ASSERT_EQ(pv["object"]["Items"].size(), 17u);
  // Entry 11, slot 1's value, has no reference but keeps its one qualifier from the locked list.
  EXPECT_EQ(pv["object"]["Items"][10],
            tools::Json({{"Reference", nullptr}, {"Qualifier(1)", true}}));
  // The next entry, the secondary code, still resolves.
  EXPECT_EQ(pv["object"]["Items"][11]["Reference"]["Name"],
            "secondary_variable_code");
  EXPECT_EQ(pv["diagnostics"],
            tools::Json::array(
                {"11/17/0a01/QM170a01.ddl:3302, 33: reference evaluates to Nothing",
                 "11/17/0a01/QM170a01.ddl:3302, 33: reference evaluates to Nothing"}));

  tools::Json all = DumpHartData(
      {"primary_variable_code=250", "secondary_variable_code=250",
       "tertiary_variable_code=250", "fourth_variable_code=250",
       "parSWLock=" + std::to_string(kUnlockCode2)});
  ASSERT_EQ(all["object"]["Items"].size(), 17u);
  Lines expected;
  for (const char* position : {"3326, 33", "3328, 33", "3330, 33", "3332, 34"}) {
    const std::string line = std::string("11/17/0a01/QM170a01.ddl:") + position +
                             ": reference evaluates to Nothing";
    expected.insert(expected.end(), {line, line});
  }
  EXPECT_EQ(all["diagnostics"], tools::Json(expected));
  // The last entry, slot 4's value, has no reference but keeps both qualifiers the unlocked list
  // gives it.
  EXPECT_EQ(all["object"]["Items"][16],
            tools::Json({{"Reference", nullptr},
                         {"Qualifier(0)", true},
                         {"Qualifier(1)", true}}));
}

}  // namespace
}  // namespace torvelin
