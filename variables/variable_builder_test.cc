/*
 * Checks the variable builder on the in-memory host of ComponentOnHost through three views: the
 * ordered host calls a HostTrace records, the variables read during a build as ReadsOf reports
 * them, and the attribute state left on the DDVariable. The first group builds catalog variables
 * by name through VarAttrs, either by pinning whole traces or by checking rules across every
 * registered definition. The second group builds small definitions of its own directly with
 * BuildVariable, over selectors that the tests set with Set before each build. Expected traces are
 * put together from pieces, so each test spells out the exact call order the host contract fixes.
 */
#include "variables/variable_builder.h"

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "settings/unlock_codes.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// Each traced variable first writes all thirteen class flags, 0 through 12, as False before
// setting its own, so this yields those thirteen lines in index order.
std::vector<std::string> ClearedClassFlags() {
  std::vector<std::string> lines;
  for (int i = 0; i <= 12; ++i) {
    lines.push_back("DDVariableClassFlags.Flag(" + std::to_string(i) +
                    ") := False");
  }
  return lines;
}

// Appends the pieces in the given order; an empty piece adds nothing, which lets a test splice in
// lines that only some cases produce.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The HostTrace is opened after the fresh object exists and before VarAttrs, and the lines are
// taken once the build returns.
std::vector<std::string> TraceOf(ComponentOnHost& c, const std::string& name) {
  Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
  HostTrace trace;
  c.VarAttrs(name, var);
  return trace.lines();
}

// Handling index 0 is WRITE and 1 is READ, as the write-only test below shows. Both are written
// False first, READ is then set, and WRITE follows only when the lock is open. The two Init lines
// match the two reads of parSWLock. The display and edit formats are first written as %G and then
// overwritten with the definition's ".1f".
TEST(VariableBuilderTest, PressureDampingAsTheHostSeesIt) {
  ComponentOnHost c;
  for (bool open : {false, true}) {
    // kUnlockCode2 opens the lock; the Long value 1 leaves it closed.
    c.Set("parSWLock", open ? Variant::Long(kUnlockCode2) : Variant::Long(1));
    const std::vector<std::string> expected = Concat({
        ClearedClassFlags(),
        {"DDVariableClassFlags.Flag(0) := True",
         "DDVariable.Label := \"|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS "
         "INTEGRAT.|it|VALORE DAMPING\"",
         "DDVariable.Handling(0) := False", "DDVariable.Handling(1) := False",
         "DDItemRef.Init(\"parSWLock\", 0)", "DDItemRef.Init(\"parSWLock\", 0)",
         "DDVariable.Handling(1) := True"},
        open ? std::vector<std::string>{"DDVariable.Handling(0) := True"}
             : std::vector<std::string>{},
        {"DDVariable.TypeSpec := DDTypeSpec", "DDTypeSpec.TypeCode := 0",
         "DDTypeSpec.ScalingFactor := Integer 1",
         "DDTypeSpec.DisplayFormat := \"%G\"", "DDTypeSpec.EditFormat := \"%G\"",
         "DDTypeSpec.MinMaxUpperBound := 0", "DDTypeSpec.DisplayFormat := \".1f\"",
         "DDTypeSpec.EditFormat := \".1f\"", "DDTypeSpec.MinValue(0) := Integer 0",
         "DDTypeSpec.MaxValue(0) := Integer 999",
         "DDVariable.ConstantUnit := \"s\""},
    });
    // The lock state is streamed so a failure shows which of the two passes broke.
    EXPECT_EQ(TraceOf(c, "pressure_damping"), expected) << "open " << open;
  }
}

