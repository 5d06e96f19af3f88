// The pages that complete the settings and the output: the extended setup
// (temperature unit, low-flow cut-off, flow range, densities, tank content
// range), the current output and the totalizers, each with its offline twin.
// No entry has a condition: every entry is listed in every measuring mode,
// and which of them the host shows follows from each variable's validity.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

// The low-flow cut-off value carries no qualifier in either list.
constexpr MenuRow kExtendedSetupLocked[] = {
    {.name = "parTemperatureUnit", .qualifiers = kReadOnly},
    {.name = "parCreepFlowSuppressionEnable", .qualifiers = kReadOnly},
    {.name = "parCreepFlowSuppressionOffThreshold"},
    {.name = "parFlowLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parFlowUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parVirtualLevelAdjustDensity", .qualifiers = kReadOnly},
    {.name = "parLevelMeasurementDensity", .qualifiers = kReadOnly},
    {.name = "parTankContentLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parTankContentUpperRangeValue", .qualifiers = kReadOnly},
};
// The same nine names as the locked list and in the same order; only the qualifiers differ, and
// the cut-off value is the same row in both lists.
constexpr MenuRow kExtendedSetupUnlocked[] = {
    {.name = "parTemperatureUnit"},
    {.name = "parCreepFlowSuppressionEnable"},
    {.name = "parCreepFlowSuppressionOffThreshold"},
    {.name = "parFlowLowerRangeValue"},
    {.name = "parFlowUpperRangeValue"},
    {.name = "parVirtualLevelAdjustDensity"},
    {.name = "parLevelMeasurementDensity"},
    {.name = "parTankContentLowerRangeValue"},
    {.name = "parTankContentUpperRangeValue"},
};

// The twin lists the output current too.
constexpr MenuRow kCurrentOutputLocked[] = {
    {.name = "parCurrentValue", .qualifiers = kReadOnly},
    {.name = "parCurrentOutputCharacteristics", .qualifiers = kReadOnly},
    {.name = "parAlarmBehaviourValue", .qualifiers = kReadOnly},
    {.name = "parPressure1LimitExcessAlarmCurrentBehaviour", .qualifiers = kReadOnly},
    {.name = "parMaxAlarmCurrent", .qualifiers = kReadOnly},
    {.name = "parFourMaCurrentLimit", .qualifiers = kReadOnly},
    {.name = "parFlowMode", .qualifiers = kReadOnly},
    {.name = "parLevelMode", .qualifiers = kReadOnly},
};
// Both current output pages share these two lists, so online and offline list the same entries
// with the same qualifiers in each lock state.
constexpr MenuRow kCurrentOutputUnlocked[] = {
    {.name = "parCurrentValue"},
    {.name = "parCurrentOutputCharacteristics"},
    {.name = "parAlarmBehaviourValue"},
    {.name = "parPressure1LimitExcessAlarmCurrentBehaviour"},
    {.name = "parMaxAlarmCurrent"},
    {.name = "parFourMaCurrentLimit"},
    {.name = "parFlowMode"},
    {.name = "parLevelMode"},
};

// Nine entries: totalizer 1 has a reset entry between its mode and the entries of totalizer 2,
// which has no reset entry in any of these lists.
constexpr MenuRow kTotalizerLocked[] = {
    {.name = "parTotalizer1Unit", .qualifiers = kReadOnly},
    {.name = "parTotalizer1UnitText", .qualifiers = kReadOnly},
    {.name = "parTotalizer1UnitScale", .qualifiers = kReadOnly},
    {.name = "parTotalizer1Mode", .qualifiers = kReadOnly},
    {.name = "parTotalizer1Reset", .qualifiers = kReadOnly},
    {.name = "parTotalizer2Unit", .qualifiers = kReadOnly},
    {.name = "parTotalizer2UnitText", .qualifiers = kReadOnly},
    {.name = "parTotalizer2UnitScale", .qualifiers = kReadOnly},
    {.name = "parTotalizer2Mode", .qualifiers = kReadOnly},
};
// The unlocked online list marks nothing, including the reset of totalizer 1.
constexpr MenuRow kTotalizerUnlocked[] = {
    {.name = "parTotalizer1Unit"},
    {.name = "parTotalizer1UnitText"},
    {.name = "parTotalizer1UnitScale"},
    {.name = "parTotalizer1Mode"},
    {.name = "parTotalizer1Reset"},
    {.name = "parTotalizer2Unit"},
    {.name = "parTotalizer2UnitText"},
    {.name = "parTotalizer2UnitScale"},
    {.name = "parTotalizer2Mode"},
};

