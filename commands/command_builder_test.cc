/*
 * Tests the command builder through the component on the in-memory host. They cover the exact
 * values of one built command, the exact host calls HostTrace records for two commands, reference
 * expressions that follow device variables and report unresolved ones, a second build on one
 * object, and names without a definition. The helper functions turn expected data items and
 * response codes into trace lines, which Concat joins in order. MemberOverride wraps the kernel so
 * that one record member answers with an item of another kind or with none. PvMemberTest builds
 * through such a kernel, with primary_variable_code preset to 0.
 */
#include "commands/command_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/response_codes.h"
#include "frame/builders.h"
#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using Lines = std::vector<std::string>;
using testing::ComponentOnHost;

// Data item type codes as they are compared against the built items.
constexpr int32_t kReference = Code(DDDataItemType::REFERENCE);
constexpr int32_t kConstant = Code(DDDataItemType::CONSTANT);

// Reply and Request read only the first transaction; each command tested here is expected to have
// exactly one.
Ref<DDDataItemList> Reply(const Ref<DDHartCommand>& command) {
  return command->Transactions->Item(0)->Reply.get();
}
Ref<DDDataItemList> Request(const Ref<DDHartCommand>& command) {
  return command->Transactions->Item(0)->Request.get();
}
// "Nothing" stands for an empty reference, so a single string comparison covers both resolved and
// unresolved items.
std::string NameOf(const Ref<DDDataItem>& item) {
  return item->Reference.get() ? item->Reference->Name() : "Nothing";
}

// The host calls of one request, from a fresh command object on.
Lines TraceOf(ComponentOnHost& c, const std::string& name) {
  // The object is made before HostTrace starts, so its creation is not among the returned lines.
  Ref<HostObject> obj =
      ComponentOnHost::Fresh<DDHartCommand>(name, DDItemKind::COMMAND);
  std::string n = name;
  HostTrace trace;
  c.model()->ComputeCmdAttrs(c.kernel(), c.component_model(), n, obj);
  return trace.lines();
}

// Expected lines for one plain variable item: Type, the reference's Init and store, mask 0, Index
// and Info only when qualified, and last its insertion into the list.
Lines VariableItem(const std::string& name, bool qualified = false) {
  Lines lines = {"DDDataItem.Type := 1",
                 "DDItemRef.Init(\"" + name + "\", 0)",
                 "DDDataItem.Reference := DDItemRef(\"" + name + "\", 0)",
                 "DDDataItem.Mask := 0"};
  if (qualified) {
    lines.push_back("DDDataItem.Index := True");
    lines.push_back("DDDataItem.Info := True");
  }
  lines.push_back("DDDataItemList.Add(DDDataItem, 1)");
  return lines;
}

