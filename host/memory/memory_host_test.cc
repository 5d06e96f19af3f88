#include "host/memory/memory_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

#include "frame/com_object.h"
#include "frame/data_model.h"
#include "frame/test_support.h"
#include "tools/json_dump.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

Ref<DDItemRef> VariableRef(const std::string& name) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(name, Code(DDItemKind::VARIABLE));
  return ref;
}

TEST(MemoryHostTest, HoldsCurrentValuesByNameEmptyUntilSet) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  EXPECT_EQ(host.Value("parSWLock").type(), VariantType::kEmpty);
  host.SetValue("parSWLock", Variant::Long(7));
  EXPECT_EQ(host.Value("parSWLock"), Variant::Long(7));
  EXPECT_EQ(host.kernel()->GetVariable(VariableRef("parSWLock"))->Value.get(),
            Variant::Long(7));
  host.SetValue("parSWLock", Variant::Null());
  EXPECT_TRUE(host.Value("parSWLock").IsNull());
  EXPECT_THROW(host.SetValue("no_such_variable", Variant()), HostError);
}

TEST(MemoryHostTest, TheKernelResolvesRegisteredItemsAndRefusesOthers) {
  ComponentOnHost c;
  Ref<Kernel> kernel = c.kernel();
  EXPECT_EQ(kernel->GetVariable(VariableRef("tag"))->Reference->Name(), "tag");
  try {
    kernel->GetVariable(VariableRef("Tag"));
    FAIL() << "resolved an unregistered name";
  } catch (const HostError& error) {
    EXPECT_EQ(error.number(), memory::kErrItemNotFound);
  }
  // A name of another kind does not resolve as a variable.
  EXPECT_THROW(kernel->GetVariable(VariableRef("loop_test")), HostError);
  Ref<DDItemRef> method = New<DDItemRef>();
  method->Init("loop_test", Code(DDItemKind::METHOD));
  EXPECT_FALSE(kernel->GetMethod(method).IsNothing());
  EXPECT_FALSE(c.host().registry()->Lookup(method).IsNothing());
  // Nothing in, nothing out.
  EXPECT_TRUE(kernel->ArrayElement(nullptr, Variant::Integer(0)).IsNothing());
  EXPECT_TRUE(kernel->CollectionMember(nullptr, Variant::String("X")).IsNothing());
}

TEST(MemoryHostTest, RecordsTheNamesTheKernelWasAskedForInOrder) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  Ref<Kernel> kernel = host.kernel();
  kernel->GetVariable(VariableRef("tag"));  // not recording yet
  host.StartRecording();
  // write_protect copies its rows from write_protect_code: the host's own
  // build of the instance variable reads that table, but only the request's
  // reads are recorded.
  kernel->GetVariable(VariableRef("write_protect"));
  kernel->GetVariable(VariableRef("parSWLock"));
  kernel->GetVariable(VariableRef("write_protect"));
  EXPECT_EQ(host.StopRecording(),
            (std::vector<std::string>{"write_protect", "parSWLock",
                                      "write_protect"}));
  kernel->GetVariable(VariableRef("tag"));
  host.StartRecording();
  EXPECT_TRUE(host.StopRecording().empty());
}

TEST(MemoryHostTest, TheSinkKeepsEveryLineInOrder) {
  ComponentOnHost c;
  Ref<DiagnosticSink> sink = c.component_model()->DiagnosticSink();
  sink->Report("first");
  sink->Report("second");
  sink->Report("first");
  EXPECT_EQ(c.Diagnostics(),
            (std::vector<std::string>{"first", "second", "first"}));
}

TEST(MemoryHostTest, InstanceVariablesCarryTheirAttributesForCopiedRows) {
  ComponentOnHost c;
  Ref<DDVariable> source = c.host().Variable("transfer_function_code");
  ASSERT_FALSE(source.IsNothing());
  EXPECT_FALSE(source->TypeSpec->EnumValue(0).IsNothing());
  // The row copied by output_transfer_function is the source's row 0.
  Ref<DDVariable> copy = c.VarAttrs("output_transfer_function");
  EXPECT_EQ(copy->TypeSpec->EnumValue(0)->Description.get(),
            source->TypeSpec->EnumValue(0)->Description.get());
  EXPECT_EQ(copy->TypeSpec->EnumValue(0)->Help.get(), "");
}

