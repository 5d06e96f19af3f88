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

// The offline simulation page has no lock: read only in every state.
TEST(ProcessAdapterTest, TheLockChoosesTheList) {
  testing::ExpectLockedLists({
      {"Sub_pardProcessAdapter", 17, AllOf(17), {}, AllOf(17)},
      {"Sub_pardProcessAdapter_OFFLINE", 17, AllOf(17), {}, {}},
      {"Sub_pardFormat", 3, AllOf(3), {}, AllOf(3)},
      {"Sub_pardFormat_OFFLINE", 3, AllOf(3), {}, {}},
      {"Sub_pardSimulation", 7, AllOf(7), {}, AllOf(7)},
      {"Sub_pardSimulation_OFFLINE", 7, AllOf(7), AllOf(7), AllOf(7)},
  });
}

// Every simulated value is listed whatever is simulated; the host shows the
// one the simulation mode makes valid. The twins list what the pages list.
TEST(ProcessAdapterTest, EverySimulatedValueIsListedInEveryMode) {
  ComponentOnHost c;
  c.Set("parSWLock", Variant::Long(kUnlockCode2));
  const Entries none = EntriesOf(MenuAttrs(c, "Sub_pardSimulation"));
  ASSERT_EQ(none.size(), 7u);
  for (int mode = 1; mode <= 6; ++mode) {
    c.Set("parSimulationMode", Variant::Integer(mode));
    c.Set("parOperatingMode", Variant::Integer(mode % 3));
    c.Set("parLevelType", Variant::Integer(mode % 3));
    EXPECT_EQ(EntriesOf(MenuAttrs(c, "Sub_pardSimulation")), none) << mode;
  }
  c.Set("parSWLock", Variant::Long(0));
  for (const std::string page :
       {"Sub_pardProcessAdapter", "Sub_pardFormat", "Sub_pardSimulation"}) {
    EXPECT_EQ(EntriesOf(MenuAttrs(c, page + "_OFFLINE")),
              EntriesOf(MenuAttrs(c, page)))
        << page;
  }
}

}  // namespace
}  // namespace torvelin