// Five lines per response code, in the builder's order, with Help always empty.
Lines CodeCalls(const ResponseCodeDef& code) {
  return {"DDResponseCode.Code := " + std::to_string(code.code),
          "DDResponseCode.Type := " + std::to_string(Code(code.type)),
          "DDResponseCode.Description := \"" + std::string(code.description) +
              "\"",
          "DDResponseCode.Help := \"\"",
          "DDResponseCodeList.Add(DDResponseCode, 0)"};
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(CommandBuilderTest, ReadUniqueIdentifierExactly) {
  ComponentOnHost c;
  // read_unique_identifier is command 0, a read, with one transaction whose request list exists
  // but is empty.
  Ref<DDHartCommand> command = c.CmdAttrs("read_unique_identifier");
  EXPECT_EQ(command->Number.get(), 0);
  EXPECT_EQ(command->Operation.get(), Code(DDOperation::READ));
  ASSERT_EQ(command->Transactions->Count(), 1);
  EXPECT_EQ(command->Transactions->Item(0)->Number.get(), 0);
  ASSERT_TRUE(Request(command).get());
  EXPECT_EQ(Request(command)->Count(), 0);

  const Ref<DDDataItemList> reply = Reply(command);
  ASSERT_EQ(reply->Count(), 13);
  // nullptr marks the one constant field, at index 2; every other entry is the expected variable
  // name.
  const char* const names[] = {
      "response_code",      "device_status",        nullptr,
      "manufacturer_id",    "device_type",          "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision",
      "hardware_revision",  "physical_signaling_code", "device_flags",
      "device_id"};
  for (int32_t i = 0; i < reply->Count(); ++i) {
    SCOPED_TRACE(i);
    const Ref<DDDataItem>& item = reply->Item(i);
    EXPECT_FALSE(item->Index.is_set());
    EXPECT_FALSE(item->Info.is_set());
    if (names[i] == nullptr) {
      // The constant third: no reference, no mask.
      EXPECT_EQ(item->Type.get(), kConstant);
      EXPECT_EQ(item->Constant.get(), 254);
      EXPECT_FALSE(item->Reference.is_set());
      EXPECT_FALSE(item->Mask.is_set());
      continue;
    }
    EXPECT_EQ(item->Type.get(), kReference);
    EXPECT_EQ(NameOf(item), names[i]);
    EXPECT_EQ(item->Reference->Kind(), Code(DDItemKind::VARIABLE));
    ASSERT_TRUE(item->Mask.is_set());
    // Every variable item has a mask set; only items 9 and 10 carry nonzero ones.
    EXPECT_EQ(item->Mask.get(), i == 9 ? 0xF8 : i == 10 ? 0x07 : 0);
    EXPECT_FALSE(item->Constant.is_set());
  }

  std::vector<int32_t> codes;
  for (const Ref<DDResponseCode>& code : command->ResponseCodes->items()) {
    codes.push_back(code->Code.get());
  }
  // Response codes come out in the definition's order.
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 6, 16}));
}

// Request before reply, every list created last field first with each item
// inserted at the front, the transaction appended, the codes in ascending
// order with Code, Type, Description and Help.
TEST(CommandBuilderTest, HostCallOrder) {
  ComponentOnHost c;
  // write_polling_address has one request field. Its three reply fields are inserted in the order
  // polling_address, device_status, response_code, each at the front, so the reply reads
  // response_code, device_status, polling_address.
  const Lines expected = Concat({
      {"DDHartCommand.Number := 6", "DDHartCommand.Operation := 1",
       "DDTransaction.Number := 0",
       "DDTransaction.Request := DDDataItemList"},
      VariableItem("polling_address"),
      {"DDTransaction.Reply := DDDataItemList"},
      VariableItem("polling_address"),
      VariableItem("device_status"),
      VariableItem("response_code"),
      {"DDTransactionList.Add(DDTransaction, 0)",
       "DDHartCommand.ResponseCodes := DDResponseCodeList"},
      CodeCalls(response_codes::kNoSpecificError),
      CodeCalls(response_codes::kInvalidSelection),
      CodeCalls(response_codes::kTooFewDataBytes),
      CodeCalls(response_codes::kDeviceSpecificError),
      CodeCalls(response_codes::kWriteProtectMode),
      CodeCalls(response_codes::kAccessRestricted),
  });
  EXPECT_EQ(TraceOf(c, "write_polling_address"), expected);
}

// Index, then Info, on the request's index variable; the reply's element is
// resolved when its item is created, after Type and before Reference.
TEST(CommandBuilderTest, ReadDisplayFormatHostCallOrder) {
  ComponentOnHost c;
  // With table index 86, the reply's element resolves to "format".
  c.Set("format_table_index", Variant::Integer(86));
  // While the reply's element item is built, Type is stored first. Two references are then
  // initialised, the array's and its index variable's, before the resolved element is stored as
  // the item's Reference.
  const Lines expected = Concat({
      {"DDHartCommand.Number := 142", "DDHartCommand.Operation := 0",
       "DDTransaction.Number := 0",
       "DDTransaction.Request := DDDataItemList"},
      VariableItem("format_table_index", /*qualified=*/true),
      {"DDTransaction.Reply := DDDataItemList",
       "DDDataItem.Type := 1",
       "DDItemRef.Init(\"format_table\", 8)",
       "DDItemRef.Init(\"format_table_index\", 0)",
       "DDDataItem.Reference := DDItemRef(\"format\", 0)",
       "DDDataItem.Mask := 0",
       "DDDataItemList.Add(DDDataItem, 1)"},
      VariableItem("format_table_index"),
      VariableItem("device_status"),
      VariableItem("response_code"),
      {"DDTransactionList.Add(DDTransaction, 0)",
       "DDHartCommand.ResponseCodes := DDResponseCodeList"},
      CodeCalls(response_codes::kNoSpecificError),
      CodeCalls(response_codes::kInvalidSelection),
      CodeCalls(response_codes::kTooFewDataBytes),
  });
  EXPECT_EQ(TraceOf(c, "read_display_format"), expected);
}

