// The device-variable records of device-variable codes 1 to 9: one
// collection per measured quantity, each with the fifteen properties of a
// HART device variable. The records differ only in their label and in the
// variable behind DIGITAL_VALUE; every other member names the same variable
// in every record (the pressure range values and damping, the current
// output, the sensor-limit and unit placeholders), whatever the quantity.
// Building a record resolves nothing: the host resolves a member when it
// steps into it.
#include <array>
#include <string_view>

#include "commands/tables/table_def.h"

namespace torvelin {
namespace {

// Size of the array Record returns. An extra initializer beyond this count fails to compile, while
// a missing one leaves a trailing default member that only the fifteen-name test would catch.
constexpr size_t kRecordMemberCount = 15;

// The fifteen members in the record layout; only the first four carry a
// help text, and DIGITAL_VALUE has no description.
// clang-format off
constexpr std::array<MemberDef, kRecordMemberCount> Record(
    std::string_view digital_value) {
  // The outer braces initialize the std::array, the inner ones its built-in array. The member
  // order here is the order the tests index by position: DIGITAL_VALUE at 1, PERCENT_RANGE at 3,
  // MINIMUM_SPAN at 7.
  return {{
      {.name = "DIGITAL_UNITS",
       .item = "dummy_unit",
       .description = "Unit"
                      "|fr|Unité phys"
                      "|de|Phys.Einheit"
                      "|kt|tanni",
       .help = "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
               "|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme."
               "|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
               "|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu."},
      {.name = "DIGITAL_VALUE",
       .item = digital_value,
       .description = "",
       .help = "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user intervention."
               "|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de l'utilisateur."
               "|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert."
               "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."},
      {.name = "ANALOG_VALUE",
       .item = "parCurrentValue",
       .description = "AO"
                      "|fr|AO"
                      "|de|Analogausgang"
                      "|kt|.b.AO.e.",
       .help = "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
               "|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement normaux."
               "|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen."
               "|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu."},
      {.name = "PERCENT_RANGE",
       .item = "percent_range",
       .description = "% rnge"
                      "|fr|% éch"
                      "|de|% Meßspanne"
                      "|kt|% rennzi",
       .help = "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent."
               "|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en pourcentage."
               "|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
               "|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu."},
      {.name = "SENSOR_UNITS",
       .item = "dummy_unit",
       .description = "Snsr unit"
                      "|fr|Unité capt"
                      "|de|Sensoreinheit"
                      "|kt|sennsa-rimiltuto",
       .help = ""},
      {.name = "UPPER_SENSOR_LIMIT",
       .item = "dummy_parPressure1UpperCalWritten",
       .description = "USL"
                      "|fr|MaxG"
                      "|de|Ob.Meßb.grenze"
                      "|kt|.b.USL.e.",
       .help = ""},
      {.name = "LOWER_SENSOR_LIMIT",
       .item = "dummy_parPressure1LowerCalWritten",
       .description = "LSL"
                      "|fr|MinG"
                      "|de|Unt.Meßb.grenze"
                      "|kt|.b.LSL.e.",
       .help = ""},
      {.name = "MINIMUM_SPAN",
       .item = "dummy_parMinSpan",
       .description = "Min span"
                      "|fr|EMR mini"
                      "|de|Min.Meßspanne"
                      "|kt|saisyou supann",
       .help = ""},
      {.name = "SENSOR_SERIAL_NUMBER",
       .item = "sensor_serial_number",
       .description = "Snsr s/n"
                      "|fr|N° série capt"
                      "|de|Sensor Seriennr."
                      "|kt|sennsa- .b.S/N.e.",
       .help = ""},
      {.name = "ALARM_CODE",
       .item = "parAlarmBehaviourValue",
       .description = "AO Alrm typ"
                      "|fr|Type al SA"
                      "|de|An.ausg.Alarmtyp"
                      "|kt|.b.AO .e.ara-mutaipu",
       .help = ""},
      {.name = "TRANSFER_FUNCTION",
       .item = "output_transfer_function",
       .description = "Xfer fnctn"
                      "|fr|Fonct tr"
                      "|de|Uebertr.funkt."
                      "|kt|dennsou taipu",
       .help = ""},
      {.name = "RANGE_UNITS",
       .item = "dummy_unit",
       .description = "Rnge unit"
                      "|fr|Unité échelle"
                      "|de|Einheit"
                      "|kt|rennzi tanni",
       .help = ""},
      {.name = "UPPER_RANGE_VALUE",
       .item = "parPressureUpperRangeValue",
       .description = "URV"
                      "|fr|VHE"
                      "|de|Meßende"
                      "|kt|.b.URV.e.",
       .help = ""},
      {.name = "LOWER_RANGE_VALUE",
       .item = "parPressureLowerRangeValue",
       .description = "LRV"
                      "|fr|VBE"
                      "|de|Meßanfang"
                      "|kt|.b.LRV.e.",
       .help = ""},
      {.name = "DAMPING_VALUE",
       .item = "pressure_damping",
       .description = "Damp"
                      "|fr|Amort"
                      "|de|Dämpfung"
                      "|kt|dannpinngu",
       .help = ""},
  }};
}

// Shared by codes 1 and 2, and must stay equal to the label written out inline for code 0's
// pressure record, which DifferFromTheRecordOfCodeZero compares with code 1's.
constexpr TableText kPressureLabel = "Pres" "|fr|Pression" "|de|Druck" "|kt|aturyoku";
// Shared by codes 3 and 4; the English and French sections carry the same text.
constexpr TableText kTemperatureLabel = "Temp" "|fr|Temp" "|de|Temperatur" "|kt|onndo";
// Also the label of both totalizer records.
constexpr TableText kFlowLabel = "Mass flo" "|fr|Débit masse" "|de|Massefluß" "|kt|situryou ryuuryou";
// Unlike the labels above, starts with an explicit |en| section and carries no other language;
// used by code 8 only.
constexpr TableText kLevelLabel = "|en|LEVEL_Collection";
// Same single |en| form as the level label; used by code 9 only.
constexpr TableText kTankContentLabel = "|en|TANKCONTENT_Collection";

// Each record is a compile-time constant with static storage, so whatever kRecords keeps of its
// members stays valid for the program's life. Every call passes a string literal, so the stored
// digital_value view never dangles.
constexpr auto kPressure1AfterCalibration = Record("parPressure1AfterCalibration");
constexpr auto kPressure1AfterSensor = Record("parPressure1AfterSensor");
// The temperature records still name the pressure range values, pressure damping and current
// output, since Record varies only DIGITAL_VALUE.
constexpr auto kMeasuredTemperature1 = Record("parMeasuredTemperature1");
constexpr auto kMeasuredTemperature3 = Record("parMeasuredTemperature3");
// The variable keeps the double p, while the record's name in kRecords has one.
constexpr auto kFlowAfterSuppression = Record("parFlowAfterSuppression");
// Both totalizer records take the flow label, so only their names and value variables tell them
// apart.
constexpr auto kTotalizer1Float = Record("parTotalizer1Float");
constexpr auto kTotalizer2Float = Record("parTotalizer2Float");
// Codes 8 and 9 carry the same pressure-range and sensor-limit placeholders as the others.
constexpr auto kMeasuredLevelAfterSimulation = Record("parMeasuredLevelAfterSimulation");
constexpr auto kMeasuredTankContentAfterSimulation = Record("parMeasuredTankContentAfterSimulation");

// In dispatch order, which is the order of the device-variable codes 1 to 9.
// The flow record's name is spelled with one "p", its variable with two.
constexpr CollectionDef kRecords[] = {
    {.name = "var_collection_Pressure1AfterCalibration", .label = kPressureLabel, .members = kPressure1AfterCalibration},
    {.name = "var_collection_Pressure1AfterSensor", .label = kPressureLabel, .members = kPressure1AfterSensor},
    {.name = "var_collection_MeasuredTemperature1", .label = kTemperatureLabel, .members = kMeasuredTemperature1},
    {.name = "var_collection_MeasuredTemperature3", .label = kTemperatureLabel, .members = kMeasuredTemperature3},
    {.name = "var_collection_FlowAfterSupression", .label = kFlowLabel, .members = kFlowAfterSuppression},
    {.name = "var_collection_Totalizer1Float", .label = kFlowLabel, .members = kTotalizer1Float},
    {.name = "var_collection_Totalizer2Float", .label = kFlowLabel, .members = kTotalizer2Float},
    {.name = "var_collection_MeasuredLevelAfterSimulation", .label = kLevelLabel, .members = kMeasuredLevelAfterSimulation},
    {.name = "var_collection_MeasuredTankContentAfterSimulation", .label = kTankContentLabel, .members = kMeasuredTankContentAfterSimulation},
};
// clang-format on

}  // namespace

// Returns the nine records in code order, so element i is device variable i + 1. The span views
// static data and stays valid for the program's life.
std::span<const CollectionDef> DeviceVariableRecords() { return kRecords; }

}  // namespace torvelin