// device_type writes help, label, handling, classes and then type, so its group order differs from
// pressure_damping's. It is read-only, and as an enumeration with one row its highest value, 23,
// equals that row's value.
TEST(VariableBuilderTest, DeviceTypeAsTheHostSeesIt) {
  ComponentOnHost c;
  const std::vector<std::string> trace = TraceOf(c, "device_type");
  ASSERT_GE(trace.size(), 2u);
  // 19 is the length of "DDVariable.Help := ", so only the attribute name is pinned and not the
  // help text itself.
  EXPECT_EQ(trace[0].substr(0, 19), "DDVariable.Help := ");
  // The help line has already been checked on its own, so the comparison starts from the second
  // line.
  const std::vector<std::string> rest(trace.begin() + 1, trace.end());
  const std::vector<std::string> expected = Concat({
      {"DDVariable.Label := \"|en|DEVICE DESIGN.|de|GERÄTEBEZEICHNG|fr|DÉSIGN. "
       "APPAREIL|it|DENOM. APPARECC.\"",
       "DDVariable.Handling(0) := False", "DDVariable.Handling(1) := False",
       "DDVariable.Handling(1) := True"},
      ClearedClassFlags(),
      {"DDVariableClassFlags.Flag(7) := True", "DDTypeSpec.TypeCode := 4",
       "DDTypeSpec.Size := 1", "DDTypeSpec.HighestEnumValue := 23",
       "DDEnumValue.Value := 23", "DDEnumValue.Description := \"VareltoS\"",
       "DDEnumValue.Help := \"\"", "DDTypeSpec.AddEnumValue(23, DDEnumValue)"},
  });
  EXPECT_EQ(rest, expected);
  // device_type reads no other variable.
  EXPECT_TRUE(c.ReadsOf([&] { c.VarAttrs("device_type"); }).empty());
}

// Here handling comes after the type, and both READ and then WRITE end up True. The date type
// writes a size of 3 and no formats or bounds.
TEST(VariableBuilderTest, DateAsTheHostSeesIt) {
  ComponentOnHost c;
  const std::vector<std::string> trace = TraceOf(c, "date");
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0].substr(0, 19), "DDVariable.Help := ");
  const std::vector<std::string> rest(trace.begin() + 1, trace.end());
  const std::vector<std::string> expected = Concat({
      {"DDVariable.Label := \"|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART\""},
      ClearedClassFlags(),
      {"DDVariableClassFlags.Flag(8) := True", "DDTypeSpec.TypeCode := 11",
       "DDTypeSpec.Size := 3", "DDVariable.Handling(0) := False",
       "DDVariable.Handling(1) := False", "DDVariable.Handling(1) := True",
       "DDVariable.Handling(0) := True"},
  });
  EXPECT_EQ(rest, expected);
}

// Only the value of the lock decides: kUnlockCode1 opens it whether it comes as a Long or an
// Integer. Empty, Null, 0 and kUnlockCode1 + 1 all leave the variable read-only. READ is set in
// every case.
TEST(VariableBuilderTest, PressureDampingIsWritableOnlyWhileTheLockIsOpen) {
  ComponentOnHost c;
  struct Case {
    Variant lock;
    bool writable;
  };
  const Case cases[] = {
      {Variant::Long(kUnlockCode1), true}, {Variant::Integer(kUnlockCode1), true},
      {Variant::Long(kUnlockCode2), true}, {Variant::Integer(0), false},
      {Variant(), false},                  {Variant::Null(), false},
      {Variant::Long(kUnlockCode1 + 1), false},
  };
  for (const Case& k : cases) {
    c.Set("parSWLock", k.lock);
    std::vector<std::string> reads;
    Ref<DDVariable> var;
    reads = c.ReadsOf([&] { var = c.VarAttrs("pressure_damping"); });
    EXPECT_TRUE(var->Handling.Get(1));
    EXPECT_EQ(var->Handling.Get(0), k.writable) << k.lock.DebugString();
    // Every case reads the lock exactly twice, including those where it stays closed.
    EXPECT_EQ(reads, (std::vector<std::string>{"parSWLock", "parSWLock"}));
  }
}