TEST(CommandBuilderTest, ReadDisplayFormatFollowsTheTableIndex) {
  ComponentOnHost c;
  struct Case {
    Variant index;
    std::string fourth;
    Lines lines;
  };
  // 86 resolves. An Integer 0 and a Long 87 each give Nothing, with one report at the definition's
  // site.
  const Case cases[] = {
      {Variant::Integer(86), "format", {}},
      {Variant::Integer(0), "Nothing",
       {"11/17/0a01/QM170a01.ddl:2411, 19: reference evaluates to Nothing"}},
      {Variant::Long(87), "Nothing",
       {"11/17/0a01/QM170a01.ddl:2411, 19: reference evaluates to Nothing"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.index.DebugString());
    // The sink is cleared per case, so Diagnostics holds only the reports of this build.
    c.host().sink()->Clear();
    c.Set("format_table_index", t.index);
    Ref<DDHartCommand> command;
    const Lines reads =
        c.ReadsOf([&] { command = c.CmdAttrs("read_display_format"); });
    // Each build reads format_table_index exactly once, whether or not the element resolves.
    EXPECT_EQ(reads, Lines{"format_table_index"});
    const Ref<DDDataItemList> reply = Reply(command);
    ASSERT_EQ(reply->Count(), 4);
    EXPECT_EQ(NameOf(reply->Item(2)), "format_table_index");
    // The reply's copy of the index variable is plain: Index stays unset, unlike on the request
    // item.
    EXPECT_FALSE(reply->Item(2)->Index.is_set());
    EXPECT_EQ(NameOf(reply->Item(3)), t.fourth);
    // An unresolved element still gets Reference set, to the empty reference, and mask 0.
    EXPECT_TRUE(reply->Item(3)->Reference.is_set());
    EXPECT_EQ(reply->Item(3)->Mask.get(), 0);
    EXPECT_EQ(c.Diagnostics(), t.lines);
  }
}

// The host holds one transaction per number; the codes get a new list.
TEST(CommandBuilderTest, SecondBuildOnOneObject) {
  // After two builds on the same object there is still one transaction, and a new response-code
  // list holding three codes rather than six.
  ComponentOnHost c;
  Ref<HostObject> obj =
      ComponentOnHost::Fresh<DDHartCommand>("read_message", DDItemKind::COMMAND);
  std::string name = "read_message";
  c.model()->ComputeCmdAttrs(c.kernel(), c.component_model(), name, obj);
  Ref<DDResponseCodeList> first = As<DDHartCommand>(obj)->ResponseCodes.get();
  c.model()->ComputeCmdAttrs(c.kernel(), c.component_model(), name, obj);
  Ref<DDHartCommand> command = As<DDHartCommand>(obj);
  EXPECT_EQ(command->Transactions->Count(), 1);
  EXPECT_FALSE(command->ResponseCodes.get() == first);
  EXPECT_EQ(command->ResponseCodes->Count(), 3);
}

TEST(CommandBuilderTest, CommandWithoutDefinitionIsLeftUntouched) {
  ComponentOnHost c;
  // BuildCommandAttrs takes the command's position in kCommandNames. It returns whether a
  // definition exists, leaves obj pointing at the same object, and sets Number and ResponseCodes
  // only when it builds.
  for (size_t i = 0; i < kCommandNames.size(); ++i) {
    SCOPED_TRACE(kCommandNames[i]);
    Ref<DDHartCommand> command = ComponentOnHost::Fresh<DDHartCommand>(
        std::string(kCommandNames[i]), DDItemKind::COMMAND);
    ObjRef obj = command;
    const bool built =
        BuildCommandAttrs(i, c.kernel(), c.component_model(), obj);
    EXPECT_EQ(built, FindCommandDef(kCommandNames[i]) != nullptr);
    EXPECT_EQ(obj, ObjRef(command));
    EXPECT_EQ(command->Number.is_set(), built);
    EXPECT_EQ(command->ResponseCodes.is_set(), built);
  }
}

// A kernel that answers one member name of every record with an item of its
// own choosing, and everything else as the in-memory host does.
class MemberOverride final : public testing::KernelForwarder {
 public:
  // Only the member name compared as a string is intercepted; every other kernel call goes to the
  // wrapped kernel.
  MemberOverride(Ref<Kernel> inner, std::string member, Ref<DDItem> answer)
      : KernelForwarder(std::move(inner)),
        member_(std::move(member)),
        answer_(std::move(answer)) {}
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& name) override {
    if (name.AsString() == member_) return answer_;
    return inner()->CollectionMember(collection, name);
  }

 private:
  std::string member_;
  Ref<DDItem> answer_;
};

