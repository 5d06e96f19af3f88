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

std::string NameOf(const std::string& entry) {
  return entry.substr(0, entry.find(' '));
}

std::vector<std::string> NamesOf(const Entries& entries) {
  std::vector<std::string> names;
  for (const std::string& entry : entries) names.push_back(NameOf(entry));
  return names;
}

// Unlocked, the offline peak hold page keeps its reset read only and the
// offline messages page its last six entries. The online sensor data page
// marks nothing in any state; its twin, locked, marks all but the highest
// sensor temperature.
TEST(DiagnosisPagesTest, TheLockChoosesTheList) {
  const std::vector<int> alarm_offline_open = {4, 5, 6, 7, 8, 9};
  testing::ExpectLockedLists({
      {"Sub_pardTransmitterData", 13, AllOf(13), {}, AllOf(13)},
      {"Sub_pardTransmitterData_OFFLINE", 13, AllOf(13), {}, {}},
      {"Sub_pardProcessValues", 13, AllOf(13), {}, AllOf(13)},
      {"Sub_pardProcessValues_OFFLINE", 12, AllOf(12), {}, {}},
      {"Sub_pardPeakHold", 13, AllOf(13), {}, AllOf(13)},
      {"Sub_pardPeakHold_OFFLINE", 13, AllOf(13), {13}, {13}},
      {"Sub_pardSensorData", 12, {}, {}, {}},
      {"Sub_pardSensorData_OFFLINE", 12, AllBut(12, {11}), {}, {}},
      {"Sub_pardAlarm", 9, AllOf(9), {}, AllOf(9)},
      {"Sub_pardAlarm_OFFLINE", 9, AllOf(9), alarm_offline_open,
       alarm_offline_open},
      {"Sub_pardUserLimits", 4, AllOf(4), {}, AllOf(4)},
      {"Sub_pardUserLimits_OFFLINE", 4, AllOf(4), {}, {}},
  });
}

// Each twin lists its online page's entries, but the process values twin
// has no measured value and the messages twin exchanges the message number
// and the alarm type, in both lists.
TEST(DiagnosisPagesTest, TwinsListTheOnlineEntriesWithTheirOwnDifferences) {
  ComponentOnHost c;
  for (int32_t lock : {0, int32_t{kUnlockCode2}}) {
    SCOPED_TRACE(testing::LockName(lock));
    c.Set("parSWLock", Variant::Long(lock));
    for (const std::string page :
         {"Sub_pardTransmitterData", "Sub_pardPeakHold", "Sub_pardSensorData",
          "Sub_pardUserLimits"}) {
      EXPECT_EQ(NamesOf(EntriesOf(MenuAttrs(c, page + "_OFFLINE"))),
                NamesOf(EntriesOf(MenuAttrs(c, page))))
          << page;
    }
    std::vector<std::string> values =
        NamesOf(EntriesOf(MenuAttrs(c, "Sub_pardProcessValues")));
    EXPECT_EQ(values.front(), "parMeasuredValue");
    values.erase(values.begin());
    EXPECT_EQ(NamesOf(EntriesOf(MenuAttrs(c, "Sub_pardProcessValues_OFFLINE"))),
              values);

    std::vector<std::string> alarm =
        NamesOf(EntriesOf(MenuAttrs(c, "Sub_pardAlarm")));
    ASSERT_EQ(alarm.size(), 9u);
    EXPECT_EQ(alarm[5], "parReactionOnAlarmNr");
    EXPECT_EQ(alarm[6], "parChooseErrorOrWarning");
    std::swap(alarm[5], alarm[6]);
    EXPECT_EQ(NamesOf(EntriesOf(MenuAttrs(c, "Sub_pardAlarm_OFFLINE"))), alarm);

    for (const char* page :
         {"Sub_pardTransmitterData", "Sub_pardTransmitterData_OFFLINE"}) {
      EXPECT_EQ(NamesOf(EntriesOf(MenuAttrs(c, page))).back(),
                "parSwitchStatus");
    }
  }
}

}  // namespace
}  // namespace torvelin
