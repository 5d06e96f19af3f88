/*
 * Checks the builders by recording host calls made through the model's compute entry points. It
 * covers the exact call order for an array, for an element chosen by a variable and for a
 * collection. It also checks that a second build replaces the lists instead of extending them, and
 * that the position-indexed dispatchers touch only items that have a definition.
 */
#include "commands/tables/table_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using Lines = std::vector<std::string>;
using testing::ComponentOnHost;

template <class Item>
Lines TraceOf(ComponentOnHost& c, const std::string& name, DDItemKind kind) {
  Ref<HostObject> obj = ComponentOnHost::Fresh<Item>(name, kind);
  std::string n = name;
  // The trace begins after the fresh object exists, so it records only the calls that the compute
  // call makes.
  HostTrace trace;
  // Arrays and collections reach their builders through different compute entry points on the
  // model.
  if (kind == DDItemKind::ITEM_ARRAY) {
    c.model()->ComputeArrayAttrs(c.kernel(), c.component_model(), n, obj);
  } else {
    c.model()->ComputeCollectionAttrs(c.kernel(), c.component_model(), n, obj);
  }
  return trace.lines();
}

// Label, a new element list, then per element Index, Reference,
// Description and Help before it is appended.
TEST(TableBuilderTest, ItemArrayHostCallOrder) {
  ComponentOnHost c;
  // The whole trace is compared, so format_table has exactly one element and no Help. Description
  // and Help still appear with empty text because element definitions default them to an empty
  // string, not to absent.
  EXPECT_EQ(TraceOf<DDItemArray>(c, "format_table", DDItemKind::ITEM_ARRAY),
            (Lines{"DDItemArray.Label := \"FORMAT_TABLE\"",
                   "DDItemArray.Elements := DDArrayElementList",
                   "DDArrayElement.Index := 86",
                   "DDItemRef.Init(\"format\", 0)",
                   "DDArrayElement.Reference := DDItemRef(\"format\", 0)",
                   "DDArrayElement.Description := \"\"",
                   "DDArrayElement.Help := \"\"",
                   "DDArrayElementList.Add(DDArrayElement, 0)"}));
}

// An element chosen by a code variable is resolved after its Index; one
// that does not resolve gets no Reference at all.
TEST(TableBuilderTest, ChosenElementHostCallOrder) {
  ComponentOnHost c;
  // Code 0 selects an existing element of transmitter_variables while 250 selects none, giving one
  // resolved and one unresolved element in the same build.
  c.Set("primary_variable_code", Variant::Integer(0));
  c.Set("secondary_variable_code", Variant::Integer(250));
  const Lines trace =
      TraceOf<DDItemArray>(c, "dynamic_variables", DDItemKind::ITEM_ARRAY);
  ASSERT_GE(trace.size(), 14u);
  const Lines head(trace.begin(), trace.begin() + 14);
  // The trace opens with Elements and no Label line, so this array's definition carries no label.
  EXPECT_EQ(head[0], "DDItemArray.Elements := DDArrayElementList");
  EXPECT_EQ(Lines(head.begin() + 1, head.begin() + 5),
            (Lines{"DDArrayElement.Index := 1",
                   "DDItemRef.Init(\"transmitter_variables\", 8)",
                   "DDItemRef.Init(\"primary_variable_code\", 0)",
                   "DDArrayElement.Reference := "
                   "DDItemRef(\"var_collection_Pressure1AfterDamping\", 9)"}));
  EXPECT_EQ(head[7], "DDArrayElementList.Add(DDArrayElement, 0)");
  EXPECT_EQ(Lines(head.begin() + 8, head.begin() + 11),
            (Lines{"DDArrayElement.Index := 2",
                   "DDItemRef.Init(\"transmitter_variables\", 8)",
                   "DDItemRef.Init(\"secondary_variable_code\", 0)"}));
  // The unresolved element goes straight from the Init of secondary_variable_code to its
  // Description, with no Reference assignment between them.
  EXPECT_TRUE(head[11].starts_with("DDArrayElement.Description := "));
  EXPECT_TRUE(head[12].starts_with("DDArrayElement.Help := "));
  EXPECT_EQ(head[13], "DDArrayElementList.Add(DDArrayElement, 0)");
}

