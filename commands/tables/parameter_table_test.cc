/*
 * Checks the static item-array definitions found through FindItemArrayDef, mainly
 * variable_array_val, which maps parameter numbers to variables, and the two point command views,
 * which map transfer numbers to point variables. Elements are found by their index number, as the
 * commands find them, never by position. Placeholder elements are recognised by the _GHOST suffix
 * and compared, in order, with the variables that PlaceholderVariables registers. The order checks
 * also show that variable_array_val is kept in the device's order rather than sorted by number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/tables/table_def.h"
#include "frame/item_names.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

// Element count of variable_array_val: 202 leading device variables, then 109 further entries,
// then the final element at number 260.
constexpr size_t kParameterCount = 312;
// The 109 _GHOST entries are the 108 in the tail before the last element plus that last element;
// parMeasuredValue fills the tail's remaining slot (202 + 109 + 1 = 312).
constexpr size_t kPlaceholderElementCount = 109;
constexpr size_t kLeadingDeviceVariables = 202;

bool IsGhost(std::string_view name) { return name.ends_with("_GHOST"); }

bool IsRegisteredVariable(std::string_view name) {
  return std::find(kVariableNames.begin(), kVariableNames.end(), name) !=
         kVariableNames.end();
}

// A missing name is reported but does not stop the test, and a static fallback is returned so
// callers always get a reference instead of dereferencing null.
const ItemArrayDef& Array(std::string_view name) {
  const ItemArrayDef* def = FindItemArrayDef(name);
  EXPECT_NE(def, nullptr) << name;
  static constexpr ItemArrayDef kNone{.name = ""};
  return def ? *def : kNone;
}

// The element with that number, looked up the way the commands do: by
// number, not by position.
const ElementDef* Lookup(const ItemArrayDef& array, int32_t index) {
  // Linear scan that returns the first element carrying the number, or null when none does, for
  // example for -1 or 10063.
  for (const ElementDef& e : array.elements) {
    if (e.index == index) return &e;
  }
  return nullptr;
}

// Every element of these tables names a variable, with empty texts.
void ExpectPlainVariableElements(const ItemArrayDef& array) {
  // Label and help are optional and must be left unset here, while each element's texts are
  // present and empty.
  EXPECT_FALSE(array.label.has_value());
  EXPECT_FALSE(array.help.has_value());
  for (const ElementDef& e : array.elements) {
    SCOPED_TRACE(std::to_string(e.index) + " " + std::string(e.item));
    EXPECT_EQ(e.kind, DDItemKind::VARIABLE);
    EXPECT_EQ(e.description, TableText(""));
    EXPECT_EQ(e.help, TableText(""));
    EXPECT_TRUE(e.chosen_by.empty());
    // Each element must name a variable registered in kVariableNames.
    EXPECT_TRUE(IsRegisteredVariable(e.item));
  }
}

TEST(VariableArrayValTest, CoversTheParameterSpaceOnce) {
  const ItemArrayDef& table = Array("variable_array_val");
  ASSERT_EQ(table.elements.size(), kParameterCount);
  ExpectPlainVariableElements(table);

  // The first element is not the lowest number, because the table keeps the device's order.
  EXPECT_EQ(table.elements.front().index, 165);
  EXPECT_EQ(table.elements.front().item, "parDeviceOrderCode");
  EXPECT_EQ(table.elements.back().index, 260);
  EXPECT_EQ(table.elements.back().item, "SILCurrentOutput_GHOST");

  std::vector<int32_t> numbers;
  std::set<std::string_view> names;
  for (const ElementDef& e : table.elements) {
    numbers.push_back(e.index);
    EXPECT_TRUE(names.insert(e.item).second) << "twice: " << e.item;
  }
  // The numbers are sorted in a copy only so that adjacent_find can detect duplicates; the table
  // itself stays unsorted.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  // 0 and 10062 are also the bounds of variable_array_index.
  EXPECT_EQ(numbers.front(), 0);
  EXPECT_EQ(numbers.back(), 10062);
  // Counts maximal stretches of consecutive numbers: it starts at one and adds one at each step
  // that is not +1, so 0,1,2,5,6 gives 2.
  int runs = 1;
  for (size_t i = 1; i < numbers.size(); ++i) {
    runs += numbers[i] != numbers[i - 1] + 1;
  }
  // 22 runs means the 312 numbers between 0 and 10062 leave 21 gaps.
  EXPECT_EQ(runs, 22);
}

TEST(VariableArrayValTest, KeepsTheDevicesOrderDeviceVariablesFirst) {
  std::span<const ElementDef> elements = Array("variable_array_val").elements;
  ASSERT_EQ(elements.size(), kParameterCount);
  for (size_t i = 0; i < kLeadingDeviceVariables; ++i) {
    EXPECT_FALSE(IsGhost(elements[i].item)) << i << " " << elements[i].item;
  }
  // Then the placeholders by number, the device's measured value (10004)
  // among them, and 260 last, out of that order.
  std::span<const ElementDef> rest = elements.subspan(
      kLeadingDeviceVariables, elements.size() - 1 - kLeadingDeviceVariables);
  // The tail runs from position 202 to 310, which is 109 entries, and leaves out the last element.
  for (const ElementDef& e : rest) {
    // Inside the tail every entry is a placeholder except parMeasuredValue.
    EXPECT_EQ(IsGhost(e.item), e.item != "parMeasuredValue") << e.item;
  }
  EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end(),
                             [](const ElementDef& a, const ElementDef& b) {
                               return a.index < b.index;
                             }));
  // Not sorted as a whole.
  EXPECT_EQ(elements[1].index, 92);
  // Position 1 holds 92 and position 202 holds 32, so the table as a whole is not ordered by
  // number.
  EXPECT_EQ(elements[kLeadingDeviceVariables].index, 32);
}

TEST(VariableArrayValTest, PlaceholdersStandAtTheirNumbers) {
  // clang-format off
  constexpr int32_t kPlaceholderNumbers[] = {
      32, 35, 38, 69, 87, 98, 100, 101, 102, 105, 106, 107, 122, 131, 132,
      133, 140, 144, 146, 149, 169, 170, 172, 174, 176, 183, 187, 188, 189,
      190, 193, 195, 196, 197, 200, 203, 205, 206, 207, 208, 209, 210, 212,
      215, 218, 219, 224, 225, 228, 258, 259, 260, 263, 264, 1003, 1008, 1009,
      1017, 1018, 1019, 1024, 1025, 1027, 1028, 1031, 1032, 1033, 1034, 1035,
      1036, 1037, 1038, 1039, 1040, 1045, 1048, 1051, 1052, 1054, 1056, 1057,
      1059, 1062, 1063, 1064, 10000, 10001, 10003, 10007, 10009, 10010, 10012,
      10013, 10014, 10015, 10016, 10017, 10018, 10019, 10020, 10051, 10053,
      10055, 10057, 10058, 10059, 10060, 10061, 10062};
  // clang-format on
  static_assert(std::size(kPlaceholderNumbers) == kPlaceholderElementCount);
  const ItemArrayDef& table = Array("variable_array_val");
  for (int32_t n : kPlaceholderNumbers) {
    const ElementDef* e = Lookup(table, n);
    // ASSERT ends the test before the null element would be dereferenced.
    ASSERT_NE(e, nullptr) << n;
    EXPECT_TRUE(IsGhost(e->item)) << n << " " << e->item;
  }
  std::vector<std::string_view> ghosts;
  for (const ElementDef& e : table.elements) {
    if (IsGhost(e.item)) ghosts.push_back(e.item);
  }
  // Matching the 109 listed numbers proves that no other placeholder exists elsewhere in the
  // table.
  EXPECT_EQ(ghosts.size(), kPlaceholderElementCount);

  // The placeholders of the table are those the variables register, in the
  // same order, but for the seven that only the host looks up by name.
  const std::set<std::string_view> kNoElement = {"tag_GHOST",
                                                 "descriptor_GHOST",
                                                 "message_GHOST",
                                                 "date_GHOST",
                                                 "manufacturer_id_GHOST",
                                                 "MeasuredValue_GHOST",
                                                 "DeviceTypeDelta_GHOST"};
  // Vector equality compares order too, so the table's placeholders must follow the registration
  // order once the seven name-only ones are left out.
  std::vector<std::string_view> registered;
  for (const VariableDef& def : PlaceholderVariables()) {
    if (!kNoElement.contains(def.name)) registered.push_back(def.name);
  }
  EXPECT_EQ(ghosts, registered);
}

TEST(VariableArrayValTest, LooksUpByNumber) {
  struct Case {
    int32_t number;
    std::optional<std::string_view> variable;
  };
  const ItemArrayDef& table = Array("variable_array_val");
  for (const Case& c : {
           Case{0, "parDisplayLanguage"},
           Case{15, "parDisplayMainlineFormat"},
           Case{81, "parPressure1Unit"},
           Case{156, "parSWLock"},
           Case{10004, "parMeasuredValue"},
           Case{10020, "LinearisationTableXYVekFirst_GHOST"},
           Case{10051, "LinearisationTableXYVekLast_GHOST"},
           Case{10062, "VirtualSilDigitsTestString_GHOST"},
           // Gaps: the table points between 10020 and 10051 are reached
           // through the command views only.
           Case{1, std::nullopt},
           Case{8, std::nullopt},
           Case{1013, std::nullopt},
           Case{10008, std::nullopt},
           Case{10021, std::nullopt},
           Case{10050, std::nullopt},
           Case{10056, std::nullopt},
           Case{-1, std::nullopt},
           Case{10063, std::nullopt},
       }) {
    SCOPED_TRACE(c.number);
    const ElementDef* e = Lookup(table, c.number);
    if (!c.variable) {
      // The streamed message is evaluated only when the check fails, which is exactly when e is
      // non-null, so e->item is never read through null.
      EXPECT_EQ(e, nullptr) << e->item;
      continue;
    }
    // Stops this case before the element is dereferenced.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->item, *c.variable);
  }
}

// Each of these numbers must find an element, and that element must be a real variable rather than
// a placeholder.
TEST(VariableArrayValTest, NumbersTheMethodsSendNameDeviceVariables) {
  const ItemArrayDef& table = Array("variable_array_val");
  for (int32_t n :
       {15,  78,  79,  81,  82,  83,  89,  90,  91,  104,   118,   119,
        121, 138, 142, 150, 156, 159, 166, 168, 179, 180,   184,   194,
        204, 211, 214, 216, 217, 223, 229, 230, 231, 10002, 10005, 10006}) {
    const ElementDef* e = Lookup(table, n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_FALSE(IsGhost(e->item)) << n << " " << e->item;
  }
}

TEST(VariableArrayValTest, CarriesTheIdentitySensorAndConnectionParameters) {
  struct Case {
    std::string_view variable;
    int32_t number;
  };
  const ItemArrayDef& table = Array("variable_array_val");
  for (const Case& c : {
           Case{"parDeviceOrderCode", 165},
           Case{"parDeviceType", 10052},
           Case{"parConfigurationCounter", 1002},
           Case{"parDeviceSerialNumber", 164},
           Case{"parElectronicSerialNumber", 167},
           Case{"parSensorSerialNumber", 41},
           Case{"parSensorHardwareRevision", 44},
           Case{"parDeviceRevision", 88},
           Case{"parLongTag", 1016},
           Case{"parPollingAddress", 1026},
           Case{"parNrOfPreambles", 1012},
           Case{"parTag", 1015},
           Case{"parDescriptor", 1030},
           Case{"parMessage", 1029},
           Case{"parDate", 1014},
           Case{"parDeviceManufacturerId", 162},
           Case{"parSoftwareRevision", 160},
           Case{"parHardwareRevision", 161},
           Case{"parProcessConnectionPressureHighLimit", 52},
           Case{"parPressure1SensorLowLimit", 33},
           Case{"parPressure1SensorHighLimit", 34},
           Case{"parPressureMinAbsoluteLimit", 45},
           Case{"parPressureMaxAbsoluteLimit", 46},
           Case{"parSensorDiaphragmMaterial", 42},
           Case{"parSensorFillFluid", 43},
           Case{"parTemperature1SensorLowLimit", 36},
           Case{"parTemperature1SensorHighLimit", 37},
           Case{"parSensorMeasurementType", 47},
           Case{"parMinSpan", 1042},
           Case{"parProcessConnectionFlangeGasketMaterial", 48},
           Case{"parProcessConnectionModel", 49},
           Case{"parProcessConnectionMaterialPositive", 50},
           Case{"parProcessConnectionMaterialNegative", 51},
           Case{"parProcessConnectionBoltsMaterial", 53},
           Case{"parProcessConnectionNutsMaterial", 54},
           Case{"parProcessConnectionDrainVentMaterial", 55},
           Case{"parProcessConnectionDrainVentPosition", 56},
           Case{"parProcessConnectionThread", 57},
           Case{"parProcessConnectionMountingThread", 58},
           Case{"parProcessConnectionNrOffRemoteSeals", 59},
           Case{"parProcessConnectionRemoteseal1Type", 60},
           Case{"parProcessConnectionRemoteseal2Type", 61},
           Case{"parProcessRemoteseal1DiaphragmMaterial", 62},
           Case{"parProcessRemoteseal2DiaphragmMaterial", 63},
           Case{"parProcessRemoteSealFillFluid", 64},
       }) {
    // Looked up by number, then checked by name, so a number that resolves to a different variable
    // fails.
    const ElementDef* e = Lookup(table, c.number);
    ASSERT_NE(e, nullptr) << c.variable;
    EXPECT_EQ(e->item, c.variable);
  }
  // The diagnostic twins are reached through their own transactions only.
  for (const ElementDef& e : table.elements) {
    // No element may name a _DIAGNOSTIC variable.
    EXPECT_FALSE(e.item.ends_with("_DIAGNOSTIC")) << e.item;
  }
}

// Each view has 32 elements, stored in order, where element n has number 10020 + n and names
// prefix + n; for example n = 5 gives 10025 and LEInputLevelManual_1_5.
TEST(PointCommandViewsTest, ListThePointsUnderTheTransferNumbers) {
  struct Case {
    std::string_view array, prefix;
  };
  for (const Case& c : {Case{"XValue_00_00_com", "LEInputLevelManual_1_"},
                        Case{"YValue_00_00_com", "LE_InputVolume_1_"}}) {
    SCOPED_TRACE(c.array);
    const ItemArrayDef& view = Array(c.array);
    ASSERT_EQ(view.elements.size(), 32u);
    ExpectPlainVariableElements(view);
    for (int n = 0; n < 32; ++n) {
      EXPECT_EQ(view.elements[n].index, 10020 + n);
      EXPECT_EQ(view.elements[n].item,
                std::string(c.prefix) + std::to_string(n));
    }
    // Only the transfer numbers: neither a neighbouring parameter number
    // nor a bare point number finds a point.
    for (int32_t n : {10019, 10052, 0, 31}) {
      // 10019 and 10052 lie just outside 10020..10051, and 0 and 31 are the bare point numbers, so
      // none of them may resolve.
      EXPECT_EQ(Lookup(view, n), nullptr) << n;
    }
  }
}

}  // namespace
}  // namespace torvelin