// tag is writable when the lock is open or DownloadActive is nonzero. The reads show that
// DownloadActive is read in all four cases, even when the open lock alone already decides.
TEST(VariableBuilderTest, TagIsWritableWhenUnlockedOrDownloading) {
  ComponentOnHost c;
  struct Case {
    bool open;
    int16_t download;
    bool writable;
  };
  for (const Case& k : {Case{false, 0, false}, Case{false, 1, true},
                        Case{true, 0, true}, Case{true, 1, true}}) {
    c.Set("parSWLock", Variant::Long(k.open ? kUnlockCode1 : 0));
    c.Set("DownloadActive", Variant::Integer(k.download));
    Ref<DDVariable> var;
    const auto reads = c.ReadsOf([&] { var = c.VarAttrs("tag"); });
    EXPECT_TRUE(var->Handling.Get(1));
    EXPECT_EQ(var->Handling.Get(0), k.writable);
    EXPECT_EQ(reads, (std::vector<std::string>{"parSWLock", "parSWLock",
                                               "DownloadActive"}));
  }
}

// The table pins the selector rule: 0 gives "6.0f", 1 to 6 give "7.1f" to "7.6f", and 7, -1 and
// Null fall to "6.3f". An empty Variant counts as 0 and gives "6.0f".
TEST(VariableBuilderTest, MainlineDisplayFormatFollowsTheSelector) {
  const std::pair<Variant, const char*> table[] = {
      {Variant::Integer(0), "6.0f"}, {Variant::Integer(1), "7.1f"},
      {Variant::Integer(2), "7.2f"}, {Variant::Integer(3), "7.3f"},
      {Variant::Integer(4), "7.4f"}, {Variant::Integer(5), "7.5f"},
      {Variant::Integer(6), "7.6f"}, {Variant::Integer(7), "6.3f"},
      {Variant::Integer(-1), "6.3f"}, {Variant(), "6.0f"},
      {Variant::Null(), "6.3f"},
  };
  for (const auto& [selector, format] : table) {
    EXPECT_EQ(MainlineDisplayFormat(selector), format) << selector.DebugString();
  }
  ComponentOnHost c;
  // Both variables take their display format from the selector while their edit format stays %G.
  // Each build reads only parDisplayMainlineFormat.
  for (const char* name : {"dummy_parMinSpan", "parMinSpan"}) {
    // The selector is reset to 6 on every pass because the previous pass left it at 9.
    c.Set("parDisplayMainlineFormat", Variant::Integer(6));
    Ref<DDVariable> var;
    const auto reads = c.ReadsOf([&] { var = c.VarAttrs(name); });
    EXPECT_EQ(var->TypeSpec->DisplayFormat.get(), "7.6f") << name;
    EXPECT_EQ(var->TypeSpec->EditFormat.get(), "%G") << name;
    EXPECT_EQ(reads, std::vector<std::string>{"parDisplayMainlineFormat"});
    // Rebuilding after the selector changes gives the new format, so nothing is kept from the
    // earlier build.
    c.Set("parDisplayMainlineFormat", Variant::Integer(9));
    EXPECT_EQ(c.VarAttrs(name)->TypeSpec->DisplayFormat.get(), "6.3f");
  }
}

