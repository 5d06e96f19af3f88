// The shape of the menu tree: the entry points the host looks up by name
// (root_menu, offline_root_menu, hot_key, GroupSelect_menu, DeviceData_menu),
// the operating menu with its seven branches, and the branch menus that lead
// to the device pages, each with its offline twin. The offline tree below
// Operating_Menu_OFFLINE names the offline twins of the pages.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

using enum DDItemKind;

// The dynamic variables' records, one element per slot (1 PV to 4 V).
constexpr std::string_view kDynamicVariables = "dynamic_variables";

// Three menu entries, each added by name and never looked up. root_menu and GroupSelect_menu both
// use these rows, so a change here changes both menus.
constexpr MenuRow kRootMenu[] = {
    {.name = "Sub_pardQuickSetup", .kind = MENU},
    {.name = "Operating_Menu", .kind = MENU},
    {.name = "Sub_pardHartData", .kind = MENU},
};

// The online operating menu and the HART data page, not their twins, and the
// values of the dynamic variables.
constexpr MenuRow kOfflineRootMenu[] = {
    {.name = "parSWLock"},
    {.name = "Operating_Menu", .kind = MENU},
    {.name = "Sub_pardHartData", .kind = MENU},
    ArrayMember(kDynamicVariables, 1, "DIGITAL_VALUE", {kDeviceFile, 2660, 32},
                kDisplayValue | kReadOnly),
    ArrayMember(kDynamicVariables, 1, "ANALOG_VALUE", {kDeviceFile, 2661, 32},
                kDisplayValue | kReadOnly),
    ArrayMember(kDynamicVariables, 2, "DIGITAL_VALUE", {kDeviceFile, 2662, 40},
                kDisplayValue | kReadOnly),
    ArrayMember(kDynamicVariables, 3, "DIGITAL_VALUE", {kDeviceFile, 2663, 40},
                kDisplayValue | kReadOnly),
    ArrayMember(kDynamicVariables, 4, "DIGITAL_VALUE", {kDeviceFile, 2664, 33},
                kDisplayValue | kReadOnly),
};

// The entry carries no qualifiers. If the member does not resolve to a menu item, the report names
// this site, and the entry is added as "Nothing".
constexpr MenuRow kHotKey[] = {
    ArrayMember(kDynamicVariables, 1, "PERCENT_RANGE", {kDeviceFile, 2677, 40}),
};

// Each field is marked DISPLAY_VALUE only, and no lock condition applies, so these entries are
// never READ_ONLY.
constexpr MenuRow kDeviceDataMenu[] = {
    {.name = "tag", .qualifiers = kDisplayValue},
    {.name = "descriptor", .qualifiers = kDisplayValue},
    {.name = "message", .qualifiers = kDisplayValue},
    {.name = "date", .qualifiers = kDisplayValue},
};

// The seven branches are listed in the order the host shows them. The offline twin below names the
// _OFFLINE menu of each branch in the same order, so a new branch needs a row in both and a
// definition in each place.
constexpr MenuRow kOperatingMenu[] = {
    {.name = "varSettings_Menu", .kind = MENU},
    {.name = "varDisplay_Menu", .kind = MENU},
    {.name = "varOutput_Menu", .kind = MENU},
    {.name = "varTransmitterInfo_Menu", .kind = MENU},
    {.name = "varProcessInfo_Menu", .kind = MENU},
    {.name = "varOperation_Menu", .kind = MENU},
    {.name = "varDiagnostics_Menu", .kind = MENU},
};

// Every name here must also have its own MenuDef in kMenus.
constexpr MenuRow kOperatingMenuOffline[] = {
    {.name = "varSettings_Menu_OFFLINE", .kind = MENU},
    {.name = "varDisplay_Menu_OFFLINE", .kind = MENU},
    {.name = "varOutput_Menu_OFFLINE", .kind = MENU},
    {.name = "varTransmitterInfo_Menu_OFFLINE", .kind = MENU},
    {.name = "varProcessInfo_Menu_OFFLINE", .kind = MENU},
    {.name = "varOperation_Menu_OFFLINE", .kind = MENU},
    {.name = "varDiagnostics_Menu_OFFLINE", .kind = MENU},
};

