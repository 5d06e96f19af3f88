// Invariants of every menu definition: registration, the names and kinds its
// entries give, the shape of its conditions, its page lock against the
// description's lock table, and the offline twins against their online menus.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/item_names.h"
#include "frame/kernel_information.h"
#include "menus/menu_def.h"
#include "menus/menu_test_support.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using testing::MenuAttrs;
using Lines = std::vector<std::string>;

std::vector<const MenuDef*> AllDefs() {
  std::vector<const MenuDef*> defs;
  for (MenuDefList list : MenuDefLists()) {
    for (const MenuDef& def : list()) defs.push_back(&def);
  }
  return defs;
}

constexpr std::string_view kOfflineSuffix = "_OFFLINE";

bool IsTwin(std::string_view name) { return name.ends_with(kOfflineSuffix); }

std::string_view OnlineOf(std::string_view twin) {
  return twin.substr(0, twin.size() - kOfflineSuffix.size());
}

enum class Lock { kNone, kOnline, kOffline };

// The lock of each page as the description's lock table gives it; every
// other menu has none.
Lock LockOf(std::string_view menu) {
  static const std::set<std::string_view> kOnline = {
      "varOperation_Menu",          "Sub_pardQuickSetup",
      "Sub_pardBasicSetup",         "Sub_pardExtendedSetup",
      "Sub_pardCurrentOutput",      "Sub_pardTotalizer",
      "Sub_pardLinearisation",      "Sub_pardProcessAdapter",
      "Sub_pardFormat",             "Sub_pardSimulation",
      "Sub_pardPositionAdjustment", "Sub_pardSensorCalibration",
      "Sub_pardDAAdjust",           "Sub_pardHandling",
      "Sub_pardHartData",           "Sub_pardTransmitterData",
      "Sub_pardProcessValues",      "Sub_pardPeakHold",
      "Sub_pardSensorData",         "Sub_pardAlarm",
      "Sub_pardUserLimits",
  };
  // The last two read the lock, and both branches give the same list.
  static const std::set<std::string_view> kOffline = {
      "Sub_pardQuickSetup_OFFLINE",         "Sub_pardBasicSetup_OFFLINE",
      "Sub_pardExtendedSetup_OFFLINE",      "Sub_pardCurrentOutput_OFFLINE",
      "Sub_pardTotalizer_OFFLINE",          "Sub_pardLinearisation_OFFLINE",
      "Sub_pardProcessAdapter_OFFLINE",     "Sub_pardFormat_OFFLINE",
      "Sub_pardHandling_OFFLINE",           "Sub_pardHartData_OFFLINE",
      "Sub_pardTransmitterData_OFFLINE",    "Sub_pardProcessValues_OFFLINE",
      "Sub_pardPeakHold_OFFLINE",           "Sub_pardSensorData_OFFLINE",
      "Sub_pardAlarm_OFFLINE",              "Sub_pardUserLimits_OFFLINE",
      "Sub_pardPositionAdjustment_OFFLINE", "Sub_pardSensorCalibration_OFFLINE",
  };
  if (kOnline.count(menu) != 0) return Lock::kOnline;
  if (kOffline.count(menu) != 0) return Lock::kOffline;
  return Lock::kNone;
}

// Entries that a page's locked list leaves without READ_ONLY: variables that
// are read only in any case, and the sensor data page, whose locked list
// marks nothing.
bool UnmarkedWhenLocked(std::string_view menu, std::string_view entry) {
  static const std::set<std::pair<std::string_view, std::string_view>> kPairs = {
      {"Sub_pardBasicSetup", "parPressure1AfterDamping"},
      {"Sub_pardSensorCalibration", "parPressure1AfterDamping"},
      {"Sub_pardExtendedSetup", "parCreepFlowSuppressionOffThreshold"},
      {"Sub_pardExtendedSetup_OFFLINE", "parCreepFlowSuppressionOffThreshold"},
      {"Sub_pardSensorData_OFFLINE", "parTemperature1SensorHighLimit"},
  };
  return menu == "Sub_pardSensorData" || kPairs.count({menu, entry}) != 0;
}