TEST(MemoryHostTest, ArraysAndCollectionsFollowTheCurrentValues) {
  ComponentOnHost c;
  Ref<Kernel> kernel = c.kernel();
  Ref<DDItemRef> dynamic = New<DDItemRef>();
  dynamic->Init("dynamic_variables", Code(DDItemKind::ITEM_ARRAY));
  auto slot_one = [&] {
    Ref<DDItemArray> array = kernel->GetItemArray(dynamic);
    return kernel->ArrayElement(array->Item()->AsItemArray(), Variant::Integer(1));
  };
  auto digital_value = [&](const Ref<DDItem>& record) {
    Ref<DDItem> member = kernel->CollectionMember(record->AsCollection(),
                                                  Variant::String("DIGITAL_VALUE"));
    return member->Reference()->Name();
  };
  c.Set("primary_variable_code", Variant::Integer(0));
  EXPECT_EQ(slot_one()->Reference()->Name(), "var_collection_Pressure1AfterDamping");
  EXPECT_EQ(digital_value(slot_one()), "parPressure1AfterDamping");
  // A new mapping rebuilds the array at the next request.
  c.Set("primary_variable_code", Variant::Integer(3));
  EXPECT_EQ(slot_one()->Reference()->Name(), "var_collection_MeasuredTemperature1");
  EXPECT_EQ(digital_value(slot_one()), "parMeasuredTemperature1");
  EXPECT_TRUE(kernel->CollectionMember(slot_one()->AsCollection(),
                                       Variant::String("NO_SUCH_MEMBER"))
                  .IsNothing());
  // A code with no record leaves the slot without an element; the host's own
  // build reports it apart from the requests' lines.
  c.Set("primary_variable_code", Variant::Integer(42));
  EXPECT_TRUE(slot_one().IsNothing());
  EXPECT_TRUE(c.Diagnostics().empty());
}

TEST(MemoryHostTest, TheSinkDoesNotGrowWithTheRunsThatReport) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  c.component_model()->DiagnosticSink()->Report("before the runs");
  const auto reporting = [](const Ref<Kernel>&,
                            const Ref<ComponentModel>& model, std::string&,
                            Ref<HostObject>&, bool&) {
    model->DiagnosticSink()->Report("first");
    model->DiagnosticSink()->Report("second");
  };
  for (int run = 0; run < 100; ++run) {
    const memory::MethodRunResult result =
        host.RunMethod("loop_test", {}, false, reporting);
    ASSERT_EQ(result.diagnostics, (std::vector<std::string>{"first", "second"}))
        << run;
  }
  // The runs' lines went to their results; the line before them stays.
  EXPECT_EQ(c.Diagnostics(), std::vector<std::string>{"before the runs"});
}

TEST(MemoryHostTest, TheHostsOwnBuildsKeepNoLine) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  // With no record for the code, the host's builds of command 3 and of the
  // array it reads report unresolved references, each time the code
  // changes.
  for (int16_t code : {42, 43, 42}) {
    c.Set("primary_variable_code", Variant::Integer(code));
    ASSERT_FALSE(host.Command(3).IsNothing());
  }
  EXPECT_TRUE(host.build_sink()->lines().empty());
  EXPECT_TRUE(c.Diagnostics().empty());
}

// The name a command's reply data item refers to, or "" for Nothing.
std::string ReplyReference(memory::MemoryHost& host, int32_t command,
                           int32_t item) {
  Ref<DDHartCommand> cmd = host.Command(command);
  Ref<DDDataItem> data = cmd->Transactions->Item(0)->Reply->Item(item);
  Ref<DDItemRef> ref = data->Reference.get();
  return ref.IsNothing() ? "" : ref->Name();
}

