/*
 * Tests the report formatter and the reference resolver. FormatReferenceReport joins a file, a
 * line, a column and a message into one diagnostic line. ReferenceResolver walks a reference
 * through a Kernel in steps: array, then element, then collection member. It checks what it
 * reaches against a ReferencePolicy and writes each failure to the DiagnosticSink it asks the
 * ComponentModel for. FakeKernel serves a fixed set of items and logs the variable reads and
 * element indexes it receives, and CountingModel hands out one MemorySink and counts requests for
 * it, so tests can check both the returned reference and the exact report lines.
 */
#include "commands/reference.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/memory/memory_host.h"

namespace torvelin {
namespace {

TEST(FormatReferenceReportTest, AlignsLineInFourAndColumnInThree) {
  struct Case {
    SourcePosition at;
    std::string_view message;
    std::string_view line;
  };
  const Case cases[] = {
      {{kUniversalLibraryFile, 668, 132},
       kEvaluatesToNothing,
       R"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)"},
      {{kUniversalLibraryFile, 668, 94},
       kMustEvaluateToVariable,
       R"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference must evaluate to variable)"},
      {{kDeviceFile, 2411, 19},
       kEvaluatesToNothing,
       "11/17/0a01/QM170a01.ddl:2411, 19: reference evaluates to Nothing"},
      {{kCommonMethodsLibraryFile, 64, 79},
       kMustEvaluateToCollections,
       R"(00\\03\\0702\\CMN7_2.DDL:  64, 79: reference must evaluate to collections)"},
      {{kOfflineMenusFile, 970, 33},
       kMustEvaluateToMenuItem,
       "11/17/0a01/OfflineMenus.inc: 970, 33: reference must evaluate to "
       "variables, menus, edit displays, or methods "},
      {{kCommonPracticeLibraryFile, 130, 48},
       kMustEvaluateToVariableInMethod,
       R"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference must evaluate to Variable)"},
      {{kDeviceFile, 7, 5}, "m", "11/17/0a01/QM170a01.ddl:   7,  5: m"},
      // Numbers wider than their fields are written whole.
      {{kDeviceFile, 12345, 1234}, "m", "11/17/0a01/QM170a01.ddl:12345,1234: m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatReferenceReport(c.at, c.message), c.line);
  }
}

// A kernel over a handful of items made by the test, which gives Nothing for
// names it does not hold (where the in-memory host raises its error).
class FakeKernel final : public Kernel {
 public:
  // Makes an item of type T whose own reference carries the name and kind, and files it under the
  // pair (kind code, name), so adding the same pair again replaces the entry. The typed object is
  // returned so a test can set its fields later, as the fixture does with the value of "slot".
  template <class T>
  Ref<T> Add(const std::string& name, DDItemKind kind) {
    Ref<T> object = New<T>();
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(name, Code(kind));
    object->Reference = ref;
    items_[{Code(kind), name}] = object->Item();
    return object;
  }
  // Each element holds only an index and a reference by name and kind. The named item need not
  // have been added, and if it wasn't, ArrayElement finds nothing for that index.
  void AddArray(const std::string& name,
                std::vector<std::tuple<int32_t, std::string, DDItemKind>> elements) {
    Ref<DDItemArray> array = Add<DDItemArray>(name, DDItemKind::ITEM_ARRAY);
    array->Elements = New<DDArrayElementList>();
    for (const auto& [index, item, kind] : elements) {
      Ref<DDArrayElement> element = New<DDArrayElement>();
      element->Index = index;
      Ref<DDItemRef> ref = New<DDItemRef>();
      ref->Init(item, Code(kind));
      element->Reference = ref;
      array->Elements->Add(element);
    }
  }
  // Members keep the order given, and each refers to an item by name and kind, which
  // CollectionMember looks up once the member name matches.
  void AddCollection(
      const std::string& name,
      std::vector<std::tuple<std::string, std::string, DDItemKind>> members) {
    Ref<DDItemCollection> collection =
        Add<DDItemCollection>(name, DDItemKind::COLLECTION);
    collection->Members = New<DDMemberList>();
    for (const auto& [member_name, item, kind] : members) {
      Ref<DDMember> member = New<DDMember>();
      member->Name = member_name;
      Ref<DDItemRef> ref = New<DDItemRef>();
      ref->Init(item, Code(kind));
      member->Reference = ref;
      collection->Members->Add(member);
    }
  }
  // The reference object the kernel holds for an item.
  Ref<DDItemRef> RefOf(const std::string& name, DDItemKind kind) {
    // Tests compare the resolver's result with this object to show that it hands back the
    // reference the item itself holds.
    return Find(name, Code(kind))->Reference();
  }

  // Logs the name before the lookup, so tests can see which index variable was read and how often;
  // a name absent under that kind gives null.
  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    reads.push_back(ref->Name());
    Ref<DDItem> item = Find(ref->Name(), ref->Kind());
    return item ? item->AsVariable() : nullptr;
  }
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) override {
    Ref<DDItem> item = Find(ref->Name(), ref->Kind());
    return item ? item->AsItemArray() : nullptr;
  }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override {
    Ref<DDItem> item = Find(ref->Name(), ref->Kind());
    return item ? item->AsCollection() : nullptr;
  }
  // The index is logged before the null check, so a call for a missing array still shows in
  // indexes. Matching uses NumericEquals, so Integer(1) or Long(2) finds the element holding that
  // number. No match gives null, and so does a match naming an item the kernel lacks.
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override {
    indexes.push_back(index);
    if (!array) return nullptr;
    for (const Ref<DDArrayElement>& element : array->Elements->items()) {
      if (index.NumericEquals(element->Index.get())) {
        return Find(element->Reference->Name(), element->Reference->Kind());
      }
    }
    return nullptr;
  }
  // The first member whose name equals the string form of member_name wins, and its item is then
  // looked up by the reference's own name and kind.
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& member_name) override {
    if (!collection) return nullptr;
    for (const Ref<DDMember>& member : collection->Members->items()) {
      if (member->Name.get() == member_name.AsString()) {
        return Find(member->Reference->Name(), member->Reference->Kind());
      }
    }
    return nullptr;
  }
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>&) override { return nullptr; }

  std::vector<std::string> reads;
  std::vector<Variant> indexes;

 private:
  // Keyed by kind as well as name, so one name under two kinds is two items; a miss gives an empty
  // Ref.
  Ref<DDItem> Find(const std::string& name, int32_t kind) {
    auto it = items_.find({kind, name});
    return it == items_.end() ? Ref<DDItem>() : it->second;
  }
  std::map<std::pair<int32_t, std::string>, Ref<DDItem>> items_;
};