// The rows of one branch of a lock block: from after the If or the Else up
// to the matching Else or EndIf.
std::span<const MenuRow> Branch(std::span<const MenuRow> rows, size_t at) {
  int depth = 0;
  size_t end = at;
  for (; end < rows.size(); ++end) {
    const MenuRow::Op op = rows[end].op;
    if (op == MenuRow::Op::kIf) ++depth;
    if (depth == 0 &&
        (op == MenuRow::Op::kElse || op == MenuRow::Op::kEndIf)) {
      break;
    }
    if (op == MenuRow::Op::kEndIf) --depth;
  }
  return rows.subspan(at, end - at);
}

std::string RowText(const MenuRow& row) {
  std::string text = std::string(row.name) + "/" +
                     std::to_string(Code(row.kind)) + "/" + std::string(row.member) +
                     "/" + std::to_string(row.index);
  if (row.op == MenuRow::Op::kIf) text = "If " + row.when->ToString();
  if (row.op == MenuRow::Op::kElse) text = "Else";
  if (row.op == MenuRow::Op::kEndIf) text = "EndIf";
  return text;
}

TEST(MenuCatalogTest, EveryDefinitionIsARegisteredMenuDefinedOnce) {
  std::set<std::string_view> names;
  for (const MenuDef* def : AllDefs()) {
    SCOPED_TRACE(def->name);
    EXPECT_GE(kMenuNames.Find(def->name), 0);
    EXPECT_TRUE(names.insert(def->name).second);
    EXPECT_EQ(FindMenuDef(def->name), def);
  }
  EXPECT_EQ(FindMenuDef("__JOV__status_display"), nullptr);
}

TEST(MenuCatalogTest, EveryRegisteredMenuHasADefinition) {
  EXPECT_EQ(AllDefs().size(), 73u);
  for (std::string_view name : kMenuNames) {
    EXPECT_NE(FindMenuDef(name), nullptr) << name;
  }
}

TEST(MenuCatalogTest, EveryEntryNamesARegisteredItemOfItsKind) {
  for (const MenuDef* def : AllDefs()) {
    for (const MenuRow& row : def->rows) {
      if (row.op != MenuRow::Op::kEntry) continue;
      SCOPED_TRACE(std::string(def->name) + ": " + std::string(row.name));
      switch (row.kind) {
        case DDItemKind::VARIABLE:
          EXPECT_GE(kVariableNames.Find(row.name), 0);
          break;
        case DDItemKind::MENU:
          EXPECT_GE(kMenuNames.Find(row.name), 0);
          break;
        case DDItemKind::METHOD:
          EXPECT_GE(kMethodNames.Find(row.name), 0);
          break;
        case DDItemKind::ITEM_ARRAY:
          EXPECT_EQ(row.form, MenuRow::Form::kArrayMember);
          EXPECT_GE(kItemArrayNames.Find(row.name), 0);
          break;
        case DDItemKind::COLLECTION:
          EXPECT_EQ(row.form, MenuRow::Form::kCollectionMember);
          EXPECT_GE(kCollectionNames.Find(row.name), 0);
          break;
        default:
          ADD_FAILURE() << "an entry of kind " << Code(row.kind);
      }
      EXPECT_EQ(row.when, nullptr);
      if (row.form == MenuRow::Form::kNamed) {
        EXPECT_TRUE(row.member.empty());
      } else {
        // Reports cite the file the menu comes from.
        EXPECT_FALSE(row.member.empty());
        EXPECT_EQ(row.site.file,
                  IsTwin(def->name) ? kOfflineMenusFile : kDeviceFile);
      }
    }
  }
}

