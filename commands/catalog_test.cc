// The command, item-array and collection definitions against the
// registration lists.
#include <gtest/gtest.h>

#include "commands/command_def.h"
#include "commands/tables/table_def.h"
#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// A name in the command or item-array registration lists that has no definition fails and is
// reported by name.
TEST(CommandCatalogTest, EveryCommandAndItemArrayHasADefinition) {
  for (std::string_view name : kCommandNames) {
    EXPECT_NE(FindCommandDef(name), nullptr) << name;
  }
  for (std::string_view name : kItemArrayNames) {
    EXPECT_NE(FindItemArrayDef(name), nullptr) << name;
  }
}

TEST(CommandCatalogTest, TheTenDeviceVariableRecordsHaveDefinitions) {
  // The records are the elements of transmitter_variables, codes 0 to 9.
  const ItemArrayDef* array = FindItemArrayDef("transmitter_variables");
  ASSERT_NE(array, nullptr);
  // Exactly ten records, one per code.
  ASSERT_EQ(array->elements.size(), 10u);
  for (size_t code = 0; code < 10; ++code) {
    const ElementDef& element = array->elements[code];
    EXPECT_EQ(element.index, static_cast<int32_t>(code));
    // The element at position code names the code-th entry of kCollectionNames, and each such
    // record has 15 members.
    EXPECT_EQ(element.item, kCollectionNames[code]);
    const CollectionDef* record = FindCollectionDef(element.item);
    ASSERT_NE(record, nullptr) << element.item;
    EXPECT_EQ(record->members.size(), 15u) << element.item;
  }
}

TEST(CommandCatalogTest, EveryCommandBuildsOnTheHost) {
  // Every command must come out with a Number set and at least one transaction, and every item
  // array with its Elements set.
  ComponentOnHost c;
  for (std::string_view name : kCommandNames) {
    Ref<DDHartCommand> command = c.CmdAttrs(std::string(name));
    EXPECT_TRUE(command->Number.is_set()) << name;
    EXPECT_GT(command->Transactions->Count(), 0) << name;
  }
  for (std::string_view name : kItemArrayNames) {
    EXPECT_TRUE(c.ArrayAttrs(std::string(name))->Elements.is_set()) << name;
  }
}

TEST(CommandCatalogTest, TheToolArraysListThePointsUnderZeroTo31) {
  ComponentOnHost c;
  // Each pair is an array name and the prefix of the variable names its points carry.
  for (const auto& [array, prefix] :
       {std::pair{"XValue_00_00", "LEInputLevelManual_1_"},
        std::pair{"YValue_00_00", "LE_InputVolume_1_"}}) {
    Ref<DDItemArray> built = c.ArrayAttrs(array);
    // Neither array has a Label or Help set.
    EXPECT_FALSE(built->Label.is_set());
    EXPECT_FALSE(built->Help.is_set());
    const auto& elements = built->Elements->items();
    ASSERT_EQ(elements.size(), 32u) << array;
    // Point n sits at index n and refers to the variable prefix+n, for example LE_InputVolume_1_5
    // at index 5, with an empty description and help.
    for (int32_t n = 0; n < 32; ++n) {
      EXPECT_EQ(elements[n]->Index.get(), n);
      EXPECT_EQ(elements[n]->Reference->Name(), prefix + std::to_string(n));
      EXPECT_EQ(elements[n]->Reference->Kind(), Code(DDItemKind::VARIABLE));
      EXPECT_EQ(elements[n]->Description.get(), "");
      EXPECT_EQ(elements[n]->Help.get(), "");
    }
    // Index 32 is one past the last point, so the kernel's element lookup answers Nothing.
    Ref<DDItem> item = c.host().registry()->Find(array, Code(DDItemKind::ITEM_ARRAY));
    EXPECT_TRUE(c.kernel()->ArrayElement(item->AsItemArray(), Variant::Integer(32))
                    .IsNothing());
  }
}

}  // namespace
}  // namespace torvelin
