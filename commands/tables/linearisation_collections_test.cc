#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/tables/table_def.h"
#include "frame/item_names.h"
#include "frame/test_support.h"
#include "variables/catalog.h"
#include "variables/level/table_points.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Names = std::vector<std::string>;

constexpr int kVariable = Code(DDItemKind::VARIABLE);
constexpr int kMenu = Code(DDItemKind::MENU);
constexpr int kMethod = Code(DDItemKind::METHOD);
constexpr int kItemArray = Code(DDItemKind::ITEM_ARRAY);
constexpr int kCollection = Code(DDItemKind::COLLECTION);

bool IsRegistered(const std::string& name, int kind) {
  switch (kind) {
    case kVariable: return kVariableNames.Find(name) >= 0;
    case kMenu: return kMenuNames.Find(name) >= 0;
    case kMethod: return kMethodNames.Find(name) >= 0;
    case kItemArray: return kItemArrayNames.Find(name) >= 0;
    case kCollection: return kCollectionNames.Find(name) >= 0;
  }
  return false;
}

// One leaf that the tool reaches from a root: the collections walked, then
// the item and its kind.
struct Leaf {
  Names path;
  std::string item;
  int kind;
  bool operator==(const Leaf&) const = default;
};

void Walk(ComponentOnHost& c, Names path, std::vector<Leaf>& leaves,
          std::set<std::string>& built) {
  const Ref<DDItemCollection> collection = c.CollectionAttrs(path.back());
  built.insert(path.back());
  for (const Ref<DDMember>& member : collection->Members->items()) {
    const std::string item = member->Reference->Name();
    const int kind = member->Reference->Kind();
    if (kind == kCollection) {
      Names deeper = path;
      deeper.push_back(item);
      Walk(c, deeper, leaves, built);
    } else {
      leaves.push_back({path, item, kind});
    }
  }
}

// The four roots lead through the instance levels to the tool's variables,
// the two arrays of the table, the two transfers and the tool's menu.
TEST(LinearisationCollectionsTest, TheToolWalksFromItsFourRoots) {
  ComponentOnHost c;
  std::set<std::string> built;
  std::map<std::string, std::vector<Leaf>> leaves;
  for (const char* root : {"LinearisationVariables", "LinearisationTables",
                           "LinearisationMethods", "LinearisationMenus"}) {
    Walk(c, {root}, leaves[root], built);
  }
  const Names kVariablesPath = {"LinearisationVariables",
                                "LinearisationVariables_00",
                                "LinearisationVariables_00_00"};
  ASSERT_EQ(leaves["LinearisationVariables"].size(), 38u);
  for (const Leaf& leaf : leaves["LinearisationVariables"]) {
    EXPECT_EQ(leaf.path, kVariablesPath);
    EXPECT_EQ(leaf.kind, kVariable);
  }
  const Names kTablesPath = {"LinearisationTables", "LinearisationArray_00"};
  EXPECT_EQ(leaves["LinearisationTables"],
            (std::vector<Leaf>{{kTablesPath, "XValue_00_00", kItemArray},
                               {kTablesPath, "YValue_00_00", kItemArray}}));
  const Names kMethodsPath = {"LinearisationMethods", "LinearisationMethods_00",
                              "LinearisationMethods_00_00"};
  EXPECT_EQ(leaves["LinearisationMethods"],
            (std::vector<Leaf>{{kMethodsPath, "WriteTableToDevice_00", kMethod},
                               {kMethodsPath, "ReadTableFromDevice_00", kMethod}}));
  EXPECT_EQ(leaves["LinearisationMenus"],
            (std::vector<Leaf>{{{"LinearisationMenus", "LinMenu_00"},
                                "LinMenu_00_00",
                                kMenu}}));
  EXPECT_EQ(built.size(), 10u);
}

// The twelve collections: 63 members of the kinds VARIABLE, MENU, METHOD,
// ITEM_ARRAY and COLLECTION, every one naming a registered item of its kind,
// and every way on to a further collection or the menu a single DDLin_00.
TEST(LinearisationCollectionsTest, TwelveCollectionsOfSixtyThreeMembers) {
  ASSERT_EQ(LinearisationToolCollections().size(), 12u);
  size_t members = 0;
  std::set<int> kinds;
  for (const CollectionDef& def : LinearisationToolCollections()) {
    SCOPED_TRACE(def.name);
    EXPECT_EQ(FindCollectionDef(def.name), &def);
    members += def.members.size();
    for (const MemberDef& member : def.members) {
      const int kind = Code(member.kind);
      kinds.insert(kind);
      EXPECT_TRUE(IsRegistered(std::string(member.item), kind)) << member.item;
      if (member.kind == DDItemKind::COLLECTION ||
          member.kind == DDItemKind::MENU) {
        EXPECT_EQ(def.members.size(), 1u);
        EXPECT_EQ(member.name, "DDLin_00");
      }
    }
  }
  EXPECT_EQ(members, 63u);
  EXPECT_EQ(kinds, (std::set<int>{kVariable, kMenu, kMethod, kItemArray,
                                  kCollection}));
}