// The linearisation page only in level mode with a linearised level type (1
// pressure linearised, 2 height linearised), every operand read; the
// totalizer page only in flow mode.
constexpr const Condition& kLinearisedLevel =
    Cond<"(ALL(`parOperatingMode` = 1, `parLevelType` = 1) OR "
         "ALL(`parOperatingMode` = 1, `parLevelType` = 2))">;
// kLinearisedLevel needs mode 1 and this needs mode 2, so at most one of the two optional pages is
// added.
constexpr const Condition& kFlowMode = Cond<"`parOperatingMode` = 2">;

// Both Ifs stand at the top level, so both conditions are evaluated on every request: four reads
// for the first, then one for the second. For example, mode 1 with type 2 fails the first ALL and
// passes the second. That adds Sub_pardLinearisation as the fourth entry, and the flow check
// fails.
constexpr MenuRow kSettingsMenu[] = {
    {.name = "Sub_pardPositionAdjustment", .kind = MENU},
    {.name = "Sub_pardBasicSetup", .kind = MENU},
    {.name = "Sub_pardExtendedSetup", .kind = MENU},
    If(kLinearisedLevel),
    {.name = "Sub_pardLinearisation", .kind = MENU},
    EndIf(),
    If(kFlowMode),
    {.name = "Sub_pardTotalizer", .kind = MENU},
    EndIf(),
    {.name = "Sub_pardSensorCalibration", .kind = MENU},
};

// Uses the same condition objects as the online page. The offline twin therefore reads the same
// variables and chooses the same pages; only the names differ, by the _OFFLINE suffix.
constexpr MenuRow kSettingsMenuOffline[] = {
    {.name = "Sub_pardPositionAdjustment_OFFLINE", .kind = MENU},
    {.name = "Sub_pardBasicSetup_OFFLINE", .kind = MENU},
    {.name = "Sub_pardExtendedSetup_OFFLINE", .kind = MENU},
    If(kLinearisedLevel),
    {.name = "Sub_pardLinearisation_OFFLINE", .kind = MENU},
    EndIf(),
    If(kFlowMode),
    {.name = "Sub_pardTotalizer_OFFLINE", .kind = MENU},
    EndIf(),
    {.name = "Sub_pardSensorCalibration_OFFLINE", .kind = MENU},
};

// Sub_pardFormat is defined in process_adapter.cc, with a lock chosen by kPageLockOnline.
constexpr MenuRow kDisplayMenu[] = {
    {.name = "Sub_pardHandling", .kind = MENU},
    {.name = "Sub_pardFormat", .kind = MENU},
};
// Its format page checks the lock without the write-protect switch.
constexpr MenuRow kDisplayMenuOffline[] = {
    {.name = "Sub_pardHandling_OFFLINE", .kind = MENU},
    {.name = "Sub_pardFormat_OFFLINE", .kind = MENU},
};

// Both entries are plain submenus with no condition.
constexpr MenuRow kOutputMenu[] = {
    {.name = "Sub_pardCurrentOutput", .kind = MENU},
    {.name = "Sub_pardDAAdjust", .kind = MENU},
};
constexpr MenuRow kOutputMenuOffline[] = {
    {.name = "Sub_pardCurrentOutput_OFFLINE", .kind = MENU},
    {.name = "Sub_pardDAAdjust_OFFLINE", .kind = MENU},
};