TEST(TableBuilderTest, CollectionHostCallOrder) {
  ComponentOnHost c;
  const Lines trace = TraceOf<DDItemCollection>(
      c, "var_collection_Pressure1AfterDamping", DDItemKind::COLLECTION);
  // Label and Members come first, then six calls per member (Name, Init, Reference, Description,
  // Help, Add) for 15 members: 2 + 90 = 92 lines.
  ASSERT_EQ(trace.size(), 2u + 15u * 6u);
  EXPECT_EQ(Lines(trace.begin(), trace.begin() + 8),
            (Lines{"DDItemCollection.Label := "
                   "\"Pres|fr|Pression|de|Druck|kt|aturyoku\"",
                   "DDItemCollection.Members := DDMemberList",
                   "DDMember.Name := \"DIGITAL_UNITS\"",
                   "DDItemRef.Init(\"dummy_unit\", 0)",
                   "DDMember.Reference := DDItemRef(\"dummy_unit\", 0)",
                   "DDMember.Description := "
                   "\"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni\"",
                   "DDMember.Help := \"\"",
                   "DDMemberList.Add(DDMember, 0)"}));
}

// Each request attaches a new list, so building twice does not extend it.
TEST(TableBuilderTest, SecondBuildReplacesTheList) {
  ComponentOnHost c;
  Ref<HostObject> array = ComponentOnHost::Fresh<DDItemArray>(
      "transmitter_variables", DDItemKind::ITEM_ARRAY);
  Ref<HostObject> record = ComponentOnHost::Fresh<DDItemCollection>(
      "var_collection_Pressure1AfterDamping", DDItemKind::COLLECTION);
  // Both host objects are built twice in a row. The counts checked below stay at one build's size
  // because each build attaches a new list.
  for (int i = 0; i < 2; ++i) {
    std::string a = "transmitter_variables";
    std::string r = "var_collection_Pressure1AfterDamping";
    c.model()->ComputeArrayAttrs(c.kernel(), c.component_model(), a, array);
    c.model()->ComputeCollectionAttrs(c.kernel(), c.component_model(), r,
                                      record);
  }
  EXPECT_EQ(As<DDItemArray>(array)->Elements->Count(), 10);
  EXPECT_EQ(As<DDItemCollection>(record)->Members->Count(), 15);
}

TEST(TableBuilderTest, ItemWithoutDefinitionIsLeftUntouched) {
  ComponentOnHost c;
  // Every registered name is tried by its position, the same index the dispatchers receive.
  for (size_t i = 0; i < kItemArrayNames.size(); ++i) {
    SCOPED_TRACE(kItemArrayNames[i]);
    Ref<DDItemArray> array = ComponentOnHost::Fresh<DDItemArray>(
        std::string(kItemArrayNames[i]), DDItemKind::ITEM_ARRAY);
    ObjRef obj = array;
    const bool built =
        BuildItemArrayAttrs(i, c.kernel(), c.component_model(), obj);
    // A build happens exactly when a definition exists. Without one, obj must remain the same
    // object and its list must stay unset.
    EXPECT_EQ(built, FindItemArrayDef(kItemArrayNames[i]) != nullptr);
    EXPECT_EQ(obj, ObjRef(array));
    EXPECT_EQ(array->Elements.is_set(), built);
  }
  for (size_t i = 0; i < kCollectionNames.size(); ++i) {
    SCOPED_TRACE(kCollectionNames[i]);
    Ref<DDItemCollection> collection = ComponentOnHost::Fresh<DDItemCollection>(
        std::string(kCollectionNames[i]), DDItemKind::COLLECTION);
    ObjRef obj = collection;
    const bool built =
        BuildCollectionAttrs(i, c.kernel(), c.component_model(), obj);
    EXPECT_EQ(built, FindCollectionDef(kCollectionNames[i]) != nullptr);
    EXPECT_EQ(obj, ObjRef(collection));
    EXPECT_EQ(collection->Members.is_set(), built);
  }
}

}  // namespace
}  // namespace torvelin