// Always hands out the same MemorySink, so lines build up across reports until a test clears it.
// sink_requests counts each request and is reset by hand.
class CountingModel final : public ComponentModel {
 public:
  Ref<torvelin::ItemRegistry> ItemRegistry() override { return nullptr; }
  Ref<torvelin::DiagnosticSink> DiagnosticSink() override {
    ++sink_requests;
    return sink;
  }
  Ref<torvelin::MethodContext> MethodContext(const Ref<HostObject>&,
                                             const std::string&) override {
    return nullptr;
  }
  Ref<memory::MemorySink> sink = New<memory::MemorySink>();
  int sink_requests = 0;
};

// An array "slots" with element 1 a record "record" whose members are of
// every kind a site may meet, element 2 a plain variable, element 3 naming
// an item the kernel lacks; and an index variable "slot".
class ReferenceResolverTest : public ::testing::Test {
 protected:
  // "gone", named by element 3, is never added, and "record" lists itself as member RECORD, which
  // supplies a collection-kind member for the kind tests.
  ReferenceResolverTest() {
    using enum DDItemKind;
    kernel_->Add<DDVariable>("value", VARIABLE);
    slot_ = kernel_->Add<DDVariable>("slot", VARIABLE);
    kernel_->Add<DDMenu>("page", MENU);
    kernel_->Add<DDMethod>("reset", METHOD);
    kernel_->Add<DDHartCommand>("read", COMMAND);
    kernel_->Add<DDItemArray>("table", ITEM_ARRAY);
    kernel_->AddCollection("record", {{"VALUE", "value", VARIABLE},
                                      {"PAGE", "page", MENU},
                                      {"RESET", "reset", METHOD},
                                      {"READ", "read", COMMAND},
                                      {"TABLE", "table", ITEM_ARRAY},
                                      {"RECORD", "record", COLLECTION}});
    kernel_->AddArray("slots", {{1, "record", COLLECTION},
                                {2, "value", VARIABLE},
                                {3, "gone", COLLECTION}});
  }

  std::vector<std::string> Lines() const { return model_->sink->lines(); }