// Sub_pardHartData also appears in the root menus, so the same page is reachable from two places.
constexpr MenuRow kTransmitterInfoMenu[] = {
    {.name = "Sub_pardHartData", .kind = MENU},
    {.name = "Sub_pardTransmitterData", .kind = MENU},
    {.name = "Sub_pardProcessAdapter", .kind = MENU},
    {.name = "Sub_pardSensorData", .kind = MENU},
};
constexpr MenuRow kTransmitterInfoMenuOffline[] = {
    {.name = "Sub_pardHartData_OFFLINE", .kind = MENU},
    {.name = "Sub_pardTransmitterData_OFFLINE", .kind = MENU},
    {.name = "Sub_pardProcessAdapter_OFFLINE", .kind = MENU},
    {.name = "Sub_pardSensorData_OFFLINE", .kind = MENU},
};

// The process values and peak hold submenus, shown unconditionally.
constexpr MenuRow kProcessInfoMenu[] = {
    {.name = "Sub_pardProcessValues", .kind = MENU},
    {.name = "Sub_pardPeakHold", .kind = MENU},
};
// Mirrors the online page name for name, with the _OFFLINE suffix.
constexpr MenuRow kProcessInfoMenuOffline[] = {
    {.name = "Sub_pardProcessValues_OFFLINE", .kind = MENU},
    {.name = "Sub_pardPeakHold_OFFLINE", .kind = MENU},
};

// The lock covers the reset and the operating hours; parSWLock, into which an
// unlock code is entered, follows it unmarked either way (whether it can be
// written is the variable's own handling).
constexpr MenuRow kOperationMenu[] = {
    If(kPageLockOnline),
    {.name = "parResetInputValue", .qualifiers = kReadOnly},
    {.name = "parOperatingHours", .qualifiers = kReadOnly},
    Else(),
    {.name = "parResetInputValue"},
    {.name = "parOperatingHours"},
    EndIf(),
    {.name = "parSWLock"},
};

// No lock, and no reset of the live device.
constexpr MenuRow kOperationMenuOffline[] = {
    {.name = "parOperatingHours", .qualifiers = kReadOnly},
    {.name = "parSWLock"},
};

// Sub_pardSimulation is defined in process_adapter.cc and switches between its locked and unlocked
// lists.
constexpr MenuRow kDiagnosticsMenu[] = {
    {.name = "Sub_pardSimulation", .kind = MENU},
    {.name = "Sub_pardAlarm", .kind = MENU},
    {.name = "Sub_pardUserLimits", .kind = MENU},
};
// Its simulation page always uses the read-only list.
constexpr MenuRow kDiagnosticsMenuOffline[] = {
    {.name = "Sub_pardSimulation_OFFLINE", .kind = MENU},
    {.name = "Sub_pardAlarm_OFFLINE", .kind = MENU},
    {.name = "Sub_pardUserLimits_OFFLINE", .kind = MENU},
};

// Labels that an online menu and its twin share.
constexpr std::string_view kOperatingLabel =
    "|en|OPERATING MENU|de|BEDIENMENÜ|fr|MENU PAR FONCTION|it|MENU OPERATIVO";
// Each label is a run of "|tag|text" sections. Sharing one constant keeps an online page and its
// twin under the same title.
constexpr std::string_view kSettingsLabel =
    "|en|SETTINGS|de|ABGLEICH|fr|CONFIGURATION|it|IMPOSTAZIONI";
constexpr std::string_view kDisplayLabel =
    "|en|DISPLAY|de|ANZEIGE|fr|AFFICHAGE|it|DISPLAY";
constexpr std::string_view kOutputLabel =
    "|en|OUTPUT|de|AUSGANG|fr|SORTIE|it|USCITA";
// The two literals join into one label; the blank at the end of the first piece keeps "INF.
// TRASMETT." intact.
constexpr std::string_view kTransmitterInfoLabel =
    "|en|TRANSMITTER INFO|de|TRANSMITTERINFO|fr|INFO TRANSMETTEUR|it|INF. "
    "TRASMETT.";
constexpr std::string_view kProcessInfoLabel =
    "|en|PROCESS INFO|de|PROZESSINFO|fr|INFO PROCESS|it|INFORM. PROC.";