// Every defined variable, built on the in-memory host: what the type of each
// allows, and nothing it does not.
TEST(VariableBuilderTest, EveryTypeGetsOnlyTheMembersItAllows) {
  // Walks every registered definition and checks that each attribute member is written exactly
  // when its type allows it.
  ComponentOnHost c;
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    if (def == nullptr || def->type.code == DDVariableType::INDEX) continue;
    const std::string name(def->name);
    Ref<DDVariable> var = c.VarAttrs(name);
    const Ref<DDTypeSpec>& ts = var->TypeSpec.get();
    const DDVariableType code = def->type.code;
    EXPECT_EQ(ts->TypeCode.get(), Code(code)) << name;
    const bool numeric = code == DDVariableType::FLOAT ||
                         code == DDVariableType::INTEGER ||
                         code == DDVariableType::UNSIGNED;
    // Since a size of 0 leaves Size unset, this also requires every non-FLOAT definition in the
    // catalog to give a nonzero size.
    EXPECT_EQ(ts->Size.is_set(), code != DDVariableType::FLOAT) << name;
    EXPECT_EQ(ts->ScalingFactor.is_set(), numeric) << name;
    EXPECT_EQ(ts->DisplayFormat.is_set(), numeric) << name;
    EXPECT_EQ(ts->EditFormat.is_set(), numeric) << name;
    EXPECT_EQ(ts->MinMaxUpperBound.is_set(), numeric) << name;
    EXPECT_EQ(ts->HighestEnumValue.is_set(), code == DDVariableType::ENUMERATED)
        << name;
    EXPECT_EQ(ts->HighestBitValue.is_set(), code == DDVariableType::BIT_ENUMERATED)
        << name;
    // Every variable sets at least one class flag, after clearing all.
    int set = 0;
    for (int i = 0; i <= 12; ++i) {
      // IsSet shows the flag was written at all; every index is written because the builder clears
      // all thirteen before setting any.
      EXPECT_TRUE(var->ClassFlags->Flag.IsSet(i)) << name;
      set += var->ClassFlags->Flag.Get(i) ? 1 : 0;
    }
    EXPECT_GE(set, 1) << name;
    // An optional text that is absent is never written, while an empty text that is present still
    // counts as set.
    EXPECT_EQ(var->Label.is_set(), def->label.has_value()) << name;
    EXPECT_EQ(var->Help.is_set(), def->help.has_value()) << name;
  }
}

// A definition whose group order leaves out a group it has would lose that
// attribute.
TEST(VariableBuilderTest, EveryGroupOrderNamesEveryGroupTheVariableHas) {
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    // An empty order means the builder uses kDefaultOrder, which names every group, so only
    // explicit orders are checked.
    if (def == nullptr || def->order.empty()) continue;
    auto has = [&](char group) {
      return def->order.find(group) != std::string_view::npos;
    };
    const std::string name(def->name);
    // Classes and type are required in every explicit order; each other letter is required only
    // when the definition carries that group.
    EXPECT_TRUE(has('c')) << name;
    EXPECT_TRUE(has('t')) << name;
    EXPECT_TRUE(!def->label || has('l')) << name;
    EXPECT_TRUE(!def->help || has('e')) << name;
    EXPECT_TRUE(def->handling == HandlingForm::kNone || has('h')) << name;
    EXPECT_TRUE(!def->unit || has('u')) << name;
    for (char g : def->order) {
      EXPECT_NE(std::string_view("elchtua").find(g), std::string_view::npos)
          << name;
      // The first and last positions of a letter match only when it occurs once, so a group cannot
      // be built twice.
      EXPECT_EQ(def->order.find(g), def->order.rfind(g)) << name;
    }
  }
}

// once and twice are two separate objects built by name. twice is then rebuilt in place, and its
// row counts, label, flags and handling must still match a single build. Rebuilding must therefore
// replace rows rather than add to them, and clear flags and handling again.
TEST(VariableBuilderTest, ASecondRequestLeavesTheSameStateAsTheFirst) {
  ComponentOnHost c;
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    if (def == nullptr || def->type.code == DDVariableType::INDEX) continue;
    const std::string name(def->name);
    Ref<DDVariable> once = c.VarAttrs(name);
    Ref<DDVariable> twice = c.VarAttrs(name);
    c.VarAttrs(name, twice);
    EXPECT_EQ(twice->TypeSpec->enum_values().size(),
              once->TypeSpec->enum_values().size())
        << name;
    EXPECT_EQ(twice->TypeSpec->bit_enum_values().size(),
              once->TypeSpec->bit_enum_values().size())
        << name;
    EXPECT_EQ(twice->Label.get(), once->Label.get()) << name;
    for (int i = 0; i <= 12; ++i) {
      EXPECT_EQ(twice->ClassFlags->Flag.Get(i), once->ClassFlags->Flag.Get(i))
          << name;
    }
    EXPECT_EQ(twice->Handling.values(), once->Handling.values()) << name;
  }
}