TEST(MemoryHostTest, RebuildsAnItemOnlyWhenAValueItsBuildReadChanged) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  Ref<Kernel> kernel = c.kernel();
  // Held, so that no address is used again.
  auto array_elements = [&](const char* name) -> Ref<HostObject> {
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(name, Code(DDItemKind::ITEM_ARRAY));
    return kernel->GetItemArray(ref)->Elements.get();
  };
  auto transaction = [&](int32_t command) -> Ref<HostObject> {
    return host.Command(command)->Transactions->Item(0);
  };
  c.Set("primary_variable_code", Variant::Integer(0));
  c.Set("variable_array_index", Variant::Integer(15));
  // Each item with the object its build makes, and a variable it reads.
  const struct {
    std::function<Ref<HostObject>()> made;
    const char* input;
  } items[] = {
      {[&] { return array_elements("XValue_00_00_com"); }, nullptr},
      {[&] { return array_elements("dynamic_variables"); },
       "primary_variable_code"},
      {[&] { return transaction(3); }, "primary_variable_code"},
      {[&] { return transaction(174); }, "variable_array_index"},
  };
  std::vector<Ref<HostObject>> before;
  for (const auto& item : items) before.push_back(item.made());
  // A value that none of them reads leaves every build as it is.
  c.Set("parSWLock", Variant::Long(1));
  c.Set("tag", Variant::String("T"));
  for (size_t i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(items[i].made(), before[i]) << i;
  }
  for (size_t i = 0; i < std::size(items); ++i) {
    if (items[i].input == nullptr) continue;
    c.Set(items[i].input, Variant::Integer(3));
    EXPECT_NE(items[i].made(), before[i]) << i;
  }
}

TEST(MemoryHostTest, ABuildFollowsTheValuesItReadDirectlyOrThroughAnItem) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  // Command 174 reads variable_array_index itself; command 3 reads
  // primary_variable_code through the dynamic_variables array.
  c.Set("variable_array_index", Variant::Integer(15));
  c.Set("primary_variable_code", Variant::Integer(0));
  const std::string parameter_15 = ReplyReference(host, 174, 2);
  EXPECT_EQ(ReplyReference(host, 3, 4), "parPressure1AfterDamping");
  c.Set("variable_array_index", Variant::Integer(16));
  EXPECT_NE(ReplyReference(host, 174, 2), parameter_15);
  c.Set("primary_variable_code", Variant::Integer(3));
  EXPECT_EQ(ReplyReference(host, 3, 4), "parMeasuredTemperature1");
  c.Set("variable_array_index", Variant::Integer(15));
  EXPECT_EQ(ReplyReference(host, 174, 2), parameter_15);
}

TEST(MemoryHostTest,
     ABuildThatRaisedRaisesAtEveryRequestUntilTheValueIsMended) {
  ComponentOnHost c;
  Ref<Kernel> kernel = c.kernel();
  // The limit is compared as a number while parLinTypeX_00 is built.
  c.Set("parPressure1SensorLowLimit", Variant::String("x"));
  for (int request = 0; request < 2; ++request) {
    try {
      kernel->GetVariable(VariableRef("parLinTypeX_00"));
      FAIL() << "request " << request << " handed out a build that raised";
    } catch (const HostError& error) {
      EXPECT_EQ(error.number(), 13) << request;
      EXPECT_EQ(error.description(), "Type mismatch") << request;
    }
  }
  // Mended, the item answers as it does on a fresh host.
  c.Set("parPressure1SensorLowLimit", Variant::Double(-1.5));
  ComponentOnHost fresh;
  fresh.Set("parPressure1SensorLowLimit", Variant::Double(-1.5));
  const tools::Json mended = tools::ObjectJson(
      kernel->GetVariable(VariableRef("parLinTypeX_00")).get());
  EXPECT_EQ(
      mended,
      tools::ObjectJson(
          fresh.kernel()->GetVariable(VariableRef("parLinTypeX_00")).get()));
  EXPECT_TRUE(mended.contains("Handling(0)")) << mended.dump();
  EXPECT_TRUE(mended["TypeSpec"].contains("MaxValue(0)")) << mended.dump();
}

// The component's data model, but for the variable and command builds that a
// test puts in place of the component's: each answers true when it built the
// item, false to leave it to the component.
class ForwardingDataModel final : public ComObject<IDDDataModel> {
 public:
  using Build = std::function<bool(const KernelRef& kernel,
                                   const std::string& name, ObjRef& obj)>;
  ForwardingDataModel(Build variables, Build commands)
      : variables_(std::move(variables)), commands_(std::move(commands)) {}