constexpr std::string_view kOperationLabel =
    "|en|OPERATION|de|BETRIEB|fr|SERVICE|it|OPERAZIONE";
constexpr std::string_view kDiagnosticsLabel =
    "|en|DIAGNOSTICS|de|DIAGNOSE|fr|DIAGNOSTIC|it|DIAGNOSI";

// Twenty-one definitions: five entry points, then an online and an offline definition for each of
// the eight pages from Operating_Menu down. Each rows field is a span over one of the static
// arrays above, so it stays valid for the whole program. The offline_root_menu label has no
// section tags.
constexpr MenuDef kMenus[] = {
    // An untagged English section, then French, German and romanised
    // Japanese.
    {.name = "root_menu",
     .label = "Online|fr|Exploitation|de|Online|kt|onnrainn",
     .rows = kRootMenu},
    {.name = "GroupSelect_menu",
     .label = "|en|GROUP SELECT|de|GRUPPENWAHL|fr|FONCTIONS|it|SELEZ. GRUPPO",
     .rows = kRootMenu},
    {.name = "offline_root_menu", .label = "OFFLINE", .rows = kOfflineRootMenu},
    {.name = "hot_key",
     .label = "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-",
     .rows = kHotKey},
    // Every section padded to 18 characters with blanks.
    {.name = "DeviceData_menu",
     .label = "|en|DEVICE DATA       |de|GERAETE-DATEN     "
              "|fr|DEVICE DATA       |it|DEVICE DATA       ",
     .rows = kDeviceDataMenu},
    {.name = "Operating_Menu", .label = kOperatingLabel, .rows = kOperatingMenu},
    {.name = "Operating_Menu_OFFLINE",
     .label = kOperatingLabel,
     .rows = kOperatingMenuOffline},
    {.name = "varSettings_Menu", .label = kSettingsLabel, .rows = kSettingsMenu},
    {.name = "varSettings_Menu_OFFLINE",
     .label = kSettingsLabel,
     .rows = kSettingsMenuOffline},
    {.name = "varDisplay_Menu", .label = kDisplayLabel, .rows = kDisplayMenu},
    {.name = "varDisplay_Menu_OFFLINE",
     .label = kDisplayLabel,
     .rows = kDisplayMenuOffline},
    {.name = "varOutput_Menu", .label = kOutputLabel, .rows = kOutputMenu},
    {.name = "varOutput_Menu_OFFLINE",
     .label = kOutputLabel,
     .rows = kOutputMenuOffline},
    {.name = "varTransmitterInfo_Menu",
     .label = kTransmitterInfoLabel,
     .rows = kTransmitterInfoMenu},
    {.name = "varTransmitterInfo_Menu_OFFLINE",
     .label = kTransmitterInfoLabel,
     .rows = kTransmitterInfoMenuOffline},
    {.name = "varProcessInfo_Menu",
     .label = kProcessInfoLabel,
     .rows = kProcessInfoMenu},
    {.name = "varProcessInfo_Menu_OFFLINE",
     .label = kProcessInfoLabel,
     .rows = kProcessInfoMenuOffline},
    {.name = "varOperation_Menu", .label = kOperationLabel, .rows = kOperationMenu},
    {.name = "varOperation_Menu_OFFLINE",
     .label = kOperationLabel,
     .rows = kOperationMenuOffline},
    {.name = "varDiagnostics_Menu",
     .label = kDiagnosticsLabel,
     .rows = kDiagnosticsMenu},
    {.name = "varDiagnostics_Menu_OFFLINE",
     .label = kDiagnosticsLabel,
     .rows = kDiagnosticsMenuOffline},
};

}  // namespace

// Hands out the static table itself; a caller walks all 21 definitions in the order listed.
std::span<const MenuDef> NavigationMenus() { return kMenus; }

}  // namespace torvelin
