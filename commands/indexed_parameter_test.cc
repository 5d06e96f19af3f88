/*
 * Checks commands 174 and 175 at two levels. First come their static definitions: the transaction
 * numbers, the request and reply layouts rendered as item texts, the match between the diagnostic
 * twins and their table elements, the registration of every named item, and the response code
 * sets. Then each command is built on an in-memory host, and the tests check the resolved
 * references and the diagnostic lines each build adds. In the build tests, SetIndexes must run
 * before CmdAttrs, because element references take the index values the host holds when the
 * command is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_def.h"
#include "commands/command_test_support.h"
#include "commands/tables/table_def.h"
#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::Command;
using testing::ExpectResponseCodes;
using testing::Items;
using testing::ItemTexts;
using testing::References;


// One expected transaction: its number and the texts of its request and reply items, in order.
struct Layout {
  int32_t transaction;
  Items request, reply;
};

// Compares transactions by position, so layouts must list them in the definition's order; a count
// mismatch stops only this helper, not the calling test.
void ExpectLayouts(const CommandDef& def, const std::vector<Layout>& layouts) {
  ASSERT_EQ(def.transactions.size(), layouts.size());
  for (size_t i = 0; i < layouts.size(); ++i) {
    SCOPED_TRACE("transaction " + std::to_string(layouts[i].transaction));
    const TransactionDef& t = def.transactions[i];
    EXPECT_EQ(t.number, layouts[i].transaction);
    EXPECT_EQ(ItemTexts(t.request), layouts[i].request);
    EXPECT_EQ(ItemTexts(t.reply), layouts[i].reply);
  }
}

// Expected item texts are the element form plus its position; tests append "line,column" with no
// blank, unlike the report lines further down.
const std::string kValue =
    "variable_array_val[variable_array_index] @ 11/17/0a01/QM170a01.ddl:";
const std::string kX =
    "XValue_00_00_com[parLin2index] @ 11/17/0a01/QM170a01.ddl:";
const std::string kY =
    "YValue_00_00_com[parLin2index] @ 11/17/0a01/QM170a01.ddl:";

TEST(IndexedParameterCommandsTest, ReadIndexParameter) {
  const CommandDef& def = Command("read_index_parameter");
  EXPECT_EQ(def.number, 174);
  EXPECT_EQ(def.operation, DDOperation::READ);
  // An index item renders as its variable name followed by " (index)".
  const Items index = {"variable_array_index (index)"};
  ExpectLayouts(
      def,
      {
          {1, index, {"response_code", "device_status", kValue + "2440,28"}},
          {2,
           index,
           {"response_code", "device_status", "parPressure1Unit_DIAGNOSTIC"}},
          {3,
           index,
           {"response_code", "device_status",
            "parPressure1SensorHighLimit_DIAGNOSTIC"}},
          {4,
           index,
           {"response_code", "device_status",
            "parPressure1UserLowLimit_DIAGNOSTIC"}},
          {5,
           index,
           {"response_code", "device_status",
            "parPressure1UserHighLimit_DIAGNOSTIC"}},
          {10,
           {"parLin2index (index)"},
           {"response_code", "device_status", kX + "2512,23", kY + "2512,55"}},
      });
}

TEST(IndexedParameterCommandsTest, WriteIndexParameter) {
  const CommandDef& def = Command("write_index_parameter");
  EXPECT_EQ(def.number, 175);
  EXPECT_EQ(def.operation, DDOperation::WRITE);
  // Neither reply echoes the index.
  ExpectLayouts(
      def,
      {
          {1,
           {"variable_array_index (index)", kValue + "2538,28"},
           {"response_code", "device_status", kValue + "2544,28"}},
          {10,
           {"parLin2index (index)", kX + "2554,24", kY + "2554,56"},
           {"response_code", "device_status", kX + "2560,24", kY + "2560,56"}},
      });
}

// Transactions 2 to 5 answer into the diagnostic twin of the parameter
// whose number the methods send with them.
TEST(IndexedParameterCommandsTest, TwinsAreNamedAfterTheirParameters) {
  // For each twin transaction, looks up the element of variable_array_val whose index is the sent
  // parameter number. It then expects the reply's third item to be that element's item name plus
  // "_DIAGNOSTIC".
  const CommandDef& def = Command("read_index_parameter");
  const ItemArrayDef* table = FindItemArrayDef("variable_array_val");
  ASSERT_NE(table, nullptr);
  struct Case {
    int32_t transaction, parameter;
  };
  // Pairs each twin transaction with its parameter number; parameter 81 resolves to
  // parPressure1Unit in the build tests, which matches transaction 2's twin
  // parPressure1Unit_DIAGNOSTIC.
  for (const Case& c : {Case{2, 81}, Case{3, 34}, Case{4, 78}, Case{5, 79}}) {
    SCOPED_TRACE(c.transaction);
    auto t = std::find_if(
        def.transactions.begin(), def.transactions.end(),
        [&](const TransactionDef& t) { return t.number == c.transaction; });
    ASSERT_NE(t, def.transactions.end());
    // The size check guarantees reply[2] exists before it is read.
    ASSERT_EQ(t->reply.size(), 3u);
    auto e = std::find_if(
        table->elements.begin(), table->elements.end(),
        [&](const ElementDef& e) { return e.index == c.parameter; });
    ASSERT_NE(e, table->elements.end());
    EXPECT_EQ(t->reply[2].name, std::string(e->item) + "_DIAGNOSTIC");
  }
}

TEST(IndexedParameterCommandsTest, NameRegisteredItems) {
  // Generic over the name lists so the same lambda searches kCommandNames, kItemArrayNames and
  // kVariableNames.
  auto registered = [](const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (std::string_view command :
       {"read_index_parameter", "write_index_parameter"}) {
    EXPECT_TRUE(registered(kCommandNames, command));
    for (const TransactionDef& t : Command(command).transactions) {
      for (auto list : {t.request, t.reply}) {
        for (const DataItemDef& d : list) {
          // An element item needs its array registered and defined as an item array, and its index
          // variable registered; any other item must be a registered variable.
          if (d.form == DataItemDef::Form::kElement) {
            EXPECT_TRUE(registered(kItemArrayNames, d.name)) << d.name;
            EXPECT_NE(FindItemArrayDef(d.name), nullptr) << d.name;
            EXPECT_TRUE(registered(kVariableNames, d.index_variable));
          } else {
            EXPECT_TRUE(registered(kVariableNames, d.name)) << d.name;
          }
        }
      }
    }
  }
}

TEST(IndexedParameterCommandsTest, ResponseCodes) {
  using Code = ResponseCodeDef;
  using enum DDResponseCodeType;
  // clang-format off
  const Code k0{0, SUCCESS, "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"};
  const Code k2{2, DATA_ENTRY_ERROR, "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"};
  const Code k5{5, MISC_ERROR, "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"};
  const std::vector<Code> kRead = {k0, k2, k5};
  const std::vector<Code> kWrite = {
      k0,
      k2,
      {3, DATA_ENTRY_ERROR, "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
      {4, DATA_ENTRY_ERROR, "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
      k5,
      {7, MODE_ERROR, "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
      // English only, and not the class the other commands give code 8.
      {8, MISC_WARNING, "Set to nearest possible value"},
      {9, DATA_ENTRY_ERROR, "Invalid value selection"},
      {16, MODE_ERROR, "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
  };
  // clang-format on
  struct Case {
    std::string_view command;
    const std::vector<Code>& codes;
  };
  for (const Case& c : {Case{"read_index_parameter", kRead},
                        Case{"write_index_parameter", kWrite}}) {
    // The read command is expected to have only codes 0, 2 and 5; the write command has all nine.
    ExpectResponseCodes(c.command, c.codes);
  }
}

// Builds on the in-memory host: the element references follow the index
// values the host holds when the command is built.

using testing::ComponentOnHost;

// Report lines come from FormatReferenceReport, so column 28 is right-aligned in three characters,
// giving "2440, 28".
constexpr std::string_view kNoValueRead =
    "11/17/0a01/QM170a01.ddl:2440, 28: reference evaluates to Nothing";
constexpr std::string_view kNoValueWriteRequest =
    "11/17/0a01/QM170a01.ddl:2538, 28: reference evaluates to Nothing";
constexpr std::string_view kNoValueWriteReply =
    "11/17/0a01/QM170a01.ddl:2544, 28: reference evaluates to Nothing";

// Finds a built transaction by number. On a miss it records a non-fatal failure and returns a
// fresh transaction, so the caller's later expectations fail instead of dereferencing nothing.
Ref<DDTransaction> Transaction(const Ref<DDHartCommand>& command,
                               int32_t number) {
  for (const Ref<DDTransaction>& t : command->Transactions->items()) {
    if (t->Number.get() == number) return t;
  }
  ADD_FAILURE() << "no transaction " << number;
  return New<DDTransaction>();
}

class IndexedParameterBuildTest : public ::testing::Test {
 protected:
  // Sets both index variables on the host; only builds made after this call see the new values.
  void SetIndexes(int16_t parameter, int16_t point) {
    host_.Set("variable_array_index", Variant::Integer(parameter));
    host_.Set("parLin2index", Variant::Integer(point));
  }

  ComponentOnHost host_;
};

// Parameter 81 and 10020 each have an element in variable_array_val, while 10021 has none. With
// 10021, the references are empty and exactly three lines are reported: for the read reply, the
// write request and the write reply.
TEST_F(IndexedParameterBuildTest, ParameterValueFollowsTheIndex) {
  struct Case {
    int16_t parameter;
    std::string variable;  // "" when the number has no element
  };
  for (const Case& c : {
           Case{81, "parPressure1Unit"},
           Case{10020, "LinearisationTableXYVekFirst_GHOST"},
           Case{10021, ""},
       }) {
    SCOPED_TRACE(c.parameter);
    // The point stays at 10020, a number with elements, so transaction 10 adds no reports to this
    // test's count.
    SetIndexes(c.parameter, 10020);
    // Counts earlier diagnostics so that only the lines this iteration adds are compared.
    size_t before = host_.Diagnostics().size();

    Ref<DDHartCommand> read = host_.CmdAttrs("read_index_parameter");
    ASSERT_EQ(read->Transactions->items().size(), 6u);
    Ref<DDTransaction> t1 = Transaction(read, 1);
    EXPECT_EQ(References(t1->Request.get()), Items{"variable_array_index"});
    EXPECT_EQ(References(t1->Reply.get()),
              (Items{"response_code", "device_status", c.variable}));
    // The twins do not depend on the index.
    EXPECT_EQ(References(Transaction(read, 2)->Reply.get())[2],
              "parPressure1Unit_DIAGNOSTIC");

    Ref<DDHartCommand> write = host_.CmdAttrs("write_index_parameter");
    ASSERT_EQ(write->Transactions->items().size(), 2u);
    Ref<DDTransaction> w1 = Transaction(write, 1);
    EXPECT_EQ(References(w1->Request.get()),
              (Items{"variable_array_index", c.variable}));
    EXPECT_EQ(References(w1->Reply.get()),
              (Items{"response_code", "device_status", c.variable}));
    // Every request item of write transaction 1 is expected to have a mask of 0.
    for (const Ref<DDDataItem>& item : w1->Request->items()) {
      EXPECT_EQ(item->Mask.get(), 0);
    }

    std::vector<std::string> reports(host_.Diagnostics().begin() + before,
                                     host_.Diagnostics().end());
    if (c.variable.empty()) {
      EXPECT_EQ(reports,
                (std::vector<std::string>{std::string(kNoValueRead),
                                          std::string(kNoValueWriteRequest),
                                          std::string(kNoValueWriteReply)}));
    } else {
      // The streamed message is evaluated only on failure, when reports is non-empty, so front()
      // is then valid.
      EXPECT_TRUE(reports.empty()) << reports.front();
    }
  }
}

// Point numbers map directly to transfer numbers, for example 10051 = 10020 + 31 gives the _1_31
// pair. Point 0 has no element, so every X and Y reference in both commands is reported.
TEST_F(IndexedParameterBuildTest, TablePointFollowsTheIndex) {
  struct Case {
    int16_t point;
    std::string x, y;
    std::vector<std::string> reports;  // of 174, then of 175
  };
  const std::string kAt = "11/17/0a01/QM170a01.ddl:";
  const std::string kNothing = ": reference evaluates to Nothing";
  for (const Case& c : {
           Case{10020, "LEInputLevelManual_1_0", "LE_InputVolume_1_0", {}},
           Case{10051, "LEInputLevelManual_1_31", "LE_InputVolume_1_31", {}},
           // A bare point number is no transfer number. Each list is built
           // from its last item, so Y is reported before X.
           Case{0,
                "",
                "",
                {kAt + "2512, 55" + kNothing, kAt + "2512, 23" + kNothing,
                 kAt + "2554, 56" + kNothing, kAt + "2554, 24" + kNothing,
                 kAt + "2560, 56" + kNothing, kAt + "2560, 24" + kNothing}},
       }) {
    SCOPED_TRACE(c.point);
    // The parameter stays at 81 so transaction 1 resolves without reports.
    SetIndexes(81, c.point);
    size_t before = host_.Diagnostics().size();

    Ref<DDTransaction> read =
        Transaction(host_.CmdAttrs("read_index_parameter"), 10);
    EXPECT_EQ(References(read->Request.get()), Items{"parLin2index"});
    EXPECT_EQ(References(read->Reply.get()),
              (Items{"response_code", "device_status", c.x, c.y}));

    Ref<DDTransaction> write =
        Transaction(host_.CmdAttrs("write_index_parameter"), 10);
    EXPECT_EQ(References(write->Request.get()),
              (Items{"parLin2index", c.x, c.y}));
    EXPECT_EQ(References(write->Reply.get()),
              (Items{"response_code", "device_status", c.x, c.y}));
    // Only the index item of the request carries the qualifiers.
    const auto& request = write->Request->items();
    EXPECT_TRUE(request[0]->Index.get());
    EXPECT_TRUE(request[0]->Info.get());
    EXPECT_FALSE(request[1]->Index.is_set());
    EXPECT_FALSE(request[2]->Info.is_set());

    std::vector<std::string> reports(host_.Diagnostics().begin() + before,
                                     host_.Diagnostics().end());
    // Reports of command 174 come first because its build runs before that of 175.
    EXPECT_EQ(reports, c.reports);
  }
}

// A command built for one number keeps that number's variable.
TEST_F(IndexedParameterBuildTest, BuiltCommandDoesNotFollowALaterChange) {
  // The first build sees parameter 81; the second, made after switching to 156, sees parSWLock.
  SetIndexes(81, 10020);
  Ref<DDHartCommand> first = host_.CmdAttrs("read_index_parameter");
  SetIndexes(156, 10020);
  Ref<DDHartCommand> second = host_.CmdAttrs("read_index_parameter");
  // The first command still names parPressure1Unit, because its references were fixed when it was
  // built.
  EXPECT_EQ(References(Transaction(first, 1)->Reply.get())[2],
            "parPressure1Unit");
  EXPECT_EQ(References(Transaction(second, 1)->Reply.get())[2], "parSWLock");
}

}  // namespace
}  // namespace torvelin
