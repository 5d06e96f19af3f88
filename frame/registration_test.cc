/*
 * Builds the component on an in-memory host and checks what registration leaves there: which items
 * of each kind exist and in what order, the class of each object, and the contents of the command
 * and relation lists. It also checks that each Init member touches only its own kind and list, and
 * that names are distinct across all kinds.
 */
#include "frame/registration.h"

#include <set>

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// Keeps the registry's order, filtering by the numeric kind code of each reference.
std::vector<std::string> NamesOf(const std::vector<Ref<DDItem>>& items,
                                 DDItemKind kind) {
  std::vector<std::string> names;
  for (const auto& item : items) {
    if (item->Reference()->Kind() == Code(kind)) {
      names.push_back(item->Reference()->Name());
    }
  }
  return names;
}

// Copies a slice of the list, the whole list by default; Strings(kRelationNames, 5, 15) gives
// names 5 to 19.
template <size_t N>
std::vector<std::string> Strings(const NameList<N>& a,
                                 size_t first = 0, size_t count = N) {
  return std::vector<std::string>(a.begin() + first, a.begin() + first + count);
}

TEST(RegistrationTest, RegistersTheItemsOfEveryKindInOrder) {
  ComponentOnHost c;
  const auto& items = c.host().registry()->items();
  // 712 is 661 items of the variable, menu, method, array and collection kinds, plus 31 commands
  // and 20 relations.
  ASSERT_EQ(items.size(), 712u);
  EXPECT_EQ(NamesOf(items, DDItemKind::VARIABLE), Strings(kVariableNames));
  EXPECT_EQ(NamesOf(items, DDItemKind::COMMAND), Strings(kCommandNames));
  EXPECT_EQ(NamesOf(items, DDItemKind::MENU), Strings(kMenuNames));
  EXPECT_EQ(NamesOf(items, DDItemKind::METHOD), Strings(kMethodNames));
  // Relations 0 to 4 are unit relations and 5 to 19 are refresh relations, matching the split in
  // RegisterRelations.
  EXPECT_EQ(NamesOf(items, DDItemKind::UNIT), Strings(kRelationNames, 0, 5));
  EXPECT_EQ(NamesOf(items, DDItemKind::REFRESH), Strings(kRelationNames, 5, 15));
  EXPECT_EQ(NamesOf(items, DDItemKind::ITEM_ARRAY), Strings(kItemArrayNames));
  EXPECT_EQ(NamesOf(items, DDItemKind::COLLECTION), Strings(kCollectionNames));
  // These kinds have no items, because RegisterEditDisplays adds nothing and no registry creates
  // write-as-one items.
  EXPECT_TRUE(NamesOf(items, DDItemKind::EDIT_DISPLAY).empty());
  EXPECT_TRUE(NamesOf(items, DDItemKind::WRITE_AS_ONE).empty());
  EXPECT_EQ(kVariableNames[0], "unique_device_type_code");
  EXPECT_EQ(kVariableNames[509], "VekDeviceNameShort");
  EXPECT_EQ(kVariableNames.size(), 510u);
}

TEST(RegistrationTest, EachItemHasTheClassOfItsKind) {
  ComponentOnHost c;
  for (const auto& item : c.host().registry()->items()) {
    const std::string& name = item->Reference()->Name();
    const auto* object = item->object().get();
    // The kind code is cast back to the enum and the object's concrete class is checked with
    // dynamic_cast; any kind without a case fails the test.
    switch (static_cast<DDItemKind>(item->Reference()->Kind())) {
      case DDItemKind::VARIABLE:
        EXPECT_NE(dynamic_cast<const DDVariable*>(object), nullptr) << name;
        break;
      case DDItemKind::COMMAND:
        EXPECT_NE(dynamic_cast<const DDHartCommand*>(object), nullptr) << name;
        break;
      case DDItemKind::MENU:
        EXPECT_NE(dynamic_cast<const DDMenu*>(object), nullptr) << name;
        break;
      case DDItemKind::METHOD:
        EXPECT_NE(dynamic_cast<const DDMethod*>(object), nullptr) << name;
        break;
      case DDItemKind::UNIT:
        EXPECT_NE(dynamic_cast<const DDUnitRelation*>(object), nullptr) << name;
        break;
      case DDItemKind::REFRESH:
        EXPECT_NE(dynamic_cast<const DDRefreshRelation*>(object), nullptr)
            << name;
        break;
      case DDItemKind::ITEM_ARRAY:
        EXPECT_NE(dynamic_cast<const DDItemArray*>(object), nullptr) << name;
        break;
      case DDItemKind::COLLECTION:
        EXPECT_NE(dynamic_cast<const DDItemCollection*>(object), nullptr)
            << name;
        break;
      default:
        ADD_FAILURE() << "unexpected kind of " << name;
    }
  }
}

