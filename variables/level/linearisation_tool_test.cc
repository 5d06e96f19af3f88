/*
 * Checks the linearisation tool's variables and the 32 pairs of table point variables by building
 * them through ComponentOnHost and comparing both the built attributes and the exact sequence of
 * current-value reads or host trace lines. The tool's sixteen variables must come first in
 * LinearisationToolVariables, followed by the X and Y point variables. Most attention goes to
 * parLinTypeX_00, whose range widens the level type's pair of bounds by a tenth of its spread and
 * raises the automation type mismatch on a null or text operand, and to the write access that an
 * unlock code opens, decided last. Tail lets a test compare only the end of a read list or trace.
 * Most cases build a fresh host, so that no value carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "settings/unlock_codes.h"
#include "variables/catalog.h"
#include "variables/level/table_points.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Names = std::vector<std::string>;

// Compared only as a set and as the first entries of the definitions, so the order within this
// list is not checked.
constexpr std::string_view kToolVariableNames[] = {
    "parLinTypeX_00",       "parLinTypeY_00",       "parLinTankList_00",
    "parLinTable",          "parVekDeviceChannel1", "parStatusCallback_00",
    "parProgressCallback_00", "parLin2index",       "LinMode",
    "LinTankIDCharset",     "LinTankIDLength",      "DifferentialUnitMap",
    "parLinearPressureMin", "parLinearPressureMax", "parLinearLevelMin",
    "parLinearLevelMax",
};

// A list shorter than the count comes back whole, so the comparison then fails on its length
// instead of cutting before the beginning.
Names Tail(const Names& reads, size_t count) {
  if (reads.size() < count) return reads;
  return Names(reads.end() - static_cast<std::ptrdiff_t>(count), reads.end());
}

// 16 tool variables plus 2 × 32 points gives 80 definitions; FindVariableDef must return the
// address of the same entry in this span.
TEST(LinearisationToolVariablesTest, SixteenToolVariablesThenSixtyFourPoints) {
  std::span<const VariableDef> defs = LinearisationToolVariables();
  ASSERT_EQ(defs.size(), std::size(kToolVariableNames) + 2 * kTablePointCount);
  std::set<std::string_view> tool(std::begin(kToolVariableNames),
                                  std::end(kToolVariableNames));
  for (size_t i = 0; i < defs.size(); ++i) {
    SCOPED_TRACE(defs[i].name);
    EXPECT_EQ(FindVariableDef(defs[i].name), &defs[i]);
    EXPECT_EQ(tool.contains(defs[i].name), i < std::size(kToolVariableNames));
  }
}

// Point n: "LEInputLevelManual_1_n" labelled "X-Value n" and
// "LE_InputVolume_1_n" labelled "Y-Value n", registered as two consecutive
// runs of 32, and nothing numbered 32.
TEST(TablePointsTest, ThirtyTwoPointsNamedByTheirNumber) {
  // Point n uses the number 10020 + n, which fixes parLin2index's range further down at 10020 to
  // 10051.
  ASSERT_EQ(kTablePointCount, 32u);
  EXPECT_EQ(kFirstTablePointNumber, 10020);
  // Find gives a negative value for a name it does not hold, hence the ASSERT_GE checks before
  // these are used as bases.
  const long first_x = kVariableNames.Find("LEInputLevelManual_1_0");
  const long first_y = kVariableNames.Find("LE_InputVolume_1_0");
  ASSERT_GE(first_x, 0);
  ASSERT_GE(first_y, 0);
  for (size_t n = 0; n < kTablePointCount; ++n) {
    const std::string number = std::to_string(n);
    EXPECT_EQ(kTablePointX[n], "LEInputLevelManual_1_" + number);
    EXPECT_EQ(kTablePointY[n], "LE_InputVolume_1_" + number);
    EXPECT_EQ(kTablePointXLabel[n], "X-Value " + number);
    EXPECT_EQ(kTablePointYLabel[n], "Y-Value " + number);
    // The index of point n is the first index plus n, so each family is one run with no gaps.
    EXPECT_EQ(kVariableNames.Find(kTablePointX[n]), first_x + long(n));
    EXPECT_EQ(kVariableNames.Find(kTablePointY[n]), first_y + long(n));
  }
  // Numbering runs from 0 to 31, so 32 must not exist.
  EXPECT_LT(kVariableNames.Find("LEInputLevelManual_1_32"), 0);
  EXPECT_LT(kVariableNames.Find("LE_InputVolume_1_32"), 0);
}

// The HostTrace is created before the build and read after it, and the lines of that build are
// returned.
Names TraceOf(ComponentOnHost& c, const std::string& name) {
  Ref<DDVariable> var =
      ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
  HostTrace trace;
  c.VarAttrs(name, var);
  return trace.lines();
}

// Valid always, local, labelled, a new float type with the maximum first;
// no handling, help or unit, and no other variable read.
TEST(TablePointsTest, PointVariablesAsTheHostSeesThem) {
  ComponentOnHost c;
  // The point variables are expected to read nothing, so these values should not affect them;
  // validity must still come out true.
  c.Set("parOperatingMode", Variant::Integer(0));
  c.Set("parLevelType", Variant::Integer(0));
  struct Family {
    const std::array<std::string_view, kTablePointCount>& names;
    const std::array<std::string_view, kTablePointCount>& labels;
    Names type;
  };
  // X adds formats "8.3f" and the range 0 to 100000; Y only the range ±999999. In each, the
  // maximum is written before the minimum.
  const Family families[] = {
      {kTablePointX, kTablePointXLabel,
       {"DDTypeSpec.DisplayFormat := \"8.3f\"",
        "DDTypeSpec.EditFormat := \"8.3f\"",
        "DDTypeSpec.MaxValue(0) := Long 100000",
        "DDTypeSpec.MinValue(0) := Integer 0"}},
      {kTablePointY, kTablePointYLabel,
       {"DDTypeSpec.MaxValue(0) := Long 999999",
        "DDTypeSpec.MinValue(0) := Long -999999"}},
  };
  for (const Family& family : families) {
    for (size_t n = 0; n < kTablePointCount; ++n) {
      const std::string name(family.names[n]);
      SCOPED_TRACE(name);
      Names expected = {"DDVariable.Validity := True"};
      // Flags 0 to 12 are cleared first, 13 lines, and then flag 12, LOCAL, is set, so flag 12
      // appears twice.
      for (int flag = 0; flag <= 12; ++flag) {
        expected.push_back("DDVariableClassFlags.Flag(" + std::to_string(flag) +
                           ") := False");
      }
      expected.push_back("DDVariableClassFlags.Flag(12) := True");
      expected.push_back("DDVariable.Label := \"" +
                         std::string(family.labels[n]) + "\"");
      // The default type lines come before the family lines, so the "%G" formats are later
      // overwritten by X's "8.3f".
      for (const char* line :
           {"DDVariable.TypeSpec := DDTypeSpec", "DDTypeSpec.TypeCode := 0",
            "DDTypeSpec.ScalingFactor := Integer 1",
            "DDTypeSpec.DisplayFormat := \"%G\"",
            "DDTypeSpec.EditFormat := \"%G\"",
            "DDTypeSpec.MinMaxUpperBound := 0"}) {
        expected.push_back(line);
      }
      for (const std::string& line : family.type) expected.push_back(line);
      // The trace comparison runs inside ReadsOf, so an empty read list shows the build reads no
      // other variable.
      Names reads = c.ReadsOf([&] { EXPECT_EQ(TraceOf(c, name), expected); });
      EXPECT_TRUE(reads.empty());
      EXPECT_TRUE(c.VarValidity(name, ComponentOnHost::Fresh<DDVariable>(
                                          name, DDItemKind::VARIABLE)));
    }
  }
}

// The range of parLinTypeX_00.
struct RangeCase {
  // The case's description, shown by SCOPED_TRACE.
  std::string what;
  std::vector<std::pair<std::string, Variant>> values;
  // The expected bounds; both are compared as doubles whatever the input types.
  double max;
  double min;
  // The reads expected before the two reads of the lock.
  Names reads;
};

constexpr const char* kPressureMin = "parLinearPressureMin";
constexpr const char* kPressureMax = "parLinearPressureMax";
constexpr const char* kLevelMin = "parLinearLevelMin";
constexpr const char* kLevelMax = "parLinearLevelMax";
constexpr const char* kSensorLow = "parPressure1SensorLowLimit";
constexpr const char* kSensorHigh = "parPressure1SensorHighLimit";

// Each bound reads the level type, the pair for the comparison, the pair for
// the spread, then the end it starts from; the maximum first.
Names RangeReads(std::string lo, std::string hi, bool falling) {
  // Example with a rising pressure pair: type, max, min, max, min, max for the maximum, then type,
  // max, min, max, min, min for the minimum. A falling pair starts each bound from the other end.
  return {"parLevelType", hi, lo, hi, lo, falling ? lo : hi,
          "parLevelType", hi, lo, hi, lo, falling ? hi : lo};
}

Variant I(int16_t v) { return Variant::Integer(v); }
Variant D(double v) { return Variant::Double(v); }

// Pressure 0..50 has spread 50 and tenth 5, giving 55 and -5; level 2..12 gives 13 and 1; sensors
// -500..500 give 600 and -600. Level type 7, an absent type and a null type all use the sensor
// pair, so the pressure values of the type 7 case go unread.
std::vector<RangeCase> RangeCases() {
  // Equal bounds have spread 0 and stay 5. Mixed types 2.5..12 have spread 9.5, giving 12.95 and
  // 1.55. A falling pair 10..0 gives 11 and -1, so the spread is taken as its absolute value.
  return {
      {"pressure linearised",
       {{"parLevelType", I(1)}, {kPressureMin, I(0)}, {kPressureMax, I(50)}},
       55, -5, RangeReads(kPressureMin, kPressureMax, false)},
      {"height linearised",
       {{"parLevelType", I(2)}, {kLevelMin, D(2)}, {kLevelMax, D(12)}},
       13, 1, RangeReads(kLevelMin, kLevelMax, false)},
      {"level type 0: the sensor limits",
       {{"parLevelType", I(0)}, {kSensorLow, D(-500)}, {kSensorHigh, D(500)}},
       600, -600, RangeReads(kSensorLow, kSensorHigh, false)},
      {"another level type",
       {{"parLevelType", I(7)}, {kSensorLow, D(-500)}, {kSensorHigh, D(500)},
        {kPressureMin, D(0)}, {kPressureMax, D(1)}},
       600, -600, RangeReads(kSensorLow, kSensorHigh, false)},
      {"empty level type counts as 0",
       {{kSensorLow, D(-500)}, {kSensorHigh, D(500)}},
       600, -600, RangeReads(kSensorLow, kSensorHigh, false)},
      {"null level type matches neither 1 nor 2",
       {{"parLevelType", Variant::Null()}, {kSensorLow, D(-1)}, {kSensorHigh, D(1)}},
       1.2, -1.2, RangeReads(kSensorLow, kSensorHigh, false)},
      {"equal bounds",
       {{"parLevelType", I(1)}, {kPressureMin, D(5)}, {kPressureMax, D(5)}},
       5, 5, RangeReads(kPressureMin, kPressureMax, false)},
      {"empty bounds count as 0",
       {{"parLevelType", I(1)}, {kPressureMax, I(50)}},
       55, -5, RangeReads(kPressureMin, kPressureMax, false)},
      {"bounds of mixed types",
       {{"parLevelType", Variant::Long(2)}, {kLevelMin, Variant::Single(2.5f)},
        {kLevelMax, Variant::Long(12)}},
       12.95, 1.55, RangeReads(kLevelMin, kLevelMax, false)},
      // A falling pair still gives its minimum below its maximum.
      {"falling pressure pair",
       {{"parLevelType", I(1)}, {kPressureMin, D(10)}, {kPressureMax, D(0)}},
       11, -1, RangeReads(kPressureMin, kPressureMax, true)},
      {"falling level pair",
       {{"parLevelType", I(2)}, {kLevelMin, D(12)}, {kLevelMax, D(2)}},
       13, 1, RangeReads(kLevelMin, kLevelMax, true)},
      {"falling sensor pair",
       {{"parLevelType", I(0)}, {kSensorLow, D(500)}, {kSensorHigh, D(-500)}},
       600, -600, RangeReads(kSensorLow, kSensorHigh, true)},
  };
}

TEST(LinearisationXRangeTest, WidensTheLevelTypesPairByATenthOfItsSpread) {
  for (const RangeCase& rc : RangeCases()) {
    SCOPED_TRACE(rc.what);
    ComponentOnHost c;
    // A closed lock; the lock is still read twice after the bounds.
    c.Set("parSWLock", I(0));
    for (const auto& [name, value] : rc.values) c.Set(name, value);
    Ref<DDVariable> var;
    const Names reads = c.ReadsOf([&] { var = c.VarAttrs("parLinTypeX_00"); });
    const Variant max = var->TypeSpec->MaxValue.Get(0);
    const Variant min = var->TypeSpec->MinValue.Get(0);
    // Integer and Long inputs must still produce Double bounds.
    ASSERT_EQ(max.type(), VariantType::kDouble);
    ASSERT_EQ(min.type(), VariantType::kDouble);
    EXPECT_DOUBLE_EQ(*max.AsNumber(), rc.max);
    EXPECT_DOUBLE_EQ(*min.AsNumber(), rc.min);
    EXPECT_LE(*min.AsNumber(), *max.AsNumber());
    Names expected = rc.reads;
    expected.push_back("parSWLock");
    expected.push_back("parSWLock");
    EXPECT_EQ(reads, expected);
  }
}

// Each bound is stored as soon as its own reads are done, the maximum
// first; the lock is read last.
TEST(LinearisationXRangeTest, MaximumFirstThenMinimumThenTheLock) {
  // Pressure 0..50 with an open lock gives 55 and -5, and write access at the end.
  ComponentOnHost c;
  c.Set("parLevelType", I(1));
  c.Set(kPressureMin, D(0));
  c.Set(kPressureMax, D(50));
  c.Set("parSWLock", Variant::Long(kUnlockCode1));
  auto init = [](std::string name) {
    return "DDItemRef.Init(\"" + name + "\", 0)";
  };
  // Each bound is stored right after its own reads. Both handling entries are cleared, the lock is
  // read twice, and they are then set again, 1 before 0.
  const Names expected = {
      "DDTypeSpec.EditFormat := \"5.3f\"",
      init("parLevelType"), init(kPressureMax), init(kPressureMin),
      init(kPressureMax), init(kPressureMin), init(kPressureMax),
      "DDTypeSpec.MaxValue(0) := Double 55",
      init("parLevelType"), init(kPressureMax), init(kPressureMin),
      init(kPressureMax), init(kPressureMin), init(kPressureMin),
      "DDTypeSpec.MinValue(0) := Double -5",
      "DDVariable.Handling(0) := False",
      "DDVariable.Handling(1) := False",
      init("parSWLock"), init("parSWLock"),
      "DDVariable.Handling(1) := True",
      "DDVariable.Handling(0) := True"};
  // Only the tail is compared; the default type lines before the edit format are not the subject
  // here.
  EXPECT_EQ(Tail(TraceOf(c, "parLinTypeX_00"), expected.size()), expected);
}

// Empty counts as 0, but a null or a text cannot take part in the
// arithmetic: the request ends with the automation type mismatch, raised
// when the pair is first compared, before any bound is set.
TEST(LinearisationXRangeTest, NullOrTextBoundRaisesTypeMismatch) {
  struct Case {
    std::string what;
    std::string level_type_name;
    int16_t level_type;
    std::string lo, hi;
    Variant lo_value, hi_value;
  };
  // A null on either end, a text that looks like a number ("3" is not converted), and a text
  // sensor limit under level type 0 all fail.
  const Case cases[] = {
      {"null maximum", "parLevelType", 1, kPressureMin, kPressureMax, D(0),
       Variant::Null()},
      {"null minimum", "parLevelType", 2, kLevelMin, kLevelMax,
       Variant::Null(), D(3)},
      {"text minimum", "parLevelType", 1, kPressureMin, kPressureMax,
       Variant::String("3"), D(3)},
      {"text sensor limit", "parLevelType", 0, kSensorLow, kSensorHigh, D(0),
       Variant::String("x")},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    ComponentOnHost c;
    c.Set(tc.level_type_name, I(tc.level_type));
    c.Set(tc.lo, tc.lo_value);
    c.Set(tc.hi, tc.hi_value);
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>("parLinTypeX_00", DDItemKind::VARIABLE);
    std::optional<HostError> error;
    // The catch is inside ReadsOf, so the reads made before the error are still collected.
    const Names reads = c.ReadsOf([&] {
      try {
        c.VarAttrs("parLinTypeX_00", var);
      } catch (const HostError& e) {
        error = e;
      }
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), kErrTypeMismatch);
    EXPECT_EQ(error->description(), "Type mismatch");
    // The first comparison reads the maximum and then the minimum; the error arises there, before
    // the spread pair is read.
    EXPECT_EQ(reads, (Names{"parLevelType", tc.hi, tc.lo}));
    // Nothing after the failing comparison runs: neither bound is stored and handling entry 1 is
    // never set.
    EXPECT_FALSE(var->TypeSpec->MaxValue.IsSet(0));
    EXPECT_FALSE(var->TypeSpec->MinValue.IsSet(0));
    EXPECT_FALSE(var->Handling.IsSet(1)) << "the builder does not go on";
  }
}

// READ always; WRITE with either unlock code; the lock read last.
TEST(LinearisationToolVariablesTest, XAndYWritableOnlyWhileTheLockIsOpen) {
  // Only the two unlock codes open writing; 0, 1, empty and null keep it closed.
  const std::pair<Variant, bool> locks[] = {
      {Variant::Long(kUnlockCode1), true}, {Variant::Long(kUnlockCode2), true},
      {I(0), false}, {I(1), false}, {Variant(), false}, {Variant::Null(), false}};
  for (const char* name : {"parLinTypeX_00", "parLinTypeY_00"}) {
    for (const auto& [lock, writable] : locks) {
      SCOPED_TRACE(std::string(name) + " lock " + lock.DebugString());
      ComponentOnHost c;
      c.Set("parSWLock", lock);
      Ref<DDVariable> var;
      const Names reads = c.ReadsOf([&] { var = c.VarAttrs(name); });
      // Entry 1, READ, is true in every case; entry 0, WRITE, follows the lock.
      EXPECT_TRUE(var->Handling.Get(1));
      EXPECT_EQ(var->Handling.Get(0), writable);
      EXPECT_EQ(Tail(reads, 2), (Names{"parSWLock", "parSWLock"}));
      const Names trace = TraceOf(c, name);
      // The last trace line is a handling assignment, so the lock decision is the build's final
      // step.
      EXPECT_EQ(trace.back().rfind("DDVariable.Handling(", 0), 0u) << trace.back();
    }
  }
}

// Values 0 to 21 are contiguous here, so the highest value, 21, is one less than the row count of
// 22.
TEST(LinearisationToolVariablesTest, TransferStatusHasTheTwentyTwoStates) {
  ComponentOnHost c;
  const Ref<DDVariable> var = c.VarAttrs("parStatusCallback_00");
  const Ref<DDTypeSpec> type = var->TypeSpec.get();
  EXPECT_EQ(type->TypeCode.get(), Code(DDVariableType::ENUMERATED));
  EXPECT_EQ(type->Size.get(), 1);
  EXPECT_EQ(type->HighestEnumValue.get(), 21);
  const auto& rows = type->enum_values();
  ASSERT_EQ(rows.size(), 22u);
  for (size_t v = 0; v < rows.size(); ++v) {
    const std::string& text = rows[v]->Description.get();
    EXPECT_EQ(rows[v]->Value.get(), static_cast<int32_t>(v));
    EXPECT_EQ(rows[v]->Help.get(), "");
    // Untagged, upper case words joined by underscores.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) {
      return (ch >= 'A' && ch <= 'Z') || ch == '_';
    })) << text;
  }
  // The states that the transfer, upload and download methods assign.
  const std::pair<int32_t, const char*> set_by_methods[] = {
      {0, "IDLE"},          {6, "DOWNLOAD_CANCELED"}, {7, "ENTRY_READ_TABLE"},
      {8, "EXIT_READ_TABLE"}, {9, "ENTRY_WRITE_TABLE"}, {10, "EXIT_WRITE_TABLE"},
      {11, "ENTRY_PRE_UPLOAD"}, {12, "EXIT_PRE_UPLOAD"},
      {13, "ENTRY_POST_UPLOAD"}, {14, "EXIT_POST_UPLOAD"},
      {15, "ENTRY_PRE_DOWNLOAD"}, {16, "EXIT_PRE_DOWNLOAD"},
      {17, "ENTRY_POST_DOWNLOAD"}, {18, "EXIT_POST_DOWNLOAD"},
      {19, "PRE_ACTIVATE"}, {20, "POST_ACTIVATE"}, {21, "INVALID"}};
  for (const auto& [value, text] : set_by_methods) {
    EXPECT_EQ(type->EnumValue(value)->Description.get(), text);
  }
  EXPECT_EQ(var->Label.get(), "Status Callback");
}

// Rows in the order listed, which need not ascend; the highest value, not
// the count.
TEST(LinearisationToolVariablesTest, EnumerationsKeepTheirOrder) {
  struct Case {
    const char* name;
    int32_t highest;
    std::vector<int32_t> values;
  };
  // parLinTankList_00 has five rows but highest value 9; DifferentialUnitMap lists 45 before 44,
  // and that order must be kept.
  const Case cases[] = {
      {"parLinTankList_00", 9, {5, 6, 7, 8, 9}},
      {"LinMode", 1, {0, 1}},
      {"LinTankIDCharset", 2, {0, 1, 2}},
      {"DifferentialUnitMap", 45, {45, 44}},
  };
  ComponentOnHost c;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    const Ref<DDVariable> var = c.VarAttrs(tc.name);
    // These enumerations carry no label of their own.
    EXPECT_FALSE(var->Label.is_set());
    EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), tc.highest);
    std::vector<int32_t> values;
    for (const auto& row : var->TypeSpec->enum_values()) {
      values.push_back(row->Value.get());
      EXPECT_EQ(row->Help.get(), "");
    }
    EXPECT_EQ(values, tc.values);
  }
  // The tool's unit codes are its own: 45 is millimetres, not metres.
  const Ref<DDVariable> map = c.VarAttrs("DifferentialUnitMap");
  EXPECT_EQ(map->TypeSpec->EnumValue(45)->Description.get(), "mm");
  EXPECT_EQ(map->TypeSpec->EnumValue(44)->Description.get(), "in");
  // The table modes with the capitals of the tool's spelling.
  EXPECT_EQ(c.VarAttrs("LinMode")->TypeSpec->EnumValue(1)->Description.get(),
            "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|"
            "Semiautomatica");
}

// Returns nothing when index 0 was never set, so the cases without a range expect no MinValue or
// MaxValue at all, not a default.
std::optional<Variant> Bound(const IndexedProp<Variant>& bound) {
  if (!bound.IsSet(0)) return std::nullopt;
  return bound.Get(0);
}

// The numeric types: a new type object for FLOAT and INTEGER, the defaults,
// then own formats and range where there are.
TEST(LinearisationToolVariablesTest, NumericTypesAndRanges) {
  struct Case {
    const char* name;
    DDVariableType code;
    std::optional<int16_t> size;
    const char* format;
    std::optional<Variant> min, max;
  };
  // parLin2index spans the point numbers: 10020 to 10020 + 32 - 1 = 10051. Variables with {} for
  // min and max set no range.
  const Case cases[] = {
      {"parLinTypeY_00", DDVariableType::FLOAT, {}, "5.3f", D(-99999.9), D(99999.9)},
      {"parLin2index", DDVariableType::INTEGER, 2, "%G",
       I(kFirstTablePointNumber), I(kFirstTablePointNumber + kTablePointCount - 1)},
      {"parVekDeviceChannel1", DDVariableType::INTEGER, 1, "%G", {}, {}},
      {"parProgressCallback_00", DDVariableType::INTEGER, 1, "%G", {}, {}},
      {"parLinTable", DDVariableType::UNSIGNED, 1, "%G", {}, {}},
      {"LinTankIDLength", DDVariableType::UNSIGNED, 1, "%G", {}, {}},
      {"parLinearPressureMin", DDVariableType::FLOAT, {}, ".4f", D(-1e9), D(1e9)},
      {"parLinearPressureMax", DDVariableType::FLOAT, {}, ".4f", D(-1e9), D(1e9)},
      {"parLinearLevelMin", DDVariableType::FLOAT, {}, ".4f", D(-1e9), D(1e9)},
      {"parLinearLevelMax", DDVariableType::FLOAT, {}, ".4f", D(-1e9), D(1e9)},
  };
  ComponentOnHost c;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(tc.name, DDItemKind::VARIABLE);
    const Ref<DDTypeSpec> held = var->TypeSpec.get();
    c.VarAttrs(tc.name, var);
    const Ref<DDTypeSpec> type = var->TypeSpec.get();
    // UNSIGNED keeps the type object the host gave; FLOAT and INTEGER replace it with a new one.
    EXPECT_EQ(type == held, tc.code == DDVariableType::UNSIGNED);
    EXPECT_EQ(type->TypeCode.get(), Code(tc.code));
    // FLOAT sets no size, so an unset size is compared as nullopt.
    EXPECT_EQ(type->Size.is_set() ? std::optional(type->Size.get()) : std::nullopt,
              tc.size);
    EXPECT_EQ(type->ScalingFactor.get(), I(1));
    EXPECT_EQ(type->MinMaxUpperBound.get(), 0);
    EXPECT_EQ(type->DisplayFormat.get(), tc.format);
    EXPECT_EQ(type->EditFormat.get(), tc.format);
    EXPECT_EQ(Bound(type->MinValue), tc.min);
    EXPECT_EQ(Bound(type->MaxValue), tc.max);
  }
  EXPECT_EQ(c.VarAttrs("parVekDeviceChannel1")->Label.get(),
            "Linearization Table|de|Linearisierungstabelle|it|Tabella di "
            "linearizzazione|fr|Table de linéarisation|es|Tabla de "
            "linearización");
}

// Only the tool's X and Y values and the four bound parameters set
// handling; the others leave the host's flags alone.
TEST(LinearisationToolVariablesTest, HandlingOfTheOthers) {
  ComponentOnHost c;
  for (std::string_view name : kToolVariableNames) {
    SCOPED_TRACE(name);
    const Ref<DDVariable> var = c.VarAttrs(std::string(name));
    // The X and Y values are skipped: their handling depends on the lock and is tested on its own.
    if (name.starts_with("parLinTypeX") || name.starts_with("parLinTypeY")) continue;
    // The four bound parameters open both handling entries and set flag 1, CLASS_1.
    if (name.starts_with("parLinear")) {
      EXPECT_TRUE(var->Handling.Get(0));
      EXPECT_TRUE(var->Handling.Get(1));
      EXPECT_EQ(var->ClassFlags->Flag.Get(1), true);  // CLASS_1
    } else {
      EXPECT_FALSE(var->Handling.IsSet(0));
      EXPECT_FALSE(var->Handling.IsSet(1));
      EXPECT_EQ(var->ClassFlags->Flag.Get(12), true);  // LOCAL
    }
  }
}

// The level bounds show the unit of the height linearised level type: the
// empty text first, then, for level type 2, the height or percent text that
// the combined measurand chooses. The pressure bounds set no unit.
TEST(LinearisationToolVariablesTest, LevelBoundUnitFollowsTheCombinedMeasurand) {
  struct Case {
    std::vector<std::pair<std::string, Variant>> values;
    std::string unit;
    Names reads;
  };
  // Level types 0, 1 and null read only the type and give no text. Under type 2, combined 0 to 2
  // reads the height unit and 3 to 5 the percent unit. Height unit 7 and percent unit 1 give no
  // text; kPercentTexts holds only 0. Combined 6 reads no unit at all.
  const Case cases[] = {
      {{{"parLevelType", I(0)}, {"parMeasurandCombined", I(0)}}, "",
       {"parLevelType"}},
      {{{"parLevelType", I(1)}}, "", {"parLevelType"}},
      {{{"parLevelType", Variant::Null()}}, "", {"parLevelType"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(0)},
        {"parHeightUnit", I(4)}},
       "|en|m",
       {"parLevelType", "parMeasurandCombined", "parHeightUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(2)},
        {"parHeightUnit", I(0)}},
       "|en|User unit",
       {"parLevelType", "parMeasurandCombined", "parHeightUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(1)},
        {"parHeightUnit", I(6)}},
       "|en|inch",
       {"parLevelType", "parMeasurandCombined", "parHeightUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(1)},
        {"parHeightUnit", I(7)}},
       "",
       {"parLevelType", "parMeasurandCombined", "parHeightUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(4)},
        {"parPercentUnit", I(0)}},
       "|en|%",
       {"parLevelType", "parMeasurandCombined", "parPercentUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(4)},
        {"parPercentUnit", I(1)}},
       "",
       {"parLevelType", "parMeasurandCombined", "parPercentUnit"}},
      {{{"parLevelType", I(2)}, {"parMeasurandCombined", I(6)}}, "",
       {"parLevelType", "parMeasurandCombined"}},
  };
  for (const char* name : {"parLinearLevelMin", "parLinearLevelMax"}) {
    for (const Case& tc : cases) {
      ComponentOnHost c;
      for (const auto& [variable, value] : tc.values) c.Set(variable, value);
      // The last expected read names the unit selector that decided the case, or the level type
      // where no unit was read.
      SCOPED_TRACE(std::string(name) + " " + tc.reads.back() + " -> " + tc.unit);
      Ref<DDVariable> var;
      Names trace;
      const Names reads = c.ReadsOf([&] {
        // The variable is created inside ReadsOf, so its creation counts towards the reads as
        // well.
        var = ComponentOnHost::Fresh<DDVariable>(name, DDItemKind::VARIABLE);
        HostTrace t;
        c.VarAttrs(name, var);
        trace = t.lines();
      });
      EXPECT_EQ(var->ConstantUnit.get(), tc.unit);
      EXPECT_EQ(Tail(reads, tc.reads.size()), tc.reads);
      // The unit is the last group: the empty text, then the chosen one,
      // the selectors read in between.
      const Names unit_lines = tc.unit.empty()
          ? Names{"DDVariable.ConstantUnit := \"\""}
          : Names{"DDVariable.ConstantUnit := \"\"",
                  "DDVariable.ConstantUnit := \"" + tc.unit + "\""};
      // Reference initialisations are dropped so that only the assignment lines remain, the unit
      // lines being the last of them.
      std::erase_if(trace, [](const std::string& line) {
        return line.starts_with("DDItemRef.Init(");
      });
      EXPECT_EQ(Tail(trace, unit_lines.size()), unit_lines);
    }
  }
  // Even under level type 2, the pressure bounds leave ConstantUnit unset.
  ComponentOnHost c;
  c.Set("parLevelType", I(2));
  for (const char* name : {"parLinearPressureMin", "parLinearPressureMax"}) {
    EXPECT_FALSE(c.VarAttrs(name)->ConstantUnit.is_set()) << name;
  }
}

// The validity that the attribute builders write, the same as the validity
// builders answer: the transfer status while a linearised level type is in
// use, the bound parameters while their own level type is.
TEST(LinearisationToolVariablesTest, ValidityFollowsTheLevelType) {
  struct Case {
    const char* name;
    int16_t mode;
    int16_t level_type;
    bool valid;
    Names reads;
  };
  // The transfer status tests two level types, 1 and 2, so it reads the type twice; each bound
  // parameter tests only its own type, 1 for pressure and 2 for level, so once.
  const Names kStatusReads = {"parOperatingMode", "parLevelType", "parLevelType"};
  const Names kBoundReads = {"parOperatingMode", "parLevelType"};
  const Case cases[] = {
      {"parStatusCallback_00", 1, 1, true, kStatusReads},
      {"parStatusCallback_00", 1, 2, true, kStatusReads},
      {"parStatusCallback_00", 1, 0, false, kStatusReads},
      {"parStatusCallback_00", 0, 1, false, {"parOperatingMode"}},
      {"parStatusCallback_00", 2, 2, false, {"parOperatingMode"}},
      {"parLinearPressureMin", 1, 1, true, kBoundReads},
      {"parLinearPressureMax", 1, 1, true, kBoundReads},
      {"parLinearPressureMax", 1, 2, false, kBoundReads},
      {"parLinearPressureMin", 0, 1, false, {"parOperatingMode"}},
      {"parLinearLevelMin", 1, 2, true, kBoundReads},
      {"parLinearLevelMax", 1, 2, true, kBoundReads},
      {"parLinearLevelMin", 1, 1, false, kBoundReads},
      {"parLinearLevelMax", 2, 2, false, {"parOperatingMode"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(std::string(tc.name) + " mode " + std::to_string(tc.mode) +
                 " level type " + std::to_string(tc.level_type));
    ComponentOnHost c;
    c.Set("parOperatingMode", I(tc.mode));
    c.Set("parLevelType", I(tc.level_type));
    Ref<DDVariable> var =
        ComponentOnHost::Fresh<DDVariable>(tc.name, DDItemKind::VARIABLE);
    bool answer = false;
    const Names reads = c.ReadsOf([&] { answer = c.VarValidity(tc.name, var); });
    EXPECT_EQ(answer, tc.valid);
    EXPECT_EQ(reads, tc.reads);
    // The attribute build must write the same validity that the validity request answers.
    EXPECT_EQ(c.VarAttrs(tc.name)->Validity.get(), tc.valid);
  }
}

// Every variable builds on a host without values, and with each variable
// that it reads set to empty and to null. The only request that fails is
// the X range over a null operand, with the automation type mismatch.
TEST(LinearisationToolVariablesTest, BuildWithEmptyAndNullSelectors) {
  // The reads of a build on an empty host give the selectors each variable depends on.
  for (const VariableDef& def : LinearisationToolVariables()) {
    const std::string name(def.name);
    SCOPED_TRACE(name);
    ComponentOnHost bare;
    Names selectors;
    selectors = bare.ReadsOf([&] { bare.VarAttrs(name); });
    // A level type chooses one pair; read the others as well.
    if (name == "parLinTypeX_00") {
      // On an empty host the X range reads the sensor pair, so types 1 and 2 are built as well to
      // collect the pressure and level pairs.
      for (int16_t level_type : {1, 2}) {
        ComponentOnHost c;
        c.Set("parLevelType", Variant::Integer(level_type));
        for (const std::string& s : c.ReadsOf([&] { c.VarAttrs(name); }))
          selectors.push_back(s);
      }
    }
    // Sorted and made unique so that each selector is tried once.
    std::sort(selectors.begin(), selectors.end());
    selectors.erase(std::unique(selectors.begin(), selectors.end()),
                    selectors.end());
    for (const std::string& selector : selectors) {
      for (const Variant& value : {Variant(), Variant::Null()}) {
        SCOPED_TRACE(selector + " " + value.DebugString());
        ComponentOnHost c;
        c.Set(selector, value);
        // Any selector of the X range other than the level type and the lock is a bound operand.
        const bool range_operand = name == "parLinTypeX_00" &&
                                   selector != "parLevelType" &&
                                   selector != "parSWLock";
        // With the level type empty, the sensor limits are the pair read.
        if (range_operand && value.IsNull() &&
            selector.find("Sensor") != std::string::npos) {
          try {
            c.VarAttrs(name);
            ADD_FAILURE() << "no error";
          } catch (const HostError& e) {
            EXPECT_EQ(e.number(), kErrTypeMismatch);
          }
        } else {
          EXPECT_NO_THROW(c.VarAttrs(name));
          EXPECT_NO_THROW(c.VarValidity(name, ComponentOnHost::Fresh<DDVariable>(
                                                  name, DDItemKind::VARIABLE)));
        }
      }
    }
  }
}

}  // namespace
}  // namespace torvelin
