#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_test_support.h"

namespace torvelin {
namespace {

using testing::AllOf;
using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::MenuAttrs;

// The measured pressure of the sensor trim page is never marked. Offline the
// adjustments are read only in every state; the display operation twin
// follows its lock.
TEST(AdjustmentTest, TheLockChoosesTheList) {
  testing::ExpectLockedLists({
      {"Sub_pardPositionAdjustment", 3, AllOf(3), {}, AllOf(3)},
      {"Sub_pardPositionAdjustment_OFFLINE", 2, AllOf(2), AllOf(2), AllOf(2)},
      {"Sub_pardSensorCalibration", 3, {2, 3}, {}, {2, 3}},
      {"Sub_pardSensorCalibration_OFFLINE", 2, AllOf(2), AllOf(2), AllOf(2)},
      {"Sub_pardDAAdjust", 2, AllOf(2), {}, AllOf(2)},
      {"Sub_pardDAAdjust_OFFLINE", 2, AllOf(2), AllOf(2), AllOf(2)},
      {"Sub_pardHandling", 2, AllOf(2), {}, AllOf(2)},
      {"Sub_pardHandling_OFFLINE", 2, AllOf(2), {}, {}},
  });
}

// The twins never list the zero adjustment or the measured pressure; they
// keep the other entries in the online order.
TEST(AdjustmentTest, TwinsLeaveOutTheFirstEntryOfTheLivePages) {
  ComponentOnHost c;
  c.Set("parSWLock", Variant::Long(0));
  for (const std::string page :
       {"Sub_pardPositionAdjustment", "Sub_pardSensorCalibration"}) {
    Entries online = EntriesOf(MenuAttrs(c, page));
    online.erase(online.begin());
    EXPECT_EQ(EntriesOf(MenuAttrs(c, page + "_OFFLINE")), online) << page;
  }
  EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardSensorCalibration"))[0],
            "parPressure1AfterDamping");
  EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardPositionAdjustment"))[0],
            "parPressure1AcceptZeroCorrectionOfMountingPositionEffect READ_ONLY");
}

}  // namespace
}  // namespace torvelin
