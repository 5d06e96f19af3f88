/*
 * Checks the basic setup page and its offline twin by building them with MenuAttrs on a
 * ComponentOnHost whose variables each test sets first. Each built entry is a string made of the
 * variable name, optionally followed by a space and qualifiers such as READ_ONLY; the helpers
 * NameOf, After and Lists compare only the name part. The first test also records, with ReadsOf,
 * the order in which variables are read while a page is built, leaving out the reads the lock
 * makes first. The other two tests check which entries the lock marks and which entries the twin
 * never lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/menu_test_support.h"
#include "settings/unlock_codes.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::MenuAttrs;
using testing::ReadOnlyPositions;
using Lines = std::vector<std::string>;

constexpr const char* kMode = "parOperatingMode";
constexpr const char* kLevelType = "parLevelType";
constexpr const char* kAdjust = "parLevelAdjustMode";
constexpr const char* kDamping = "parPressure1AfterDamping";
constexpr const char* kDensityUnit = "parDensityUnit";

// Takes the text before the first space; an entry with no qualifier has no space, so find returns
// npos and substr keeps the whole string, e.g. "parLowLevel READ_ONLY" and "parLowLevel" both give
// "parLowLevel".
std::string NameOf(const std::string& entry) {
  return entry.substr(0, entry.find(' '));
}

// The entry that follows `name`, or "" when name is missing or last.
std::string After(const Entries& entries, const std::string& name) {
  // The bound i + 1 < size stops one entry early so entries[i + 1] always exists, and it cannot
  // underflow on an empty list because nothing is subtracted from the unsigned size; the first
  // matching name wins if a name repeats.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    if (NameOf(entries[i]) == name) return NameOf(entries[i + 1]);
  }
  return "";
}

// Matches on the name alone, so an entry is found whether or not it carries READ_ONLY.
bool Lists(const Entries& entries, const std::string& name) {
  return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
    return NameOf(e) == name;
  });
}

TEST(BasicSetupTest, ConditionalEntriesFollowModeLevelTypeAndCalibration) {
  // Each true flag adds exactly one conditional entry to the page's fixed count, and names the
  // entry that must then follow its anchor.
  struct Case {
    const char* page;
    int mode;
    int level_type;
    int adjust;
    bool damping;  // the measured pressure follows parLowLevel
    bool density;  // the density unit follows parReadOnlyLevelAdjustDensity
    Lines reads;   // after the lock's
  };
  const std::string online = "Sub_pardBasicSetup";
  const std::string offline = "Sub_pardBasicSetup_OFFLINE";
  // Online each comparison is made only when the ones before it hold;
  // offline the condition is read whole.
  const Lines offline_reads = {kMode, kLevelType, kAdjust,
                               kMode, kLevelType, kAdjust};
  // Online, modes 0 and 2 read only the mode twice and add neither entry; mode 1 also reads the
  // calibration and level type, adds the measured pressure only for level type 0 with adjust 0,
  // and adds the density unit for adjust 1 with level type 0 or 2. With level type 1 the last
  // calibration read is skipped. Offline the six reads always happen and the measured pressure is
  // never added.
  const Case cases[] = {
      {"online", 0, 0, 0, false, false, {kMode, kMode}},
      {"online", 2, 0, 0, false, false, {kMode, kMode}},
      {"online", 1, 0, 0, true, false,
       {kMode, kAdjust, kMode, kLevelType, kLevelType, kAdjust}},
      {"online", 1, 0, 1, false, true,
       {kMode, kAdjust, kMode, kLevelType, kLevelType, kAdjust}},
      {"online", 1, 2, 1, false, true,
       {kMode, kAdjust, kMode, kLevelType, kLevelType, kAdjust}},
      {"online", 1, 1, 1, false, false,
       {kMode, kAdjust, kMode, kLevelType, kLevelType}},
      {"offline", 0, 0, 1, false, false, offline_reads},
      {"offline", 1, 0, 0, false, false, offline_reads},
      {"offline", 1, 0, 1, false, true, offline_reads},
      {"offline", 1, 2, 1, false, true, offline_reads},
      {"offline", 1, 1, 1, false, false, offline_reads},
  };
  // One component serves every case; each case sets all three variables again, so no value leaks
  // from the case before.
  ComponentOnHost c;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.page) + " " + std::to_string(test.mode) +
                 std::to_string(test.level_type) + std::to_string(test.adjust));
    const bool is_online = std::string(test.page) == "online";
    c.Set(kMode, Variant::Integer(test.mode));
    c.Set(kLevelType, Variant::Integer(test.level_type));
    c.Set(kAdjust, Variant::Integer(test.adjust));
    Ref<DDMenu> menu;
    // The menu is assigned inside the callback through the reference capture, so only the reads
    // made while building it are returned.
    const Lines reads =
        c.ReadsOf([&] { menu = MenuAttrs(c, is_online ? online : offline); });
    const Entries entries = EntriesOf(menu);
    // The bools count as 0 or 1: online mode 1, level type 0, adjust 0 gives 45 + 1 + 0 = 46
    // entries.
    const size_t base = is_online ? 45 : 43;
    EXPECT_EQ(entries.size(), base + test.damping + test.density);
    EXPECT_EQ(After(entries, "parLowLevel"),
              test.damping ? kDamping : "parLowLevelPressure");
    EXPECT_EQ(After(entries, "parReadOnlyLevelAdjustDensity"),
              test.density ? kDensityUnit : "parLevelAdjustDensity");
    // The lock's reads come first, three online and two offline; ASSERT_GE stops the case before
    // reads.begin() + lock_reads could pass the end.
    const size_t lock_reads = is_online ? 3 : 2;
    ASSERT_GE(reads.size(), lock_reads);
    EXPECT_EQ(Lines(reads.begin() + lock_reads, reads.end()), test.reads);
  }
}

// Locked, every entry is READ_ONLY but the measured pressure; unlocked, no
// entry has a qualifier. The offline lock ignores the switch.
TEST(BasicSetupTest, TheLockMarksEveryEntryButTheMeasuredPressure) {
  // The two flags give the lock state each page must show for one pair of lock code and switch
  // status.
  struct Case {
    int32_t lock;
    int switch_status;
    bool online_locked;
    bool offline_locked;
  };
  // The third case separates the two locks: with the second unlock code and the switch at 1 the
  // online page stays locked while the twin is unlocked.
  const Case cases[] = {
      {0, 0, true, true},
      {kUnlockCode1, 0, false, false},
      {kUnlockCode2, 1, true, false},
  };
  ComponentOnHost c;
  // Level mode, wet calibration: the measured pressure is listed online.
  c.Set(kMode, Variant::Integer(1));
  c.Set(kAdjust, Variant::Integer(0));
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::LockName(test.lock) + "/" +
                 std::to_string(test.switch_status));
    c.Set("parSWLock", Variant::Long(test.lock));
    c.Set("parSwitchStatus", Variant::Integer(test.switch_status));
    for (const char* page : {"Sub_pardBasicSetup", "Sub_pardBasicSetup_OFFLINE"}) {
      // ends_with is the C++20 string member, so this test needs that standard.
      const bool offline = std::string(page).ends_with("_OFFLINE");
      const bool locked = offline ? test.offline_locked : test.online_locked;
      for (const std::string& entry : EntriesOf(MenuAttrs(c, page))) {
        const bool read_only = entry.ends_with(" READ_ONLY");
        // A READ_ONLY entry is expected exactly when the page is locked and the entry is not the
        // measured pressure.
        EXPECT_EQ(read_only, locked && NameOf(entry) != kDamping)
            << page << ": " << entry;
      }
    }
  }
}

// Mode 1 with adjust 0 is the setting in which the online page lists the measured pressure, so the
// twin is checked in that case as well as with adjust 1.
TEST(BasicSetupTest, TheTwinNeverListsWhatActsOnTheLiveDevice) {
  ComponentOnHost c;
  c.Set(kMode, Variant::Integer(1));
  for (int adjust : {0, 1}) {
    c.Set(kAdjust, Variant::Integer(adjust));
    const Entries entries = EntriesOf(MenuAttrs(c, "Sub_pardBasicSetup_OFFLINE"));
    for (const char* name : {"parAcceptPressureLowerRangeValue",
                             "parAcceptPressureUpperRangeValue", kDamping}) {
      EXPECT_FALSE(Lists(entries, name)) << name;
    }
  }
  // The online page lists the two range entries the twin leaves out.
  const Entries online = EntriesOf(MenuAttrs(c, "Sub_pardBasicSetup"));
  EXPECT_TRUE(Lists(online, "parAcceptPressureLowerRangeValue"));
  EXPECT_TRUE(Lists(online, "parAcceptPressureUpperRangeValue"));
}

}  // namespace
}  // namespace torvelin
