#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_test_support.h"

namespace torvelin {
namespace {

using testing::AllBut;
using testing::AllOf;
using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::MenuAttrs;

// Locked, every entry is READ_ONLY but the low-flow cut-off value; unlocked,
// none is. The twins ignore the switch.
TEST(ExtendedSetupTest, TheLockChoosesTheList) {
  const std::vector<int> extended = AllBut(9, {3});
  testing::ExpectLockedLists({
      {"Sub_pardExtendedSetup", 9, extended, {}, extended},
      {"Sub_pardExtendedSetup_OFFLINE", 9, extended, {}, {}},
      {"Sub_pardCurrentOutput", 8, AllOf(8), {}, AllOf(8)},
      {"Sub_pardCurrentOutput_OFFLINE", 8, AllOf(8), {}, {}},
      {"Sub_pardTotalizer", 9, AllOf(9), {}, AllOf(9)},
      {"Sub_pardTotalizer_OFFLINE", 8, AllOf(8), {}, {}},
  });
}

// The twin of the totalizer page cannot reset the device's totalizer; the
// current output twin keeps the output current first.
TEST(ExtendedSetupTest, TwinsLeaveOutOnlyTheTotalizerReset) {
  ComponentOnHost c;
  for (int32_t lock : {0, int32_t{kUnlockCode1}}) {
    c.Set("parSWLock", Variant::Long(lock));
    Entries online = EntriesOf(MenuAttrs(c, "Sub_pardTotalizer"));
    const Entries offline = EntriesOf(MenuAttrs(c, "Sub_pardTotalizer_OFFLINE"));
    ASSERT_EQ(online.size(), 9u);
    EXPECT_EQ(online[4].substr(0, 18), "parTotalizer1Reset");
    online.erase(online.begin() + 4);
    EXPECT_EQ(offline, online);
    EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardCurrentOutput_OFFLINE")),
              EntriesOf(MenuAttrs(c, "Sub_pardCurrentOutput")));
  }
}

// The flow, level and tank content entries stay in pressure mode; the host
// hides them through their validity.
TEST(ExtendedSetupTest, TheListDoesNotFollowTheMeasuringMode) {
  ComponentOnHost c;
  c.Set("parOperatingMode", Variant::Integer(0));
  const Entries pressure = EntriesOf(MenuAttrs(c, "Sub_pardExtendedSetup"));
  EXPECT_EQ(pressure.size(), 9u);
  for (int mode : {1, 2}) {
    c.Set("parOperatingMode", Variant::Integer(mode));
    EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardExtendedSetup")), pressure);
  }
}

}  // namespace
}  // namespace torvelin
