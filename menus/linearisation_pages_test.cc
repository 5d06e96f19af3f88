/*
 * Checks the linearisation pages and the tool's linearisation menu as built on a ComponentOnHost:
 * which entries each lock state yields, where the entered and shown X values sit in both table
 * modes, and that the tool menu lists the same 72 entries without reading any device value. Tests
 * set variables through the host component and compare entries by name or kind. The last test runs
 * the command-line host and checks its JSON dump of the same tool menu.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "menus/menu_test_support.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin {
namespace {

using testing::AllOf;
using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::MenuAttrs;

// Unlocked, the twin keeps the table mode, editor, line, entered X value, Y
// value, buffers and activation read only.
TEST(LinearisationPagesTest, TheLockChoosesTheList) {
  // The offline twin gives these eight positions in both of its last two fields, where the online
  // page gives an empty set and all twelve.
  const std::vector<int> offline_open = {3, 4, 5, 6, 8, 9, 10, 11};
  testing::ExpectLockedLists({
      {"Sub_pardLinearisation", 12, AllOf(12), {}, AllOf(12)},
      {"Sub_pardLinearisation_OFFLINE", 12, AllOf(12), offline_open,
       offline_open},
  });
}

// The entered and the shown X value stand side by side in every table mode.
TEST(LinearisationPagesTest, BothXValuesAreListedInEveryTableMode) {
  ComponentOnHost c;
  // Each table mode is set in turn, and both pages must keep twelve entries with the two X values
  // at positions 5 and 6.
  for (int mode : {0, 1}) {
    c.Set("parLinearisationTableMode", Variant::Integer(mode));
    for (const char* page :
         {"Sub_pardLinearisation", "Sub_pardLinearisation_OFFLINE"}) {
      const Entries entries = EntriesOf(MenuAttrs(c, page));
      ASSERT_EQ(entries.size(), 12u) << page;
      // Only the text before the first space is compared, because an entry's text can carry
      // qualifier words after the name.
      EXPECT_EQ(entries[5].substr(0, entries[5].find(' ')),
                "parLinearisationTableXValue");
      EXPECT_EQ(entries[6].substr(0, entries[6].find(' ')),
                "parReadOnlyLinearisationTableXValue");
    }
  }
}

// The tool's menu: 72 entries whatever the device holds, the two table
// methods as methods, point n's X value at 9 + n and its Y value at 41 + n.
TEST(LinearisationPagesTest, TheToolMenuListsThe32PointsWithoutReading) {
  ComponentOnHost c;
  Ref<DDMenu> menu;
  // ReadsOf records each variable read while the lambda runs, so an empty result means building
  // the menu evaluated no device-reading condition.
  const std::vector<std::string> reads =
      c.ReadsOf([&] { menu = MenuAttrs(c, "LinMenu_00_00"); });
  EXPECT_TRUE(reads.empty());
  EXPECT_EQ(menu->Label.get(), "LinMenu_00");
  const Entries entries = EntriesOf(menu);
  ASSERT_EQ(entries.size(), 72u);
  for (int32_t i = 0; i < 72; ++i) {
    const int32_t kind = menu->Items->Item(i)->Reference.get()->Kind();
    // Positions 3 and 4 hold the two table methods and report kind 4, and every other entry
    // reports kind 0.
    EXPECT_EQ(kind, i == 3 || i == 4 ? 4 : 0) << entries[i];
  }
  EXPECT_EQ(entries[3], "ReadTableFromDevice_00");
  EXPECT_EQ(entries[4], "WriteTableToDevice_00");
  // Point n sits at zero-based positions 8 + n and 40 + n, which is 9 + n and 41 + n counting from
  // one; for n = 31 the Y value lands at 71, the last entry.
  for (int n = 0; n < 32; ++n) {
    EXPECT_EQ(entries[8 + n], "LEInputLevelManual_1_" + std::to_string(n));
    EXPECT_EQ(entries[40 + n], "LE_InputVolume_1_" + std::to_string(n));
  }

  // Unlocking and switching modes must leave the list unchanged, which shows that the tool menu
  // depends on none of these values.
  c.Set("parSWLock", Variant::Long(kUnlockCode1));
  c.Set("parSwitchStatus", Variant::Integer(1));
  c.Set("parOperatingMode", Variant::Integer(1));
  EXPECT_EQ(EntriesOf(MenuAttrs(c, "LinMenu_00_00")), entries);
}

TEST(LinearisationPagesTest, TheCommandLineHostDumpsTheToolMenuWithoutReads) {
  std::ostringstream out;
  std::ostringstream err;
  // --reads makes the dump include the reads made while building; they and the diagnostics must
  // both be empty arrays.
  ASSERT_EQ(tools::RunHost({"--module", TORVELIN_MODULE_PATH, "dump", "--item",
                            "LinMenu_00_00", "--reads"},
                           out, err),
            0)
      << err.str();
  const tools::Json attributes =
      tools::Json::parse(out.str())["items"][0]["attributes"];
  const tools::Json& items = attributes["object"]["Items"];
  ASSERT_EQ(items.size(), 72u);
  EXPECT_EQ(items[4], tools::Json({{"Reference",
                                    {{"Name", "WriteTableToDevice_00"},
                                     {"Kind", 4}}}}));
  EXPECT_EQ(items[71],
            tools::Json({{"Reference",
                          {{"Name", "LE_InputVolume_1_31"}, {"Kind", 0}}}}));
  EXPECT_EQ(attributes["reads"], tools::Json::array());
  EXPECT_EQ(attributes["diagnostics"], tools::Json::array());
}

}  // namespace
}  // namespace torvelin
