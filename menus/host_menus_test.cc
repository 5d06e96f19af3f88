/*
 * Checks the host menus as a component builds them: each menu's entry count and reference kinds,
 * that the print menus keep a label already on the menu object, and how the connection menu
 * resolves TAG and ADDRESSNr of DTMData. The connection fixture replaces the kernel's member
 * lookup with a counting hook. Each test can then choose which member resolves and check how often
 * the collection was asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/reference.h"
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

TEST(HostMenusTest, EntryCountsAndKinds) {
  struct Case {
    const char* menu;
    int32_t entries;
    std::vector<int32_t> kinds;  // of the first entries
  };
  // Kinds are checked only for the listed first entries and follow the rows: the print menus'
  // three MENU rows share one code, and the method that opens menu_Diagnosis has another.
  const Case cases[] = {
      {"menu_Print_Online", 3, {2, 2, 2}},
      {"menu_Print_Offline", 3, {2, 2, 2}},
      {"menuObserveTrend", 11, {0}},
      {"menu_Simulation", 7, {0}},
      {"__JOV__connection_menu", 5, {}},
      {"menu_Header", 7, {0}},
      {"menu_Diagnosis", 18, {4, 0, 0}},
      {"menu_Reset", 2, {0, 0}},
      {"menu_Lock", 1, {0}},
      {"DIAGNOSIS_MENU_DTM", 1, {4}},
  };
  ComponentOnHost c;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.menu);
    Ref<DDMenu> menu = MenuAttrs(c, test.menu);
    ASSERT_EQ(menu->Items->Count(), test.entries);
    for (size_t i = 0; i < test.kinds.size(); ++i) {
      EXPECT_EQ(menu->Items->Item(i)->Reference.get()->Kind(), test.kinds[i]);
    }
  }
  // The diagnosis tool menu holds the diagnosis menu's method alone.
  EXPECT_EQ(EntriesOf(MenuAttrs(c, "DIAGNOSIS_MENU_DTM"))[0],
            EntriesOf(MenuAttrs(c, "menu_Diagnosis"))[0]);
}

TEST(HostMenusTest, PrintMenusKeepTheHostsLabel) {
  ComponentOnHost c;
  for (const char* name : {"menu_Print_Online", "menu_Print_Offline"}) {
    // The menu object is passed in with its label already set. The build fills its entries into
    // that same object, as the count check on it shows, and leaves the label because the print
    // menus define none.
    Ref<DDMenu> menu = ComponentOnHost::Fresh<DDMenu>(name, DDItemKind::MENU);
    menu->Label = std::string("Print");
    EXPECT_EQ(MenuAttrs(c, name, menu)->Label.get(), "Print") << name;
    EXPECT_EQ(menu->Items->Count(), 3) << name;
  }
}

// The connection menu shows the members TAG and ADDRESSNr of DTMData: the
// members' own references, the address read only.
class ConnectionMenuTest : public ::testing::Test {
 protected:
  ConnectionMenuTest() {
    // Answers TAG, and ADDRESSNr while address_present_ holds, with host variables; any other
    // request gives nullptr.
    kernel_->collection_member = [this](const Ref<DDItemCollection>&,
                                        const Variant& name) -> Ref<DDItem> {
      ++member_requests_;
      const std::string member = name.AsString();
      if (member == "TAG") return Variable("tag");
      if (member == "ADDRESSNr" && address_present_) {
        return Variable("polling_address");
      }
      return nullptr;
    };
  }
  Ref<DDItem> Variable(const std::string& name) {
    return c_.host().registry()->Find(name, Code(DDItemKind::VARIABLE));
  }
  Entries Build() {
    return EntriesOf(MenuAttrs(c_, "__JOV__connection_menu", nullptr, kernel_));
  }

  ComponentOnHost c_;
  // Declared after c_ so that c_ is built before its kernel is wrapped, since members initialise
  // in declaration order.
  Ref<ForwardingKernel> kernel_ = New<ForwardingKernel>(c_.kernel());
  bool address_present_ = true;
  int member_requests_ = 0;
  const Entries host_settings_ = {"__JOV__DynAvailTime",
                                  "__JOV__StaticAvailTime",
                                  "__JOV__RefreshOnConnect"};
  // The connection rows have no source position, so each failure is reported at line and column 0.
  const std::string nothing_ = FormatReferenceReport(
      {kDeviceFile, 0, 0}, kEvaluatesToNothing);
};

TEST_F(ConnectionMenuTest, ShowsTheTagAndTheAddressWhateverTheLock) {
  for (int32_t lock : {0, static_cast<int32_t>(kUnlockCode1)}) {
    c_.Set("parSWLock", Variant::Long(lock));
    // Switch status 1 under both lock values shows that the menu takes no lock.
    c_.Set("parSwitchStatus", Variant::Integer(1));
    Entries expected = {"tag", "polling_address READ_ONLY"};
    expected.insert(expected.end(), host_settings_.begin(),
                    host_settings_.end());
    EXPECT_EQ(Build(), expected);
  }
  // Each member is resolved afresh, through the collection each time.
  EXPECT_EQ(member_requests_, 4);
  EXPECT_TRUE(c_.Diagnostics().empty());
}

TEST_F(ConnectionMenuTest, AMissingCollectionGivesEntriesWithoutReference) {
  // With no collection, neither member is looked up; each of the two entries is reported once and
  // keeps its qualifiers.
  kernel_->get_collection = [](const Ref<DDItemRef>&) -> Ref<DDItemCollection> {
    return nullptr;
  };
  Entries expected = {"Nothing", "Nothing READ_ONLY"};
  expected.insert(expected.end(), host_settings_.begin(), host_settings_.end());
  EXPECT_EQ(Build(), expected);
  EXPECT_EQ(member_requests_, 0);
  EXPECT_EQ(c_.Diagnostics(), (Lines{nothing_, nothing_}));
}

TEST_F(ConnectionMenuTest, AMissingMemberIsReportedOnce) {
  // Only ADDRESSNr fails; TAG still resolves and the failure is reported once.
  address_present_ = false;
  const Entries entries = Build();
  EXPECT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0], "tag");
  EXPECT_EQ(entries[1], "Nothing READ_ONLY");
  EXPECT_EQ(c_.Diagnostics(), Lines{nothing_});
}

}  // namespace
}  // namespace torvelin
