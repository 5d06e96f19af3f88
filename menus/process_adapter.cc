// The process connection of the transmitter, the format of the local display
// and the simulation, each page with its offline twin. No entry has a
// condition: the simulation pages list every simulated value in every
// configuration, and which of them the host shows follows from the simulation
// mode through each value's validity.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

// Seventeen entries, each READ_ONLY. The unlocked list below has the same names in the same order
// with no qualifiers, so a variable added to one list belongs in the other too.
constexpr MenuRow kProcessAdapterLocked[] = {
    {.name = "parProcessConnectionPressureHighLimit", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionModel", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionMaterialPositive", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionMaterialNegative", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionFlangeGasketMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionBoltsMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionNutsMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionDrainVentMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionDrainVentPosition", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionThread", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionMountingThread", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionRemoteseal1Type", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionRemoteseal2Type", .qualifiers = kReadOnly},
    {.name = "parProcessRemoteseal1DiaphragmMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessRemoteseal2DiaphragmMaterial", .qualifiers = kReadOnly},
    {.name = "parProcessConnectionNrOffRemoteSeals", .qualifiers = kReadOnly},
    {.name = "parProcessRemoteSealFillFluid", .qualifiers = kReadOnly},
};
constexpr MenuRow kProcessAdapterUnlocked[] = {
    {.name = "parProcessConnectionPressureHighLimit"},
    {.name = "parProcessConnectionModel"},
    {.name = "parProcessConnectionMaterialPositive"},
    {.name = "parProcessConnectionMaterialNegative"},
    {.name = "parProcessConnectionFlangeGasketMaterial"},
    {.name = "parProcessConnectionBoltsMaterial"},
    {.name = "parProcessConnectionNutsMaterial"},
    {.name = "parProcessConnectionDrainVentMaterial"},
    {.name = "parProcessConnectionDrainVentPosition"},
    {.name = "parProcessConnectionThread"},
    {.name = "parProcessConnectionMountingThread"},
    {.name = "parProcessConnectionRemoteseal1Type"},
    {.name = "parProcessConnectionRemoteseal2Type"},
    {.name = "parProcessRemoteseal1DiaphragmMaterial"},
    {.name = "parProcessRemoteseal2DiaphragmMaterial"},
    {.name = "parProcessConnectionNrOffRemoteSeals"},
    {.name = "parProcessRemoteSealFillFluid"},
};

// Three display-format variables, each READ_ONLY while the lock holds.
constexpr MenuRow kFormatLocked[] = {
    {.name = "parDisplayMainlineContent", .qualifiers = kReadOnly},
    {.name = "parAutomaticMainLineFormat", .qualifiers = kReadOnly},
    {.name = "parDisplayAlternatingValues", .qualifiers = kReadOnly},
};
// The same three names, in the same order, with no qualifiers.
constexpr MenuRow kFormatUnlocked[] = {
    {.name = "parDisplayMainlineContent"},
    {.name = "parAutomaticMainLineFormat"},
    {.name = "parDisplayAlternatingValues"},
};

// Offline the simulation has no lock: every entry is read only at every
// request, the same rows as the online page's locked list.
constexpr MenuRow kSimulationLocked[] = {
    {.name = "parSimulationMode", .qualifiers = kReadOnly},
    {.name = "parAlarmSimulationValue", .qualifiers = kReadOnly},
    {.name = "parPressure1SimulationValue", .qualifiers = kReadOnly},
    {.name = "parCurrentSimulationValue", .qualifiers = kReadOnly},
    {.name = "parLevelSimulationValue", .qualifiers = kReadOnly},
    {.name = "parTankContentSimulationValue", .qualifiers = kReadOnly},
    {.name = "parFlowSimulationValue", .qualifiers = kReadOnly},
};
// Used only by the online simulation page; the offline twin never reaches it.
constexpr MenuRow kSimulationUnlocked[] = {
    {.name = "parSimulationMode"},
    {.name = "parAlarmSimulationValue"},
    {.name = "parPressure1SimulationValue"},
    {.name = "parCurrentSimulationValue"},
    {.name = "parLevelSimulationValue"},
    {.name = "parTankContentSimulationValue"},
    {.name = "parFlowSimulationValue"},
};

// Built from the lock condition, the locked list and the unlocked list, in that order. Because
// MenuDef::rows is a std::span<const MenuRow>, the result must convert to it. Online, the page is
// also locked when parSwitchStatus is above 0.
constexpr auto kProcessAdapter = LockedPage(
    kPageLockOnline, kProcessAdapterLocked, kProcessAdapterUnlocked);
// The offline lock reads only SoftwareLockOpen. An open lock with the switch set therefore leaves
// this page unlocked, while the online one is locked.
constexpr auto kProcessAdapterOffline = LockedPage(
    kPageLockOffline, kProcessAdapterLocked, kProcessAdapterUnlocked);
// The same scheme as the process connection page, applied to the three format entries.
constexpr auto kFormat =
    LockedPage(kPageLockOnline, kFormatLocked, kFormatUnlocked);
// The offline format page, whose lock does not consult the write-protect switch.
constexpr auto kFormatOffline =
    LockedPage(kPageLockOffline, kFormatLocked, kFormatUnlocked);
// Only the online simulation gets a lock condition; no offline LockedPage is built for it.
constexpr auto kSimulation =
    LockedPage(kPageLockOnline, kSimulationLocked, kSimulationUnlocked);

// Four sections, each a two-letter tag followed by its text. The Italian text is split across two
// literals, which join with no added character.
constexpr std::string_view kProcessAdapterLabel =
    "|en|PROCESS CONNECTION|de|PROZESSANSCHLUSS|fr|RACCORDEM.PROCESS|it|"
    "CONNESSIONE PROCESSO";
// Shared by Sub_pardFormat and its offline twin.
constexpr std::string_view kFormatLabel =
    "|en|DISPLAY FORMAT|de|ANZEIGE FORMAT|fr|FORMAT AFFICHAGE|it|"
    "FORMATO DISPLAY";
// Shared by the online and offline simulation pages.
constexpr std::string_view kSimulationLabel =
    "|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULAZIONE";

// Three pairs, each online page next to its twin under the same label. The simulation twin takes
// the plain read-only array as its rows, so it has no If and every entry is READ_ONLY.
constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardProcessAdapter",
     .label = kProcessAdapterLabel,
     .rows = kProcessAdapter},
    {.name = "Sub_pardProcessAdapter_OFFLINE",
     .label = kProcessAdapterLabel,
     .rows = kProcessAdapterOffline},
    {.name = "Sub_pardFormat", .label = kFormatLabel, .rows = kFormat},
    {.name = "Sub_pardFormat_OFFLINE",
     .label = kFormatLabel,
     .rows = kFormatOffline},
    {.name = "Sub_pardSimulation",
     .label = kSimulationLabel,
     .rows = kSimulation},
    {.name = "Sub_pardSimulation_OFFLINE",
     .label = kSimulationLabel,
     .rows = kSimulationLocked},
};

}  // namespace

// Returns a span over the static six-entry table, so it stays valid for the whole program.
std::span<const MenuDef> ProcessAdapterMenus() { return kMenus; }

}  // namespace torvelin
