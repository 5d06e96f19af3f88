/*
 * Tests the host object model: list order by the Before argument, the host errors raised on
 * Nothing and on out-of-range indexes, unset members against empty ones, rows and transactions
 * replaced by their value, and the text buffer. The trace tests install a HostTrace, make stores
 * and list additions, then compare the lines it kept. Silent traces and paused recording must hide
 * those stores without even formatting their lines, which the Labelled class counts. Traces are
 * per thread and nest, each restoring the one before it when it ends.
 */
#include "host/model.h"

#include <gtest/gtest.h>

#include <thread>

namespace torvelin {
namespace {

// Kind 0 is all these tests need: they compare names, and the trace line shows the kind as 0.
Ref<DDItemRef> MakeRef(const std::string& name) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(name, 0);
  return ref;
}

std::vector<std::string> Names(const DDItemRefList& list) {
  std::vector<std::string> names;
  for (const auto& ref : list) names.push_back(ref->Name());
  return names;
}

// Adding b and then c with Before 0 gives [b, c]; adding a with Before 1 puts it in front, giving
// [a, b, c]. Index 3 equals Count, so Item raises.
TEST(HostListTest, AppendsWithBeforeZeroAndInsertsAtTheFrontWithBeforeOne) {
  DDItemRefList list;
  list.Add(MakeRef("b"), 0, 0);
  list.Add(MakeRef("c"), 0, 0);
  list.Add(MakeRef("a"), 1, 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_THROW(list.Item(3), HostError);
}

TEST(HostObjectTest, UsingNothingRaisesTheHostError) {
  Ref<DDVariable> nothing;
  try {
    // The reference holds no object, so its -> raises before any store happens.
    nothing->Label = std::string("x");
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.number(), kErrObjectNotSet);
    EXPECT_EQ(error.source(), kHostErrorSource);
    EXPECT_EQ(error.description(), "Object variable not set");
  }
  // A view of another class is Nothing, and using it raises the same error.
  Ref<DDVariable> variable = New<DDVariable>();
  variable->Reference = MakeRef("v");
  // Asking a variable's view for a method gives Nothing rather than raising; only reaching through
  // that Nothing raises.
  EXPECT_TRUE(variable->Item()->AsMethod().IsNothing());
  EXPECT_THROW(variable->Item()->AsMethod()->Label.get(), HostError);
}

TEST(HostObjectTest, AnUnsetMemberDiffersFromTheEmptyText) {
  DDVariable variable;
  EXPECT_FALSE(variable.Label.is_set());
  variable.Label = std::string();
  EXPECT_TRUE(variable.Label.is_set());
  EXPECT_EQ(variable.Label.get(), "");
  // Parts the host creates itself are there before any builder runs.
  EXPECT_FALSE(variable.TypeSpec.get().IsNothing());
  EXPECT_FALSE(variable.ClassFlags.get().IsNothing());
  // These parts read as objects although the test never stored them, so the constructors must fill
  // them.
  EXPECT_TRUE(DDMethod().ClassFlags.get());
  EXPECT_TRUE(DDHartCommand().Transactions.get());
}

// Flag runs from 0 to 12 for variables and from 0 to 10 for methods, and Handling runs from 0 to
// 1, so 13, 11 and 2 are each one past the highest.
TEST(HostObjectTest, IndexedMembersRefuseIndexesOutsideTheirRange) {
  DDVariableClassFlags flags;
  flags.Flag.Set(12, true);
  EXPECT_THROW(flags.Flag.Set(13, true), HostError);
  DDMethodClassFlags method_flags;
  EXPECT_THROW(method_flags.Flag.Set(11, true), HostError);
  DDVariable variable;
  EXPECT_THROW(variable.Handling.Set(2, true), HostError);
}

TEST(HostObjectTest, AddingARowWithAValueAlreadyHeldReplacesItInPlace) {
  DDTypeSpec type;
  auto row = [](int32_t value, const std::string& text) {
    Ref<DDEnumValue> r = New<DDEnumValue>();
    r->Value = value;
    r->Description = text;
    return r;
  };
  type.AddEnumValue(1, row(1, "one"));
  type.AddEnumValue(0, row(0, "zero"));
  // Value 1 already sits at position 0, so this row replaces it there: the rows stay [1, 0], and
  // the first now reads ONE.
  type.AddEnumValue(1, row(1, "ONE"));
  ASSERT_EQ(type.enum_values().size(), 2u);
  EXPECT_EQ(type.enum_values()[0]->Description.get(), "ONE");
  EXPECT_EQ(type.EnumValue(0)->Description.get(), "zero");
  EXPECT_TRUE(type.EnumValue(7).IsNothing());

  Ref<DDBitEnumValue> bit = New<DDBitEnumValue>();
  bit->Value = 4;
  type.AddBitEnumValue(4, bit);
  // The same value added twice still leaves a single row.
  type.AddBitEnumValue(4, bit);
  EXPECT_EQ(type.bit_enum_values().size(), 1u);
}

TEST(HostObjectTest, ATransactionWithANumberHeldReplacesThatTransaction) {
  DDTransactionList list;
  auto transaction = [](int32_t number) {
    Ref<DDTransaction> t = New<DDTransaction>();
    t->Number = number;
    return t;
  };
  list.Add(transaction(1));
  list.Add(transaction(10));
  Ref<DDTransaction> again = transaction(1);
  // Number 1 is held at index 0, so again takes that place and the count stays 2.
  list.Add(again);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(0), again);
}

