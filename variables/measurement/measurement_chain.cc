// The measuring chain of the transmitter: the main-line format selector whose
// value sets the decimals of the process values, the operating mode, the
// pressures along the chain and the damping, the pressure unit with its user
// unit, the main measured value, ranging, position adjustment, sensor trim
// and pressure user limits, simulation, and the current output.
//
// Pressure-valued variables carry no unit of their own: the host gives them
// the unit of parPressure1Unit through the pressure unit relation.
#include "variables/catalog.h"
#include "variables/measurement/measured_value_unit.h"
#include "variables/measurement/unit_rows.h"
#include "variables/measurement/unit_texts.h"
#include "variables/measurement/user_unit_scheme.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

// --- Main-line format -------------------------------------------------------

// The number of decimals of the display's main line.
constexpr EnumRow kMainlineFormatRows[] = {
    {.value = 0, .description = "|en|x"},
    {.value = 1, .description = "|en|x.x"},
    {.value = 2, .description = "|en|x.xx"},
    {.value = 3, .description = "|en|x.xxx"},
    {.value = 4, .description = "|en|x.xxxx"},
    {.value = 5, .description = "|en|x.xxxxx"},
};

// --- Operating mode and pressures -------------------------------------------

constexpr EnumRow kOperatingModeRows[] = {
    {.value = 0, .description = "|en|Pressure|de|Druck|fr|Pression|it|PRESSIONE"},
    {.value = 1, .description = "|en|Level|de|Füllstand|fr|Niveau|it|LIVELLO"},
    {.value = 2, .description = "|en|Flow|de|Durchfluß|fr|Débit|it|PORTATA"},
};

// A process value shown with the decimals of the display's main line.
constexpr TypeDef kMainlinePressureType = {
    .code = DDVariableType::FLOAT,
    .display_source = DisplayFormatSource::kMainline,
    .min = F64(-1e9),
    .max = F64(1e9),
};

// A read-only pressure of the measuring chain.
constexpr VariableDef ChainPressure(std::string_view name,
                                    std::string_view label) {
  // Each chain pressure is read-only, in CLASS_1 and DYNAMIC, and takes the main-line type. Its
  // display decimals therefore follow parDisplayMainlineFormat, and its range runs from -1e9 to
  // 1e9 as doubles. Four variables of the table are built through this helper; the tests expect
  // them to end with handling bit 1 set and bit 0 clear.
  return {.name = name,
          .label = label,
          .classes = {CLASS_1, DYNAMIC},
          .handling = HandlingForm::kReadOnly,
          .type = kMainlinePressureType};
}

// --- Pressure unit ----------------------------------------------------------

constexpr auto kPressureUnitRows = SchemeSelectorRows(kPressureUnitTexts);
// Shared by parPressure1Unit and parPressure1Unit_DIAGNOSTIC, so both selectors show the same
// label in all four languages.
constexpr std::string_view kPressureUnitLabel =
    "|en|PRESS. ENG. UNIT|de|EINHEIT DRUCK|fr|UNITÉ PRESSION|it|UNITÀ PRESSIONE";

// Writing the device's pressure unit changes its main-line format: read the
// format again.
constexpr std::string_view kAfterPressureUnitWrite[] = {
    "read_display_mainline_format"};

// The twin is the same user-unit selector under another name, with the same rows and label as
// parPressure1Unit. The only difference is the post-write action list added below. The tests check
// that it is the single variable of the chain with any action list.
constexpr VariableDef PressureUnitDiagnosticTwin() {
  VariableDef def = UserUnitSelector("parPressure1Unit_DIAGNOSTIC",
                                     kPressureUnitLabel, kPressureUnitRows);
  // The field takes a view of kAfterPressureUnitWrite, a namespace-scope constant with static
  // storage, so the view stays valid for as long as the definition is used.
  def.actions.post_write = kAfterPressureUnitWrite;
  return def;
}

// --- Ranging, position adjustment, trim and user limits --------------------