TEST(MenuCatalogTest, EveryIfHasAConditionAndIsClosed) {
  for (const MenuDef* def : AllDefs()) {
    SCOPED_TRACE(def->name);
    std::vector<bool> has_else;  // one per open If
    for (const MenuRow& row : def->rows) {
      switch (row.op) {
        case MenuRow::Op::kIf:
          EXPECT_NE(row.when, nullptr);
          has_else.push_back(false);
          break;
        case MenuRow::Op::kElse:
          ASSERT_FALSE(has_else.empty());
          EXPECT_FALSE(has_else.back());
          has_else.back() = true;
          break;
        case MenuRow::Op::kEndIf:
          ASSERT_FALSE(has_else.empty());
          has_else.pop_back();
          break;
        case MenuRow::Op::kEntry:
          break;
      }
    }
    EXPECT_TRUE(has_else.empty());
  }
}

// A locked page opens with its lock; the locked and the unlocked list hold
// the same entries in the same order, the locked one marking each READ_ONLY.
TEST(MenuCatalogTest, PagesCarryTheLockOfTheLockTable) {
  for (const MenuDef* def : AllDefs()) {
    SCOPED_TRACE(def->name);
    const Lock expected = LockOf(def->name);
    int locks = 0;
    for (const MenuRow& row : def->rows) {
      if (row.op != MenuRow::Op::kIf) continue;
      locks += row.when == &kPageLockOnline || row.when == &kPageLockOffline;
    }
    if (expected == Lock::kNone) {
      EXPECT_EQ(locks, 0);
      continue;
    }
    ASSERT_EQ(locks, 1);
    const std::span<const MenuRow> rows = def->rows;
    ASSERT_EQ(rows[0].op, MenuRow::Op::kIf);
    EXPECT_EQ(rows[0].when, expected == Lock::kOnline ? &kPageLockOnline
                                                       : &kPageLockOffline);
    const std::span<const MenuRow> locked = Branch(rows, 1);
    ASSERT_EQ(rows[1 + locked.size()].op, MenuRow::Op::kElse);
    const std::span<const MenuRow> unlocked =
        Branch(rows, 2 + locked.size());
    ASSERT_EQ(locked.size(), unlocked.size());
    for (size_t i = 0; i < locked.size(); ++i) {
      EXPECT_EQ(RowText(locked[i]), RowText(unlocked[i]));
      if (locked[i].op != MenuRow::Op::kEntry) continue;
      EXPECT_EQ((locked[i].qualifiers & kReadOnly) == 0,
                UnmarkedWhenLocked(def->name, locked[i].name))
          << locked[i].name;
    }
  }
}

TEST(MenuCatalogTest, TwinsShareTheLabelAndOpenTwins) {
  for (const MenuDef* def : AllDefs()) {
    if (!IsTwin(def->name)) continue;
    SCOPED_TRACE(def->name);
    const MenuDef* online = FindMenuDef(OnlineOf(def->name));
    if (online != nullptr) {
      EXPECT_EQ(def->label, online->label);
    }
    for (const MenuRow& row : def->rows) {
      if (row.op == MenuRow::Op::kEntry && row.kind == DDItemKind::MENU) {
        EXPECT_TRUE(IsTwin(row.name)) << row.name;
      }
    }
  }
}

// The menus that a menu opens, in any branch of its conditions, and the
// menus those open in turn.
std::set<std::string_view> ReachableFrom(std::string_view root) {
  std::set<std::string_view> seen;
  std::vector<std::string_view> open = {root};
  while (!open.empty()) {
    const MenuDef* def = FindMenuDef(open.back());
    open.pop_back();
    if (def == nullptr) continue;
    for (const MenuRow& row : def->rows) {
      if (row.op == MenuRow::Op::kEntry && row.kind == DDItemKind::MENU &&
          seen.insert(row.name).second) {
        open.push_back(row.name);
      }
    }
  }
  return seen;
}

// 28 menus are offline twins of an online menu; the offline print menu is the
// one way into them, and the roots never lead there.
TEST(MenuCatalogTest, TheOfflinePrintMenuIsTheOneWayIntoTheTwentyEightTwins) {
  std::set<std::string_view> twins;
  for (const MenuDef* def : AllDefs()) {
    if (!IsTwin(def->name)) continue;
    twins.insert(def->name);
    EXPECT_NE(FindMenuDef(OnlineOf(def->name)), nullptr) << def->name;
  }
  EXPECT_EQ(twins.size(), 28u);
  std::set<std::string_view> offline_tree = ReachableFrom("menu_Print_Offline");
  EXPECT_EQ(offline_tree, twins);
  for (std::string_view root :
       {"root_menu", "GroupSelect_menu", "offline_root_menu", "menu_Print_Online"}) {
    for (std::string_view menu : ReachableFrom(root)) {
      EXPECT_FALSE(IsTwin(menu)) << root << " leads to " << menu;
    }
  }
}

