// The HART standard variables of the device's output and HART settings
// beyond its identity: physical layer and device flags, write protection,
// burst mode, the mapping of device variables into the four dynamic
// variables, percent of range, transfer function, alarm selection, damping,
// the sensor data of the device-variable record, the unit placeholders and
// the index variables by which the host addresses the parameter tables.
//
// Some rows take their descriptions at request time from the HART code
// tables (copy_from); the rest are the device's own texts, kept as written,
// the legacy "|049" German sections and the padded English sections
// included.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;
using enum HandlingForm;

// Rows copied from the HART code tables.
constexpr EnumRow kPhysicalSignalingRows[] = {
    {.value = 0, .copy_from = "physical_signaling_codes"},
    {.value = 1, .copy_from = "physical_signaling_codes"},
    {.value = 2, .copy_from = "physical_signaling_codes"},
};

// Three single-bit masks, 1, 2 and 4, so each row takes its own bit of the one-byte BIT_ENUMERATED
// value of device_flags. A value of 6, for instance, sets the rows for 2 and 4 together. Every row
// names flag_assignment and leaves its description empty; the tests require both, along with the
// status pair left at -1 and no output present. A further row has to be another distinct power of
// two that still fits the one-byte size, or it would overlap an existing bit.
constexpr BitRow kDeviceFlagsBits[] = {
    {.value = 1, .copy_from = "flag_assignment"},
    {.value = 2, .copy_from = "flag_assignment"},
    {.value = 4, .copy_from = "flag_assignment"},
};

// Six copied rows whose values jump from 1 to 250, so the codes are not a contiguous run and
// nothing exists for 2 through 249. A value outside these six finds no row in this list. All six
// name write_protect_code and carry no text of their own, and the tests check that row by row
// along with the exact value list. The type sets no explicit highest value, so 253, the last and
// largest row, is what the tests take as the top of the range.
constexpr EnumRow kWriteProtectRows[] = {
    {.value = 0, .copy_from = "write_protect_code"},
    {.value = 1, .copy_from = "write_protect_code"},
    {.value = 250, .copy_from = "write_protect_code"},
    {.value = 251, .copy_from = "write_protect_code"},
    {.value = 252, .copy_from = "write_protect_code"},
    {.value = 253, .copy_from = "write_protect_code"},
};

// There is no row 0.
constexpr EnumRow kBurstCommandRows[] = {
    {.value = 1,
     .description = "PV"
                    "|fr|Variable principale"
                    "|de|Hauptvariable"
                    "|kt|.b.PV.e.",
     .help = ""},
    {.value = 2,
     .description = "% range/current"
                    "|fr|% échelle & courant"
                    "|de|% Meßspanne/Strom"
                    "|kt|% rennzi/dennryuu",
     .help = ""},
    {.value = 3,
     .description = "Process vars/crnt"
                    "|fr|Var proc/courant"
                    "|de|Proz.variab/Strom"
                    "|kt|purosesu bariaburu/dennryuu",
     .help = ""},
};

// "On" comes before "Off".
constexpr EnumRow kBurstModeRows[] = {
    {.value = 1,
     .description = "On"
                    "|fr|Marche"
                    "|de|Ein"
                    "|kt|.b.On.e.",
     .help = ""},
    {.value = 0,
     .description = "Off"
                    "|fr|Arrêt"
                    "|de|Aus"
                    "|kt|.b.Off.e.",
     .help = ""},
};