// Flags 3 and 12 and WRITE are set before the build; the clearing pass removes them, leaving only
// device_type's own flag 7 and READ.
TEST(VariableBuilderTest, ClassFlagsAndHandlingArrivingSetAreCleared) {
  ComponentOnHost c;
  Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>("device_type",
                                                           DDItemKind::VARIABLE);
  var->ClassFlags->Flag.Set(3, true);
  var->ClassFlags->Flag.Set(12, true);
  var->Handling.Set(0, true);
  c.VarAttrs("device_type", var);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(var->ClassFlags->Flag.Get(i), i == 7);
  EXPECT_FALSE(var->Handling.Get(0));
  EXPECT_TRUE(var->Handling.Get(1));
}

// A write-only variable ends with WRITE True and READ False.
TEST(VariableBuilderTest, WriteOnlyVariablesEndWithWriteAlone) {
  ComponentOnHost c;
  for (const char* name :
       {"response_preambles", "burst_mode_select", "burst_command_number"}) {
    Ref<DDVariable> var = c.VarAttrs(name);
    EXPECT_TRUE(var->Handling.Get(0)) << name;
    EXPECT_FALSE(var->Handling.Get(1)) << name;
  }
}

// Definitions without a handling form make no handling call at all. A WRITE set beforehand
// survives, and READ is never even written, so IsSet(1) stays false.
TEST(VariableBuilderTest, VariablesWithoutHandlingKeepTheHostsHandling) {
  ComponentOnHost c;
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    if (def == nullptr || def->handling != HandlingForm::kNone ||
        def->type.code == DDVariableType::INDEX) {
      continue;
    }
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(std::string(def->name),
                                           DDItemKind::VARIABLE);
    var->Handling.Set(0, true);
    c.VarAttrs(std::string(def->name), var);
    EXPECT_TRUE(var->Handling.Get(0)) << def->name;
    EXPECT_FALSE(var->Handling.IsSet(1)) << def->name;
  }
}

}  // namespace
}  // namespace torvelin

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// Definitions of the shapes that conditional attributes take, over real
// selectors of the device instance; they are built directly, not dispatched.
constexpr UnitText kTestMassTexts[] = {{0, "|en|User unit"}, {2, "|en|kg"}};
constexpr UnitNode kTestMass = UnitTable("parMassUnit", kTestMassTexts);
constexpr UnitNode kTestBlank = UnitLiteral(" ");
// Modes 1 and 3 take the text of the current mass unit's row, mode 2 leaves the unit, and any
// other mode gives the blank " ".
constexpr UnitBranch kTestModeBranches[] = {{{1, 3}, &kTestMass},
                                            {{2}, nullptr}};
constexpr UnitNode kTestUnit =
    UnitCase("parOperatingMode", kTestModeBranches, &kTestBlank);

constexpr EnumRow kTestRowsA[] = {{0, "a0"}, {1, "a1"}, {2, "a2"}};
constexpr EnumRow kTestRowsB[] = {{0, "b0"}};
// parFlowType 1 selects the three "a" rows and 0 the single "b" row; any other value matches no
// set.
constexpr RowSet kTestSets[] = {{1, kTestRowsA}, {0, kTestRowsB}};
constexpr RowsBySelector kTestRowsBy{"parFlowType", kTestSets};

constexpr RangeRow kTestRanges[] = {{3, F64(-0.5), F64(0.5)}};
// parDensityUnit 3 gives Double bounds of -0.5 and 0.5; every other value gives the Integer bounds
// -15 and 15 from otherwise.
constexpr RangeBySelector kTestRangeBy{"parDensityUnit", kTestRanges,
                                       {0, I16(-15), I16(15)}};