  Ref<FakeKernel> kernel_ = New<FakeKernel>();
  Ref<DDVariable> slot_;
  Ref<CountingModel> model_ = New<CountingModel>();
  // Members initialise in declaration order, so kernel_ and model_ exist before the resolver is
  // built from them; nothing_ likewise needs at_ declared above it.
  ReferenceResolver resolver_{kernel_, model_};
  const SourcePosition at_{kDeviceFile, 100, 20};
  const SourcePosition member_at_{kDeviceFile, 101, 30};
  const std::string nothing_ = FormatReferenceReport(at_, kEvaluatesToNothing);
};

// Element 1 is "record", and its member VALUE is the variable "value", which kCommandDataItem
// accepts, so no line is reported.
TEST_F(ReferenceResolverTest, CommandMemberIsTheKernelsOwnReference) {
  Ref<DDItemRef> ref =
      resolver_.ElementMember("slots", 1, "VALUE", kCommandDataItem, at_);
  EXPECT_EQ(ref, kernel_->RefOf("value", DDItemKind::VARIABLE));
  EXPECT_TRUE(Lines().empty());
  // The literal index goes to the kernel as a 16-bit integer.
  ASSERT_EQ(kernel_->indexes.size(), 1u);
  EXPECT_EQ(kernel_->indexes[0], Variant::Integer(1));
}