// With these, every registered item array and collection has a builder.
TEST(LinearisationCollectionsTest, EveryArrayAndCollectionIsBuilt) {
  for (std::string_view name : kItemArrayNames) {
    EXPECT_NE(FindItemArrayDef(name), nullptr) << name;
  }
  for (std::string_view name : kCollectionNames) {
    EXPECT_NE(FindCollectionDef(name), nullptr) << name;
  }
  EXPECT_EQ(kItemArrayNames.size(), 10u);
  EXPECT_EQ(kCollectionNames.size(), 22u);
}

// Only two collections set a label; the others leave the host's label
// alone. A second build replaces the member list.
TEST(LinearisationCollectionsTest, LabelsAndRebuild) {
  ComponentOnHost c;
  const std::map<std::string, std::string> kLabels = {
      {"LinearisationVariables_00_00", "Lin-Variables"},
      {"KronmemVariables", "Kronmem specific variables"}};
  for (const CollectionDef& def : LinearisationToolCollections()) {
    const std::string name(def.name);
    SCOPED_TRACE(name);
    Ref<HostObject> obj =
        ComponentOnHost::Fresh<DDItemCollection>(name, DDItemKind::COLLECTION);
    std::string n = name;
    c.model()->ComputeCollectionAttrs(c.kernel(), c.component_model(), n, obj);
    obj = c.model()->ComputeCollectionAttrs(c.kernel(), c.component_model(), n,
                                            obj);
    const Ref<DDItemCollection> collection = As<DDItemCollection>(obj);
    const auto label = kLabels.find(name);
    if (label == kLabels.end()) {
      EXPECT_FALSE(collection->Label.is_set());
    } else {
      EXPECT_EQ(collection->Label.get(), label->second);
    }
    EXPECT_FALSE(collection->Help.is_set());
    EXPECT_EQ(collection->Members->Count(),
              static_cast<int32_t>(def.members.size()));
  }
}

using MemberMap = std::map<std::string, std::string>;

MemberMap MembersOf(ComponentOnHost& c, const std::string& name) {
  MemberMap map;
  const Ref<DDItemCollection> collection = c.CollectionAttrs(name);
  for (const Ref<DDMember>& m : collection->Members->items()) {
    map[m->Name.get()] = m->Reference->Name();
  }
  return map;
}

// The tool's variables: 38 members naming 37 variables, the transfer state
// twice; the variables that the tool itself owns stand under the names it
// looks for.
TEST(LinearisationCollectionsTest, ToolVariablesNameTheToolsOwn) {
  ComponentOnHost c;
  const Ref<DDItemCollection> collection =
      c.CollectionAttrs("LinearisationVariables_00_00");
  std::set<std::string> variables;
  for (const Ref<DDMember>& m : collection->Members->items()) {
    variables.insert(m->Reference->Name());
    EXPECT_EQ(m->Description.get(), "");
    EXPECT_EQ(m->Help.get(), "");
  }
  EXPECT_EQ(collection->Members->Count(), 38);
  EXPECT_EQ(variables.size(), 37u);
  const MemberMap members = MembersOf(c, "LinearisationVariables_00_00");
  const MemberMap tools_own = {
      {"DDLin_TypeX", "parLinTypeX_00"},
      {"DDLin_TypeY", "parLinTypeY_00"},
      {"DDLin_TankList", "parLinTankList_00"},
      {"DD_VekDeviceTableID", "parLinTable"},
      {"DD_VekDeviceChannelID", "parVekDeviceChannel1"},
      {"DDLin_StatusCB", "parStatusCallback_00"},
      {"DDLin_Availability", "parStatusCallback_00"},
      {"DDLin_ProgressCB", "parProgressCallback_00"},
      // The distance members name the height variables.
      {"DD_DistanceUnit", "parHeightUnit"},
      {"DD_DistanceUnitUserValue", "parHeightUnitUserValue"},
  };
  for (const auto& [member, variable] : tools_own) {
    EXPECT_EQ(members.at(member), variable) << member;
  }
}

