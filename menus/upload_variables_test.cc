/*
 * These tests check the upload_variables menu. It lists 260 distinct variables in a fixed order.
 * While the menu is built, exactly two write flags are read, and they decide only whether the two
 * user-limit entries are read only. The read trace is matched against the items added to place
 * each read at its entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "menus/menu_test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using testing::Entries;
using testing::EntriesOf;
using testing::ForwardingKernel;
using testing::MenuAttrs;
using testing::ReadOnlyPositions;
using Lines = std::vector<std::string>;

// These are the host variables the download hook sets; they are read but never listed as entries.
constexpr const char* kLowFlag = "write_parPressure1UserLowLimit";
constexpr const char* kHighFlag = "write_parPressure1UserHighLimit";

std::vector<std::string> Names(const Ref<DDMenu>& menu) {
  std::vector<std::string> names;
  for (const Ref<DDMenuItem>& item : menu->Items->items()) {
    names.push_back(item->Reference.get()->Name());
  }
  return names;
}

// Each user limit is writable while the download hook has flagged it (any
// value but 0), read only otherwise; nothing else changes.
TEST(UploadVariablesTest, TheWriteFlagsChooseTheLimitsQualifiers) {
  struct Case {
    const char* what;
    Variant low;
    Variant high;
    bool low_read_only;
    bool high_read_only;
  };
  const Case cases[] = {
      {"both 0", Variant::Integer(0), Variant::Integer(0), true, true},
      {"low set", Variant::Integer(-1), Variant::Integer(0), false, true},
      {"high set", Variant::Integer(0), Variant::Integer(-1), true, false},
      {"both set", Variant::Integer(-1), Variant::Integer(-1), false, false},
      {"other nonzero values", Variant::Integer(1), Variant::Long(7), false,
       false},
      {"never set", Variant(), Variant(), true, true},
      {"null", Variant::Null(), Variant::Null(), true, true},
  };
  ComponentOnHost c;
  std::vector<std::string> names;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    c.Set(kLowFlag, test.low);
    c.Set(kHighFlag, test.high);
    Ref<DDMenu> menu;
    // ReadsOf records the variables read during the build: each flag exactly once, low before
    // high.
    EXPECT_EQ(c.ReadsOf([&] { menu = MenuAttrs(c, "upload_variables"); }),
              (Lines{kLowFlag, kHighFlag}));
    ASSERT_EQ(menu->Items->Count(), 260);
    // The list is always the same.
    if (names.empty()) names = Names(menu);
    EXPECT_EQ(Names(menu), names);
    const std::vector<int> read_only = ReadOnlyPositions(menu);
    // 29 entries are read only in every case, plus one for each limit still read only. For
    // example, "low set" gives 29 + 0 + 1 = 30, since each bool adds 0 or 1.
    EXPECT_EQ(read_only.size(),
              29u + test.low_read_only + test.high_read_only);
    auto has = [&](int position) {
      return std::count(read_only.begin(), read_only.end(), position) != 0;
    };
    // Positions are 1-based, so position 185 is names[184] and 186 is names[185], as checked after
    // the loop.
    EXPECT_EQ(has(185), test.low_read_only);
    EXPECT_EQ(has(186), test.high_read_only);
  }
  EXPECT_EQ(names[184], "parPressure1UserLowLimit");
  EXPECT_EQ(names[185], "parPressure1UserHighLimit");
}

// The flags are read where the two entries stand: the first after entry 184
// has been added, the second after entry 185.
TEST(UploadVariablesTest, EachFlagIsReadWhereItsEntryStands) {
  ComponentOnHost c;
  Ref<ForwardingKernel> kernel = New<ForwardingKernel>(c.kernel());
  kernel->trace_reads = true;
  HostTrace trace;
  MenuAttrs(c, "upload_variables", nullptr, kernel);
  int added = 0;
  std::vector<int> read_after;
  // For each read, this counts how many Add lines came before it. {184, 185} means the low flag is
  // read right before the 185th item, parPressure1UserLowLimit, is added, and the high flag right
  // before the 186th.
  for (const std::string& line : trace.lines()) {
    if (line.starts_with("DDMenuItemList.Add(")) ++added;
    if (line.starts_with("read ")) read_after.push_back(added);
  }
  EXPECT_EQ(added, 260);
  EXPECT_EQ(read_after, (std::vector<int>{184, 185}));
}

TEST(UploadVariablesTest, ListsDistinctVariablesButNoWriteFlag) {
  ComponentOnHost c;
  Ref<DDMenu> menu = MenuAttrs(c, "upload_variables");
  const std::vector<std::string> names = Names(menu);
  const std::set<std::string> distinct(names.begin(), names.end());
  // 260 distinct names matching the 260 items means no variable is listed twice.
  EXPECT_EQ(distinct.size(), 260u);
  EXPECT_EQ(distinct.count(kLowFlag) + distinct.count(kHighFlag), 0u);
  for (const Ref<DDMenuItem>& item : menu->Items->items()) {
    EXPECT_EQ(item->Reference.get()->Kind(), Code(DDItemKind::VARIABLE));
    EXPECT_FALSE(item->Qualifier.IsSet(Code(DDMenuItemQualifier::DISPLAY_VALUE)));
  }
}

}  // namespace
}  // namespace torvelin
