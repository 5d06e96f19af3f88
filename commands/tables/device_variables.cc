// The HART device-variable model: the ten device variables of the
// transmitter (transmitter_variables), the four dynamic variables PV, SV, TV
// and 4V that follow the device's current mapping (dynamic_variables), the
// record of device variable 0, and the small index tables hart_var,
// format_table and ParamLookupByIndices.
#include "commands/tables/table_def.h"

namespace torvelin {
namespace {

using enum DDItemKind;

// Indexed by the device variable code 0 to 9, the values of the four code
// variables; each element is the record of one device variable.
constexpr ElementDef kTransmitterVariables[] = {
    {.index = 0, .item = "var_collection_Pressure1AfterDamping", .kind = COLLECTION},
    {.index = 1, .item = "var_collection_Pressure1AfterCalibration", .kind = COLLECTION},
    {.index = 2, .item = "var_collection_Pressure1AfterSensor", .kind = COLLECTION},
    {.index = 3, .item = "var_collection_MeasuredTemperature1", .kind = COLLECTION},
    {.index = 4, .item = "var_collection_MeasuredTemperature3", .kind = COLLECTION},
    // One p, while the value variable parFlowAfterSuppression has two.
    {.index = 5, .item = "var_collection_FlowAfterSupression", .kind = COLLECTION},
    {.index = 6, .item = "var_collection_Totalizer1Float", .kind = COLLECTION},
    {.index = 7, .item = "var_collection_Totalizer2Float", .kind = COLLECTION},
    {.index = 8, .item = "var_collection_MeasuredLevelAfterSimulation", .kind = COLLECTION},
    {.index = 9, .item = "var_collection_MeasuredTankContentAfterSimulation", .kind = COLLECTION},
};

// Slots 1 to 4 (there is no slot 0): at every build, the element of
// transmitter_variables that the slot's code variable currently selects.
constexpr ElementDef kDynamicVariables[] = {
    {.index = 1,
     .item = "transmitter_variables",
     .kind = ITEM_ARRAY,
     .description = "PV"
                    "|fr|VP"
                    "|de|PV"
                    "|kt|.b.PV.e.",
     .help =
         "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal operating modes."
         "|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 1 (si elle existe)."
         "|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler Betriebsart."
         "|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu.",
     .chosen_by = "primary_variable_code",
     .site = {kDeviceFile, 1364, 35}},
    {.index = 2,
     .item = "transmitter_variables",
     .kind = ITEM_ARRAY,
     .description = "SV"
                    "|fr|SV"
                    "|de|SV"
                    "|kt|.b.SV.e.",
     .help =
         "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal operating modes."
         "|fr|Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 2 (si elle existe)."
         "|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler Betriebsart."
         "|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu.",
     .chosen_by = "secondary_variable_code",
     .site = {kDeviceFile, 1366, 33}},
    // The help of the tertiary slot is the help text of the tertiary index,
    // in three languages.
    {.index = 3,
     .item = "transmitter_variables",
     .kind = ITEM_ARRAY,
     .description = "TV"
                    "|fr|TV"
                    "|de|TV"
                    "|kt|.b.TV.e.",
     .help =
         "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable."
         "|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique tertiaire."
         "|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.",
     .chosen_by = "tertiary_variable_code",
     .site = {kDeviceFile, 1367, 34}},
    // No German section in the description.
    {.index = 4,
     .item = "transmitter_variables",
     .kind = ITEM_ARRAY,
     .description = "4V"
                    "|fr|Var 4"
                    "|kt|4.b.V.e.",
     .help =
         "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal operating modes."
         "|fr|Variable quatrième- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 4 (si elle existe)."
         "|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 steuert (falls vorhanden), bei normaler Betriebsart."
         "|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu.",
     .chosen_by = "fourth_variable_code",
     .site = {kDeviceFile, 1368, 36}},
};

// Looked up by name by the host; nothing in the description refers to it.
constexpr ElementDef kHartVar[] = {
    {.index = 1,
     .item = "device_id",
     .description = "Dev id"
                    "|fr|Id instrument"
                    "|de|Gerätebezeichnung"
                    "|kt|debaisu .b.ID.e."},
};

// The indexed array of format_table_index and of the reply of command 142.
constexpr ElementDef kFormatTable[] = {
    {.index = 86, .item = "format"},
};

// Looked up by name by the host: the device's parameter table.
constexpr ElementDef kParamLookupByIndices[] = {
    {.index = 0, .item = "variable_array_val", .kind = ITEM_ARRAY},
};

constexpr ItemArrayDef kArrays[] = {
    {.name = "transmitter_variables",
     .help =
         "Field Device Variable- Digital measurement that changes with respect to time without user intervention."
         "|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
         "|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
         "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.",
     .elements = kTransmitterVariables},
    {.name = "dynamic_variables", .elements = kDynamicVariables},
    {.name = "hart_var", .elements = kHartVar},
    {.name = "format_table", .label = "FORMAT_TABLE", .elements = kFormatTable},
    {.name = "ParamLookupByIndices", .elements = kParamLookupByIndices},
};

// The record of device variable 0, the damped pressure. The three unit
// members name the placeholder unit.
constexpr MemberDef kPressure1AfterDamping[] = {
    {.name = "DIGITAL_UNITS",
     .item = "dummy_unit",
     .description = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
    {.name = "DIGITAL_VALUE", .item = "parPressure1AfterDamping"},
    {.name = "ANALOG_VALUE",
     .item = "parCurrentValue",
     .description = "AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
    {.name = "PERCENT_RANGE", .item = "percent_range", .description = "%-RANGE"},
    {.name = "SENSOR_UNITS",
     .item = "dummy_unit",
     .description = "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
    {.name = "UPPER_SENSOR_LIMIT",
     .item = "dummy_parPressure1UpperCalWritten",
     .description = "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
    {.name = "LOWER_SENSOR_LIMIT",
     .item = "dummy_parPressure1LowerCalWritten",
     .description = "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
    {.name = "MINIMUM_SPAN",
     .item = "sensor_minimum_span",
     .description = "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
    {.name = "SENSOR_SERIAL_NUMBER",
     .item = "sensor_serial_number",
     .description = "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
    {.name = "ALARM_CODE",
     .item = "parAlarmBehaviourValue",
     .description = "AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
    {.name = "TRANSFER_FUNCTION",
     .item = "output_transfer_function",
     .description = "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
    {.name = "RANGE_UNITS",
     .item = "dummy_unit",
     .description = "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
    {.name = "UPPER_RANGE_VALUE",
     .item = "parPressureUpperRangeValue",
     .description = "URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
    {.name = "LOWER_RANGE_VALUE",
     .item = "parPressureLowerRangeValue",
     .description = "LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
    {.name = "DAMPING_VALUE",
     .item = "pressure_damping",
     .description = "Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
};

constexpr CollectionDef kCollections[] = {
    {.name = "var_collection_Pressure1AfterDamping",
     .label = "Pres|fr|Pression|de|Druck|kt|aturyoku",
     .members = kPressure1AfterDamping},
};

}  // namespace

std::span<const ItemArrayDef> DeviceVariableArrays() { return kArrays; }
std::span<const CollectionDef> DeviceVariableCollections() {
  return kCollections;
}

}  // namespace torvelin