// A non-numeric value counts as 0, so a maximum of 4 yields Double 5 and an empty one yields
// Double 1.
Variant TestMax(ValueReader read) {
  return Variant::Double(read("parLinearPressureMax").AsNumber().value_or(0) +
                         1);
}

constexpr VariableDef kTestUnitDef{.name = "parMeasuredValue",
                                   .unit_rule = &kTestUnit};
constexpr VariableDef kTestRowsDef{
    .name = "parFlowUnit",
    .type = {.code = DDVariableType::ENUMERATED,
             .size = 1,
             .highest = 35,
             .rows_by = &kTestRowsBy}};
constexpr VariableDef kTestRangeDef{
    .name = "parLevelAdjustDensity",
    .type = {.code = DDVariableType::FLOAT, .range_by = &kTestRangeBy}};
// max_first together with a computed max lets the test check where the computed bound falls in the
// write order.
constexpr VariableDef kTestBoundDef{
    .name = "parLinTypeX_00",
    .type = {.code = DDVariableType::FLOAT,
             .min = I16(0),
             .max_first = true,
             .max_of = TestMax}};

struct Built {
  Ref<DDVariable> var;
  std::vector<std::string> reads;
  std::vector<std::string> trace;
};

// Calls BuildVariable directly with an empty Validity, so only the definition's own groups are
// exercised. The host keeps its reads and trace, and a caller may pass the same var across builds.
Built Build(ComponentOnHost& c, const VariableDef& def,
            Ref<DDVariable> var = nullptr) {
  if (!var) var = New<DDVariable>();
  Built built;
  HostTrace trace;
  built.reads = c.ReadsOf([&] {
    BuildVariable(def, {}, c.kernel(), c.component_model(), var);
  });
  built.var = var;
  built.trace = trace.lines();
  return built;
}

std::vector<std::string> UnitWrites(const std::vector<std::string>& trace) {
  std::vector<std::string> writes;
  for (const std::string& line : trace) {
    // rfind with a start position of 0 matches only at the beginning, so this keeps the lines that
    // begin with the ConstantUnit write.
    if (line.rfind("DDVariable.ConstantUnit", 0) == 0) writes.push_back(line);
  }
  return writes;
}

// The empty text is written first in every case, and the decision's text follows only when one is
// chosen. parMassUnit is read only when the mode leads to the table, so modes 2, empty and Null
// read just the mode.
TEST(VariableBuilderShapes, UnitDecisionWritesEmptyThenTheChosenText) {
  struct Case {
    Variant mode;
    Variant mass;
    std::vector<std::string> reads;
    std::vector<std::string> writes;
  };
  const Variant kNull = Variant::Null();
  const std::string kEmpty = "DDVariable.ConstantUnit := \"\"";
  const Case cases[] = {
      {Variant::Integer(1), Variant::Integer(2),
       {"parOperatingMode", "parMassUnit"},
       {kEmpty, "DDVariable.ConstantUnit := \"|en|kg\""}},
      // Empty counts as 0 at both levels.
      {Variant(), Variant(), {"parOperatingMode"},
       {kEmpty, "DDVariable.ConstantUnit := \" \""}},
      {Variant::Integer(3), Variant(), {"parOperatingMode", "parMassUnit"},
       {kEmpty, "DDVariable.ConstantUnit := \"|en|User unit\""}},
      // A value without a row, and a branch that leaves, keep the empty text.
      {Variant::Integer(1), Variant::Integer(7),
       {"parOperatingMode", "parMassUnit"}, {kEmpty}},
      {Variant::Integer(2), Variant::Integer(2), {"parOperatingMode"},
       {kEmpty}},
      // Null matches no label: the otherwise branch.
      {kNull, Variant::Integer(2), {"parOperatingMode"},
       {kEmpty, "DDVariable.ConstantUnit := \" \""}},
      {Variant::Integer(1), kNull, {"parOperatingMode", "parMassUnit"},
       {kEmpty}},
  };
  for (const Case& k : cases) {
    // A fresh host per case keeps the values of one case out of the next.
    ComponentOnHost c;
    c.Set("parOperatingMode", k.mode);
    c.Set("parMassUnit", k.mass);
    const Built built = Build(c, kTestUnitDef);
    EXPECT_EQ(built.reads, k.reads) << k.mode.DebugString();
    EXPECT_EQ(UnitWrites(built.trace), k.writes) << k.mode.DebugString();
  }
}

