// The adjustment pages (position zero adjustment, sensor trim, current trim)
// and the operation of the local display, each with its offline twin. No entry
// has a condition. The offline adjustment pages never adjust: the position
// adjustment and sensor trim twins read their lock, but both lists mark every
// entry read only, and the current trim twin has no lock at all.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

constexpr MenuRow kPositionAdjustmentLocked[] = {
    {.name = "parPressure1AcceptZeroCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1CorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
};
constexpr MenuRow kPositionAdjustmentUnlocked[] = {
    {.name = "parPressure1AcceptZeroCorrectionOfMountingPositionEffect"},
    {.name = "parPressure1CorrectionOfMountingPositionEffect"},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect"},
};
// Without the zero adjustment, which acts on the live device; the same list
// in both branches.
constexpr MenuRow kPositionAdjustmentOffline[] = {
    {.name = "parPressure1CorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
};

// The measured pressure is read only in any case and carries no qualifier in
// either list.
constexpr MenuRow kSensorCalibrationLocked[] = {
    {.name = "parPressure1AfterDamping"},
    {.name = "parPressure1LowerCalWritten", .qualifiers = kReadOnly},
    {.name = "parPressure1UpperCalWritten", .qualifiers = kReadOnly},
};
constexpr MenuRow kSensorCalibrationUnlocked[] = {
    {.name = "parPressure1AfterDamping"},
    {.name = "parPressure1LowerCalWritten"},
    {.name = "parPressure1UpperCalWritten"},
};
// Without the measured pressure; the same list in both branches.
constexpr MenuRow kSensorCalibrationOffline[] = {
    {.name = "parPressure1LowerCalWritten", .qualifiers = kReadOnly},
    {.name = "parPressure1UpperCalWritten", .qualifiers = kReadOnly},
};

// The trim values are writable only while the current is simulated, whatever
// the page marks. The twin, without a lock, is the locked list.
constexpr MenuRow kDAAdjustLocked[] = {
    {.name = "parLowCalWrittenCurrent", .qualifiers = kReadOnly},
    {.name = "parHighCalWrittenCurrent", .qualifiers = kReadOnly},
};
constexpr MenuRow kDAAdjustUnlocked[] = {
    {.name = "parLowCalWrittenCurrent"},
    {.name = "parHighCalWrittenCurrent"},
};

constexpr MenuRow kHandlingLocked[] = {
    {.name = "parDisplayLanguage", .qualifiers = kReadOnly},
    {.name = "parDisplayContrast", .qualifiers = kReadOnly},
};
constexpr MenuRow kHandlingUnlocked[] = {
    {.name = "parDisplayLanguage"},
    {.name = "parDisplayContrast"},
};

constexpr auto kPositionAdjustment = LockedPage(
    kPageLockOnline, kPositionAdjustmentLocked, kPositionAdjustmentUnlocked);
constexpr auto kPositionAdjustmentOfflinePage = LockedPage(
    kPageLockOffline, kPositionAdjustmentOffline, kPositionAdjustmentOffline);
constexpr auto kSensorCalibration = LockedPage(
    kPageLockOnline, kSensorCalibrationLocked, kSensorCalibrationUnlocked);
constexpr auto kSensorCalibrationOfflinePage = LockedPage(
    kPageLockOffline, kSensorCalibrationOffline, kSensorCalibrationOffline);
constexpr auto kDAAdjust =
    LockedPage(kPageLockOnline, kDAAdjustLocked, kDAAdjustUnlocked);
constexpr auto kHandling =
    LockedPage(kPageLockOnline, kHandlingLocked, kHandlingUnlocked);
constexpr auto kHandlingOffline =
    LockedPage(kPageLockOffline, kHandlingLocked, kHandlingUnlocked);

constexpr std::string_view kPositionAdjustmentLabel =
    "|en|POSITION ADJUSTMENT|de|LAGEABGLEICH|fr|CORRECTION POSITION|it|"
    "AGGIUSTAM.POSIZIONE";
constexpr std::string_view kSensorCalibrationLabel =
    "|en|SENSOR TRIM|de|SENSORTRIMM|fr|ETALONNAGE CELLULE|it|CALIBR. SENSORE";
constexpr std::string_view kDAAdjustLabel =
    "|en|CURRENT TRIM|de|STROM TRIMM|fr|AJUSTEMENT COURANT|it|REGOLAZIONE D/A";
constexpr std::string_view kHandlingLabel =
    "|en|OPERATING|de|BEDIENUNG|fr|CONFIGURATION|it|FUNZIONAMENTO";

constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardPositionAdjustment",
     .label = kPositionAdjustmentLabel,
     .rows = kPositionAdjustment},
    {.name = "Sub_pardPositionAdjustment_OFFLINE",
     .label = kPositionAdjustmentLabel,
     .rows = kPositionAdjustmentOfflinePage},
    {.name = "Sub_pardSensorCalibration",
     .label = kSensorCalibrationLabel,
     .rows = kSensorCalibration},
    {.name = "Sub_pardSensorCalibration_OFFLINE",
     .label = kSensorCalibrationLabel,
     .rows = kSensorCalibrationOfflinePage},
    {.name = "Sub_pardDAAdjust", .label = kDAAdjustLabel, .rows = kDAAdjust},
    {.name = "Sub_pardDAAdjust_OFFLINE",
     .label = kDAAdjustLabel,
     .rows = kDAAdjustLocked},
    {.name = "Sub_pardHandling", .label = kHandlingLabel, .rows = kHandling},
    {.name = "Sub_pardHandling_OFFLINE",
     .label = kHandlingLabel,
     .rows = kHandlingOffline},
};

}  // namespace

std::span<const MenuDef> AdjustmentMenus() { return kMenus; }

}  // namespace torvelin