// A missing element costs two reports, because the element step and the member step both find
// nothing and each reports. An element that exists but is a plain variable gives only the
// member-step Nothing, not a kind error. A member of the wrong kind gives the policy's message
// instead.
TEST_F(ReferenceResolverTest, CommandMemberFailures) {
  struct Case {
    const char* what;
    std::string_view array;
    int16_t index;
    std::string_view member;
    std::vector<std::string> lines;
  };
  const std::string wrong = FormatReferenceReport(at_, kMustEvaluateToVariable);
  const Case cases[] = {
      // The element step and the member step both find nothing.
      {"missing element", "slots", 9, "VALUE", {nothing_, nothing_}},
      {"element the kernel lacks", "slots", 3, "VALUE", {nothing_, nothing_}},
      {"array the kernel lacks", "absent", 1, "VALUE", {nothing_, nothing_}},
      {"missing member", "slots", 1, "NONE", {nothing_}},
      // An element that is not a collection has no members.
      {"element not a collection", "slots", 2, "VALUE", {nothing_}},
      {"member a menu", "slots", 1, "PAGE", {wrong}},
      {"member a collection", "slots", 1, "RECORD", {wrong}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_->sink->Clear();
    model_->sink_requests = 0;
    EXPECT_TRUE(resolver_
                    .ElementMember(c.array, c.index, c.member,
                                   kCommandDataItem, at_)
                    .IsNothing());
    EXPECT_EQ(Lines(), c.lines);
    // The sink is asked for anew at every report.
    EXPECT_EQ(model_->sink_requests, static_cast<int>(c.lines.size()));
  }
}

// kMenuItem accepts the variable, menu and method members and rejects the command, item array and
// collection, each rejection as one line with the menu-item message.
TEST_F(ReferenceResolverTest, MenuMemberAcceptsVariablesMenusEditDisplaysMethods) {
  const std::string wrong = FormatReferenceReport(at_, kMustEvaluateToMenuItem);
  struct Case {
    std::string_view member;
    bool accepted;
  };
  const Case cases[] = {{"VALUE", true},  {"PAGE", true},    {"RESET", true},
                        {"READ", false},  {"TABLE", false},  {"RECORD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    model_->sink->Clear();
    Ref<DDItemRef> ref =
        resolver_.ElementMember("slots", 1, c.member, kMenuItem, at_);
    EXPECT_EQ(ref.IsNothing(), !c.accepted);
    EXPECT_EQ(Lines(), c.accepted ? std::vector<std::string>{}
                                  : std::vector<std::string>{wrong});
  }
  // A missing element is reported twice here too.
  model_->sink->Clear();
  resolver_.ElementMember("slots", 7, "VALUE", kMenuItem, at_);
  EXPECT_EQ(Lines(), (std::vector<std::string>{nothing_, nothing_}));
}

// ChosenElement reads the index variable through GetVariable, then passes its value to
// ArrayElement in the form the kernel holds it; Long(2) picks element 2, the variable "value".
TEST_F(ReferenceResolverTest, ChosenElementFollowsTheIndexVariable) {
  slot_->Value = Variant::Long(2);
  Ref<DDItemRef> ref =
      resolver_.ChosenElement("slots", "slot", kCommandDataItem, at_);
  EXPECT_EQ(ref, kernel_->RefOf("value", DDItemKind::VARIABLE));
  EXPECT_EQ(kernel_->reads, std::vector<std::string>{"slot"});
  // The value is handed on as the kernel holds it.
  EXPECT_EQ(kernel_->indexes.back(), Variant::Long(2));

  // No kind test in this form: a collection is taken as it is.
  slot_->Value = Variant::Integer(1);
  EXPECT_EQ(resolver_.ChosenElement("slots", "slot", kCommandDataItem, at_),
            kernel_->RefOf("record", DDItemKind::COLLECTION));
  EXPECT_TRUE(Lines().empty());
}

// Unlike ElementMember, this form reports a missing element once, at the call's position, under
// either policy; a missing array is also reported once.
TEST_F(ReferenceResolverTest, ChosenElementMissingIsReportedOnce) {
  slot_->Value = Variant::Integer(250);
  for (const ReferencePolicy* policy :
       {&kCommandDataItem, &kDynamicVariablesElement}) {
    model_->sink->Clear();
    EXPECT_TRUE(resolver_.ChosenElement("slots", "slot", *policy, at_)
                    .IsNothing());
    EXPECT_EQ(Lines(), std::vector<std::string>{nothing_});
  }
  model_->sink->Clear();
  EXPECT_TRUE(resolver_.ChosenElement("absent", "slot", kCommandDataItem, at_)
                  .IsNothing());
  EXPECT_EQ(Lines(), std::vector<std::string>{nothing_});
}

// Failure yields the text "!Nothing!" rather than a null reference. The cases show which step
// reports where. A missing array or element is silent, an element that is not a collection is
// reported at at_, and a missing or non-variable member is reported at member_at_.
TEST_F(ReferenceResolverTest, MethodBodyGivesANameOrNothing) {
  const std::string collections =
      FormatReferenceReport(at_, kMustEvaluateToCollections);
  const std::string member_nothing =
      FormatReferenceReport(member_at_, kEvaluatesToNothing);
  const std::string not_variable =
      FormatReferenceReport(member_at_, kMustEvaluateToVariableInMethod);
  struct Case {
    const char* what;
    std::string_view array;
    int16_t index;
    std::string_view member;
    std::string name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"resolved", "slots", 1, "VALUE", "value", {}},
      {"array missing: silent", "absent", 1, "VALUE", "!Nothing!", {}},
      {"element missing: silent", "slots", 9, "VALUE", "!Nothing!", {}},
      {"element not a collection", "slots", 2, "VALUE", "!Nothing!",
       {collections}},
      {"member missing", "slots", 1, "NONE", "!Nothing!", {member_nothing}},
      {"member a method", "slots", 1, "RESET", "!Nothing!", {not_variable}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_->sink->Clear();
    EXPECT_EQ(resolver_.MethodVariableName(c.array, c.index, c.member, at_,
                                           member_at_),
              c.name);
    EXPECT_EQ(Lines(), c.lines);
  }
}

// Without policy and position this form returns whatever member it finds, a menu here, and reports
// nothing even when the collection or member is missing.
TEST_F(ReferenceResolverTest, CollectionMemberIsNeitherTestedNorReported) {
  EXPECT_EQ(resolver_.CollectionMember("record", "PAGE"),
            kernel_->RefOf("page", DDItemKind::MENU));
  EXPECT_TRUE(resolver_.CollectionMember("record", "NONE").IsNothing());
  EXPECT_TRUE(resolver_.CollectionMember("absent", "TAG").IsNothing());
  EXPECT_TRUE(Lines().empty());
}

// Under kMenuCollectionMember a command member still resolves, while a missing member or
// collection gives one Nothing report at at_.
TEST_F(ReferenceResolverTest, MenuCollectionMemberReportsWhatIsMissingOnce) {
  struct Case {
    std::string_view collection;
    std::string_view member;
    bool resolves;
  };
  // The member is taken of whatever kind.
  const Case cases[] = {{"record", "READ", true},
                        {"record", "NONE", false},
                        {"absent", "TAG", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    model_->sink->Clear();
    Ref<DDItemRef> ref = resolver_.CollectionMember(
        c.collection, c.member, kMenuCollectionMember, at_);
    EXPECT_EQ(ref.IsNothing(), !c.resolves);
    EXPECT_EQ(Lines(), c.resolves ? std::vector<std::string>{}
                                  : std::vector<std::string>{nothing_});
  }
}

}  // namespace
}  // namespace torvelin