// One var is reused over all the steps. Each build gets a new DDTypeSpec, so rows from an earlier
// selection cannot remain. Unknown 4 and Null give no rows, while empty counts as 0 and gives one.
// HighestEnumValue stays 35 whatever the selector holds.
TEST(VariableBuilderShapes, RowsBySelectorHoldExactlyThePresentSelection) {
  ComponentOnHost c;
  Ref<DDVariable> var = New<DDVariable>();
  const struct {
    Variant type;
    size_t rows;
  } steps[] = {{Variant::Integer(1), 3}, {Variant::Integer(0), 1},
               {Variant::Integer(4), 0}, {Variant::Null(), 0},
               {Variant(), 1}};
  Ref<DDTypeSpec> previous;
  for (const auto& step : steps) {
    c.Set("parFlowType", step.type);
    const Built built = Build(c, kTestRowsDef, var);
    const Ref<DDTypeSpec> ts = var->TypeSpec.get();
    EXPECT_NE(ts.get(), previous.get()) << "a new type on every request";
    previous = ts;
    EXPECT_EQ(ts->enum_values().size(), step.rows) << step.type.DebugString();
    EXPECT_EQ(ts->HighestEnumValue.get(), 35);
    EXPECT_EQ(built.reads, std::vector<std::string>{"parFlowType"});
  }
}

// The selector is read once for each bound, so twice per build. The bounds keep their literal
// types: Double for the matched row, Integer for otherwise.
TEST(VariableBuilderShapes, RangeBySelectorReadsOnceForEachBound) {
  const struct {
    Variant unit;
    Variant min;
    Variant max;
  } cases[] = {
      {Variant::Integer(3), Variant::Double(-0.5), Variant::Double(0.5)},
      {Variant::Integer(9), Variant::Integer(-15), Variant::Integer(15)},
      {Variant::Null(), Variant::Integer(-15), Variant::Integer(15)},
  };
  for (const auto& k : cases) {
    ComponentOnHost c;
    c.Set("parDensityUnit", k.unit);
    const Built built = Build(c, kTestRangeDef);
    const Ref<DDTypeSpec> ts = built.var->TypeSpec.get();
    EXPECT_EQ(ts->MinValue.Get(0), k.min) << k.unit.DebugString();
    EXPECT_EQ(ts->MaxValue.Get(0), k.max) << k.unit.DebugString();
    EXPECT_EQ(built.reads,
              (std::vector<std::string>{"parDensityUnit", "parDensityUnit"}));
  }
}

// With max_first the maximum is written before the minimum. The computed maximum, 4 + 1 = 5, comes
// out as a Double, and the constant minimum stays Integer 0.
TEST(VariableBuilderShapes, ComputedBoundTakesItsPlaceInTheBoundOrder) {
  ComponentOnHost c;
  c.Set("parLinearPressureMax", Variant::Integer(4));
  const Built built = Build(c, kTestBoundDef);
  std::vector<std::string> bounds;
  for (const std::string& line : built.trace) {
    if (line.find("Value(0)") != std::string::npos) bounds.push_back(line);
  }
  EXPECT_EQ(bounds, (std::vector<std::string>{
                        "DDTypeSpec.MaxValue(0) := Double 5",
                        "DDTypeSpec.MinValue(0) := Integer 0"}));
  EXPECT_EQ(built.reads, std::vector<std::string>{"parLinearPressureMax"});
}

}  // namespace
}  // namespace torvelin