class PvMemberTest : public ::testing::Test {
 protected:
  // Code 0 maps the primary variable to a record that exists, so builds in these tests resolve
  // unless a test changes it.
  PvMemberTest() { c_.Set("primary_variable_code", Variant::Integer(0)); }

  Ref<DDHartCommand> Build(const std::string& name,
                           const Ref<Kernel>& kernel) {
    Ref<HostObject> obj =
        ComponentOnHost::Fresh<DDHartCommand>(name, DDItemKind::COMMAND);
    std::string n = name;
    return As<DDHartCommand>(
        c_.model()->ComputeCmdAttrs(kernel, c_.component_model(), n, obj));
  }

  ComponentOnHost c_;
};

TEST_F(PvMemberTest, ReadPvFollowsThePrimaryVariable) {
  // With code 0, reply items 2 and 3 name dummy_unit and parPressure1AfterDamping.
  Ref<DDHartCommand> command = c_.CmdAttrs("read_pv");
  EXPECT_EQ(NameOf(Reply(command)->Item(2)), "dummy_unit");
  EXPECT_EQ(NameOf(Reply(command)->Item(3)), "parPressure1AfterDamping");
  // The mapping changes; the next build names the newly mapped record.
  c_.Set("primary_variable_code", Variant::Integer(3));
  command = c_.CmdAttrs("read_pv");
  EXPECT_EQ(NameOf(Reply(command)->Item(3)), "parMeasuredTemperature1");
  EXPECT_TRUE(c_.Diagnostics().empty());
}

TEST_F(PvMemberTest, ReadPvWithElementOneMissing) {
  // No device variable has code 250: dynamic_variables has no element 1.
  c_.Set("primary_variable_code", Variant::Integer(250));
  Ref<DDHartCommand> command = c_.CmdAttrs("read_pv");
  // DIGITAL_VALUE is created first, and each missing element reported twice.
  EXPECT_EQ(c_.Diagnostics(),
            (Lines{R"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)",
                   R"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)",
                   R"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)",
                   R"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)"}));
  // Unresolved items keep the REFERENCE type with an empty reference and mask 0, and the response
  // codes are still built.
  const Ref<DDDataItemList> reply = Reply(command);
  ASSERT_EQ(reply->Count(), 4);
  EXPECT_EQ(NameOf(reply->Item(0)), "response_code");
  EXPECT_EQ(NameOf(reply->Item(1)), "device_status");
  for (int32_t i : {2, 3}) {
    const Ref<DDDataItem>& item = reply->Item(i);
    EXPECT_EQ(item->Type.get(), kReference);
    EXPECT_TRUE(item->Reference.is_set());
    EXPECT_TRUE(item->Reference.get().IsNothing());
    ASSERT_TRUE(item->Mask.is_set());
    EXPECT_EQ(item->Mask.get(), 0);
  }
  EXPECT_EQ(command->ResponseCodes->Count(), 4);
}