// KronmemVariables: its own descriptions and help texts; where it shares a
// member name with the tool's variables, the member names the same variable.
TEST(LinearisationCollectionsTest, KronmemVariablesDescribeTheirMembers) {
  ComponentOnHost c;
  const Ref<DDItemCollection> kronmem = c.CollectionAttrs("KronmemVariables");
  ASSERT_EQ(kronmem->Members->Count(), 12);
  const MemberMap tool = MembersOf(c, "LinearisationVariables_00_00");
  int shared = 0;
  Names order;
  for (const Ref<DDMember>& m : kronmem->Members->items()) {
    const std::string name = m->Name.get();
    SCOPED_TRACE(name);
    order.push_back(name);
    EXPECT_EQ(m->Reference->Kind(), kVariable);
    EXPECT_FALSE(m->Description.get().empty());
    if (name.starts_with("DD_VekDevice")) {
      EXPECT_TRUE(m->Description.get().starts_with("VeK Device ")) << "capital K";
      EXPECT_EQ(m->Help.get(), "Vek compatibility");
    } else if (name == "DD_ResetIDs") {
      EXPECT_EQ(m->Description.get(), "Kronmem Resets");
      EXPECT_EQ(m->Help.get(), " Kronmem Resets");
    } else {
      EXPECT_EQ(m->Help.get(), m->Description.get());
    }
    const auto same = tool.find(name);
    if (same != tool.end()) {
      EXPECT_EQ(m->Reference->Name(), same->second);
      ++shared;
    }
  }
  EXPECT_EQ(shared, 9);
  EXPECT_EQ(order.front(), "DD_DatStatus");
  EXPECT_EQ(MembersOf(c, "KronmemVariables").at("DD_DatStatus"),
            "DatConnectionStatus_GHOST");
  // The long device name before the short one, unlike the tool's list.
  EXPECT_EQ(Names(order.end() - 2, order.end()),
            (Names{"DD_VekDeviceNameLong", "DD_VekDeviceNameShort"}));
}

TEST(LinearisationCollectionsTest, DtmDataIsTheTagAndPollingAddress) {
  ComponentOnHost c;
  const Ref<DDItemCollection> dtm = c.CollectionAttrs("DTMData");
  EXPECT_FALSE(dtm->Label.is_set());
  ASSERT_EQ(dtm->Members->Count(), 2);
  EXPECT_EQ(dtm->Members->Item(0)->Name.get(), "TAG");
  EXPECT_EQ(dtm->Members->Item(0)->Reference->Name(), "tag");
  EXPECT_EQ(dtm->Members->Item(1)->Name.get(), "ADDRESSNr");
  EXPECT_EQ(dtm->Members->Item(1)->Reference->Name(), "polling_address");
}

// The tool's arrays list the 64 point variables under 0 to 31, the same
// variables that the command views list under the transfer numbers.
TEST(LinearisationCollectionsTest, ToolArraysListThePointsByNumber) {
  ComponentOnHost c;
  struct Case {
    const char* array;
    const char* view;
    const char* label;
  };
  for (const Case& tc : {Case{"XValue_00_00", "XValue_00_00_com", "X-Value "},
                         Case{"YValue_00_00", "YValue_00_00_com", "Y-Value "}}) {
    SCOPED_TRACE(tc.array);
    const Ref<DDItemArray> array = c.ArrayAttrs(tc.array);
    const Ref<DDItemArray> view = c.ArrayAttrs(tc.view);
    EXPECT_FALSE(array->Label.is_set());
    EXPECT_FALSE(array->Help.is_set());
    ASSERT_EQ(array->Elements->Count(), static_cast<int32_t>(kTablePointCount));
    ASSERT_EQ(view->Elements->Count(), static_cast<int32_t>(kTablePointCount));
    for (int32_t n = 0; n < static_cast<int32_t>(kTablePointCount); ++n) {
      const Ref<DDArrayElement> element = array->Elements->Item(n);
      const Ref<DDArrayElement> on_wire = view->Elements->Item(n);
      EXPECT_EQ(element->Index.get(), n);
      EXPECT_EQ(on_wire->Index.get(), kFirstTablePointNumber + n);
      EXPECT_EQ(element->Reference->Name(), on_wire->Reference->Name());
      EXPECT_EQ(element->Reference->Kind(), kVariable);
      EXPECT_EQ(element->Description.get(), "");
      EXPECT_EQ(element->Help.get(), "");
      // The element is a built point variable labelled with its number.
      EXPECT_EQ(c.VarAttrs(element->Reference->Name())->Label.get(),
                tc.label + std::to_string(n));
    }
  }
}

}  // namespace
}  // namespace torvelin
