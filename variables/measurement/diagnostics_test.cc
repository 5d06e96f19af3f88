// The alarm, observation, lock and display variables as the host sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "settings/unlock_codes.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

constexpr std::string_view kAlarmNames[] = {
    "parActualHighestAlarm",   "parLastAlarmInfo",
    "parTendency",             "parAcknowledgeAlarmMode",
    "parAcknowledgeAlarm",     "parAlarmSetupTime",
    "parAlarmHoldTime",        "parReactionOnAlarmNr",
    "parChooseErrorOrWarning", "parResetAlarmHistory",
};
constexpr std::string_view kObservationNames[] = {
    "parPressure1MinResetable",
    "parPressure1MaxResetable",
    "parResetableOverPressure1Counter",
    "parResetableUnderPressure1Counter",
    "parResetableOverTemperature1Counter",
    "parResetableUnderTemperature1Counter",
    "parOverTemperature3Counter",
    "parUnderTemperature3Counter",
    "parMeasuredTemperature1",
    "parMeasuredTemperature3",
    "parTemperature1MinResetable",
    "parTemperature1MaxResetable",
    "parTemperature3Min",
    "parTemperature3Max",
    "parTemperature1UserLowLimit",
    "parTemperature1UserHighLimit",
    "parTemperature3LowLimit",
    "parTemperature3HighLimit",
    "parOperatingHours",
};
constexpr std::string_view kLockNames[] = {
    "parSWLock", "parSwitchStatus", "parResetInputValue",
    "parResetTransmitterObservation"};
constexpr std::string_view kDisplayNames[] = {
    "parAutomaticMainLineFormat",  "parDisplayMainlineContent",
    "parDisplayLanguage",          "parDisplayContrast",
    "parDisplayHeadlineContent",   "parDisplayHeadlineFormat",
    "parDisplayFootlineContent",   "parDisplayFootlineFormat",
    "parDisplayAlternatingValues", "parDisplayBargraphFormat",
    "parDisplayHidden",
};

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const VariableDef& def : DiagnosticsVariables()) {
    names.emplace_back(def.name);
  }
  return names;
}

