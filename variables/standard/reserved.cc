// The variables the device does not hold: the host's refresh and connection
// settings, the transfer and reset flags of the download hooks, the two
// sensor-trim placeholders, and the identity and data-memory variables that
// outside tools read. None of them reads another variable, so every
// attribute is constant.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Refresh timers of the host, in seconds.
constexpr EnumRow kDynAvailTimeRows[] = {
    {.value = 0, .description = "No Refresh|de|keine Aktualisierung"},
    {.value = 5, .description = "after 5 sec|de|nach 5 Sek."},
    {.value = 10, .description = "after 10 sec|de|nach 10 Sek."},
    {.value = 20, .description = "after 20 sec|de|nach 20 Sek."},
    {.value = 30, .description = "after 30 sec|de|nach 30 Sek."},
    {.value = 60, .description = "after 60 sec|de|nach 60 Sek."},
};

// Values are seconds up to 3600, which does not fit in one byte (at most 255). That is why
// StaticAvailTime below is declared two bytes, while DynAvailTime, whose largest value is 60,
// takes one. Row position and value differ here: row 1 holds 120 and row 6 holds 3600.
constexpr EnumRow kStaticAvailTimeRows[] = {
    {.value = 0, .description = "No Refresh|de|keine Aktualisierung"},
    {.value = 120, .description = "after 2 min|de|nach 2 Min."},
    {.value = 300, .description = "after 5 min|de|nach 5 Min."},
    {.value = 600, .description = "after 10 min|de|nach 10 Min."},
    {.value = 1200, .description = "after 20 min|de|nach 20 Min."},
    {.value = 1800, .description = "after 30 min|de|nach 30 Min."},
    {.value = 3600, .description = "after 60 min|de|nach 60 Min."},
};

// Row 1 comes first; row 0 ends in a blank, unlike row 0 of the timers.
constexpr EnumRow kRefreshOnConnectRows[] = {
    {.value = 1, .description = "Refresh Data Set|de|Datensatz Aktualisieren"},
    {.value = 0, .description = "No Refresh|de|keine Aktualisierung "},
};

// Two rows, values 0 and 1. The variable that uses this list has no label, no help and default
// handling.
constexpr EnumRow kDtmIsOnlineRows[] = {
    {.value = 0, .description = "Offline"},
    {.value = 1, .description = "Online"},
};

// "unknown" (252) comes before 0 and 1.
constexpr EnumRow kInterfaceVersionRows[] = {
    {.value = 252, .description = "unknown"},
    {.value = 0, .description = "PACTware IDL"},
    {.value = 1, .description = "FDT 1.2"},
};

// A single row, value 0, so the read-only patch revision variable can show only one entry.
constexpr EnumRow kPatchRevRows[] = {
    {.value = 0, .description = "P1"},
};

// The answer of the download hooks.
constexpr EnumRow kAbortProcessRows[] = {
    {.value = 0, .description = "Continue"},
    {.value = 1,
     .description = "Download aborted, device is in write protect mode."
                    "|de|Download abgebrochen: Schreibschutz aktiv"},
    {.value = 2,
     .description = "Download aborted, SET URV: value too high."
                    "|de|Download abgebrochen, MESSENDE SETZEN:Wert zu hoch."},
};

// Two rows in value order. Unlike kKronmemAvailableRows below, these texts carry no language
// sections.
constexpr EnumRow kDownloadActiveRows[] = {
    {.value = 0, .description = "No"},
    {.value = 1, .description = "Yes"},
};

// Each row carries all four language sections. The variable that uses this list is LOCAL,
// read-only and one byte wide.
constexpr EnumRow kKronmemAvailableRows[] = {
    {.value = 0, .description = "|en|No|de|Nein|fr|Non|it|No"},
    {.value = 1, .description = "|en|Yes|de|Ja|fr|Oui|it|Si"},
};

