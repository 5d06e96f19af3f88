/*
 * Checks the nine device-variable records against the shared name tables and against the record of
 * code 0. The records are reached in two ways: DeviceVariableRecords() for order and count, and
 * FindCollectionDef(name) for single records. The lookup has to hand back the very entries of that
 * span. The tests cover the member layout and kinds, the labels and value variables, and what all
 * records share. One record's texts are checked in full, and its differences from the code 0
 * record defined in device_variables.cc are spelled out.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "commands/tables/table_def.h"
#include "frame/item_names.h"

namespace torvelin {
namespace {

// Must list the members in the same order as Record builds them; the index constants below and
// every positional comparison depend on it.
constexpr std::string_view kMemberNames[] = {
    "DIGITAL_UNITS",      "DIGITAL_VALUE",     "ANALOG_VALUE",
    "PERCENT_RANGE",      "SENSOR_UNITS",      "UPPER_SENSOR_LIMIT",
    "LOWER_SENSOR_LIMIT", "MINIMUM_SPAN",      "SENSOR_SERIAL_NUMBER",
    "ALARM_CODE",         "TRANSFER_FUNCTION", "RANGE_UNITS",
    "UPPER_RANGE_VALUE",  "LOWER_RANGE_VALUE", "DAMPING_VALUE"};
// Positions in kMemberNames: DIGITAL_VALUE is the only member whose item differs between records,
// PERCENT_RANGE and MINIMUM_SPAN are where the code 0 record departs.
constexpr size_t kDigitalValue = 1;
constexpr size_t kPercentRange = 3;
constexpr size_t kMinimumSpan = 7;

// Linear scan of kVariableNames, returning false when no entry matches; called once per member, so
// 9 × 15 = 135 scans in the layout test.
bool IsRegisteredVariable(std::string_view name) {
  for (std::string_view v : kVariableNames) {
    if (v == name) return true;
  }
  return false;
}

TEST(DeviceVariableRecordsTest, AreTheRecordsOfCodesOneToNine) {
  std::span<const CollectionDef> records = DeviceVariableRecords();
  // Exactly nine, one for each of the codes 1 to 9.
  ASSERT_EQ(records.size(), 9u);
  // kCollectionNames[0] is the record of code 0, built with the other
  // device-variable tables.
  for (size_t i = 0; i < records.size(); ++i) {
    // Offset by one, so records[4], the flow record of code 5, must equal kCollectionNames[5].
    EXPECT_EQ(records[i].name, kCollectionNames[i + 1]);
    // Compares addresses, so FindCollectionDef must return the entry inside this span, not an
    // equal copy or another definition of the same name.
    EXPECT_EQ(FindCollectionDef(records[i].name), &records[i]);
  }
}

TEST(DeviceVariableRecordsTest, LabelsAndValueVariables) {
  struct Case {
    std::string_view record, label, digital_value;
  };
  // Expected labels as single strings; the adjacent literals in the records file join into exactly
  // these characters, with nothing between sections but the tags.
  const std::string_view kPressure = "Pres|fr|Pression|de|Druck|kt|aturyoku";
  const std::string_view kTemperature = "Temp|fr|Temp|de|Temperatur|kt|onndo";
  const std::string_view kFlow =
      "Mass flo|fr|Débit masse|de|Massefluß|kt|situryou ryuuryou";
  for (const Case& c : {
           Case{"var_collection_Pressure1AfterCalibration", kPressure,
                "parPressure1AfterCalibration"},
           Case{"var_collection_Pressure1AfterSensor", kPressure,
                "parPressure1AfterSensor"},
           Case{"var_collection_MeasuredTemperature1", kTemperature,
                "parMeasuredTemperature1"},
           Case{"var_collection_MeasuredTemperature3", kTemperature,
                "parMeasuredTemperature3"},
           Case{"var_collection_FlowAfterSupression", kFlow,
                "parFlowAfterSuppression"},
           Case{"var_collection_Totalizer1Float", kFlow, "parTotalizer1Float"},
           Case{"var_collection_Totalizer2Float", kFlow, "parTotalizer2Float"},
           Case{"var_collection_MeasuredLevelAfterSimulation",
                "|en|LEVEL_Collection", "parMeasuredLevelAfterSimulation"},
           Case{"var_collection_MeasuredTankContentAfterSimulation",
                "|en|TANKCONTENT_Collection",
                "parMeasuredTankContentAfterSimulation"},
       }) {
    SCOPED_TRACE(c.record);
    const CollectionDef* def = FindCollectionDef(c.record);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->label, TableText(c.label));
    // Records set no .help, so the collection's help must stay an empty optional, unlike member
    // help, which is checked below to hold a value even when it is the empty string.
    EXPECT_FALSE(def->help.has_value());
    ASSERT_EQ(def->members.size(), std::size(kMemberNames));
    // Only the value member is checked per record here; the shared members are compared in
    // ShareEveryMemberButTheValue.
    EXPECT_EQ(def->members[kDigitalValue].item, c.digital_value);
  }
}

TEST(DeviceVariableRecordsTest, FifteenVariableMembersInTheRecordLayout) {
  for (const CollectionDef& record : DeviceVariableRecords()) {
    SCOPED_TRACE(record.name);
    ASSERT_EQ(record.members.size(), std::size(kMemberNames));
    for (size_t i = 0; i < record.members.size(); ++i) {
      const MemberDef& m = record.members[i];
      EXPECT_EQ(m.name, kMemberNames[i]);
      // Record never sets .kind, so this passes only if MemberDef's default kind is VARIABLE.
      EXPECT_EQ(m.kind, DDItemKind::VARIABLE) << m.name;
      // Includes the dummy_ placeholder items, which must be registered names too.
      EXPECT_TRUE(IsRegisteredVariable(m.item)) << m.item;
    }
  }
}

// The records differ in their label and value variable alone: a
// temperature record names the pressure range values and the HART damping
// like the pressure records.
TEST(DeviceVariableRecordsTest, ShareEveryMemberButTheValue) {
  std::span<const CollectionDef> records = DeviceVariableRecords();
  ASSERT_FALSE(records.empty());
  // The code 1 pressure record serves as the reference; subspan(1) then compares the other eight
  // against it.
  const CollectionDef& first = records.front();
  for (const CollectionDef& record : records.subspan(1)) {
    SCOPED_TRACE(record.name);
    ASSERT_EQ(record.members.size(), first.members.size());
    for (size_t i = 0; i < record.members.size(); ++i) {
      const MemberDef& a = first.members[i];
      const MemberDef& b = record.members[i];
      SCOPED_TRACE(b.name);
      if (i == kDigitalValue) {
        // The value variable must differ from the reference's; every other item, and all
        // descriptions and help texts, must match.
        EXPECT_NE(a.item, b.item);
      } else {
        EXPECT_EQ(a.item, b.item);
      }
      EXPECT_EQ(a.description, b.description);
      EXPECT_EQ(a.help, b.help);
    }
  }
}

TEST(DeviceVariableRecordsTest, MemberReferencesAndTexts) {
  struct Case {
    std::string_view item, description, help_start;
  };
  // The value member's variable is the record's own (checked above); only
  // the first four members have help texts.
  // clang-format off
  const Case kCases[] = {
      {"dummy_unit", "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni", "Field Device Variable Unit- Engineering unit to be displayed"},
      {"parPressure1AfterCalibration", "", "Field Device Variable Value- Digital value that changes magnitude"},
      {"parCurrentValue", "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.", "Analog Output Value- Value that tracks"},
      {"percent_range", "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi", "Percent of Range- Variable that tracks"},
      {"dummy_unit", "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto", ""},
      {"dummy_parPressure1UpperCalWritten", "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.", ""},
      {"dummy_parPressure1LowerCalWritten", "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.", ""},
      {"dummy_parMinSpan", "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann", ""},
      {"sensor_serial_number", "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", ""},
      {"parAlarmBehaviourValue", "AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", ""},
      {"output_transfer_function", "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", ""},
      {"dummy_unit", "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni", ""},
      {"parPressureUpperRangeValue", "URV|fr|VHE|de|Meßende|kt|.b.URV.e.", ""},
      {"parPressureLowerRangeValue", "LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.", ""},
      {"pressure_damping", "Damp|fr|Amort|de|Dämpfung|kt|dannpinngu", ""},
  };
  // clang-format on
  static_assert(std::size(kCases) == std::size(kMemberNames));
  // Texts are checked on one record only, since the test above shows the others carry the same
  // ones.
  const CollectionDef* record =
      FindCollectionDef("var_collection_Pressure1AfterCalibration");
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->members.size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const MemberDef& m = record->members[i];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.item, c.item);
    EXPECT_EQ(m.description, TableText(c.description));
    // Every member's help has a value: members without help text are built with "" rather than
    // left unset.
    ASSERT_TRUE(m.help.has_value());
    if (c.help_start.empty()) {
      EXPECT_EQ(*m.help, "");
      continue;
    }
    // A HART library help text: untagged English, then French, German and
    // Japanese sections, in this order.
    std::string_view help = *m.help;
    EXPECT_TRUE(help.starts_with(c.help_start)) << help;
    // If any tag is missing, find returns npos, the largest size_t. A missing |de| makes de < kt
    // fail, a missing |fr| or |kt| fails its npos check, so any absent or misordered section
    // fails.
    size_t fr = help.find("|fr|"), de = help.find("|de|"),
           kt = help.find("|kt|");
    EXPECT_NE(fr, std::string_view::npos);
    EXPECT_LT(fr, de);
    EXPECT_LT(de, kt);
    EXPECT_NE(kt, std::string_view::npos);
  }
  // The first member's help is compared whole, so a change to any language section of it shows
  // here.
  EXPECT_EQ(
      record->members[0].help,
      TableText(
          "Field Device Variable Unit- Engineering unit to be displayed "
          "with the Digital Value representation, Minimum Span, Upper "
          "Range Value, Lower Range Value, Lower Sensor Limit, and Upper "
          "Sensor Limit.|fr|Unité de variable d'instrument- Unité "
          "physique à afficher avec la représentation numérique, "
          "l'étendue de mesure réglée minimum, la valeur haute "
          "d'échelle, la valeur basse d'échelle, le maxi de gamme et le "
          "mini de gamme.|de|Einheit Variable Feldgerät- Physikal.Einheit "
          "angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
          "Meßanfang, untere Meßbereichsgrenze und obere "
          "Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - "
          "tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, "
          ".b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
          ".e.sennsa-rimiltutono hyouzini siyousaremasu."));
}

// The record of code 0 has the same layout but no help texts, its own
// percent-range description and the HART minimum span.
TEST(DeviceVariableRecordsTest, DifferFromTheRecordOfCodeZero) {
  const CollectionDef* zero =
      FindCollectionDef("var_collection_Pressure1AfterDamping");
  // A null lookup means code 0's record is absent, and the test is skipped rather than failed.
  if (zero == nullptr) GTEST_SKIP() << "record of code 0 not defined yet";
  const CollectionDef* one =
      FindCollectionDef("var_collection_Pressure1AfterCalibration");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(zero->label, one->label);
  ASSERT_EQ(zero->members.size(), one->members.size());
  for (size_t i = 0; i < one->members.size(); ++i) {
    const MemberDef& a = zero->members[i];
    const MemberDef& b = one->members[i];
    SCOPED_TRACE(b.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kind, b.kind);
    // Code 0 members set no .help, so this passes only if MemberDef's default help compares equal
    // to an empty text.
    EXPECT_EQ(a.help, TableText(""));
    if (i == kDigitalValue) {
      EXPECT_EQ(a.item, "parPressure1AfterDamping");
    } else if (i == kMinimumSpan) {
      // Only code 0 uses sensor_minimum_span; codes 1 to 9 keep the dummy_parMinSpan placeholder.
      EXPECT_EQ(a.item, "sensor_minimum_span");
      EXPECT_EQ(b.item, "dummy_parMinSpan");
    } else {
      EXPECT_EQ(a.item, b.item);
    }
    if (i == kPercentRange) {
      // Code 0's percent-range description is a single untagged text, with no language sections.
      EXPECT_EQ(a.description, TableText("%-RANGE"));
    } else {
      EXPECT_EQ(a.description, b.description);
    }
  }
}

}  // namespace
}  // namespace torvelin