// The lock is read first, three reads online and two offline; a menu
// without a lock or a condition reads nothing.
TEST(MenuCatalogTest, TheLockIsReadFirstAndNothingElseWithoutConditions) {
  ComponentOnHost c;
  const Lines online = {"parSWLock", "parSWLock", "parSwitchStatus"};
  const Lines offline = {"parSWLock", "parSWLock"};
  for (const MenuDef* def : AllDefs()) {
    SCOPED_TRACE(def->name);
    const Lock lock = LockOf(def->name);
    Lines expected = lock == Lock::kOnline    ? online
                     : lock == Lock::kOffline ? offline
                                              : Lines{};
    bool other_conditions = false;
    for (const MenuRow& row : def->rows) {
      other_conditions |= row.op == MenuRow::Op::kIf &&
                          row.when != &kPageLockOnline &&
                          row.when != &kPageLockOffline;
    }
    const Lines reads =
        c.ReadsOf([&] { MenuAttrs(c, std::string(def->name)); });
    if (other_conditions) {
      ASSERT_GE(reads.size(), expected.size());
      EXPECT_EQ(Lines(reads.begin(), reads.begin() + expected.size()),
                expected);
    } else {
      EXPECT_EQ(reads, expected);
    }
  }
}

TEST(MenuCatalogTest, StandardMenuEntriesLeadToMenusThatBuild) {
  ComponentOnHost c;
  KernelInformation* info = new KernelInformation();
  int built = 0;
  for (int32_t id = -1; id <= 13; ++id) {
    const std::string name = info->StdMenuEntry(id);
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    Ref<DDMenu> menu = MenuAttrs(c, name);
    if (name == "__JOV__status_display") {
      // No item bears this name: the host's object comes back untouched.
      EXPECT_FALSE(menu->Items.is_set());
      EXPECT_FALSE(menu->Label.is_set());
      continue;
    }
    ASSERT_TRUE(menu->Items.is_set());
    EXPECT_GT(menu->Items->Count(), 0);
    ++built;
  }
  info->Release();
  // upload_variables, the two print menus, the trend (twice), the simulation
  // and the connection menu.
  EXPECT_EQ(built, 7);
}

// The command-line host shows a menu with its entries and the reads of its
// conditions.
TEST(MenuCatalogTest, TheCommandLineHostDumpsMenus) {
  auto dump = [](std::vector<std::string> args) {
    args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH, "dump"});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tools::RunHost(args, out, err), 0) << err.str();
    return tools::Json::parse(out.str())["items"][0]["attributes"];
  };
  const tools::Json settings = dump({"--item", "varSettings_Menu", "--set",
                                     "parOperatingMode=0", "--reads"});
  EXPECT_EQ(settings["object"]["Items"].size(), 4u);
  EXPECT_EQ(settings["object"]["Items"][3],
            tools::Json({{"Reference",
                          {{"Name", "Sub_pardSensorCalibration"}, {"Kind", 2}}}}));
  EXPECT_EQ(settings["reads"],
            tools::Json::array({"parOperatingMode", "parLevelType",
                                "parOperatingMode", "parLevelType",
                                "parOperatingMode"}));
  const tools::Json upload = dump({"--item", "upload_variables"});
  EXPECT_EQ(upload["object"]["Items"].size(), 260u);
  EXPECT_EQ(upload["object"]["Items"][16],
            tools::Json({{"Reference", {{"Name", "parResetAlarmHistory"},
                                        {"Kind", 0}}},
                         {"Qualifier(1)", true}}));
}

}  // namespace
}  // namespace torvelin