// The reset codes of the data memory. Every section keeps its trailing
// blanks.
constexpr EnumRow kKronmemResetIdRows[] = {
    {.value = 0,
     .description = "|en|KRONMEM RESET   |de|KRONMEMRESET   "
                    "|fr|RESET KRONMEM   |it|RESET KRONMEM    "},
    {.value = 1,
     .description = "|en|DISPLAY RESET   |de|ANZEIGERESET   "
                    "|fr|RESET AFFICHAGE   |it|RESET DISPLAY    "},
    {.value = 2,
     .description = "|en|TRANSMITTER REBOOT   |de|POWER UP RESET   "
                    "|fr|RESET DEMARRAGE   |it|RIAVVIO STRUMENTO    "},
    {.value = 3,
     .description = "|en|SENSOR CALIBRATION RESET  "
                    "|de|SENSORKALIBRATION RESET  "
                    "|fr|RESET CALIBRATION CELLULE  "
                    "|it|RESET CALIBRAZIONE SENSORE   "},
    {.value = 4,
     .description = "|en|USER RESET   |de|ANWENDER RESET   "
                    "|fr|RESET UTILSATEUR   |it|RESET UTENTE    "},
    {.value = 5,
     .description = "|en|TOTAL RESET   |de|TOTAL RESET   "
                    "|fr|RESET TOTAL   |it|RESET TOTALE    "},
    {.value = 6,
     .description = "|en|SERVICE RESET   |de|SERVICE RESET   "
                    "|fr|RESET SERVICE   |it|RESET DI SERVICE    "},
    {.value = 7,
     .description = "|en|LEVEL DEFAULT RESET   "
                    "|de|FÜLLSTAND DEFAULT RESET  "
                    "|fr|RESET MESURE DE NIVEAU PAR DEFAUT  "
                    "|it|RESET DI DEFAULT LIVELLO   "},
    {.value = 8,
     .description = "|en|PRODUCTION RESET   |de|FERTIGUNGSRESET   "
                    "|fr|RESET USINE   |it|RESET DI PRODUZIONE    "},
    {.value = 9,
     .description = "|en|TOTALIZER RESET   |de|SUMMENZÄHLERRESET   "
                    "|fr|RESET TOTALISATEUR   |it|RESET TOTALIZZATORE    "},
};

