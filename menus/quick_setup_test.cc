/*
 * These tests check the quick setup page and its offline twin through a host component. The lock
 * cases set parSWLock and parSwitchStatus on one component and read back which 1-based positions
 * are read only, while the entry count stays fixed. Another test compares the two pages' entries
 * to find what the twin leaves out. A third checks that parOperatingMode leaves the online list
 * unchanged.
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

// Builds the 1-based positions 1 to count, as ReadOnlyPositions reports them; for example,
// AllOf(3) is {1, 2, 3}.
std::vector<int> AllOf(int count) {
  std::vector<int> all(count);
  for (int i = 0; i < count; ++i) all[i] = i + 1;
  return all;
}

// The online page locks with the software lock closed or the switch set; the
// offline twin ignores the switch and keeps the mounting-position correction
// read only.
TEST(QuickSetupTest, TheLockChoosesTheList) {
  struct Case {
    int32_t lock;
    int switch_status;
    std::vector<int> online;
    std::vector<int> offline;
  };
  // Each row gives the lock value and switch status, then the read-only positions expected online
  // and offline. An empty list means every entry is writable.
  const Case cases[] = {
      {0, 0, AllOf(22), AllOf(19)},
      {0, 1, AllOf(22), AllOf(19)},
      {kUnlockCode1, 0, {}, {2, 3}},
      {kUnlockCode2, 0, {}, {2, 3}},
      {kUnlockCode1, 1, AllOf(22), {2, 3}},
      {kUnlockCode2, 2, AllOf(22), {2, 3}},
      // A value at or below 0 does not lock.
      {kUnlockCode2, -1, {}, {2, 3}},
  };
  ComponentOnHost c;
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::LockName(test.lock) + "/" +
                 std::to_string(test.switch_status));
    c.Set("parSWLock", Variant::Long(test.lock));
    c.Set("parSwitchStatus", Variant::Integer(test.switch_status));
    Ref<DDMenu> online = MenuAttrs(c, "Sub_pardQuickSetup");
    Ref<DDMenu> offline = MenuAttrs(c, "Sub_pardQuickSetup_OFFLINE");
    EXPECT_EQ(online->Items->Count(), 22);
    EXPECT_EQ(offline->Items->Count(), 19);
    // The counts are checked first so a failure shows whether the lock changed the list itself or
    // only its qualifiers.
    EXPECT_EQ(ReadOnlyPositions(online), test.online);
    EXPECT_EQ(ReadOnlyPositions(offline), test.offline);
  }
}

TEST(QuickSetupTest, TheTwinLeavesOutWhatTakesTheAppliedPressure) {
  ComponentOnHost c;
  const Entries online = EntriesOf(MenuAttrs(c, "Sub_pardQuickSetup"));
  const Entries offline = EntriesOf(MenuAttrs(c, "Sub_pardQuickSetup_OFFLINE"));
  Entries left_out;
  // Entries carry their qualifier text, so an entry read only on one page but writable on the
  // other would also count as left out. The default component locks both pages, which is why each
  // expected name ends in READ_ONLY.
  for (const std::string& entry : online) {
    if (std::find(offline.begin(), offline.end(), entry) == offline.end()) {
      left_out.push_back(entry);
    }
  }
  EXPECT_EQ(left_out,
            (Entries{
                "parPressure1AcceptZeroCorrectionOfMountingPositionEffect READ_ONLY",
                "parAcceptPressureLowerRangeValue READ_ONLY",
                "parAcceptPressureUpperRangeValue READ_ONLY"}));
}

// The page reads only its lock: the measuring mode changes nothing.
TEST(QuickSetupTest, TheListDoesNotFollowTheMeasuringMode) {
  ComponentOnHost c;
  const Entries pressure = EntriesOf(MenuAttrs(c, "Sub_pardQuickSetup"));
  c.Set("parOperatingMode", Variant::Integer(2));
  EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardQuickSetup")), pressure);
}

}  // namespace
}  // namespace torvelin