// The device variables that can be mapped to a dynamic variable, by their
// device variable codes; shared by the four code variables.
constexpr EnumRow kDeviceVariableRows[] = {
    {.value = 0, .description = "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION|it|PRESSIONE", .help = ""},
    {.value = 1, .description = "|en|PRESSURE|de|DRUCK N. LAGEKOR|fr|PRESS.APRES CORR|it|PRESSIONE", .help = ""},
    {.value = 2, .description = "|en|SENSOR PRESSURE|de|SENSOR DRUCK|fr|PRESSION CELLULE|it|SENSORE PRESSIONE", .help = ""},
    {.value = 3, .description = "|en|SENSOR TEMP.|de|TEMP. SENSOR|fr|TEMP. CELLULE|it|SENSORE TEMP.", .help = ""},
    {.value = 4, .description = "|en|ELECTR. TEMP.|de|TEMP ELEKTRONIK|fr|TEMP.ELECTRONIQ.|it|TEMP.ELETTRONICA", .help = ""},
    {.value = 5, .description = "|en|FLOW|de|DURCHFLUSS|fr|DEBIT|it|Portata", .help = ""},
    {.value = 6, .description = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|Totalizzatore 1", .help = ""},
    {.value = 7, .description = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|Totalizzatore 2", .help = ""},
    {.value = 8, .description = "|en|LEVEL|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|Livello", .help = ""},
    {.value = 9, .description = "|en|TANK CONTENT|de|TANKINHALT|fr|VOLUME CUVE|it|Contenuto serbatoio", .help = ""},
};

// Row 0 comes from the transfer function code table; the device's own rows
// follow, 241 before 240, their English sections padded to 15 characters.
constexpr EnumRow kTransferFunctionRows[] = {
    {.value = 0, .copy_from = "transfer_function_code"},
    {.value = 1, .description = "Square root    |049radiziend  ", .help = ""},
    {.value = 241, .description = "Level linear   |049Fuellst. linear", .help = ""},
    {.value = 240, .description = "Level hor. cyl.|049Fuellst. zyl. l.", .help = ""},
};

// The one row of nul_unit, value 250, with description and help both empty; the readable text of
// the variable lies in its label instead. Because the description is empty, the test that checks
// every text for empty or repeated sections skips this row. A description made only of a marker
// such as "|049" would not be skipped and would fail that test. The value differs from the 251 of
// the dummy unit row, so the two placeholders never share a value.
constexpr EnumRow kNulUnitRows[] = {
    {.value = 250, .description = "", .help = ""},
};

// Rows of alarm_selection_code_1, the only variable in this file with plain kReadWrite handling.
// Each description holds an untagged English section followed by a "|049" German section:
// "MAX|049MAX" splits into "MAX" and "MAX" under two different markers. The repeated-section test
// allows that because it compares markers, not texts. The two blanks after CONTINUE are part of
// the row text, and the tests compare it exactly, so trimming them breaks that check.
constexpr EnumRow kAlarmSelectionRows[] = {
    {.value = 0, .description = "MAX|049MAX", .help = ""},
    {.value = 1, .description = "MIN|049MIN", .help = ""},
    {.value = 2, .description = "CONTINUE  |049WEITERMESSEN", .help = ""},
};

// The single row of dummy_unit, value 251. Unlike the untagged first sections of the alarm rows,
// its description opens with an explicit "|en|" marker; the text tests accept either form for a
// first section, and no other. dummy_unit sets no order string and no handling, so its definition
// keeps the default empty order and kNone handling, both of which the tests expect. With one row,
// 251 is both its only and its highest value.
constexpr EnumRow kDummyUnitRows[] = {
    {.value = 251, .description = "|en|None", .help = ""},
};

// Help, label, handling, classes, type.
constexpr std::string_view kHelpLabelHandlingClassesType = "elhct";
// Classes, label, handling, type: the four code variables.
constexpr std::string_view kClassesLabelHandlingType = "clht";
// Classes, label, type, handling.
constexpr std::string_view kClassesLabelTypeHandling = "clth";
// Help, type, classes: the four dynamic-variable indexes.
constexpr std::string_view kHelpTypeClasses = "etc";
// Label, type, classes: the two table indexes.
constexpr std::string_view kLabelTypeClasses = "ltc";

// One type definition referenced by all four of primary, secondary, tertiary and fourth variable
// code. An edit here or in kDeviceVariableRows therefore changes all four at once; the tests
// compare their rows value by value and text by text against the first. It is a one-byte
// enumeration over the ten codes 0 to 9, so a value such as 10 has no row. Rows 0 and 1 share the
// English text PRESSURE and differ only in their other language sections, so only a non-English
// reader can tell them apart.
constexpr TypeDef kDeviceVariableCodeType = {
    .code = ENUMERATED, .size = 1, .rows = kDeviceVariableRows};

// Shared by the four transmitter_variable_code entries: a one-byte INDEX whose indexed_array names
// the array that the value selects an element of. The tests require a type to be INDEX exactly
// when it names such an array. Dropping the name here, or giving one to a type that is not INDEX,
// fails that check. format_table_index follows the same rule with its own array name,
// format_table, set inline rather than through a shared definition.
constexpr TypeDef kTransmitterVariableIndexType = {
    .code = INDEX, .size = 1, .indexed_array = "transmitter_variables"};

constexpr VariableDef kVariables[] = {
    {.name = "physical_signaling_code",
     .label = "Physicl signl code"
              "|fr|Code signal phys"
              "|de|Code phys.Sign."
              "|kt|fwizikaru sigunaru ko-do",
     .help =
         "Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been implemented in the hardware that is responsible for the HART Communication port."
         "|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de couche physique mis en oeuvre pour le port de communication HART."
         "|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. Uebertragungsschicht f. HART Kommunikations- Anschluß."
         "|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kPhysicalSignalingRows},
     .order = kHelpLabelHandlingClassesType},

    {.name = "device_flags",
     .label = "Dev flags"
              "|fr|Fanions instrument"
              "|de|Gerätekennzeichen"
              "|kt|debaisu sirusi",
     .help =
         "Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
         "|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de données."
         "|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die Datenübertrag.schicht betrifft.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = BIT_ENUMERATED, .size = 1, .bits = kDeviceFlagsBits},
     .order = kHelpLabelHandlingClassesType},

    {.name = "write_protect",
     .label = "Write protect"
              "|fr|Protect en écrit"
              "|de|Schreibgeschützt"
              "|kt|kakikomikinnsi",
     .help =
         "Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this is a mode that is controllable by"
         " the user, either via the Field Device hardware or the HART Protocol."
         "|fr|Mode de protection en écriture- Indique si des variables ou des commandes peuvent être transmises à l'instrument. Selon l'instrument, la protection en écriture peut être activée ou désactivée par l'utilisateur au niveau de l'électronique de l'instrument"
         " ou à l'aide du protocole HART."
         "|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine Aenderung seiner Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom entsprechenden Feldgerät kann der Schreibschutz vom Anwender kontrolliert werden,"
         " entweder über das Gerät selbst bzw. HART Protokoll."
         "|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu.",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kWriteProtectRows},
     .order = kHelpLabelHandlingClassesType},

    {.name = "burst_command_number",
     .label = "|en|BURST OPTION|de|BURST OPTION|fr|OPTION BURST|it|OPZIONE BURST",
     .help =
         "Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled."
         "|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est activé."
         "|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden."
         "|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo senntakudekimasu.",
     .classes = {HART},
     .handling = kWriteOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kBurstCommandRows},
     .order = "elcth"},

    {.name = "burst_mode_select",
     .label = "|en|BURST MODE|de|BURST MODE|fr|MODE BURST|it|MODALITA BURST",
     .help =
         "Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device will generate HART messages on the Link without individual requests from the Host."
         "|fr|Sélection de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la liaison des messages HART sans y être invité par l'hôte."
         "|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne Anforderung vom Abfragemedium."
         "|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no meltuse-ziwo sousinnsimasu.",
     .classes = {HART},
     .handling = kWriteOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kBurstModeRows}},

    // The four indexes into the dynamic variables: a help text, no label,
    // no handling of their own.
    {.name = "transmitter_variable_code_1",
     .help =
         "Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code."
         "|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
         "|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
     .classes = {LOCAL},
     .type = kTransmitterVariableIndexType,
     .order = kHelpTypeClasses},

    {.name = "transmitter_variable_code_2",
     .help =
         "Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field Device Variable Code."
         "|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
         "|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
     .classes = {LOCAL},
     .type = kTransmitterVariableIndexType,
     .order = kHelpTypeClasses},

    {.name = "transmitter_variable_code_3",
     .help =
         "Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field Device Variable Code."
         "|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
         "|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
     .classes = {LOCAL},
     .type = kTransmitterVariableIndexType,
     .order = kHelpTypeClasses},

    {.name = "transmitter_variable_code_4",
     .help =
         "Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field Device Variable Code."
         "|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
         "|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
     .classes = {LOCAL},
     .type = kTransmitterVariableIndexType,
     .order = kHelpTypeClasses},

    {.name = "primary_variable_code",
     .label = "|en|PRIMARY VALUE IS|de|1.PROZESSW.  IST|fr|PRIMARY VALUE IS|it|PRIMARY VALUE IS",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = kDeviceVariableCodeType,
     .order = kClassesLabelHandlingType},

    {.name = "secondary_variable_code",
     .label = "|en|SECONDARY VAL.IS|de|2.PROZESSW.  IST|fr|SECONDARY VAL.IS|it|SECONDARY VAL.IS",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = kDeviceVariableCodeType,
     .order = kClassesLabelHandlingType},

    {.name = "tertiary_variable_code",
     .label = "|en|THIRD VALUE IS|de|3.PROZESSW.  IST|fr|THIRD VALUE IS|it|THIRD VALUE IS",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = kDeviceVariableCodeType,
     .order = kClassesLabelHandlingType},

    {.name = "fourth_variable_code",
     .label = "|en|4TH VALUE IS|de|4.PROZESSW.  IST|fr|4TH VALUE IS|it|4TH VALUE IS",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = kDeviceVariableCodeType,
     .order = kClassesLabelHandlingType},

    {.name = "percent_range",
     .label = "PERCENT RANGE|049PROZENT BEREICH",
     .classes = {DYNAMIC},
     .handling = kReadOnly,
     .type = {.code = FLOAT, .display = "6.1f"},
     .unit = "%",
     .order = "ltuch"},

    {.name = "output_transfer_function",
     .label = "Xfer fnctn"
              "|fr|Fonct tr"
              "|de|Uebertr.funkt."
              "|kt|dennsou taipu",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kTransferFunctionRows},
     .order = kClassesLabelTypeHandling},

    {.name = "sensor_minimum_span",
     .label = "Min. Span|049Min. Span",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = FLOAT, .display = "6.1f"},
     .order = kClassesLabelTypeHandling},

    {.name = "sensor_serial_number",
     .label = "SERIAL-NO. SENS.|049SERIENNR. SENSOR",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 3, .display = "7d"},
     .order = kClassesLabelTypeHandling},

    {.name = "format",
     .label = "FORMAT",
     .classes = {DYNAMIC},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .min = I16(0), .max = I16(9)},
     .order = "lthc"},

    // No handling of its own.
    {.name = "nul_unit",
     .label = "NO UNIT|049EINHEITENLOS",
     .classes = {DEVICE},
     .type = {.code = ENUMERATED, .size = 1, .rows = kNulUnitRows},
     .order = "clt"},

    {.name = "alarm_selection_code_1",
     .label = "SET OUTPUT SAFETY|049WAEHLE SICHERHEIT",
     .classes = {DEVICE},
     .handling = kReadWrite,
     .type = {.code = ENUMERATED, .size = 1, .rows = kAlarmSelectionRows},
     .order = kClassesLabelTypeHandling},

    // The damping of the primary variable is writable only while the
    // software lock is open.
    {.name = "pressure_damping",
     .label = "|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS INTEGRAT.|it|VALORE DAMPING",
     .classes = {CLASS_0},
     .handling = kReadWriteWhen,
     .write_when = kSoftwareLockOpen,
     .type = {.code = FLOAT,
              .display = ".1f",
              .edit = ".1f",
              .min = I16(0),
              .max = I16(999)},
     .unit = "s",
     .order = "clhtu"},

    {.name = "dummy_unit",
     .label = "|en|Dummy unit",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kDummyUnitRows}},

    {.name = "variable_array_index",
     .label = "VARIABLE_ARRAY_INDEX",
     .classes = {LOCAL},
     .type = {.code = INTEGER, .size = 2, .min = I16(0), .max = I16(10062)},
     .order = kLabelTypeClasses},

    {.name = "format_table_index",
     .label = "FORMAT_TABLE_INDEX",
     .classes = {LOCAL},
     .type = {.code = INDEX, .size = 1, .indexed_array = "format_table"},
     .order = kLabelTypeClasses},

    // Shown with as many decimals as the main line of the display.
    {.name = "dummy_parMinSpan",
     .label = "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|MINIMUM SPAN",
     .classes = {CLASS_2},
     .handling = kReadOnly,
     .type = {.code = FLOAT,
              .display_source = DisplayFormatSource::kMainline}},
};

}  // namespace

// Returns a span over the namespace-scope kVariables array, which lives for the whole program, so
// the span stays valid however long it is kept. The tests expect 25 entries. They also expect that
// looking each one up by name through FindVariableDef yields the address of the element in this
// very array, so the catalog must point into it rather than hold copies.
std::span<const VariableDef> HartOutputVariables() { return kVariables; }

}  // namespace torvelin
