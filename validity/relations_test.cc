// The refresh and unit relations: their tables against the registration
// lists, and what a request leaves on the host's object.
#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "validity/relation_table.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// Splits a list with the same ForEachName that the builders use, so the expected entries follow
// the table's own text. Runs of blanks yield no empty names, and an empty text gives an empty
// vector.
std::vector<std::string> Names(std::string_view list) {
  std::vector<std::string> names;
  ForEachName(list, [&](std::string_view name) { names.emplace_back(name); });
  return names;
}

// The entries of a relation list as "name" for kind 0, "name/kind" else.
std::vector<std::string> Entries(const Ref<DDRelationItemList>& list) {
  std::vector<std::string> entries;
  // A list that is nothing reads as no entries, so comparing it with an expected vector still
  // reports a mismatch rather than dereferencing it.
  if (list.IsNothing()) return entries;
  for (const Ref<DDItemRef>& ref : *list) {
    // Kind 0 is the kind that the unit test checks UnitVariable for. A list of variables therefore
    // compares equal to the plain names from Names, while any other kind shows up as, for example,
    // "x/3".
    entries.push_back(ref->Kind() == 0
                          ? ref->Name()
                          : ref->Name() + "/" + std::to_string(ref->Kind()));
  }
  return entries;
}

// Where a member was stored in a trace; the trace's size when it was not.
size_t StoreOf(const HostTrace& trace, const std::string& member) {
  const auto& lines = trace.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    // rfind from position 0 can only match at the start, so this is a prefix test.
    // "DDRefreshRelation.TriggerItems := ..." matches, but a line that only mentions the member
    // elsewhere does not.
    if (lines[i].rfind(member + " := ", 0) == 0) return i;
  }
  // Returning the size makes a missing store count as later than every recorded line, so EXPECT_LT
  // against the trace's size fails when the member was never stored.
  return lines.size();
}

class RelationsTest : public ::testing::Test {
 protected:
  Ref<DDRefreshRelation> Refresh(const std::string& name,
                                 Ref<DDRefreshRelation> relation = nullptr) {
    // Without a relation, a fresh object of the refresh kind is made under the same name. Passing
    // one in lets a test request twice on the same object, or request on an object of the other
    // kind.
    return Request(name, relation ? relation
                                  : Fresh<DDRefreshRelation>(
                                        name, DDItemKind::REFRESH));
  }
  Ref<DDUnitRelation> Unit(const std::string& name,
                           Ref<DDUnitRelation> relation = nullptr) {
    return Request(name, relation ? relation
                                  : Fresh<DDUnitRelation>(name, DDItemKind::UNIT));
  }
  template <class Item>
  static Ref<Item> Fresh(const std::string& name, DDItemKind kind) {
    return ComponentOnHost::Fresh<Item>(name, kind);
  }

 private:
  // The relation request of the object's kind, on that object.
  template <class Relation>
  Ref<Relation> Request(const std::string& name, Ref<Relation> relation) {
    std::string n = name;
    Ref<HostObject> obj = relation;
    IDDDataModel* model = c_.model();
    // The object's type picks the request at compile time. A unit relation goes to
    // ComputeUnitSpecifier and any other type to ComputeRefreshSpecifier, so a mismatch test must
    // pass the object type it wants probed.
    if constexpr (std::is_same_v<Relation, DDUnitRelation>) {
      obj = model->ComputeUnitSpecifier(c_.kernel(), c_.component_model(), n,
                                        obj);
    } else {
      obj = model->ComputeRefreshSpecifier(c_.kernel(), c_.component_model(),
                                           n, obj);
    }
    return As<Relation>(obj);
  }

 protected:
  ComponentOnHost c_;
};