  HResult QueryInterface(const Guid& iid, void** object) override {
    return Answer(iid, object, {IID_IDDDataModel});
  }
  ObjRef ComputeVarAttrs(KernelRef kernel, ModelRef model, std::string& name,
                         ObjRef& obj) override {
    if (variables_ && variables_(kernel, name, obj)) return obj;
    return inner_->ComputeVarAttrs(kernel, model, name, obj);
  }
  ObjRef ComputeCmdAttrs(KernelRef kernel, ModelRef model, std::string& name,
                         ObjRef& obj) override {
    if (commands_ && commands_(kernel, name, obj)) return obj;
    return inner_->ComputeCmdAttrs(kernel, model, name, obj);
  }

#define TORVELIN_FORWARD(Result, Member)                             \
  Result Member(KernelRef kernel, ModelRef model, std::string& name, \
                ObjRef& obj) override {                              \
    return inner_->Member(kernel, model, name, obj);                 \
  }
  TORVELIN_FORWARD(ObjRef, ComputeArrayAttrs)
  TORVELIN_FORWARD(ObjRef, ComputeCollectionAttrs)
  TORVELIN_FORWARD(ObjRef, ComputeEditDisplayAttrs)
  TORVELIN_FORWARD(ObjRef, ComputeMenuAttrs)
  TORVELIN_FORWARD(ObjRef, ComputeMethodAttrs)
  TORVELIN_FORWARD(bool, ComputeMethodValidity)
  TORVELIN_FORWARD(ObjRef, ComputeRefreshSpecifier)
  TORVELIN_FORWARD(ObjRef, ComputeUnitSpecifier)
  TORVELIN_FORWARD(ObjRef, ComputeVarType)
  TORVELIN_FORWARD(bool, ComputeVarValidity)
  TORVELIN_FORWARD(ObjRef, ComputeWriteAsOneSpecifier)
#undef TORVELIN_FORWARD
  void ExecuteMethodBody(KernelRef kernel, ModelRef model, std::string& name,
                         ObjRef& obj, bool& in_abort) override {
    inner_->ExecuteMethodBody(kernel, model, name, obj, in_abort);
  }
  Ref<OrderedCollection> GetCompilerAttrs() override {
    return inner_->GetCompilerAttrs();
  }
#define TORVELIN_FORWARD(Member)                           \
  void Member(ModelRef model, Ref<DDItemRefList> commands, \
              Ref<DDItemRefList> relations) override {     \
    inner_->Member(model, commands, relations);            \
  }
  TORVELIN_FORWARD(InitArrays)
  TORVELIN_FORWARD(InitCommands)
  TORVELIN_FORWARD(InitCollections)
  TORVELIN_FORWARD(InitEditDisplays)
  TORVELIN_FORWARD(InitMenus)
  TORVELIN_FORWARD(InitMethods)
  TORVELIN_FORWARD(InitRelations)
  TORVELIN_FORWARD(InitVariables)
#undef TORVELIN_FORWARD

 private:
  ~ForwardingDataModel() override { inner_->Release(); }
  Build variables_;
  Build commands_;
  IDDDataModel* inner_ = new DDDataModel();
};

// A host of the component with those builds in place of the component's,
// every item registered.
std::unique_ptr<memory::MemoryHost> HostWith(
    ForwardingDataModel::Build variables,
    ForwardingDataModel::Build commands = nullptr) {
  auto* model =
      new ForwardingDataModel(std::move(variables), std::move(commands));
  auto host = std::make_unique<memory::MemoryHost>(model);
  model->Release();
  host->RegisterAll();
  return host;
}

Ref<DDVariable> Variable(memory::MemoryHost& host, const std::string& name) {
  return host.kernel()->GetVariable(VariableRef(name));
}

// True when tag's current value is "bad": the builds below that read it
// raise "Type mismatch" then.
bool TagIsBad(const Ref<Kernel>& kernel) {
  return kernel->GetVariable(VariableRef("tag"))->Value.get() ==
         Variant::String("bad");
}

[[noreturn]] void RaiseTypeMismatch() {
  throw HostError(kErrTypeMismatch, kHostErrorSource, "Type mismatch");
}