TEST_F(PvMemberTest, RequestAndReplySitesReportIndependently) {
  // With code 250, the request site and the reply site each report twice, and each leaves its own
  // item empty.
  c_.Set("primary_variable_code", Variant::Integer(250));
  Ref<DDHartCommand> command = c_.CmdAttrs("write_pv_damping_value");
  EXPECT_EQ(c_.Diagnostics(),
            (Lines{R"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference evaluates to Nothing)",
                   R"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference evaluates to Nothing)",
                   R"(00\\03\\0701\\COMMON7.DDL: 135, 78: reference evaluates to Nothing)",
                   R"(00\\03\\0701\\COMMON7.DDL: 135, 78: reference evaluates to Nothing)"}));
  EXPECT_EQ(NameOf(Request(command)->Item(0)), "Nothing");
  EXPECT_EQ(NameOf(Reply(command)->Item(2)), "Nothing");
}

// An answer of another kind reports "must evaluate to variable"; no answer reports "evaluates to
// Nothing". In either case the item at place gets the empty reference and mask 0. Some commands
// report at both the request site and the reply site.
TEST_F(PvMemberTest, MemberOfAnotherKindOrMissing) {
  struct Case {
    std::string command;
    std::string member;
    Ref<DDItem> answer;
    int32_t place;
    Lines lines;
  };
  const Ref<DDItem> menu =
      c_.host().registry()->Find("root_menu", Code(DDItemKind::MENU));
  const Ref<DDItem> record = c_.host().registry()->Find(
      "var_collection_Pressure1AfterDamping", Code(DDItemKind::COLLECTION));
  // Both registry lookups must succeed, or the cases would test a null answer twice.
  ASSERT_TRUE(menu.get() && record.get());
  const Case cases[] = {
      {"read_pv", "DIGITAL_VALUE", menu, 3,
       {R"(00\\02\\0501\\UNIV5.DDL: 668,132: reference must evaluate to variable)"}},
      {"read_pv", "DIGITAL_UNITS", nullptr, 2,
       {R"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)"}},
      {"read_pv_current_and_percent_range", "PERCENT_RANGE", record, 3,
       {R"(00\\02\\0501\\UNIV5.DDL: 694,131: reference must evaluate to variable)"}},
      {"read_pv_current_and_percent_range", "ANALOG_VALUE", nullptr, 2,
       {R"(00\\02\\0501\\UNIV5.DDL: 694, 94: reference evaluates to Nothing)"}},
      {"write_pv_units", "DIGITAL_UNITS", menu, 2,
       {R"(00\\03\\0701\\COMMON7.DDL: 440, 48: reference must evaluate to variable)",
        R"(00\\03\\0701\\COMMON7.DDL: 445, 78: reference must evaluate to variable)"}},
      {"enter_exit_fixed_pv_current_mode", "ANALOG_VALUE", nullptr, 2,
       {R"(00\\03\\0701\\COMMON7.DDL: 331, 48: reference evaluates to Nothing)",
        R"(00\\03\\0701\\COMMON7.DDL: 335, 78: reference evaluates to Nothing)"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.command + " " + t.member);
    c_.host().sink()->Clear();
    // Only the kernel is swapped; the component model stays the one from the fixture.
    Ref<DDHartCommand> command =
        Build(t.command, New<MemberOverride>(c_.kernel(), t.member, t.answer));
    EXPECT_EQ(c_.Diagnostics(), t.lines);
    const Ref<DDDataItemList> reply = Reply(command);
    ASSERT_GT(reply->Count(), t.place);
    EXPECT_EQ(NameOf(reply->Item(t.place)), "Nothing");
    EXPECT_EQ(reply->Item(t.place)->Mask.get(), 0);
  }
}

}  // namespace
}  // namespace torvelin