TEST_F(RelationsTest, TablesMatchTheRegistrationAndNameOnlyVariables) {
  ASSERT_EQ(UnitRelations().size(), size_t{kUnitRelationCount});
  ASSERT_EQ(RefreshRelations().size(), 15u);
  // The registration list holds the unit relations first, kUnitRelationCount of them, and then the
  // refresh ones. Each name must be found in exactly the table that its position calls for.
  for (size_t i = 0; i < kRelationNames.size(); ++i) {
    const std::string_view name = kRelationNames[i];
    const bool unit = i < size_t{kUnitRelationCount};
    EXPECT_EQ(FindUnitRelationDef(name) != nullptr, unit) << name;
    EXPECT_EQ(FindRefreshRelationDef(name) != nullptr, !unit) << name;
  }
  // Each name must be a known variable and occur once in its list. The count returned is of
  // distinct names, so a duplicate is reported and also left out of the totals.
  auto check_list = [](std::string_view relation, std::string_view list) {
    std::set<std::string> seen;
    for (const std::string& name : Names(list)) {
      EXPECT_GE(kVariableNames.Find(name), 0)
          << relation << ": " << name << " is not a variable";
      EXPECT_TRUE(seen.insert(name).second)
          << relation << ": " << name << " twice";
    }
    return seen.size();
  };
  size_t triggers = 0;
  size_t refreshed = 0;
  for (const RefreshRelationDef& def : RefreshRelations()) {
    triggers += check_list(def.name, def.triggers);
    refreshed += check_list(def.name, def.refreshed);
  }
  // There are 20 triggers: three relations take several (3, 2 and 3, making 8), and the other
  // twelve take one each, making 12.
  EXPECT_EQ(triggers, 20u);
  EXPECT_EQ(refreshed, 122u);
  size_t unit_items = 0;
  for (const UnitRelationDef& def : UnitRelations()) {
    // The unit variable is checked as a one-name list, so it too must be a known variable, but its
    // count is not added to the total.
    check_list(def.name, def.unit_variable);
    unit_items += check_list(def.name, def.unit_items);
  }
  EXPECT_EQ(unit_items, 48u);
}

TEST_F(RelationsTest, RefreshRelationsListWhatTheDescriptionSays) {
  const Ref<DDRefreshRelation> mode = Refresh("parOperationMode_refresh");
  const std::vector<std::string> refreshed = Entries(mode->RefreshedItems);
  // The operating mode's 44 refreshed items form the longest refresh list. Its first and last
  // entries pin the order that the table text gives.
  ASSERT_EQ(refreshed.size(), 44u);
  EXPECT_EQ(refreshed.front(), "parFlowMode");
  EXPECT_EQ(refreshed.back(), "parLevelUpperRangeValue");
  EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), "parVolumeUnitText"),
            refreshed.end());
  EXPECT_EQ(Entries(mode->TriggerItems),
            std::vector<std::string>{"parOperatingMode"});

  EXPECT_EQ(Entries(Refresh("flow_unit_refresh")->TriggerItems),
            (std::vector<std::string>{"parFlowUnit", "parFlowType"}));
  EXPECT_EQ(Entries(Refresh("parPressure1Unit_refresh")->TriggerItems),
            (std::vector<std::string>{"parHeightUnit", "parVolumeUnit",
                                      "parPercentUnit"}));
  EXPECT_EQ(Entries(Refresh("LevelType_refresh")->TriggerItems),
            (std::vector<std::string>{"parMeasurandLinear",
                                      "parMeasurandLinearized",
                                      "parMeasurandCombined"}));
  // The relation's name spells Linearization with a z, while its trigger spells Linearisation with
  // an s. The lookup goes by the relation's name only.
  EXPECT_EQ(Entries(Refresh("parLinearizationTableIndex_refresh")->TriggerItems),
            std::vector<std::string>{"parLinearisationTableIndex"});
  EXPECT_EQ(Entries(Refresh("display_format_refresh")->RefreshedItems).back(),
            "format");
  // Every other relation has one trigger.
  for (const RefreshRelationDef& def : RefreshRelations()) {
    const size_t triggers =
        Entries(Refresh(std::string(def.name))->TriggerItems).size();
    // These three are the only relations with more than one trigger. The loop requests every
    // relation in the table once on a fresh object.
    const bool several = def.name == "flow_unit_refresh" ||
                         def.name == "LevelType_refresh" ||
                         def.name == "parPressure1Unit_refresh";
    EXPECT_EQ(triggers == 1u, !several) << def.name;
  }
}

TEST_F(RelationsTest, UnitRelationsListWhatTheDescriptionSays) {
  // The list has thirty items, and each calibration and span item named below is followed by its
  // dummy_ twin. This checks the list's order, not just its contents.
  const Ref<DDUnitRelation> pressure = Unit("parPressure1Unit_relation");
  EXPECT_EQ(pressure->UnitVariable->Name(), "parPressure1Unit");
  EXPECT_EQ(pressure->UnitVariable->Kind(), 0);
  const std::vector<std::string> items = Entries(pressure->UnitItems);
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(items.front(), "parPressureLowerRangeValue");
  EXPECT_EQ(items.back(), "parLowLevelPressure");
  for (const char* name : {"parPressure1LowerCalWritten",
                           "parPressure1UpperCalWritten", "parMinSpan"}) {
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    ASSERT_NE(it + 1, items.end()) << name;
    EXPECT_EQ(*(it + 1), std::string("dummy_") + name);
  }
  EXPECT_EQ(Entries(Unit("parAreaUnit_relation")->UnitItems),
            std::vector<std::string>{"parLevelCrossSectionalArea"});
  EXPECT_EQ(Entries(Unit("parHeightUnit_relation")->UnitItems),
            std::vector<std::string>{"parLevel100PercentValue"});
}

