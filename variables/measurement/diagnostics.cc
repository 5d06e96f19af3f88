// The variables of the device's self-observation and of its local operation:
// the active message and the alarm handling settings, the peak values, limit
// counters, temperatures and operating hours, the hardware switch and the
// software lock, the reset codes, and the local display. All are device
// parameters but parDisplayHidden, a variable of the host's own.
#include "variables/catalog.h"
#include "variables/measurement/alarm_rows.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

// Rows that several selectors share.
constexpr EnumRow kOffOnRows[] = {
    {0, "|en|off|de|aus|fr|arrêt|it|off"},
    {1, "|en|on|de|an|fr|marche|it|on"},
};
constexpr EnumRow kAbortConfirmRows[] = {
    {0, "|en|abort|de|abbrechen|fr|interrompre|it|interrompi"},
    {1, "|en|confirm|de|übernehmen|fr|confirmer|it|confirma"},
};
constexpr std::string_view kNoneText = "|en|none|de|keine|fr|sans|it|NESSUN";

constexpr EnumRow kTendencyRows[] = {
    {0, "|en|constant|de|konstant|fr|constant|it|COSTANTE"},
    {1, "|en|decreasing|de|fallend|fr|décroissant|it|DECRESCE"},
    {2, "|en|increasing|de|steigend|fr|croissant|it|AUMENTA"},
};

constexpr EnumRow kAlarmTypeRows[] = {
    {0, "|en|Alarm|de|Alarm|fr|Alarme|it|ALLARME"},
    {1, "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Warning|it|Alarme/Warning"},
};

// Which peak value or limit counter a reset clears.
constexpr EnumRow kObservationResetRows[] = {
    {0, kNoneText},
    {1, "|en|Max.Pressure|de|Maximaler Druck|fr|Pression Max.|it|Max.Pressione"},
    {2, "|en|Min. Pressure|de|Minimaler Druck|fr|Pression Min.|it|Min. Press."},
    {3, "|en|Pmax history|de|Pmax Anzahl|fr|Pmax historique|it|Storia Pmax"},
    {4, "|en|Pmin history|de|Pmin Anzahl|fr|Pmin historique|it|Storia Pmin"},
    {5, "|en|Max. Temp.|de|Maximale Temp.|fr|Temp. Max.|it|Max. Temp"},
    {6, "|en|Min. Temp.|de|Minimale Temp.|fr|Temp. Min.|it|Min. Temp."},
    {7, "|en|Tmax history|de|Tmax Anzahl|fr|Tmax historique|it|Storia Tmax"},
    {8, "|en|Tmin history|de|Tmin Anzahl|fr|Tmin historique|it|Storia Tmin"},
    {9, "|en|Reset All|de|Alle|fr|Remise à zéro total|it|Reset totale"},
};

// The decimals of the main display line, then the automatic choice.
constexpr EnumRow kMainLineFormatRows[] = {
    {0, "|en|x"},       {1, "|en|x.x"},     {2, "|en|x.xx"},
    {3, "|en|x.xxx"},   {4, "|en|x.xxxx"},  {5, "|en|x.xxxxx"},
    {6, "|en|Auto"},
};