// Under a text trace each store gives one line, in call order. Init of the reference that MakeRef
// creates is traced too, and the list addition names that reference by its TraceLabel.
TEST(HostTraceTest, RecordsStoresAndAdditionsInOrder) {
  HostTrace trace;
  Ref<DDVariable> variable = New<DDVariable>();
  variable->Label = std::string("L");
  variable->Handling.Set(1, true);
  Ref<DDItemRefList> list = New<DDItemRefList>();
  list->Add(MakeRef("m"), 1, 0);
  EXPECT_EQ(trace.lines(),
            (std::vector<std::string>{
                "DDVariable.Label := \"L\"", "DDVariable.Handling(1) := True",
                "DDItemRef.Init(\"m\", 0)",
                "DDItemRefList.Add(DDItemRef(\"m\", 0), 1)"}));
}

// An object that counts how often a trace line named it.
class Labelled : public HostObject {
 public:
  std::string_view ClassName() const override { return "Labelled"; }
  void Describe(MemberVisitor&) const override {}
  // Counts each call, so a test can tell whether a trace line was formatted at all, not only
  // whether it was kept.
  std::string TraceLabel() const override {
    ++labels;
    return "Labelled";
  }
  static inline int labels = 0;
};

class Holder : public HostObject {
 public:
  std::string_view ClassName() const override { return "Holder"; }
  void Describe(MemberVisitor&) const override {}
  ObjProp<Labelled> Part{"Holder.Part"};
};
TORVELIN_LIST(LabelledList, Labelled);

// Stores that name a Labelled in their trace line.
void StoreLabelled(Holder& holder, LabelledList& list) {
  holder.Part = New<Labelled>();
  list.Add(New<Labelled>());
}

// Inside the block the silent trace is current, so no store reaches it or outer, and TraceLabel is
// never called. After the block the same two stores give two lines and two label calls.
TEST(HostTraceTest, ASilentTraceHidesStoresAndFormatsNoLine) {
  HostTrace outer;
  Ref<Holder> holder = New<Holder>();
  Ref<LabelledList> list = New<LabelledList>();
  Labelled::labels = 0;
  {
    HostTrace silent(HostTrace::kSilent);
    EXPECT_FALSE(silent.takes_text());
    StoreLabelled(*holder, *list);
    MakeRef("hidden");
    Ref<DDVariable> variable = New<DDVariable>();
    variable->Label = std::string("hidden");
    variable->Handling.Set(0, true);
    variable->TypeSpec->AddEnumValue(1, New<DDEnumValue>());
    EXPECT_TRUE(silent.lines().empty());
  }
  EXPECT_EQ(Labelled::labels, 0);
  EXPECT_TRUE(outer.lines().empty());
  // The outer trace takes lines again once the silent one is gone.
  StoreLabelled(*holder, *list);
  EXPECT_EQ(Labelled::labels, 2);
  EXPECT_EQ(outer.lines(),
            (std::vector<std::string>{"Holder.Part := Labelled",
                                      "LabelledList.Add(Labelled, 0)"}));
}

TEST(HostTraceTest, APauseOfRecordingHidesTheMemberCallsAndFormatsNoLine) {
  CallRecorder recorder;
  Ref<Holder> holder = New<Holder>();
  Ref<LabelledList> list = New<LabelledList>();
  Ref<DDVariable> variable = New<DDVariable>();
  HostTrace trace(&recorder);
  // The variable is rooted here, so the later Label store has an owner to record against and
  // counts as one op.
  recorder.Root(variable.get(), sizeof(DDVariable));
  Labelled::labels = 0;
  {
    // The pause installs a silent trace over the recording one, so ActiveRecorder gives nullptr
    // until the pause ends.
    PauseRecording pause(&recorder);
    EXPECT_EQ(ActiveRecorder(), nullptr);
    StoreLabelled(*holder, *list);
    variable->Label = std::string("paused");
  }
  EXPECT_EQ(Labelled::labels, 0);
  EXPECT_TRUE(recorder.ops().empty());
  EXPECT_TRUE(trace.lines().empty());
  variable->Label = std::string("recorded");
  EXPECT_EQ(recorder.ops().size(), 1u);
}

// current_trace is thread_local, so the other thread sees no trace and its store adds no line
// here. The inner trace puts the outer one back when it is destroyed.
TEST(HostTraceTest, ATraceSeesTheStoresOfItsOwnThreadOnly) {
  HostTrace trace;
  std::thread other([] {
    EXPECT_EQ(HostTrace::Current(), nullptr);
    Ref<DDVariable> variable = New<DDVariable>();
    variable->Label = std::string("other thread");
  });
  other.join();
  EXPECT_TRUE(trace.lines().empty());
  EXPECT_EQ(HostTrace::Current(), &trace);
  {
    HostTrace inner;
    EXPECT_EQ(HostTrace::Current(), &inner);
  }
  EXPECT_EQ(HostTrace::Current(), &trace);
}

TEST(TextBufferTest, KeepsSizeTextAndCharacters) {
  DDTextBuffer buffer;
  // With size 3, setting six characters keeps abc, and Char(3) lies outside the buffer and raises.
  buffer.SetSize(3);
  buffer.SetText("abcdef");
  EXPECT_EQ(buffer.Text(), "abc");
  EXPECT_EQ(buffer.Char(0), 'a');
  buffer.SetChar(0, 7);
  EXPECT_EQ(buffer.Char(0), 7);
  EXPECT_THROW(buffer.Char(3), HostError);
  DDTextBuffer wide;
  wide.SetSize(2);
  wide.SetText("Äb");
  // Ä is code point 0xC4 and b comes next, so Char counts characters, not UTF-8 bytes.
  EXPECT_EQ(wide.Char(0), 0xC4);
  EXPECT_EQ(wide.Char(1), 'b');
}

}  // namespace
}  // namespace torvelin