// The event codes of the data memory: 5 to 25, no rows 0 to 4. Every section
// keeps its trailing blanks.
constexpr EnumRow kKronmemEventIdRows[] = {
    {.value = 5,
     .description = "|en|RESET PERFORMED   |de|RESET DURCHGEFÜHRT   "
                    "|fr|RESET EFFECTUE :   |it|ESEGUITO RESET    "},
    {.value = 6,
     .description = "|en|ALARM SET   |de|ALARM KOMMEND   "
                    "|fr|DISPARITION DÉFAUT  |it|APPARIZIONE ALLARME    "},
    {.value = 7,
     .description = "|en|ALARM CLEARED   |de|ALARM GEHEND   "
                    "|fr|APPARITION DÉFAUT  |it|SPARIZIONE ALLARME    "},
    {.value = 8,
     .description = "|en|PEAKHOLD RESET   |de|SCHLEPPZEIGER ZURÜCKGESETZT  "
                    "|fr|EFFACEMENT ENREGISTREUR  |it|CONT.PICCHI RESET    "},
    {.value = 9,
     .description = "|en|OVERPRESSURE COUNTER  |de|ÜBERDRUCK ZÄHLER  "
                    "|fr|COMPTEUR DE SURPRESSION CELLULE  "
                    "|it|CONTATORE SOVRAPRESSIONI   "},
    {.value = 10,
     .description = "|en|UNDERPRESSURE COUNTER  |de|UNTERDRUCK ZÄHLER  "
                    "|fr|COMPTEUR DE DEPRESSION CELLULE  "
                    "|it|CONTATORE DEPRESSIONI   "},
    {.value = 11,
     .description = "|en|OVERTEMPERATURE COUNTER  |de|ÜBERTEMPERATUR ZÄHLER  "
                    "|fr|COMPTEUR DE DEPASSEMENT T° HAUTE CELLULE"
                    "|it|CONTATORE SOVRATEMPERATURE   "},
    {.value = 12,
     .description = "|en|UNDERTEMPERATURE COUNTER  "
                    "|de|UNTERTEMPERATUR ZÄHLER  "
                    "|fr|COMPTEUR DE DEPASSEMENT T° BASSE CELLULE"
                    "|it|CONTATORE SOTTOTEMPERATURE   "},
    {.value = 13,
     .description = "|en|Pmax WINDOW EXCEEDED  "
                    "|de|Pmax PROZESS ÜBERSCHRITTEN  "
                    "|fr|DEPASSEMENT LIMITE UTILISATEUR PRESSION HAUTE "
                    "|it|Pmax WINDOW SUPERATA   "},
    {.value = 14,
     .description = "|en|Pmin WINDOW EXCEEDED  "
                    "|de|Pmin PROZESS UNTERSCHRITTEN  "
                    "|fr|DEPASSEMENT LIMITE UTILISATEUR PRESSION BASSE "
                    "|it|Pmin WINDOW SUPERATA   "},
    {.value = 15,
     .description = "|en|Tmax WINDOW EXCEEDED  "
                    "|de|Tmax PROZESS ÜBERSCHRITTEN  "
                    "|fr|DEPASSEMENT LIMITE UTILISATEUR TEMPERATURE HAUTE"
                    "|it|Tmax WINDOW SUPERATA   "},
    {.value = 16,
     .description = "|en|Tmin WINDOW EXCEEDED  "
                    "|de|Tmin PROZESS UNTERSCHRITTEN  "
                    "|fr|DEPASSEMENT LIMITE UTILISATEUR TEMPERATURE BASSE"
                    "|it|Tmin WINDOW SUPERATA   "},
    {.value = 17,
     .description = "|en|CONFIGURATION CHANGED  "
                    "|de|KONFIGURATIONS - ÄNDERUNG  "
                    "|fr|MODIFICATION DE LA CONFIGURATION  "
                    "|it|CONFIGURAZIONE MODIFICATA   "},
    {.value = 18,
     .description = "|en|DOWNLOAD COMPLETED   |de|DOWNLOAD BEENDET  "
                    "|fr|DOWNLOAD EFFECTUÉ   |it|DOWNLOWAD TERMINATO    "},
    {.value = 19,
     .description = "|en|DOWNLOAD Kronmem COMPLETED  "
                    "|de|DOWNLOAD Kronmem BEENDET  "
                    "|fr|DOWNLOAD Kronmem EFFECTUE  "
                    "|it|DOWNLOAD Kronmem TERMINATO   "},
    {.value = 20,
     .description = "|en|UPLOAD Kronmem COMPLETED  "
                    "|de|UPLOAD Kronmem BEENDET  "
                    "|fr|SAUVEGARDE CONFIGURATION DANS L'Kronmem "
                    "|it|UPLOAD Kronmem TERMINATO   "},
    {.value = 21,
     .description = "|en|ELECTRONICS CHANGED   |de|ELEKTRONIKTAUSCH   "
                    "|fr|NOUVELLE ELECTRONIQUE DETECTÉE "
                    "|it|ELETTRONICA SOST.    "},
    {.value = 22,
     .description = "|en|SENSOR CHANGED   |de|SENSORTAUSCH   "
                    "|fr|NOUVELLE CELLULE DETECTÉE |it|SOSTITUITO SENSORE    "},
    {.value = 23,
     .description = "|en|HARDWARE WRITE LOCK CHANGED  "
                    "|de|SCHREIBSCHUTZ SCHALTER  "
                    "|fr|INTERRUPTEUR VERROUILLAGE APPAREIL MODIFIÉ "
                    "|it|BLOCCO SCRITTURA HARDWARE MODIFICATO   "},
    {.value = 24,
     .description = "|en|DAMPING SWITCH CHANGED  |de|DÄMPFUNGS SCHALTER  "
                    "|fr|INTERRUPTEUR TEMPS D'INTEGRATION MODIFIÉ "
                    "|it|DAMPING SWITCH MODIFICATO   "},
    {.value = 25,
     .description = "|en|DEVICE POWER UP   |de|GERÄT EINGESCHALTET  "
                    "|fr|MISE SOUS TENSION APPAREIL  "
                    "|it|ACCENSIONE STRUMENTO    "},
};

// Three lines a language, each line break a carriage return and line feed
// of its own; none before the German section and none at the end.
constexpr std::string_view kRefreshOnConnectHelp =
    "Sets the behavior for the connect."
    "\r\n"
    "If refresh is switched off, data that was loaded from the device in a "
    "previous session is not loaded from the device again. Update of the data "
    "is then dependend only from the refresh intervalls."
    "\r\n"
    "If refresh is switched on, all data will be loaded from the device."
    "|de|Legt das Verhalten während eines Verbindungsaufbaus fest."
    "\r\n"
    "Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten "
    "weiter verwendet. Die Aktualiserung der Daten ist dann abhängig von der "
    "Einstellung der Aktualisierungsintervalle."
    "\r\n"
    "Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten "
    "direkt vom Gerät neu geladen.";

// An identity variable for outside tools: its value is its label.
constexpr VariableDef ToolIdentity(std::string_view name,
                                   std::string_view value) {
  // Every identity variable is LOCAL and sixteen-byte ASCII, with default handling and no help or
  // rows. The same string is passed in as its label. The four calls below pass strings of five to
  // eleven characters.
  return {.name = name,
          .label = value,
          .classes = {LOCAL},
          .type = {.code = ASCII, .size = 16}};
}