// Each request sets new lists, the refreshed items before the triggers; a
// second request on the same object replaces them with equal lists. Nothing
// is read, whatever the current values.
TEST_F(RelationsTest, EveryRequestBuildsNewEqualListsAndReadsNothing) {
  // Values are set beforehand, including a null unit, to show that the requests read nothing
  // whatever the current values are.
  c_.Set("parOperatingMode", Variant::Integer(1));
  c_.Set("parPressure1Unit", Variant::Null());
  for (const RefreshRelationDef& def : RefreshRelations()) {
    const std::string name(def.name);
    const Ref<DDRefreshRelation> relation =
        Fresh<DDRefreshRelation>(name, DDItemKind::REFRESH);
    HostTrace trace;
    const auto reads = c_.ReadsOf([&] { Refresh(name, relation); });
    EXPECT_TRUE(reads.empty()) << name;
    const size_t refreshed = StoreOf(trace, "DDRefreshRelation.RefreshedItems");
    const size_t triggers = StoreOf(trace, "DDRefreshRelation.TriggerItems");
    // The refreshed list is stored first, at the trace's start, and the triggers after it. The
    // last check fails if the triggers were never stored.
    EXPECT_EQ(refreshed, 0u) << name;
    EXPECT_LT(refreshed, triggers) << name;
    EXPECT_LT(triggers, trace.lines().size()) << name;

    const Ref<DDRelationItemList> first = relation->RefreshedItems;
    const std::vector<std::string> first_refreshed = Entries(first);
    const std::vector<std::string> first_triggers =
        Entries(relation->TriggerItems);
    EXPECT_EQ(first_refreshed, Names(def.refreshed)) << name;
    EXPECT_EQ(first_triggers, Names(def.triggers)) << name;
    Refresh(name, relation);
    // The second request stores a new list object rather than the first one again, yet its entries
    // equal the first's.
    EXPECT_NE(relation->RefreshedItems.get().get(), first.get()) << name;
    EXPECT_EQ(Entries(relation->RefreshedItems), first_refreshed) << name;
    EXPECT_EQ(Entries(relation->TriggerItems), first_triggers) << name;
  }
  for (const UnitRelationDef& def : UnitRelations()) {
    const std::string name(def.name);
    const Ref<DDUnitRelation> relation =
        Fresh<DDUnitRelation>(name, DDItemKind::UNIT);
    HostTrace trace;
    const auto reads = c_.ReadsOf([&] { Unit(name, relation); });
    EXPECT_TRUE(reads.empty()) << name;
    // The unit variable is stored before the unit items, the order in which the unit builder sets
    // them.
    EXPECT_LT(StoreOf(trace, "DDUnitRelation.UnitVariable"),
              StoreOf(trace, "DDUnitRelation.UnitItems"))
        << name;
    EXPECT_LT(StoreOf(trace, "DDUnitRelation.UnitItems"), trace.lines().size())
        << name;
    const std::vector<std::string> first = Entries(relation->UnitItems);
    EXPECT_EQ(first, Names(def.unit_items)) << name;
    Unit(name, relation);
    EXPECT_EQ(Entries(relation->UnitItems), first) << name;
    EXPECT_EQ(relation->UnitVariable->Name(), def.unit_variable) << name;
  }
}

// Each name here belongs to the table of the other kind, or to neither table, so the request finds
// no definition and sets no list.
TEST_F(RelationsTest, AKindMismatchLeavesTheObjectUntouched) {
  const Ref<DDUnitRelation> unit =
      Fresh<DDUnitRelation>("parOperationMode_refresh", DDItemKind::UNIT);
  Unit("parOperationMode_refresh", unit);
  EXPECT_FALSE(unit->UnitItems.is_set());
  const Ref<DDRefreshRelation> refresh =
      Fresh<DDRefreshRelation>("parHeightUnit_relation", DDItemKind::REFRESH);
  Refresh("parHeightUnit_relation", refresh);
  EXPECT_FALSE(refresh->RefreshedItems.is_set());
  // A relation named like its trigger is no relation.
  const Ref<DDRefreshRelation> none =
      Fresh<DDRefreshRelation>("parOperatingMode_refresh", DDItemKind::REFRESH);
  Refresh("parOperatingMode_refresh", none);
  EXPECT_FALSE(none->RefreshedItems.is_set());
}

}  // namespace
}  // namespace torvelin