// The host's lines about handling and the reads in between.
std::vector<std::string> HandlingTrace(const std::vector<std::string>& trace) {
  std::vector<std::string> lines;
  for (const std::string& line : trace) {
    if (line.rfind("DDVariable.Handling", 0) == 0 ||
        line.rfind("DDItemRef.Init", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> MethodNames(const Ref<DDItemRefList>& list) {
  std::vector<std::string> names;
  for (const Ref<DDItemRef>& ref : list->items()) {
    EXPECT_EQ(ref->Kind(), Code(DDItemKind::METHOD)) << ref->Name();
    names.push_back(ref->Name());
  }
  return names;
}

TEST(DiagnosticsVariablesTest, TenAlarmNineteenObservationFourLockElevenDisplay) {
  EXPECT_EQ(std::size(kAlarmNames), 10u);
  EXPECT_EQ(std::size(kObservationNames), 19u);
  EXPECT_EQ(std::size(kLockNames), 4u);
  EXPECT_EQ(std::size(kDisplayNames), 11u);
  std::set<std::string> expected;
  for (auto group : {std::span<const std::string_view>(kAlarmNames),
                     std::span<const std::string_view>(kObservationNames),
                     std::span<const std::string_view>(kLockNames),
                     std::span<const std::string_view>(kDisplayNames)}) {
    for (std::string_view name : group) {
      expected.emplace(name);
      EXPECT_GE(kVariableNames.Find(name), 0) << name;
      const VariableDef* def = FindVariableDef(name);
      ASSERT_NE(def, nullptr) << name;
      // The catalog finds the definition of this list, not another's.
      EXPECT_GE(def, DiagnosticsVariables().data()) << name;
      EXPECT_LT(def, DiagnosticsVariables().data() + DiagnosticsVariables().size())
          << name;
    }
  }
  const std::vector<std::string> names = Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  EXPECT_EQ(names.size(), 44u);
}

// Every variable builds on a host that holds no values, and again with each
// variable it reads set to empty and to null: no crash, no sanitizer report,
// and every variable ends readable.
TEST(DiagnosticsVariablesTest, EveryVariableBuildsWithEmptyAndNullSelectors) {
  for (const std::string& name : Names()) {
    ComponentOnHost c;
    Ref<DDVariable> var;
    const std::vector<std::string> reads =
        c.ReadsOf([&] { var = c.VarAttrs(name); });
    EXPECT_TRUE(var->Handling.Get(Code(DDHandling::READ))) << name;
    EXPECT_TRUE(var->Label.is_set()) << name;
    for (const std::string& selector : reads) {
      for (const Variant& value : {Variant(), Variant::Null()}) {
        c.Set(selector, value);
        Ref<DDVariable> again = c.VarAttrs(name);
        EXPECT_TRUE(again->Handling.Get(Code(DDHandling::READ))) << name;
        c.VarValidity(name, again);
      }
    }
  }
}

TEST(DiagnosticsVariablesTest, OnlyTheLockReadsAnotherVariableForItsAttributes) {
  ComponentOnHost c;
  for (const std::string& name : Names()) {
    // parAcknowledgeAlarm reads its mode for its validity (tested below).
    if (name == "parAcknowledgeAlarm") continue;
    const std::vector<std::string> reads =
        c.ReadsOf([&] { c.VarAttrs(name); });
    if (name == "parSWLock") {
      EXPECT_EQ(reads, std::vector<std::string>{"parSwitchStatus"});
    } else {
      EXPECT_TRUE(reads.empty()) << name;
    }
  }
}

// The software lock can be entered only while the hardware switch is off;
// the lock's own value, open or not, plays no part.
TEST(DiagnosticsVariablesTest, SoftwareLockIsWritableOnlyWhileTheSwitchIsOff) {
  struct Case {
    Variant switch_status;
    Variant lock;
    bool writable;
  };
  const Case cases[] = {
      {Variant::Integer(0), Variant(), true},
      {Variant::Integer(1), Variant(), false},
      {Variant::Integer(2), Variant(), false},
      {Variant::Long(0), Variant::Long(kUnlockCode2), true},
      {Variant::Integer(1), Variant::Long(kUnlockCode1), false},
      {Variant::Integer(1), Variant::Long(kUnlockCode2), false},
      // Empty counts as 0; null fails the test.
      {Variant(), Variant(), true},
      {Variant::Null(), Variant(), false},
  };
  for (const Case& k : cases) {
    ComponentOnHost c;
    c.Set("parSwitchStatus", k.switch_status);
    c.Set("parSWLock", k.lock);
    // The host may hand the object over with both flags set.
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>("parSWLock", DDItemKind::VARIABLE);
    var->Handling.Set(0, true);
    var->Handling.Set(1, true);
    HostTrace trace;
    const std::vector<std::string> reads =
        c.ReadsOf([&] { c.VarAttrs("parSWLock", var); });
    EXPECT_EQ(reads, std::vector<std::string>{"parSwitchStatus"});
    std::vector<std::string> expected = {
        "DDVariable.Handling(0) := False", "DDVariable.Handling(1) := False",
        "DDItemRef.Init(\"parSwitchStatus\", 0)",
        "DDVariable.Handling(1) := True"};
    if (k.writable) expected.push_back("DDVariable.Handling(0) := True");
    EXPECT_EQ(HandlingTrace(trace.lines()), expected)
        << k.switch_status.DebugString();
    EXPECT_TRUE(var->Handling.Get(1));
    EXPECT_EQ(var->Handling.Get(0), k.writable) << k.switch_status.DebugString();
  }
}

// A kernel that fails to resolve one variable and serves every other request
// from the in-memory host.
class FailingKernel final : public testing::KernelForwarder {
 public:
  FailingKernel(Ref<Kernel> inner, std::string failing)
      : KernelForwarder(std::move(inner)), failing_(std::move(failing)) {}
  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    if (ref->Name() == failing_) {
      throw HostError(kErrObjectNotSet, kHostErrorSource,
                      "Object variable not set");
    }
    return inner()->GetVariable(ref);
  }

 private:
  std::string failing_;
};

// The handling is cleared before the switch is read: when the read fails the
// host gets its error back and the lock is left with neither flag.
TEST(DiagnosticsVariablesTest, AFailedSwitchReadLeavesTheLockWithoutHandling) {
  ComponentOnHost c;
  Ref<Kernel> kernel = New<FailingKernel>(c.kernel(), "parSwitchStatus");
  Ref<DDVariable> var =
      ComponentOnHost::Fresh<DDVariable>("parSWLock", DDItemKind::VARIABLE);
  var->Handling.Set(0, true);
  var->Handling.Set(1, true);
  std::string name = "parSWLock";
  Ref<HostObject> obj = var;
  HostTrace trace;
  try {
    c.model()->ComputeVarAttrs(kernel, c.component_model(), name, obj);
    ADD_FAILURE() << "the host's error did not reach the host";
  } catch (const HostError& error) {
    EXPECT_EQ(error.number(), kErrObjectNotSet);
    EXPECT_EQ(error.source(), kHostErrorSource);
  }
  EXPECT_EQ(HandlingTrace(trace.lines()),
            (std::vector<std::string>{"DDVariable.Handling(0) := False",
                                      "DDVariable.Handling(1) := False",
                                      "DDItemRef.Init(\"parSwitchStatus\", 0)"}));
  EXPECT_FALSE(var->Handling.Get(0));
  EXPECT_FALSE(var->Handling.Get(1));
}

// Action lists: the host finds each list in its finished order; the builder
// added the entries at the front, the last one first.
TEST(DiagnosticsVariablesTest, ActionListsHoldTheirMethodsInOrder) {
  struct Case {
    std::string name;
    std::string member;
    std::vector<std::string> methods;
  };
  const Case cases[] = {
      {"parActualHighestAlarm", "PostReadActions", {"GlobalBehavior_Reseting"}},
      {"parResetInputValue",
       "PostWriteActions",
       {"read_command50", "read_display_mainline_format",
        "GlobalBehavior_InvokeRefreshAfterReset"}},
      {"parAutomaticMainLineFormat",
       "PostEditActions",
       {"write_automatic_mainline_format", "read_display_mainline_format"}},
  };
  ComponentOnHost c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    HostTrace trace;
    Ref<DDVariable> var = c.VarAttrs(k.name);
    std::vector<std::string> adds;
    for (const std::string& line : trace.lines()) {
      if (line.rfind("DDItemRefList.Add", 0) == 0) adds.push_back(line);
    }
    std::vector<std::string> expected_adds;
    for (auto it = k.methods.rbegin(); it != k.methods.rend(); ++it) {
      expected_adds.push_back("DDItemRefList.Add(DDItemRef(\"" + *it +
                              "\", 4), 1)");
    }
    EXPECT_EQ(adds, expected_adds);
    const Ref<DDItemRefList> edit = var->PostEditActions.get();
    const Ref<DDItemRefList> read = var->PostReadActions.get();
    const Ref<DDItemRefList> write = var->PostWriteActions.get();
    EXPECT_EQ(var->PostEditActions.is_set(), k.member == "PostEditActions");
    EXPECT_EQ(var->PostReadActions.is_set(), k.member == "PostReadActions");
    EXPECT_EQ(var->PostWriteActions.is_set(), k.member == "PostWriteActions");
    const Ref<DDItemRefList>& list = k.member == "PostEditActions"   ? edit
                                     : k.member == "PostReadActions" ? read
                                                                     : write;
    EXPECT_EQ(MethodNames(list), k.methods);
    for (const std::string& method : k.methods) {
      EXPECT_GE(kMethodNames.Find(method), 0) << method;
    }
  }
  // No other variable here carries an action list.
  for (const std::string& name : Names()) {
    if (std::any_of(std::begin(cases), std::end(cases),
                    [&](const Case& k) { return k.name == name; })) {
      continue;
    }
    Ref<DDVariable> var = c.VarAttrs(name);
    EXPECT_FALSE(var->PostEditActions.is_set()) << name;
    EXPECT_FALSE(var->PostReadActions.is_set()) << name;
    EXPECT_FALSE(var->PostWriteActions.is_set()) << name;
  }
}

TEST(DiagnosticsVariablesTest, HiddenDisplayVariableIsNeverValid) {
  ComponentOnHost c;
  for (bool arriving : {true, false}) {
    Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>(
        "parDisplayHidden", DDItemKind::VARIABLE);
    var->Validity = arriving;
    c.VarAttrs("parDisplayHidden", var);
    EXPECT_FALSE(var->Validity.get());
    var->Validity = true;
    EXPECT_FALSE(c.VarValidity("parDisplayHidden", var));
  }
}

// The acknowledgement command exists only while acknowledgement is on; the
// attribute and the validity request agree, and a second request follows a
// changed mode.
TEST(DiagnosticsVariablesTest, AcknowledgementIsValidOnlyWhileItsModeIsOn) {
  ComponentOnHost c;
  const std::pair<Variant, bool> cases[] = {
      {Variant::Integer(1), true}, {Variant::Integer(0), false},
      {Variant::Integer(2), false}, {Variant::Integer(1), true},
      {Variant(), false},           {Variant::Null(), false},
  };
  for (const auto& [mode, valid] : cases) {
    c.Set("parAcknowledgeAlarmMode", mode);
    Ref<DDVariable> var;
    const std::vector<std::string> reads =
        c.ReadsOf([&] { var = c.VarAttrs("parAcknowledgeAlarm"); });
    EXPECT_EQ(reads, std::vector<std::string>{"parAcknowledgeAlarmMode"});
    EXPECT_EQ(var->Validity.get(), valid) << mode.DebugString();
    var->Validity = !valid;
    EXPECT_EQ(c.VarValidity("parAcknowledgeAlarm", var), valid)
        << mode.DebugString();
  }
}

TEST(DiagnosticsVariablesTest, OtherVariablesLeaveTheValidityFlagAlone) {
  ComponentOnHost c;
  for (const std::string& name : Names()) {
    if (name == "parDisplayHidden" || name == "parAcknowledgeAlarm") continue;
    EXPECT_FALSE(c.VarAttrs(name)->Validity.is_set()) << name;
  }
}

// The peak values, counters, temperatures and hours are the device's to
// change; only the user's temperature window may be written.
TEST(DiagnosticsVariablesTest, ObservationValuesAreReadOnlyButTheUserWindow) {
  ComponentOnHost c;
  std::vector<std::string> writable;
  for (std::string_view name : kObservationNames) {
    if (c.VarAttrs(std::string(name))->Handling.Get(Code(DDHandling::WRITE))) {
      writable.emplace_back(name);
    }
  }
  EXPECT_EQ(writable,
            (std::vector<std::string>{"parTemperature1UserLowLimit",
                                      "parTemperature1UserHighLimit"}));
}

// Numeric formats: the defaults first, then the variable's own; a format the
// variable does not give stays "%G", and a leading blank is kept.
TEST(DiagnosticsVariablesTest, NumericFormatsKeepDefaultsAndLeadingBlanks) {
  struct Case {
    std::string name;
    std::string display;
    std::string edit;
    std::optional<Variant> min;
    std::optional<Variant> max;
  };
  const Case cases[] = {
      {"parReactionOnAlarmNr", "4d", "%G", Variant::Integer(0),
       Variant::Long(65535)},
      {"parResetableUnderPressure1Counter", " 4d", "4d", {}, {}},
      {"parOperatingHours", " 5d", "5d", {}, {}},
      {"parMeasuredTemperature3", ".1f", ".1f", {}, {}},
      {"parAlarmHoldTime", ".0f", "5.0f", Variant::Integer(0),
       Variant::Double(999.9)},
      {"parDisplayContrast", " 2d", "2d", Variant::Integer(4),
       Variant::Integer(13)},
      {"parDisplayHeadlineFormat", " 2d", "2d", {}, {}},
      {"parDisplayHidden", "%G", "%G", {}, {}},
  };
  ComponentOnHost c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    HostTrace trace;
    const Ref<DDTypeSpec> ts = c.VarAttrs(k.name)->TypeSpec.get();
    EXPECT_EQ(ts->DisplayFormat.get(), k.display);
    EXPECT_EQ(ts->EditFormat.get(), k.edit);
    EXPECT_EQ(ts->MinValue.IsSet(0), k.min.has_value());
    EXPECT_EQ(ts->MaxValue.IsSet(0), k.max.has_value());
    if (k.min) {
      EXPECT_EQ(ts->MinValue.Get(0), *k.min);
    }
    if (k.max) {
      EXPECT_EQ(ts->MaxValue.Get(0), *k.max);
    }
    // "%G" was written before the variable's own format.
    const auto first_display =
        std::find(trace.lines().begin(), trace.lines().end(),
                  "DDTypeSpec.DisplayFormat := \"%G\"");
    EXPECT_NE(first_display, trace.lines().end());
  }
}

// Labels carry English, German, French and Italian in this order; the host's
// own variable carries a plain text. Rows run in ascending order up to the
// highest value, each with an empty help text.
TEST(DiagnosticsVariablesTest, LabelsAndRowsHaveTheDeviceForm) {
  ComponentOnHost c;
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    Ref<DDVariable> var = c.VarAttrs(name);
    const std::string label = var->Label.get();
    if (name == "parDisplayHidden") {
      EXPECT_EQ(label, "LOCAL");
    } else {
      const size_t en = label.find("|en|");
      const size_t de = label.find("|de|");
      const size_t fr = label.find("|fr|");
      const size_t it = label.find("|it|");
      EXPECT_EQ(en, 0u);
      EXPECT_LT(en + 4, de);
      EXPECT_LT(de + 4, fr);
      EXPECT_LT(fr + 4, it);
      EXPECT_LT(it + 4, label.size());
      EXPECT_EQ(std::count(label.begin(), label.end(), '|'), 8);
    }
    const Ref<DDTypeSpec> ts = var->TypeSpec.get();
    if (ts->TypeCode.get() != Code(DDVariableType::ENUMERATED)) continue;
    const auto& rows = ts->enum_values();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(ts->HighestEnumValue.get(), rows.back()->Value.get());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->Help.get(), "");
      EXPECT_EQ(rows[i]->Description.get().rfind("|en|", 0), 0u);
      if (i > 0) {
        EXPECT_LT(rows[i - 1]->Value.get(), rows[i]->Value.get());
      }
    }
  }
  // The row counts that the selectors are known by.
  const std::pair<std::string, size_t> counts[] = {
      {"parActualHighestAlarm", 72},     {"parResetTransmitterObservation", 10},
      {"parAutomaticMainLineFormat", 7}, {"parDisplayMainlineContent", 11},
      {"parDisplayLanguage", 6},         {"parTendency", 3},
  };
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(c.VarAttrs(name)->TypeSpec->enum_values().size(), count) << name;
  }
}

}  // namespace
}  // namespace torvelin