// Entries that leave handling unset take VariableDef's default. Only PatchRev and KronmemAvailable
// are read-only, while INVOKEFUNCTIONID, SWLock_BACKUP, RESETING_LOCAL and the two trim
// placeholders are read-write. SWLock_BACKUP is the only DEVICE entry, the trims are CLASS_2 and
// all the rest are LOCAL. Two unsigned bytes hold at most 65535, which is five digits and matches
// its "5d" formats. The trims are FLOAT with no size given and a range of -1e9 to 1e9. The reset
// and event lists use two bytes even though their largest value is 25.
constexpr VariableDef kVariables[] = {
    {.name = "__JOV__DynAvailTime",
     .label = "Dynamic Parameter Refresh|de|Aktualisierung dynamischer "
              "Parameter",
     .help = "timer interval for refresh of dynamic parameters"
             "|de|Zeitintervall für die Aktualisierung dynamischer Parameter",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kDynAvailTimeRows},
     .order = "lect"},
    {.name = "__JOV__StaticAvailTime",
     .label = "Static Parameter Refresh|de|Aktualisierung statischer "
              "Parameter",
     .help = "timer interval for refresh of static parameters"
             "|de|Zeitintervall für die Aktualisierung statischer Parameter",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 2, .rows = kStaticAvailTimeRows},
     .order = "lect"},
    {.name = "__JOV__RefreshOnConnect",
     .label = "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau",
     .help = kRefreshOnConnectHelp,
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kRefreshOnConnectRows},
     .order = "lect"},
    {.name = "__JOV__DTM_is_online",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kDtmIsOnlineRows}},
    {.name = "__JOV__InterfaceVersion",
     .label = "Interface Version",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kInterfaceVersionRows}},
    {.name = "__JOV__PatchRev",
     .label = "Patch Rev.",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kPatchRevRows},
     .order = "ltch"},
    {.name = "__JOV__abort_process",
     .label = "abort",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kAbortProcessRows}},
    {.name = "__JOV__INVOKEFUNCTIONID",
     .label = "__JOV__INVOKEFUNCTIONID",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = INTEGER, .size = 1},
     .order = "lcth"},
    {.name = "DownloadActive",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kDownloadActiveRows}},
    // Holds the lock code over a download; five digits.
    {.name = "SWLock_BACKUP",
     .label = "|en|INSERT PIN No|de|FREIGABECODE|fr|ENTRÉE CODE DÉBL"
              "|it|INSERIMENTO PIN",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = UNSIGNED, .size = 2, .display = "5d", .edit = "5d"},
     .order = "clth"},
    {.name = "RESETING_LOCAL",
     .label = "RESETING_LOCAL",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = INTEGER, .size = 1},
     .order = "lcth"},
    {.name = "write_parPressure1UserLowLimit",
     .label = "write var",
     .classes = {LOCAL},
     .type = {.code = INTEGER, .size = 1}},
    {.name = "write_parPressure1UserHighLimit",
     .label = "write var",
     .classes = {LOCAL},
     .type = {.code = INTEGER, .size = 1}},
    {.name = "dummy_parPressure1LowerCalWritten",
     .label = "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%"
              "|it|SENSORE 0%",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = FLOAT,
              .display = ".7f",
              .edit = ".7f",
              .min = F64(-1e9),
              .max = F64(1e9)}},
    {.name = "dummy_parPressure1UpperCalWritten",
     .label = "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%"
              "|it|SENSORE 100%",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = FLOAT,
              .display = ".7f",
              .edit = ".7f",
              .min = F64(-1e9),
              .max = F64(1e9)}},
    ToolIdentity("VekDeviceNameLong", "Varelto S"),
    ToolIdentity("VekDeviceVersion", "40.25"),
    ToolIdentity("VekDeviceType", "M17D23"),
    ToolIdentity("VekDeviceNameShort", "RQV5x/TQV5x"),
    {.name = "KronmemAvailable",
     .label = "|en|Kronmem AVAIL.|de|Kronmem VORHND.|fr|DISPO. Kronmem"
              "|it|Disp.Kronmem",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kKronmemAvailableRows}},
    {.name = "KronmemResetIDs",
     .label = "ResetIDs",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 2, .rows = kKronmemResetIdRows}},
    {.name = "KronmemEventIDs",
     .label = "EventIDs",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 2, .rows = kKronmemEventIdRows}},
};

}  // namespace

// The span covers all 22 entries in the order written, including the four identity variables built
// by ToolIdentity. It stays valid for the whole run because the array has static storage.
std::span<const VariableDef> ReservedVariables() { return kVariables; }

}  // namespace torvelin