TEST(RegistrationTest, CommandsAndRelationsGoToTheHostsTwoLists) {
  ComponentOnHost c;
  const auto& commands = c.host().command_list()->items();
  ASSERT_EQ(commands.size(), 31u);
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i]->Name(), kCommandNames[i]);
    EXPECT_EQ(commands[i]->Kind(), Code(DDItemKind::COMMAND));
  }
  const auto& relations = c.host().relation_list()->items();
  ASSERT_EQ(relations.size(), 20u);
  for (size_t i = 0; i < relations.size(); ++i) {
    EXPECT_EQ(relations[i]->Name(), kRelationNames[i]);
    // The raw codes 6 and 5 are what Code gives for unit and refresh relations.
    EXPECT_EQ(relations[i]->Kind(), i < 5 ? 6 : 5);
  }
}

TEST(RegistrationTest, EachMemberRegistersOnlyItsOwnKindAndOnlyItsOwnList) {
  DDDataModel* model = new DDDataModel();
  memory::MemoryHost host(model);
  model->Release();
  // Counts registry items, command list entries and relation list entries together, so each step
  // can be checked against all three.
  auto counts = [&] {
    return std::make_tuple(host.registry()->items().size(),
                           host.command_list()->Count(),
                           host.relation_list()->Count());
  };
  Ref<ComponentModel> cm = host.component_model();
  Ref<DDItemRefList> commands = host.command_list();
  Ref<DDItemRefList> relations = host.relation_list();
  // Edit displays come first and add nothing anywhere.
  model->InitEditDisplays(cm, commands, relations);
  EXPECT_EQ(counts(), std::make_tuple(size_t{0}, 0, 0));
  model->InitVariables(cm, commands, relations);
  model->InitMenus(cm, commands, relations);
  model->InitMethods(cm, commands, relations);
  model->InitArrays(cm, commands, relations);
  model->InitCollections(cm, commands, relations);
  // These five kinds add 661 items to the registry and leave both lists empty.
  EXPECT_EQ(counts(), std::make_tuple(size_t{510 + 73 + 46 + 10 + 22}, 0, 0));
  model->InitCommands(cm, commands, relations);
  // Commands add 31 items to the registry and the same 31 references to the command list.
  EXPECT_EQ(counts(), std::make_tuple(size_t{692}, 31, 0));
  model->InitRelations(cm, commands, relations);
  // Relations add the last 20, to the registry and to the relation list only.
  EXPECT_EQ(counts(), std::make_tuple(size_t{712}, 31, 20));
  // A second call registers its kind again, with fresh objects.
  model->InitCommands(cm, commands, relations);
  // 743 is 712 plus 31 new items, and the command list doubles to 62, because nothing filters out
  // repeats.
  EXPECT_EQ(counts(), std::make_tuple(size_t{743}, 62, 20));
}

TEST(RegistrationTest, AllItemNamesAreDistinctAcrossKinds) {
  std::set<std::string_view> names;
  size_t total = 0;
  // total counts every name while the set keeps one of each, so equal sizes mean no name appears
  // in two lists.
  auto add = [&](const auto& list) {
    for (std::string_view n : list) {
      names.insert(n);
      ++total;
    }
  };
  add(kVariableNames);
  add(kCommandNames);
  add(kMenuNames);
  add(kMethodNames);
  add(kRelationNames);
  add(kItemArrayNames);
  add(kCollectionNames);
  EXPECT_EQ(total, 712u);
  EXPECT_EQ(names.size(), 712u);
  // Names that differ only in case are different items.
  EXPECT_TRUE(names.count("parTag") && names.count("tag"));
  EXPECT_TRUE(names.count("parMessage") && names.count("message"));
}

}  // namespace
}  // namespace torvelin
