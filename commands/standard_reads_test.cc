/*
 * Checks the read commands that StandardReadCommands serves, first as static tables and then as
 * built on a host. The table tests check each command's number, operation, single transaction
 * numbered 0, and request and reply items as text. They also check the byte shared in command 11,
 * that every member site names a registered array and a member of the device-variable record
 * layout, and each response-code list. StandardReadBuildTest then builds commands on the in-memory
 * host after setting the four dynamic-variable codes, and checks the resolved reply items and the
 * diagnostics each build adds.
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


// ItemTexts writes a member site as array, slot and member, then " @ ", the file, a colon and
// "line,column" without padding, unlike report lines, which pad.
const std::string kDevice = " @ 11/17/0a01/QM170a01.ddl:";
const std::string kLibrary = R"( @ 00\\02\\0501\\UNIV5.DDL:)";

// Text of a slot-1 member site, e.g. Pv("MINIMUM_SPAN", kLibrary, "930,64").
std::string Pv(std::string_view member, const std::string& file,
               std::string_view at) {
  return "dynamic_variables[1]." + std::string(member) + file + std::string(at);
}

// Response code and device status, then sixteen status items numbered 0 to 15, for 18 in all, as
// the layout test confirms at its end.
Items AdditionalStatusReply() {
  Items items = {"response_code", "device_status"};
  for (int i = 0; i < 16; ++i) {
    items.push_back("xmtr_specific_status_" + std::to_string(i));
  }
  return items;
}

// Read commands send no request items; command 11 sends the tag and answers with a constant and
// two masked items, shown as "const 254" and "name&mask".
TEST(StandardReadCommandsTest, LayoutsInWireOrder) {
  struct Case {
    std::string_view command;
    int32_t number;
    DDOperation operation;
    Items request, reply;
  };
  using enum DDOperation;
  const Case kCases[] = {
      {"read_dynamic_variables_and_pv_current",
       3,
       READ,
       {},
       {"response_code", "device_status",
        // Command 3 is the device's own: its sites are in the device file.
        "dynamic_variables[1].ANALOG_VALUE" + kDevice + "407,64",
        "dynamic_variables[1].DIGITAL_UNITS" + kDevice + "408,64",
        "dynamic_variables[1].DIGITAL_VALUE" + kDevice + "408,102",
        "dynamic_variables[2].DIGITAL_UNITS" + kDevice + "409,64",
        "dynamic_variables[2].DIGITAL_VALUE" + kDevice + "409,102",
        "dynamic_variables[3].DIGITAL_UNITS" + kDevice + "410,64",
        "dynamic_variables[3].DIGITAL_VALUE" + kDevice + "410,102",
        "dynamic_variables[4].DIGITAL_UNITS" + kDevice + "411,65",
        "dynamic_variables[4].DIGITAL_VALUE" + kDevice + "411,104"}},
      {"read_unique_identifier_with_tag",
       11,
       COMMAND,
       {"tag"},
       {"response_code", "device_status", "const 254", "manufacturer_id",
        "device_type", "request_preambles", "universal_revision",
        "transmitter_revision", "software_revision", "hardware_revision&248",
        "physical_signaling_code&7", "device_flags", "device_id"}},
      {"read_pv_sensor_info",
       14,
       READ,
       {},
       {"response_code", "device_status",
        Pv("SENSOR_SERIAL_NUMBER", kLibrary, "928,64"),
        Pv("SENSOR_UNITS", kLibrary, "928,109"),
        Pv("UPPER_SENSOR_LIMIT", kLibrary, "929,64"),
        Pv("LOWER_SENSOR_LIMIT", kLibrary, "929,107"),
        Pv("MINIMUM_SPAN", kLibrary, "930,64")}},
      {"read_pv_output_info",
       15,
       READ,
       {},
       {"response_code", "device_status", Pv("ALARM_CODE", kLibrary, "997,64"),
        Pv("TRANSFER_FUNCTION", kLibrary, "997,99"),
        Pv("RANGE_UNITS", kLibrary, "998,64"),
        Pv("UPPER_RANGE_VALUE", kLibrary, "998,100"),
        Pv("LOWER_RANGE_VALUE", kLibrary, "998,142"),
        Pv("DAMPING_VALUE", kLibrary, "999,64"), "write_protect",
        "private_label_distributor"}},
      {"read_additional_transmitter_status",
       48,
       READ,
       {},
       AdditionalStatusReply()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.command);
    const CommandDef& def = Command(c.command);
    EXPECT_EQ(def.number, c.number);
    EXPECT_EQ(def.operation, c.operation);
    ASSERT_EQ(def.transactions.size(), 1u);
    EXPECT_EQ(def.transactions[0].number, 0);
    EXPECT_EQ(ItemTexts(def.transactions[0].request), c.request);
    EXPECT_EQ(ItemTexts(def.transactions[0].reply), c.reply);
  }
  EXPECT_EQ(AdditionalStatusReply().size(), 18u);
}

// The hardware revision and the physical signalling code share one byte.
TEST(StandardReadCommandsTest, IdentifierSharesOneByteBetweenTwoItems) {
  // Index 2 is the unnamed constant, and indexes 9 and 10 are the masked pair. Their masks must
  // share no bit and together cover the byte, as 248 and 7 do.
  std::span<const DataItemDef> reply =
      Command("read_unique_identifier_with_tag").transactions[0].reply;
  ASSERT_EQ(reply.size(), 13u);
  EXPECT_EQ(reply[2].form, DataItemDef::Form::kConstant);
  EXPECT_TRUE(reply[2].name.empty());
  EXPECT_EQ(reply[9].mask & reply[10].mask, 0);
  EXPECT_EQ(reply[9].mask | reply[10].mask, 0xFF);
}

// The record var_collection_Pressure1AfterCalibration serves as the member layout for every slot.
// A member site must name "dynamic_variables", a registered item array, with a slot from 1 to 4. A
// variable site must be a registered variable without index_info, and constant items are not
// checked.
TEST(StandardReadCommandsTest, MembersAreThoseOfTheRecordLayout) {
  const CollectionDef* record =
      FindCollectionDef("var_collection_Pressure1AfterCalibration");
  ASSERT_NE(record, nullptr);
  auto in_record = [&](std::string_view member) {
    return std::any_of(record->members.begin(), record->members.end(),
                       [&](const MemberDef& m) { return m.name == member; });
  };
  auto registered = [](const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const CommandDef& def : StandardReadCommands()) {
    SCOPED_TRACE(def.name);
    EXPECT_TRUE(registered(kCommandNames, def.name));
    for (const TransactionDef& t : def.transactions) {
      for (auto list : {t.request, t.reply}) {
        for (const DataItemDef& d : list) {
          if (d.form == DataItemDef::Form::kMember) {
            EXPECT_EQ(d.name, "dynamic_variables");
            EXPECT_TRUE(registered(kItemArrayNames, d.name));
            EXPECT_TRUE(in_record(d.member)) << d.member;
            EXPECT_GE(d.index, 1);
            EXPECT_LE(d.index, 4);
          } else if (d.form == DataItemDef::Form::kVariable) {
            EXPECT_TRUE(registered(kVariableNames, d.name)) << d.name;
            EXPECT_FALSE(d.index_info) << d.name;
          }
        }
      }
    }
  }
}

// Code 8 differs by command: a failed update in command 3 and an update in progress in command 48.
// Commands 14 and 15 share the three basic codes.
TEST(StandardReadCommandsTest, ResponseCodes) {
  using enum DDResponseCodeType;
  using Code = ResponseCodeDef;
  // clang-format off
  const Code k0{0, SUCCESS, "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"};
  const Code k5{5, MISC_ERROR, "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"};
  const Code k6{6, MISC_ERROR, "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"};
  const Code k8Fail{8, MISC_WARNING, "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"};
  const Code k8InProgress{8, MISC_WARNING, "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"};
  const Code k16{16, MODE_ERROR, "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"};
  // clang-format on
  struct Case {
    std::string_view command;
    std::vector<Code> codes;
  };
  for (const Case& c : {
           Case{"read_dynamic_variables_and_pv_current", {k0, k6, k8Fail, k16}},
           Case{"read_unique_identifier_with_tag", {k0, k5, k6, k16}},
           Case{"read_pv_sensor_info", {k0, k6, k16}},
           Case{"read_pv_output_info", {k0, k6, k16}},
           Case{"read_additional_transmitter_status",
                {k0, k6, k8InProgress, k16}},
       }) {
    ExpectResponseCodes(c.command, c.codes);
  }
}

// Builds on the in-memory host: the members follow the device variables
// that the four slots select when the command is built.

using testing::ComponentOnHost;

// Each test gets a fresh ComponentOnHost; Diagnostics only grows, so tests note its size before a
// build and read what follows.
class StandardReadBuildTest : public ::testing::Test {
 protected:
  // Device-variable codes of PV, SV, TV and the fourth variable; a code
  // without a record leaves its slot without an element.
  void Assign(int16_t pv, int16_t sv, int16_t tv, int16_t fv) {
    host_.Set("primary_variable_code", Variant::Integer(pv));
    host_.Set("secondary_variable_code", Variant::Integer(sv));
    host_.Set("tertiary_variable_code", Variant::Integer(tv));
    host_.Set("fourth_variable_code", Variant::Integer(fv));
  }
  // Builds the command through CmdAttrs, which resolves each member site against the current
  // codes, and returns the references of its single transaction's reply.
  Items Reply(const std::string& command) {
    Ref<DDHartCommand> built = host_.CmdAttrs(command);
    EXPECT_EQ(built->Transactions->items().size(), 1u);
    return References(built->Transactions->items()[0]->Reply.get());
  }
  std::vector<std::string> ReportsSince(size_t before) {
    return {host_.Diagnostics().begin() + before, host_.Diagnostics().end()};
  }

  ComponentOnHost host_;
};

// With codes 1, 3, 5 and 9, slot 1 yields parCurrentValue, dummy_unit and
// parPressure1AfterCalibration, and slots 2 to 4 yield one unit and one value each.
TEST_F(StandardReadBuildTest, DynamicVariablesFollowTheAssignment) {
  Assign(1, 3, 5, 9);
  size_t before = host_.Diagnostics().size();
  EXPECT_EQ(
      Reply("read_dynamic_variables_and_pv_current"),
      (Items{"response_code", "device_status", "parCurrentValue", "dummy_unit",
             "parPressure1AfterCalibration", "dummy_unit",
             "parMeasuredTemperature1", "dummy_unit", "parFlowAfterSuppression",
             "dummy_unit", "parMeasuredTankContentAfterSimulation"}));
  // The streamed front() is evaluated only when the expectation fails, that is, when the list has
  // an entry.
  EXPECT_TRUE(ReportsSince(before).empty()) << ReportsSince(before).front();
}

TEST_F(StandardReadBuildTest, MissingPrimarySlot) {
  // 250 names no device variable: slot 1 has no element.
  Assign(250, 3, 5, 9);
  size_t before = host_.Diagnostics().size();
  // Slot 1's three items come back as empty texts while the layout keeps all eleven entries.
  EXPECT_EQ(
      Reply("read_dynamic_variables_and_pv_current"),
      (Items{"response_code", "device_status", "", "", "", "dummy_unit",
             "parMeasuredTemperature1", "dummy_unit", "parFlowAfterSuppression",
             "dummy_unit", "parMeasuredTankContentAfterSimulation"}));
  // Built from the last item: DIGITAL_VALUE first, ANALOG_VALUE last; a
  // missing element is reported by the element step and the member step.
  const std::string kValue =
      "11/17/0a01/QM170a01.ddl: 408,102: reference evaluates to Nothing";
  const std::string kUnits =
      "11/17/0a01/QM170a01.ddl: 408, 64: reference evaluates to Nothing";
  const std::string kAnalog =
      "11/17/0a01/QM170a01.ddl: 407, 64: reference evaluates to Nothing";
  // Three slot-1 items, each reported twice, give six lines in reverse layout order.
  EXPECT_EQ(ReportsSince(before),
            (std::vector<std::string>{kValue, kValue, kUnits, kUnits, kAnalog,
                                      kAnalog}));

  // The PV commands of the universal library report against its file and
  // keep their full layouts.
  before = host_.Diagnostics().size();
  // Five member items reported twice give ten lines. The first is for MINIMUM_SPAN at 930,64, the
  // layout's last item, and the last is for SENSOR_SERIAL_NUMBER at 928,64.
  Items sensor = Reply("read_pv_sensor_info");
  EXPECT_EQ(sensor.size(), 7u);
  std::vector<std::string> reports = ReportsSince(before);
  ASSERT_EQ(reports.size(), 10u);
  EXPECT_EQ(
      reports.front(),
      R"(00\\02\\0501\\UNIV5.DDL: 930, 64: reference evaluates to Nothing)");
  EXPECT_EQ(
      reports.back(),
      R"(00\\02\\0501\\UNIV5.DDL: 928, 64: reference evaluates to Nothing)");

  before = host_.Diagnostics().size();
  // Six member sites give twelve reports, while the two plain variables at the end still resolve
  // by name.
  Items output = Reply("read_pv_output_info");
  ASSERT_EQ(output.size(), 10u);
  EXPECT_EQ(output[8], "write_protect");
  EXPECT_EQ(output[9], "private_label_distributor");
  EXPECT_EQ(ReportsSince(before).size(), 12u);
}

}  // namespace
}  // namespace torvelin