constexpr EnumRow kMainLineContentRows[] = {
    {0, "|en|Measured value(PV)|de|Hauptmesswert(PV)|fr|Valeur Mesurée(PV)|it|Valore misura (PV)"},
    {1, "|en|Measured Value(%)|de|Hauptmesswert(%)|fr|Valeur Mesurée(%)|it|Valore Mesura(%)"},
    {2, "|en|Pressure|de|Druck|fr|Pression|it|PRESSIONE"},
    {3, "|en|Flow|de|Durchfluß|fr|Débit|it|PORTATA"},
    {4, "|en|Level|de|Füllstand|fr|Niveau|it|LIVELLO"},
    {5, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
    {6, "|en|Current|de|Strom|fr|Courrant|it|CORRENTE"},
    {7, "|en|Temperature|de|Temperatur|fr|Température|it|Temperatura"},
    {8, "|en|Error Number|de|Fehler Nummer|fr|Numéro erreur|it|NUMERO ERRORE"},
    {9, "|en|Totaliser 1|de|Summenzähler 1|fr|Totalisateur 1|it|Totalizzatore 1"},
    {10, "|en|Totaliser 2|de|Summenzähler 2|fr|Totalisateur 2|it|Totalizzatore 2"},
};

// The languages of the display, each in its own name.
constexpr EnumRow kLanguageRows[] = {
    {0, "|en|English"},  {1, "|en|Deutsch"},  {2, "|en|Français"},
    {3, "|en|Italiano"}, {4, "|en|Español"},  {5, "|en|Nederlands"},
};

constexpr EnumRow kHeadlineContentRows[] = {
    {0, "|en|description|de|Beschreibung|fr|description|it|DESCRIZIONE"},
    {1, kNoneText},
};
constexpr EnumRow kFootlineContentRows[] = {
    {0, "|en|Bargraph|de|Bargraph|fr|Bargraphe|it|Bargraph"},
    {1, kNoneText},
};
constexpr EnumRow kBargraphFormatRows[] = {
    {0, "|en|standard|de|standard|fr|standard|it|standard"},
    {1, "|en|symetric|de|symmetrisch|fr|symetrique|it|SIMMETRICO"},
};

// After each read of the active message the host steps the countdown that a
// written reset code started.
constexpr std::string_view kAlarmPostRead[] = {"GlobalBehavior_Reseting"};
// After a reset code is written: read the device's state back, the main-line
// decimals again, then start the refresh countdown.
constexpr std::string_view kResetPostWrite[] = {
    "read_command50", "read_display_mainline_format",
    "GlobalBehavior_InvokeRefreshAfterReset"};
// After the user chose the main-line format: write it, then read back the
// decimals the device settled on.
constexpr std::string_view kMainLineFormatPostEdit[] = {
    "write_automatic_mainline_format", "read_display_mainline_format"};

constexpr TypeDef Enum(std::span<const EnumRow> rows, int16_t size = 1) {
  return {.code = DDVariableType::ENUMERATED, .size = size, .rows = rows};
}
constexpr TypeDef Unsigned(int16_t size, Text display, Text edit) {
  return {.code = DDVariableType::UNSIGNED,
          .size = size,
          .display = display,
          .edit = edit};
}
constexpr TypeDef Float(Text display, Text edit) {
  return {.code = DDVariableType::FLOAT, .display = display, .edit = edit};
}

// The two alarm times, in seconds, shown without decimals.
constexpr TypeDef AlarmTime(Literal max) {
  return {.code = DDVariableType::FLOAT,
          .display = ".0f",
          .edit = "5.0f",
          .min = I16(0),
          .max = max};
}

constexpr TypeDef kPressurePeakType = {
    .code = DDVariableType::FLOAT,
    .display = ".7f",
    .edit = ".7f",
    .min = F64(-1e9),
    .max = F64(1e9),
};
constexpr TypeDef kCounterType = Unsigned(2, " 4d", "4d");
constexpr TypeDef kTemperatureType = Float(".1f", "6.1f");
constexpr TypeDef kTwoDigitType = Unsigned(1, " 2d", "2d");

constexpr VariableDef kVariables[] = {
    // The active message and the alarm handling.
    {.name = "parActualHighestAlarm",
     .label = "|en|ALARM STATUS|de|DIAGNOSE CODE|fr|DÉFAUT ACTUEL|it|ALLARME ATTUALE",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Enum(kActualHighestAlarmRows, 2),
     .actions = {.post_read = kAlarmPostRead}},
    {.name = "parLastAlarmInfo",
     .label = "|en|LAST DIAG. CODE|de|LETZTE DIAG.CODE|fr|DERNIER DÉFAUT|it|ULTIMO COD.ALL.",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Unsigned(2, "4d", "4d")},
    {.name = "parTendency",
     .label = "|en|MEAS. VAL. TREND|de|TENDENZ MESSWERT|fr|TENDANCE MESURE|it|TEND.VAL. DI MIS",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Enum(kTendencyRows)},
    {.name = "parAcknowledgeAlarmMode",
     .label = "|en|ACK. ALARM MODE|de|MODUS ALARMQUIT.|fr|ACQUI.MODE ALARM|it|MODO RIC. ALLARM",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kOffOnRows)},
    // Valid only while acknowledgement is on (validity table).
    {.name = "parAcknowledgeAlarm",
     .label = "|en|ACK. ALARM|de|ALARM QUITTIEREN|fr|ACQUITEM. ALARME|it|RICONOSC.ALLARME",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kAbortConfirmRows)},
    {.name = "parAlarmSetupTime",
     .label = "|en|ALARM DELAY|de|ALARMVERZÖGERUNG|fr|DÉFAUT DIFFÉRÉ|it|ALLARME RITARD.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = AlarmTime(I16(100)),
     .unit = "s"},
    {.name = "parAlarmHoldTime",
     .label = "|en|ALARM DISPL.TIME|de|ALARMHALTEZEIT|fr|TPS INFLU.ALARME|it|TEMPO RIT. ALL.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = AlarmTime(F64(999.9)),
     .unit = "s"},
    // Shown with four digits, edited with the default format.
    {.name = "parReactionOnAlarmNr",
     .label = "|en|ERROR No.|de|MELDUNGS NR.|fr|DÉFAUT N° :|it|N. ALLARME",
     .classes = {CLASS_2, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::UNSIGNED,
              .size = 2,
              .display = "4d",
              .min = I16(0),
              .max = I32(65535)}},
    {.name = "parChooseErrorOrWarning",
     .label = "|en|SELECT ALARMTYPE|de|AUSWAHL ALARME|fr|CHOIX TYP.DÉFAUT|it|SEL.TIPO ALLARME",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kAlarmTypeRows)},
    {.name = "parResetAlarmHistory",
     .label = "|en|RESET ALL ALARMS|de|RESET MELDUNGEN|fr|RESET DÉFAUTS|it|RESET ALLARME",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kAbortConfirmRows)},

    // Peak values since the last reset, in the pressure unit.
    {.name = "parPressure1MinResetable",
     .label = "|en|MIN. MEAS.PRESS.|de|MINIMALER DRUCK|fr|PRESSION  MINI|it|PRESS.  MINIMA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kPressurePeakType},
    {.name = "parPressure1MaxResetable",
     .label = "|en|MAX. MEAS.PRESS.|de|MAXIMALER DRUCK|fr|PRESSION  MAX|it|PRESS. MASSIMA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kPressurePeakType},
    // How often pressure and temperatures left their limits.
    {.name = "parResetableOverPressure1Counter",
     .label = "|en|COUNTER:P > Pmax|de|ZÄHLER P > Pmax|fr|NOMBRE P > Pmax|it|NUMERO P > Pmax",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    {.name = "parResetableUnderPressure1Counter",
     .label = "|en|COUNTER:P < Pmin|de|ZÄHLER  P < Pmin|fr|NOMBRE P < Pmin|it|NUMERO P < Pmin",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    {.name = "parResetableOverTemperature1Counter",
     .label = "|en|COUNTER:T > Tmax|de|ZÄHLER T > Tmax|fr|NOMBRE T > Tmax|it|NUMERO T > Tmax",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    {.name = "parResetableUnderTemperature1Counter",
     .label = "|en|COUNTER:T < Tmin|de|ZÄHLER T < Tmin|fr|NOMBRE T < Tmin|it|NUMERO T < Tmin",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    {.name = "parOverTemperature3Counter",
     .label = "|en|PCB COUNT:T>Tmax|de|ZÄHL. EL. T>Tmax|fr|NBRE T>Tmax ÉL|it|NUM. T>Tmax EL",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    {.name = "parUnderTemperature3Counter",
     .label = "|en|PCB COUNT:T<Tmin|de|ZÄHL. EL. T<Tmin|fr|NBRE T<Tmin ÉL|it|NUM. T<Tmin EL",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kCounterType},
    // Temperatures, in the temperature unit: index 1 the sensor, index 3 the
    // electronics.
    {.name = "parMeasuredTemperature1",
     .label = "|en|SENSOR TEMP.|de|TEMP. SENSOR|fr|TEMP. CELLULE|it|SENS. DI TEMP.",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureType},
    {.name = "parMeasuredTemperature3",
     .label = "|en|PCB TEMPERATURE|de|TEMP ELEKTRONIK|fr|TEMP.ÉLECTRONIQ.|it|TEMP. ELETTRON.",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Float(".1f", ".1f")},
    {.name = "parTemperature1MinResetable",
     .label = "|en|MIN. MEAS.TEMP.|de|MINIMALE TEMP.|fr|TEMP. MINI|it|TEMP. MINIMA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureType},
    {.name = "parTemperature1MaxResetable",
     .label = "|en|MAX. MEAS.TEMP.|de|MAXIMALE TEMP.|fr|TEMP. MAX|it|TEMP. MASSIMA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureType},
    {.name = "parTemperature3Min",
     .label = "|en|PCB MIN. TEMP.|de|MIN.EL. TEMP|fr|Tmin ÉLECTRONIQ|it|MIN TEMP. ELET.",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureType},
    {.name = "parTemperature3Max",
     .label = "|en|PCB MAX. TEMP.|de|MAX EL. TEMP|fr|Tmax ÉLECTRONIQ|it|EL. MAX TEMP",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureType},
    // The user's process temperature window, writable without condition.
    {.name = "parTemperature1UserLowLimit",
     .label = "|en|TminALARM WINDOW|de|Tmin PROZESS|fr|TEMPERATURE mini|it|PROCESSO Tmin",
     .classes = {CLASS_0},
     .handling = HandlingForm::kReadWrite,
     .type = Float(".1f", "4.1f")},
    {.name = "parTemperature1UserHighLimit",
     .label = "|en|TmaxALARM WINDOW|de|Tmax PROZESS|fr|TEMPERATURE maxi|it|PROCESSO Tmax",
     .classes = {CLASS_0},
     .handling = HandlingForm::kReadWrite,
     .type = Float(".1f", "4.1f")},
    {.name = "parTemperature3LowLimit",
     .label = "|en|Allowed Min.TEMP|de|Tmin ELEKTRONIK|fr|Tmin ÉLECTRONIQ.|it|Tmin ELETTRON.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = Float(".1f", ".1f")},
    {.name = "parTemperature3HighLimit",
     .label = "|en|Allowed Max.TEMP|de|Tmax ELEKTRONIK|fr|Tmax ÉLECTRONIQ.|it|Tmax ELETTRON.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = Float(".1f", ".1f")},
    {.name = "parOperatingHours",
     .label = "|en|OPERATING HOURS|de|BETRIEBSSTUNDEN|fr|OPERATING HOURS|it|OPERATING HOURS",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Unsigned(4, " 5d", "5d")},

    // The software lock: the code can be entered only while the hardware
    // switch does not lock.
    {.name = "parSWLock",
     .label = "|en|INSERT PIN No|de|FREIGABECODE|fr|ENTRÉE CODE DÉBL|it|INSERIMENTO PIN",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWriteWhen,
     .write_when = Cond<"`parSwitchStatus` = 0">,
     .type = Unsigned(2, "5d", "5d")},
    {.name = "parSwitchStatus",
     .label = "|en|DIP STATUS|de|SCHREIBSCHUTZ HW|fr|PROTECT.ÉCRITURE|it|PROTEZ.DI SCRITT",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = Enum(kOffOnRows)},
    {.name = "parResetInputValue",
     .label = "|en|ENTER RESET CODE|de|RÜCKSETZEN|fr|CODE RESET|it|CODICE RESET",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Unsigned(2, "4d", "4d"),
     .actions = {.post_write = kResetPostWrite}},
    {.name = "parResetTransmitterObservation",
     .label = "|en|RESET PEAKHOLD|de|RESET SCHLEPPZEI|fr|RESET ENREGIST.|it|RESET PARAMETRI",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kObservationResetRows)},

    // The local display.
    {.name = "parAutomaticMainLineFormat",
     .label = "|en|MAIN DATA FORMAT|de|FORMAT HAUPTZEIL|fr|FORMAT LIGN.PRIN|it|FORMA RIGA PRINC",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kMainLineFormatRows),
     .actions = {.post_edit = kMainLineFormatPostEdit}},
    {.name = "parDisplayMainlineContent",
     .label = "|en|MENU DESCRIPTOR|de|INHALT HAUPTZEIL|fr|CONT. LIGNE PRIN|it|CONT. RIGA PRINC",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kMainLineContentRows)},
    {.name = "parDisplayLanguage",
     .label = "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kLanguageRows)},
    {.name = "parDisplayContrast",
     .label = "|en|DISPLAY CONTRAST|de|KONTRAST ANZEIGE|fr|CONTRASTE AFFICH|it|CONTRAS. DISPLAY",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::UNSIGNED,
              .size = 1,
              .display = " 2d",
              .edit = "2d",
              .min = I16(4),
              .max = I16(13)}},
    {.name = "parDisplayHeadlineContent",
     .label = "|en|HEADER CONTENT|de|INHALT KOPFZEILE|fr|CONTENU EN-TETE|it|CON INTESTAZIONE",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kHeadlineContentRows)},
    {.name = "parDisplayHeadlineFormat",
     .label = "|en|HEADER FORMAT|de|FORMAT KOPFZEILE|fr|FORMAT EN-TETE|it|FORMATO INTESTAZ",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kTwoDigitType},
    {.name = "parDisplayFootlineContent",
     .label = "|en|INFO LINE CONT.|de|INHALT INFOZEILE|fr|CONTENU LIG. INF|it|CONT. RIGA INF.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kFootlineContentRows)},
    {.name = "parDisplayFootlineFormat",
     .label = "|en|INFO LINE FORMAT|de|FORMAT INFOZEILE|fr|FMAT LIGNE INFO|it|FORMATO RIGA INF",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kTwoDigitType},
    {.name = "parDisplayAlternatingValues",
     .label = "|en|ALTERNATE DATA|de|ANZ ALTERNIEREND|fr|AFFICHAGE ALTERN|it|DISPLAY ALTERN.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kOffOnRows)},
    {.name = "parDisplayBargraphFormat",
     .label = "|en|BARGRAPH FORMAT|de|FORMAT BARGRAPH|fr|FORMAT BARGRAPH|it|FORMATO BARGRAPH",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = Enum(kBargraphFormatRows)},
    // A variable of the host's own, never valid (validity table).
    {.name = "parDisplayHidden",
     .label = "LOCAL",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::INTEGER, .size = 1}},
};

}  // namespace

std::span<const VariableDef> DiagnosticsVariables() { return kVariables; }

}  // namespace torvelin