TEST(MemoryHostTest, ABuildThatFoundAnItemHalfBuiltIsMadeAnewWhenAskedAgain) {
  // Two variables whose builds ask for each other (a cycle, which the
  // component itself does not have): tag's build asks for descriptor before
  // it sets its label, and descriptor's build labels itself by what it found
  // of tag.
  auto host = HostWith([](const Ref<Kernel>& kernel, const std::string& name,
                          Ref<HostObject>& obj) {
    if (name == "tag") {
      kernel->GetVariable(VariableRef("descriptor"));
      As<DDVariable>(obj)->Label = "tag, built";
      return true;
    }
    if (name == "descriptor") {
      Ref<DDVariable> tag = kernel->GetVariable(VariableRef("tag"));
      As<DDVariable>(obj)->Label =
          tag->Label.is_set() ? "found tag built" : "found tag half-built";
      return true;
    }
    return false;
  });
  // Asked first, tag is still being built when descriptor's build asks for
  // it.
  EXPECT_EQ(Variable(*host, "tag")->Label.get(), "tag, built");
  EXPECT_EQ(Variable(*host, "descriptor")->Label.get(), "found tag built");
  EXPECT_EQ(Variable(*host, "tag")->Label.get(), "tag, built");
}

TEST(MemoryHostTest, ABuildThatWentOnPastAnItemThatRaisedIsMadeAnew) {
  // descriptor's build raises while tag is "bad"; message's build asks for
  // descriptor, takes its error and goes on; final_assembly_number's build
  // takes message's label, never meeting an error itself.
  const auto builds = [](const Ref<Kernel>& kernel, const std::string& name,
                         Ref<HostObject>& obj) {
    if (name == "descriptor") {
      if (TagIsBad(kernel)) RaiseTypeMismatch();
      As<DDVariable>(obj)->Label = "descriptor, built";
    } else if (name == "message") {
      try {
        kernel->GetVariable(VariableRef("descriptor"));
        As<DDVariable>(obj)->Label = "found descriptor built";
      } catch (const HostError&) {
        As<DDVariable>(obj)->Label = "found descriptor raised";
      }
    } else if (name == "final_assembly_number") {
      As<DDVariable>(obj)->Label =
          kernel->GetVariable(VariableRef("message"))->Label.get();
    } else {
      return false;
    }
    return true;
  };
  // Each asked first on a host of its own: message met descriptor's error
  // itself; final_assembly_number read message, whose build had.
  for (const char* name : {"message", "final_assembly_number"}) {
    auto host = HostWith(builds);
    host->SetValue("tag", Variant::String("bad"));
    EXPECT_EQ(Variable(*host, name)->Label.get(), "found descriptor raised")
        << name;
    host->SetValue("tag", Variant::String("good"));
    EXPECT_EQ(Variable(*host, name)->Label.get(), "found descriptor built")
        << name;
  }
}

TEST(MemoryHostTest, ACommandBuildThatRaisedLeavesNoCommandIndexBehind) {
  // read_pv (command 1) is built first of the three; its build raises while
  // tag is "bad".
  const auto commands = [](const Ref<Kernel>& kernel, const std::string& name,
                           Ref<HostObject>&) {
    if (name == "read_pv" && TagIsBad(kernel)) RaiseTypeMismatch();
    return false;
  };
  auto host = HostWith(nullptr, commands);
  host->SetValue("tag", Variant::String("bad"));
  // As on a fresh host, every request raises while the value stands.
  for (const int32_t number : {1, 1, 13}) {
    try {
      host->Command(number);
      FAIL() << "command " << number << " answered while tag is \"bad\"";
    } catch (const HostError& error) {
      EXPECT_EQ(error.number(), kErrTypeMismatch) << number;
    }
  }
  host->SetValue("tag", Variant::String("good"));
  auto fresh = HostWith(nullptr, commands);
  fresh->SetValue("tag", Variant::String("good"));
  for (const int32_t number : {1, 13, 174}) {
    Ref<DDHartCommand> command = host->Command(number);
    ASSERT_FALSE(command.IsNothing()) << number;
    EXPECT_EQ(command->Number.get(), number);
    EXPECT_EQ(tools::ObjectJson(command.get()),
              tools::ObjectJson(fresh->Command(number).get()))
        << number;
  }
}

}  // namespace
}  // namespace torvelin
