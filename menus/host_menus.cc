// The menus that exist for the host rather than for navigation through the
// device pages: those behind the host's numbered standard menu entries
// (printing online and offline, trend, simulation, connection) and those its
// tools look up by name (header, diagnosis, reset, lock). None has a lock or
// a condition; their entry lists are the same at every request.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

using enum DDItemKind;

// The print menus list the operating menu, the HART data page and the quick
// setup page, in this order. The offline one is the only way into the tree of
// offline twins.
constexpr MenuRow kPrintOnline[] = {
    {.name = "Operating_Menu", .kind = MENU},
    {.name = "Sub_pardHartData", .kind = MENU},
    {.name = "Sub_pardQuickSetup", .kind = MENU},
};
constexpr MenuRow kPrintOffline[] = {
    {.name = "Operating_Menu_OFFLINE", .kind = MENU},
    {.name = "Sub_pardHartData_OFFLINE", .kind = MENU},
    {.name = "Sub_pardQuickSetup_OFFLINE", .kind = MENU},
};

constexpr MenuRow kObserveTrend[] = {
    {.name = "parPressure1AfterDamping"},
    {.name = "parPressure1AfterCalibration"},
    {.name = "parPressure1AfterSensor"},
    {.name = "parMeasuredTemperature1"},
    {.name = "parMeasuredTemperature3"},
    {.name = "parFlowAfterSuppression"},
    {.name = "parTotalizer1Float"},
    {.name = "parTotalizer2Float"},
    {.name = "parMeasuredLevelAfterSimulation"},
    {.name = "parMeasuredTankContentAfterSimulation"},
    {.name = "parCurrentValue"},
};

constexpr MenuRow kSimulation[] = {
    {.name = "parSimulationMode"},
    {.name = "parAlarmSimulationValue"},
    {.name = "parPressure1SimulationValue"},
    {.name = "parCurrentSimulationValue"},
    {.name = "parLevelSimulationValue"},
    {.name = "parTankContentSimulationValue"},
    {.name = "parFlowSimulationValue"},
};

// The description gives its two member expressions no source position; a
// member that does not resolve is reported with line and column 0.
constexpr SourcePosition kConnectionSite = {kDeviceFile, 0, 0};

// The device's tag and polling address through the collection DTMData, then
// the host's refresh settings.
constexpr MenuRow kConnection[] = {
    CollectionMember("DTMData", "TAG", kConnectionSite),
    CollectionMember("DTMData", "ADDRESSNr", kConnectionSite, kReadOnly),
    {.name = "__JOV__DynAvailTime"},
    {.name = "__JOV__StaticAvailTime"},
    {.name = "__JOV__RefreshOnConnect"},
};

constexpr MenuRow kHeader[] = {
    {.name = "device_type"},
    {.name = "software_revision"},
    {.name = "tag"},
    {.name = "parMeasuredValue"},
    {.name = "parCurrentValue"},
    {.name = "parActualHighestAlarm"},
    {.name = "write_protect"},
};

// The reset of the configuration-changed flag, the device status and the
// sixteen transmitter-specific status bytes.
constexpr MenuRow kDiagnosis[] = {
    {.name = "__JOV__ResetCCFMethod", .kind = METHOD},
    {.name = "device_status"},
    {.name = "xmtr_specific_status_0"},
    {.name = "xmtr_specific_status_1"},
    {.name = "xmtr_specific_status_2"},
    {.name = "xmtr_specific_status_3"},
    {.name = "xmtr_specific_status_4"},
    {.name = "xmtr_specific_status_5"},
    {.name = "xmtr_specific_status_6"},
    {.name = "xmtr_specific_status_7"},
    {.name = "xmtr_specific_status_8"},
    {.name = "xmtr_specific_status_9"},
    {.name = "xmtr_specific_status_10"},
    {.name = "xmtr_specific_status_11"},
    {.name = "xmtr_specific_status_12"},
    {.name = "xmtr_specific_status_13"},
    {.name = "xmtr_specific_status_14"},
    {.name = "xmtr_specific_status_15"},
};

constexpr MenuRow kReset[] = {
    {.name = "parResetInputValue"},
    {.name = "parResetAlarmHistory"},
};

// Whether the lock code can be written is the variable's own handling.
constexpr MenuRow kLock[] = {
    {.name = "parSWLock"},
};

constexpr MenuRow kDiagnosisDtm[] = {
    {.name = "__JOV__ResetCCFMethod", .kind = METHOD},
};

constexpr MenuDef kMenus[] = {
    // The print menus leave the label as the host holds it.
    {.name = "menu_Print_Online", .rows = kPrintOnline},
    {.name = "menu_Print_Offline", .rows = kPrintOffline},
    {.name = "menuObserveTrend", .label = "Observe", .rows = kObserveTrend},
    {.name = "menu_Simulation", .label = "Simulation", .rows = kSimulation},
    {.name = "__JOV__connection_menu",
     .label = "Communication|de|Kommunikation",
     .rows = kConnection},
    {.name = "menu_Header", .label = "Header", .rows = kHeader},
    {.name = "menu_Diagnosis", .label = "Diagnosis", .rows = kDiagnosis},
    {.name = "menu_Reset", .label = "Reset", .rows = kReset},
    {.name = "menu_Lock",
     .label = "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|"
              "BLOCCO/SBLOCCO",
     .rows = kLock},
    // Its label is its own name.
    {.name = "DIAGNOSIS_MENU_DTM",
     .label = "DIAGNOSIS_MENU_DTM",
     .rows = kDiagnosisDtm},
};

}  // namespace

std::span<const MenuDef> HostMenus() { return kMenus; }

}  // namespace torvelin