// Pressure parameters entered with seven decimals.
constexpr TypeDef kSevenDecimalsType = {
    .code = DDVariableType::FLOAT,
    .display = ".7f",
    .edit = ".7f",
    .min = F64(-1e9),
    .max = F64(1e9),
};
// The same formats as kSevenDecimalsType but with neither min nor max, so a variable of this type
// carries no range at all. In this table only the mounting-position offset uses it; the tests
// expect its MinValue and MaxValue lists to be empty.
constexpr TypeDef kSevenDecimalsUnboundedType = {
    .code = DDVariableType::FLOAT,
    .display = ".7f",
    .edit = ".7f",
};

// The switches that take a value over: abort or confirm.
constexpr EnumRow kAbortConfirmRows[] = {
    {.value = 0, .description = "|en|abort|de|abbrechen|fr|interrompre|it|interrompi"},
    {.value = 1, .description = "|en|confirm|de|übernehmen|fr|confirmer|it|confirma"},
};

// The rows are kept as a view, so the row table must outlive the type. Every table passed here is
// a namespace-scope constant. Size 1 makes the value a single byte, and the tests read the highest
// enum value from the last row, for example 5 for the six main-line formats.
constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  return {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows};
}

// Five variables use this: the four range acceptances and the zero correction of the mounting
// position. Each is in CLASS_2 and read-write, with row 0 abort and row 1 confirm taken from
// kAbortConfirmRows.
constexpr VariableDef AcceptSwitch(std::string_view name,
                                   std::string_view label) {
  return {.name = name,
          .label = label,
          .classes = {CLASS_2},
          .handling = HandlingForm::kReadWrite,
          .type = OneByteEnum(kAbortConfirmRows)};
}

// A read-write parameter entered with seven decimals.
constexpr VariableDef PressureSetting(std::string_view name,
                                      std::string_view label,
                                      ClassList classes) {
  // The caller picks the classes: ranging uses DEVICE, the position input CLASS_0 with DYNAMIC,
  // sensor trim CLASS_2, and the user limits CLASS_0. The seven-decimal formats and the range of
  // -1e9 to 1e9 are the same for every caller.
  return {.name = name,
          .label = label,
          .classes = classes,
          .handling = HandlingForm::kReadWrite,
          .type = kSevenDecimalsType};
}

// Each of these four labels serves two variables. The pressure range acceptance and the plain
// range acceptance share a GET label, and each user limit shares its label with its diagnostic
// twin.
constexpr std::string_view kGetLowerRangeLabel =
    "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS";
constexpr std::string_view kGetUpperRangeLabel =
    "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS";
constexpr std::string_view kUserLowLimitLabel =
    "|en|PminALARM WINDOW|de|Pmin PROZESS|fr|PRESSION mini|it|PROCESSO Pmin";
constexpr std::string_view kUserHighLimitLabel =
    "|en|PmaxALARM WINDOW|de|Pmax PROZESS|fr|PRESSION maxi|it|PROCESSO Pmax";

// The low user limit's twin only shows what the device reported.
constexpr VariableDef LowUserLimitDiagnosticTwin() {
  // Built exactly like parPressure1UserLowLimit, so label, classes, formats and range stay equal
  // to the limit's. Only the handling is replaced.
  VariableDef def = PressureSetting("parPressure1UserLowLimit_DIAGNOSTIC",
                                    kUserLowLimitLabel, {CLASS_0});
  // Replaces the read-write handling that PressureSetting gave. The high limit's twin in the table
  // is built straight from PressureSetting and stays read-write, as the class-flag test expects.
  def.handling = HandlingForm::kReadOnly;
  return def;
}

// --- Simulation -------------------------------------------------------------