// The twin cannot reset the device's totalizer 1.
constexpr MenuRow kTotalizerOfflineLocked[] = {
    {.name = "parTotalizer1Unit", .qualifiers = kReadOnly},
    {.name = "parTotalizer1UnitText", .qualifiers = kReadOnly},
    {.name = "parTotalizer1UnitScale", .qualifiers = kReadOnly},
    {.name = "parTotalizer1Mode", .qualifiers = kReadOnly},
    {.name = "parTotalizer2Unit", .qualifiers = kReadOnly},
    {.name = "parTotalizer2UnitText", .qualifiers = kReadOnly},
    {.name = "parTotalizer2UnitScale", .qualifiers = kReadOnly},
    {.name = "parTotalizer2Mode", .qualifiers = kReadOnly},
};
// The unlocked twin list marks none of its eight entries, the locked list less the reset.
constexpr MenuRow kTotalizerOfflineUnlocked[] = {
    {.name = "parTotalizer1Unit"},
    {.name = "parTotalizer1UnitText"},
    {.name = "parTotalizer1UnitScale"},
    {.name = "parTotalizer1Mode"},
    {.name = "parTotalizer2Unit"},
    {.name = "parTotalizer2UnitText"},
    {.name = "parTotalizer2UnitScale"},
    {.name = "parTotalizer2Mode"},
};

// The extended setup twin takes the online lists unchanged, so only the lock that picks between
// them differs.
constexpr auto kExtendedSetup = LockedPage(
    kPageLockOnline, kExtendedSetupLocked, kExtendedSetupUnlocked);
constexpr auto kExtendedSetupOffline = LockedPage(
    kPageLockOffline, kExtendedSetupLocked, kExtendedSetupUnlocked);
// The current output pair is built the same way: shared lists, a different lock.
constexpr auto kCurrentOutput = LockedPage(
    kPageLockOnline, kCurrentOutputLocked, kCurrentOutputUnlocked);
constexpr auto kCurrentOutputOffline = LockedPage(
    kPageLockOffline, kCurrentOutputLocked, kCurrentOutputUnlocked);
constexpr auto kTotalizer =
    LockedPage(kPageLockOnline, kTotalizerLocked, kTotalizerUnlocked);
// Only the totalizer twin gets lists of its own, eight entries each, one fewer than online.
constexpr auto kTotalizerOffline = LockedPage(
    kPageLockOffline, kTotalizerOfflineLocked, kTotalizerOfflineUnlocked);

// The label string keeps language code and text pairs in one string, led by bars; online page and
// twin share it.
constexpr std::string_view kExtendedSetupLabel =
    "|en|EXTENDED SETUP|de|ERWEIT. ABGLEICH|fr|CONFIGUR.ETENDUE|it|"
    "Impostazione supplem.";
constexpr std::string_view kCurrentOutputLabel =
    "|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE";
constexpr std::string_view kTotalizerLabel =
    "|en|TOTALISER SETUP|de|SUMMENZ. ABGLEICH|fr|CONFIGUR.TOTALISAT.|it|"
    "TOTALIZZATORE";

// Six definitions, each online page directly followed by its twin whose name adds the suffix
// _OFFLINE.
constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardExtendedSetup",
     .label = kExtendedSetupLabel,
     .rows = kExtendedSetup},
    {.name = "Sub_pardExtendedSetup_OFFLINE",
     .label = kExtendedSetupLabel,
     .rows = kExtendedSetupOffline},
    {.name = "Sub_pardCurrentOutput",
     .label = kCurrentOutputLabel,
     .rows = kCurrentOutput},
    {.name = "Sub_pardCurrentOutput_OFFLINE",
     .label = kCurrentOutputLabel,
     .rows = kCurrentOutputOffline},
    {.name = "Sub_pardTotalizer", .label = kTotalizerLabel, .rows = kTotalizer},
    {.name = "Sub_pardTotalizer_OFFLINE",
     .label = kTotalizerLabel,
     .rows = kTotalizerOffline},
};

}  // namespace

// The span refers to the constexpr array in this file, which has static storage, so callers may
// keep it for the whole run; the order is the array's.
std::span<const MenuDef> ExtendedSetupMenus() { return kMenus; }

}  // namespace torvelin
