// The universal and common-practice commands and command 142, as the host
// receives them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/test_support.h"

namespace torvelin {
namespace {

using Names = std::vector<std::string>;

// A data item as the wire carries it: the variable's name (the resolved one
// for an array element), the constant's value, or "Nothing"; then its mask
// and qualifiers where it has them.
std::string ItemText(const Ref<DDDataItem>& item) {
  // Renders one built data item in the form kCases uses. For example, the hardware revision item,
  // built with mask 0xF8, comes out as "hardware_revision mask 248".
  std::string text;
  if (item->Type.get() == Code(DDDataItemType::CONSTANT)) {
    text = std::to_string(item->Constant.get());
  } else {
    // Member and element expressions show here under the name their reference resolved to. In
    // read_pv, dynamic_variables[1].DAMPING_VALUE is expected to show as "pressure_damping"; with
    // no reference the text is "Nothing".
    text = item->Reference.get() ? item->Reference->Name() : "Nothing";
  }
  if (item->Mask.get() != 0) text += " mask " + std::to_string(item->Mask.get());
  // Either qualifier alone yields the same suffix. In kCases only the request of command 142
  // expects it.
  if (item->Index.is_set() || item->Info.is_set()) text += " (Index, Info)";
  return text;
}

// Keeps the list's item order, so a comparison with kCases also checks wire order.
Names Layout(const Ref<DDDataItemList>& list) {
  Names names;
  for (const Ref<DDDataItem>& item : list->items()) names.push_back(ItemText(item));
  return names;
}

// One expected command: its number, operation, request and reply layouts as ItemText renders them,
// and its response codes in list order.
struct CommandCase {
  std::string name;
  int32_t number;
  DDOperation operation;
  Names request;
  Names reply;  // after response_code and device_status
  std::vector<int32_t> codes;
};

// With device variable 0 in the PV slot and format_table_index on the one
// element of format_table, every element reference resolves.
const CommandCase kCases[] = {
    {"read_unique_identifier", 0, DDOperation::READ, {},
     {"254", "manufacturer_id", "device_type", "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision",
      "hardware_revision mask 248", "physical_signaling_code mask 7",
      "device_flags", "device_id"},
     {0, 6, 16}},
    {"read_pv", 1, DDOperation::READ, {},
     {"dummy_unit", "parPressure1AfterDamping"}, {0, 6, 8, 16}},
    {"read_pv_current_and_percent_range", 2, DDOperation::READ, {},
     {"parCurrentValue", "percent_range"}, {0, 6, 8, 16}},
    {"write_polling_address", 6, DDOperation::WRITE, {"polling_address"},
     {"polling_address"}, {0, 2, 5, 6, 7, 16}},
    {"read_message", 12, DDOperation::READ, {}, {"message"}, {0, 6, 16}},
    {"read_tag_descriptor_date", 13, DDOperation::READ, {},
     {"tag", "descriptor", "date"}, {0, 6, 16}},
    {"read_final_assembly_number", 16, DDOperation::READ, {},
     {"final_assembly_number"}, {0, 6, 16}},
    {"write_message", 17, DDOperation::WRITE, {"message"}, {"message"},
     {0, 5, 6, 7, 16}},
    {"write_tag_descriptor_date", 18, DDOperation::WRITE,
     {"tag", "descriptor", "date"}, {"tag", "descriptor", "date"},
     {0, 5, 6, 7, 16}},
    {"write_final_assembly_number", 19, DDOperation::WRITE,
     {"final_assembly_number"}, {"final_assembly_number"}, {0, 5, 6, 7, 16}},
    {"write_pv_damping_value", 34, DDOperation::WRITE, {"pressure_damping"},
     {"pressure_damping"}, {0, 3, 4, 5, 6, 7, 8, 16}},
    {"set_pv_upper_range_value", 36, DDOperation::COMMAND, {}, {},
     {0, 6, 7, 9, 10, 14, 16}},
    {"set_pv_lower_range_value", 37, DDOperation::COMMAND, {}, {},
     {0, 6, 7, 9, 10, 14, 16}},
    {"reset_configuration_change_flag", 38, DDOperation::COMMAND, {}, {},
     {0, 6, 7, 16}},
    {"enter_exit_fixed_pv_current_mode", 40, DDOperation::COMMAND,
     {"parCurrentValue"}, {"parCurrentValue"}, {0, 3, 4, 5, 6, 7, 11, 16}},
    {"perform_master_reset", 42, DDOperation::COMMAND, {}, {}, {0, 6, 16}},
    {"set_pv_zero", 43, DDOperation::COMMAND, {}, {}, {0, 6, 7, 9, 10, 16}},
    {"write_pv_units", 44, DDOperation::WRITE, {"dummy_unit"}, {"dummy_unit"},
     {0, 2, 5, 6, 7, 16}},
    {"read_transmitter_variable_assignments", 50, DDOperation::READ, {},
     {"primary_variable_code", "secondary_variable_code",
      "tertiary_variable_code", "fourth_variable_code"},
     {0, 6, 16}},
    {"write_transmitter_variable_assignments", 51, DDOperation::WRITE,
     {"primary_variable_code", "secondary_variable_code",
      "tertiary_variable_code", "fourth_variable_code"},
     {"primary_variable_code", "secondary_variable_code",
      "tertiary_variable_code", "fourth_variable_code"},
     {0, 2, 5, 6, 7, 16}},
    {"write_number_of_response_preambles", 59, DDOperation::WRITE,
     {"response_preambles"}, {"response_preambles"}, {0, 3, 4, 5, 6, 7, 16}},
    {"write_burst_command_number", 108, DDOperation::WRITE,
     {"burst_command_number"}, {"burst_command_number"}, {0, 2, 5, 6, 7, 16}},
    {"burst_mode_control", 109, DDOperation::WRITE, {"burst_mode_select"},
     {"burst_mode_select"}, {0, 2, 5, 6, 7, 16}},
    {"read_display_format", 142, DDOperation::READ,
     {"format_table_index (Index, Info)"}, {"format_table_index", "format"},
     {0, 2, 5}},
};

class CommandsTest : public ::testing::Test {
 protected:
  // Both values are set before any command is built. The member references and the format_table
  // element resolve against them, and the final diagnostics check depends on that.
  CommandsTest() {
    c_.Set("primary_variable_code", Variant::Integer(0));
    c_.Set("format_table_index", Variant::Integer(86));
  }
  testing::ComponentOnHost c_;
};

TEST_F(CommandsTest, TwentyFourCommandsAsTheWireCarriesThem) {
  // Pins the case count, so a dropped row fails here instead of quietly shrinking the test.
  ASSERT_EQ(std::size(kCases), 24u);
  for (const CommandCase& want : kCases) {
    SCOPED_TRACE(want.name);
    Ref<DDHartCommand> command = c_.CmdAttrs(want.name);
    EXPECT_EQ(command->Number.get(), want.number);
    EXPECT_EQ(command->Operation.get(), Code(want.operation));
    // Every case expects exactly one transaction, numbered 0. The request list must exist even
    // when it is empty, as in the no-data commands.
    ASSERT_EQ(command->Transactions->Count(), 1);
    Ref<DDTransaction> transaction = command->Transactions->Item(0);
    EXPECT_EQ(transaction->Number.get(), 0);
    ASSERT_TRUE(transaction->Request.get());
    ASSERT_TRUE(transaction->Reply.get());
    EXPECT_EQ(Layout(transaction->Request), want.request);
    // CommandCase.reply leaves out the two status items, so they are put back in front before
    // comparing the whole reply.
    Names reply = {"response_code", "device_status"};
    reply.insert(reply.end(), want.reply.begin(), want.reply.end());
    EXPECT_EQ(Layout(transaction->Reply), reply);

    std::vector<int32_t> codes;
    for (const Ref<DDResponseCode>& code : command->ResponseCodes->items()) {
      codes.push_back(code->Code.get());
      // Every response code must carry a help text that is set and empty.
      EXPECT_TRUE(code->Help.is_set());
      EXPECT_EQ(code->Help.get(), "");
    }
    EXPECT_EQ(codes, want.codes);
  }
  // Checked once, after all 24 commands are built, so any failed resolution in any of them shows
  // up here.
  EXPECT_TRUE(c_.Diagnostics().empty());
}

// Every code keeps its class and text in every command that lists it, but
// 8 and 14, whose meaning depends on the command. Every text has its four
// language sections.
TEST_F(CommandsTest, ResponseCodeVocabulary) {
  // Maps each code to the distinct (class, full text) pairs seen across all commands. A code with
  // one meaning everywhere ends with a set of size 1.
  std::map<int32_t, std::set<std::pair<int32_t, std::string>>> meanings;
  std::map<std::string, std::string> dependent;  // "command code" -> text
  for (const CommandCase& want : kCases) {
    Ref<DDHartCommand> command = c_.CmdAttrs(want.name);
    for (const Ref<DDResponseCode>& code : command->ResponseCodes->items()) {
      const std::string& text = code->Description.get();
      // The markers are found by position. Because npos is the largest size_t, the chain fr < de <
      // kt together with kt != npos proves all three markers are present and in that order. A
      // missing "|de|" makes de equal to npos, and de < kt then fails.
      const size_t fr = text.find("|fr|");
      const size_t de = text.find("|de|");
      const size_t kt = text.find("|kt|");
      EXPECT_TRUE(fr != std::string::npos && fr < de && de < kt &&
                  kt != std::string::npos)
          << want.name << " " << text;
      meanings[code->Code.get()].insert({code->Type.get(), text});
      // Codes 8 and 14 are keyed per command. Each is recorded as its class number and the text
      // before "|fr|", matching the expected strings below.
      if (code->Code.get() == 8 || code->Code.get() == 14) {
        dependent[std::to_string(want.number) + " " +
                  std::to_string(code->Code.get())] =
            std::to_string(code->Type.get()) + " " + text.substr(0, fr);
      }
    }
  }
  // Codes 8 and 14 are exempt here because their meaning is checked per command below.
  for (const auto& [code, texts] : meanings) {
    if (code == 8 || code == 14) continue;
    EXPECT_EQ(texts.size(), 1u) << "code " << code;
  }
  // The class numbers are turned into decimal text to match the "class text" strings built above.
  const std::string kMiscWarning = std::to_string(Code(DDResponseCodeType::MISC_WARNING));
  const std::string kEntryWarning =
      std::to_string(Code(DDResponseCodeType::DATA_ENTRY_WARNING));
  const std::map<std::string, std::string> expected = {
      {"1 8", kMiscWarning + " Update fail"},
      {"2 8", kMiscWarning + " Update fail"},
      {"34 8", kEntryWarning + " Set to nearest possible value"},
      {"36 14", kEntryWarning + " Span too small"},
      {"37 14", kEntryWarning + " New lower range value pushed upper range "
                                "value over upper sensor limit"},
  };
  // Map equality requires exactly these five command–code pairs. Adding code 8 or 14 to any other
  // command makes this fail.
  EXPECT_EQ(dependent, expected);
  // Spot checks of the shared texts, one per class.
  const std::pair<int32_t, const char*> spots[] = {
      {2, "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
      {11, "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
      {10, "Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu"},
  };
  // The classes run in parallel with spots by index: code 2 with DATA_ENTRY_ERROR, 11 with
  // MODE_ERROR and 10 with PROCESS_ERROR.
  const int32_t classes[] = {Code(DDResponseCodeType::DATA_ENTRY_ERROR),
                             Code(DDResponseCodeType::MODE_ERROR),
                             Code(DDResponseCodeType::PROCESS_ERROR)};
  for (size_t i = 0; i < std::size(spots); ++i) {
    // For these codes the size-1 check above leaves begin() as their only (class, text) pair.
    EXPECT_EQ(*meanings[spots[i].first].begin(),
              std::make_pair(classes[i], std::string(spots[i].second)));
  }
}

}  // namespace
}  // namespace torvelin