constexpr EnumRow kSimulationModeRows[] = {
    {.value = 0, .description = "|en|none|de|keine|fr|sans|it|NESSUN"},
    {.value = 1, .description = "|en|Pressure|de|Druck|fr|Pression|it|PRESSIONE"},
    {.value = 2, .description = "|en|Flow|de|Durchfluß|fr|Débit|it|PORTATA"},
    {.value = 3, .description = "|en|Level|de|Füllstand|fr|Niveau|it|LIVELLO"},
    {.value = 4, .description = "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
    {.value = 5, .description = "|en|Current|de|Strom|fr|Courrant|it|CORRENTE"},
    {.value = 6, .description = "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Warning|it|Alarme/Warning"},
};

// --- Current output ---------------------------------------------------------

constexpr EnumRow kCurrentCharacteristicRows[] = {
    {.value = 0, .description = "|en|linear|de|linear|fr|linéaire|it|lineare"},
    {.value = 1, .description = "|en|bi-linear|de|bi-linear|fr|bi-linéaire|it|bi-lineare"},
    {.value = 2, .description = "|en|linear inverse|de|linear invers|fr|linéaire inversé|it|LINEARE INVERSA"},
    {.value = 3, .description = "|en|bi-linear invers|de|bi-linear invers|fr|bi-linéare inversé|it|bi-linear inversa"},
};

// Value 0 selects 3.8 mA and value 1 selects 4.0 mA. These rows carry English text only.
constexpr EnumRow kMinimumCurrentRows[] = {
    {.value = 0, .description = "|en|3.8 mA"},
    {.value = 1, .description = "|en|4.0 mA"},
};

// Three rows; only the hold row carries texts for the other languages.
constexpr EnumRow kAlarmBehaviourRows[] = {
    {.value = 0, .description = "|en|Min. Alarm(-10%)"},
    {.value = 1, .description = "|en|Max. Alarm (110%)"},
    {.value = 2, .description = "|en|hold meas. Value|de|Messwert halten|fr|fixer val. Mésurée|it|hold meas. Value"},
};

// Two rows for the current's behaviour when a limit is exceeded, English only.
constexpr EnumRow kLimitExcessCurrentRows[] = {
    {.value = 0, .description = "|en|NAMUR"},
    {.value = 1, .description = "|en|normal"},
};

// The trim points of the output current may be written only while the
// current is simulated.
constexpr Condition kCurrentSimulated = Cond<"`parSimulationMode` = 5">;

// Readable always, but writable only while parSimulationMode equals 5, which is the Current row of
// the simulation modes. The tests find that Long 5 and Double 5 match as well, while the text "5"
// does not. The bounds are per trim: 19.5 to 20.5 for the 20 mA trim and 3.8 to 4.2 for the 4 mA
// trim.
constexpr VariableDef CurrentTrim(std::string_view name, std::string_view label,
                                  Literal min, Literal max) {
  // Both trims share two decimals for display and entry and the fixed unit mA. Only the condition
  // and the bounds vary.
  return {.name = name,
          .label = label,
          .classes = {CLASS_2},
          .handling = HandlingForm::kReadWriteWhen,
          .write_when = kCurrentSimulated,
          .type = {.code = DDVariableType::FLOAT,
                   .display = ".2f",
                   .edit = ".2f",
                   .min = min,
                   .max = max},
          .unit = "mA"};
}

// ---------------------------------------------------------------------------

constexpr VariableDef kVariables[] = {
    // Main-line format.
    {.name = "parDisplayMainlineFormat",
     .label = "|en|MAIN LINE FORMAT|de|FORMAT HAUPTZEIL|fr|FMAT LIGNE PRINC|it|FORM. RIGA PRINC",
     .classes = {CLASS_2, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kMainlineFormatRows)},

    // Operating mode, pressures and damping.
    {.name = "parOperatingMode",
     .label = "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kOperatingModeRows)},
    ChainPressure("parPressure1AfterSensor",
                  "|en|SENSOR PRESSURE|de|SENSOR DRUCK|fr|PRESSION CELLULE|it|PRESS. AL SENS."),
    ChainPressure("parPressure1AfterCalibration",
                  "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|fr|PRESS.APRÈS CORR|it|PRESS.CORRETTA"),
    ChainPressure("parPressure1AfterDamping",
                  "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION MESURÉE|it|PRESSIONE"),
    ChainPressure("parPressure1FinalValue",
                  "|en|PRESSURE B. CALC|de|DRUCK V. BERECH|fr|PRESS. AV. CALC.|it|PRESSURE B. CALC"),
    // Writable whatever the software lock says.
    {.name = "parPressure1Damping",
     .label = "|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS INTEGRAT.|it|VALORE DAMPING",
     .classes = {CLASS_0},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::FLOAT,
              .display = ".1f",
              .edit = ".1f",
              .min = I16(0),
              .max = I16(999)},
     .unit = "s"},

    // Pressure unit with its user unit.
    UserUnitSelector("parPressure1Unit", kPressureUnitLabel, kPressureUnitRows),
    PressureUnitDiagnosticTwin(),
    CustomerUnitText("parPressure1UnitText",
                     "|en|CUSTOMER UNIT P|de|BEN. EINHEIT P|fr|UNITÉ UTILISAT.P|it|UNITÀ LIBERA P"),
    CustomerUnitFactor("parPressure1UnitScale",
                       "|en|CUST.UNIT FACT.P|de|FAKT.BEN.EINH. P|fr|FACT. UNITÉ UT.P|it|FATT.UNITÀ LIB.P",
                       ".6f"),
    UserUnitToolItem("parPressure1UnitUserValue"),

    // The main measured value: its unit is decided before its type, whose
    // display format reads the main-line format last.
    {.name = "parMeasuredValue",
     .label = "|en|MEASURED VALUE|de|MESSWERT|fr|VALEUR DE MESURE|it|VALORE DI MISURA",
     .classes = {CLASS_2, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::FLOAT,
              .display_source = DisplayFormatSource::kMainline},
     .unit_rule = &kMeasuredValueUnitText,
     .order = "lchut"},

    // Ranging.
    PressureSetting("parPressureLowerRangeValue",
                    "|en|SET LRV|de|MESSANFG SETZEN|fr|ENTRER DÉBUT ÉCH|it|IMPOST. INIZ. M.",
                    {DEVICE}),
    PressureSetting("parPressureUpperRangeValue",
                    "|en|SET URV|de|MESSENDE SETZEN|fr|ENTRER FIN ÉCH.|it|IMPOST. FINE M.",
                    {DEVICE}),
    AcceptSwitch("parAcceptPressureLowerRangeValue", kGetLowerRangeLabel),
    AcceptSwitch("parAcceptPressureUpperRangeValue", kGetUpperRangeLabel),
    AcceptSwitch("parAcceptLowerRangeValue", kGetLowerRangeLabel),
    AcceptSwitch("parAcceptUpperRangeValue", kGetUpperRangeLabel),
    // Position adjustment: the offset has no range, the input value has.
    {.name = "parPressure1CorrectionOfMountingPositionEffect",
     .label = "|en|CALIB. OFFSET|de|LAGEOFFSET|fr|OFFSET DE POSIT.|it|CALIB. OFFSET",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kSevenDecimalsUnboundedType},
    PressureSetting("parPressure1AcceptCorrectionOfMountingPositionEffect",
                    "|en|POS. INPUT VALUE|de|LAGESOLLWERT|fr|VALEUR POSIT. 0|it|VALORE PER POSIZ",
                    {CLASS_0, DYNAMIC}),
    AcceptSwitch("parPressure1AcceptZeroCorrectionOfMountingPositionEffect",
                 "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|fr|CORRECT.POSITION|it|IMP.ZERO POSIZ."),
    // Sensor trim.
    PressureSetting("parPressure1LowerCalWritten",
                    "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%|it|SENSORE 0%",
                    {CLASS_2}),
    PressureSetting("parPressure1UpperCalWritten",
                    "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%|it|SENSORE 100%",
                    {CLASS_2}),
    // Pressure user limits and the values the device last reported for them.
    PressureSetting("parPressure1UserLowLimit", kUserLowLimitLabel, {CLASS_0}),
    PressureSetting("parPressure1UserHighLimit", kUserHighLimitLabel, {CLASS_0}),
    LowUserLimitDiagnosticTwin(),
    PressureSetting("parPressure1UserHighLimit_DIAGNOSTIC", kUserHighLimitLabel,
                    {CLASS_0}),

    // Simulation.
    {.name = "parSimulationMode",
     .label = "|en|SIMULATION MODE|de|SIMULATION|fr|MODE SIMULATION|it|MODO SIMULAZIONE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kSimulationModeRows)},
    {.name = "parPressure1SimulationValue",
     .label = "|en|SIM. PRESSURE|de|SIM. DRUCKWERT|fr|SIMUL. PRESSION|it|VAL. SIMUL. MIS.",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kMainlinePressureType},
    {.name = "parCurrentSimulationValue",
     .label = "|en|SIM. CURRENT|de|SIM. STROMWERT|fr|SIMUL. COURANT|it|VAL. DI SIM CORR",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::FLOAT,
              .display = ".2f",
              .edit = ".2f",
              .min = F64(3.6),
              .max = I16(23)},
     .unit = "mA"},
    {.name = "parAlarmSimulationValue",
     .label = "|en|SIM. ERROR NO.|de|SIM. FEHLERNR.|fr|SIMUL. ERREUR|it|VAL. SIM. ERR.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::UNSIGNED,
              .size = 2,
              .display = "5d",
              .edit = "5d",
              .min = I16(0),
              .max = I16(9999)}},

    // Current output.
    {.name = "parCurrentValue",
     .label = "|en|OUTPUT CURRENT|de|AUSGANGSSTROM|fr|SORTIE COURANT|it|VALORE CORRENTE",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::FLOAT, .display = ".2f", .edit = "3.2f"},
     .unit = "mA"},
    {.name = "parCurrentOutputCharacteristics",
     .label = "|en|CURRENT CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE mA|it|CARATT. CORRENTE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kCurrentCharacteristicRows)},
    {.name = "parFourMaCurrentLimit",
     .label = "|en|SET MIN. CURRENT|de|MINSTROM SETZEN|fr|VALIDER mA MINI|it|IMP.CORRENTE MIN",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kMinimumCurrentRows)},
    {.name = "parMaxAlarmCurrent",
     .label = "|en|SET MAX. ALARM|de|MAX. ALARMSTROM|fr|VALIDER mA MAXI|it|IMP. ALLARME MAX",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::FLOAT,
              .display = ".2f",
              .edit = "5.2f",
              .min = I16(21),
              .max = I16(23)},
     .unit = "mA"},
    {.name = "parAlarmBehaviourValue",
     .label = "|en|OUTPUT FAIL MODE|de|STROM BEI ALARM|fr|SORTIE SI ALARME|it|ALLARME CORRENTE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kAlarmBehaviourRows)},
    {.name = "parPressure1LimitExcessAlarmCurrentBehaviour",
     .label = "|en|ALT.CURR.OUTPUT|de|AL. STROM VERH.|fr|COMP. mA SI ALAR|it|COMPORT.ALL.COR.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kLimitExcessCurrentRows)},
    CurrentTrim("parHighCalWrittenCurrent",
                "|en|CURR. TRIM  20mA|de|STROM TRIMM 20mA|fr|AJUSTEMENT 20mA|it|CORR. TRIM  20mA",
                F64(19.5), F64(20.5)),
    CurrentTrim("parLowCalWrittenCurrent",
                "|en|CURR. TRIM  4mA|de|STROM TRIMM 4mA|fr|AJUSTEMENT 4mA|it|CORR. TRIM  4mA",
                F64(3.8), F64(4.2)),
};

}  // namespace

// The table's order is part of its contract. The chain test checks each of the 40 entries by index
// against its groups, and expects the catalog lookup to return the address of the entry here.
std::span<const VariableDef> MeasurementChainVariables() { return kVariables; }

}  // namespace torvelin
