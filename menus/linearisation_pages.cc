// The linearisation table of level measurement: the page on which the user
// edits the device's table line by line, its offline twin, and the menu of the
// outside linearisation tool with the 32 table points. No entry has a
// condition; the two pages change between requests only through the lock.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

using enum DDItemKind;

constexpr MenuRow kLinearisationLocked[] = {
    {.name = "parTankContentMin", .qualifiers = kReadOnly},
    {.name = "parTankContentMax", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableMode", .qualifiers = kReadOnly},
    {.name = "parLinearizationTablePreEdit", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableIndex", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableXValue", .qualifiers = kReadOnly},
    {.name = "parReadOnlyLinearisationTableXValue", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableYValue", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableXBuffer", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableYBuffer", .qualifiers = kReadOnly},
    {.name = "parValidateLinearisationTable", .qualifiers = kReadOnly},
    {.name = "parLevelTankDescription", .qualifiers = kReadOnly},
};
constexpr MenuRow kLinearisationUnlocked[] = {
    {.name = "parTankContentMin"},
    {.name = "parTankContentMax"},
    {.name = "parLinearisationTableMode"},
    {.name = "parLinearizationTablePreEdit"},
    {.name = "parLinearisationTableIndex"},
    {.name = "parLinearisationTableXValue"},
    {.name = "parReadOnlyLinearisationTableXValue"},
    {.name = "parLinearisationTableYValue"},
    {.name = "parLinearisationTableXBuffer"},
    {.name = "parLinearisationTableYBuffer"},
    {.name = "parValidateLinearisationTable"},
    {.name = "parLevelTankDescription"},
};
// Unlocked, the twin still keeps the table and its editing read only; the
// range, the shown X value and the tank description stay writable.
constexpr MenuRow kLinearisationOfflineUnlocked[] = {
    {.name = "parTankContentMin"},
    {.name = "parTankContentMax"},
    {.name = "parLinearisationTableMode", .qualifiers = kReadOnly},
    {.name = "parLinearizationTablePreEdit", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableIndex", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableXValue", .qualifiers = kReadOnly},
    {.name = "parReadOnlyLinearisationTableXValue"},
    {.name = "parLinearisationTableYValue", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableXBuffer", .qualifiers = kReadOnly},
    {.name = "parLinearisationTableYBuffer", .qualifiers = kReadOnly},
    {.name = "parValidateLinearisationTable", .qualifiers = kReadOnly},
    {.name = "parLevelTankDescription"},
};

constexpr auto kLinearisation = LockedPage(
    kPageLockOnline, kLinearisationLocked, kLinearisationUnlocked);
constexpr auto kLinearisationOffline = LockedPage(
    kPageLockOffline, kLinearisationLocked, kLinearisationOfflineUnlocked);

// The tool's menu: units, the local tank description, the table transfer
// with its status and progress, then the X values of points 0 to 31 and the
// Y values of points 0 to 31. It has no lock and reads nothing.
constexpr MenuRow kLinMenu[] = {
    {.name = "parMassUnit"},
    {.name = "parVolumeUnit"},
    {.name = "parLevelTankDescription_LOCAL"},
    {.name = "ReadTableFromDevice_00", .kind = METHOD},
    {.name = "WriteTableToDevice_00", .kind = METHOD},
    {.name = "parStatusCallback_00"},
    {.name = "parProgressCallback_00"},
    {.name = "parTankContentUnit"},
    {.name = "LEInputLevelManual_1_0"},
    {.name = "LEInputLevelManual_1_1"},
    {.name = "LEInputLevelManual_1_2"},
    {.name = "LEInputLevelManual_1_3"},
    {.name = "LEInputLevelManual_1_4"},
    {.name = "LEInputLevelManual_1_5"},
    {.name = "LEInputLevelManual_1_6"},
    {.name = "LEInputLevelManual_1_7"},
    {.name = "LEInputLevelManual_1_8"},
    {.name = "LEInputLevelManual_1_9"},
    {.name = "LEInputLevelManual_1_10"},
    {.name = "LEInputLevelManual_1_11"},
    {.name = "LEInputLevelManual_1_12"},
    {.name = "LEInputLevelManual_1_13"},
    {.name = "LEInputLevelManual_1_14"},
    {.name = "LEInputLevelManual_1_15"},
    {.name = "LEInputLevelManual_1_16"},
    {.name = "LEInputLevelManual_1_17"},
    {.name = "LEInputLevelManual_1_18"},
    {.name = "LEInputLevelManual_1_19"},
    {.name = "LEInputLevelManual_1_20"},
    {.name = "LEInputLevelManual_1_21"},
    {.name = "LEInputLevelManual_1_22"},
    {.name = "LEInputLevelManual_1_23"},
    {.name = "LEInputLevelManual_1_24"},
    {.name = "LEInputLevelManual_1_25"},
    {.name = "LEInputLevelManual_1_26"},
    {.name = "LEInputLevelManual_1_27"},
    {.name = "LEInputLevelManual_1_28"},
    {.name = "LEInputLevelManual_1_29"},
    {.name = "LEInputLevelManual_1_30"},
    {.name = "LEInputLevelManual_1_31"},
    {.name = "LE_InputVolume_1_0"},
    {.name = "LE_InputVolume_1_1"},
    {.name = "LE_InputVolume_1_2"},
    {.name = "LE_InputVolume_1_3"},
    {.name = "LE_InputVolume_1_4"},
    {.name = "LE_InputVolume_1_5"},
    {.name = "LE_InputVolume_1_6"},
    {.name = "LE_InputVolume_1_7"},
    {.name = "LE_InputVolume_1_8"},
    {.name = "LE_InputVolume_1_9"},
    {.name = "LE_InputVolume_1_10"},
    {.name = "LE_InputVolume_1_11"},
    {.name = "LE_InputVolume_1_12"},
    {.name = "LE_InputVolume_1_13"},
    {.name = "LE_InputVolume_1_14"},
    {.name = "LE_InputVolume_1_15"},
    {.name = "LE_InputVolume_1_16"},
    {.name = "LE_InputVolume_1_17"},
    {.name = "LE_InputVolume_1_18"},
    {.name = "LE_InputVolume_1_19"},
    {.name = "LE_InputVolume_1_20"},
    {.name = "LE_InputVolume_1_21"},
    {.name = "LE_InputVolume_1_22"},
    {.name = "LE_InputVolume_1_23"},
    {.name = "LE_InputVolume_1_24"},
    {.name = "LE_InputVolume_1_25"},
    {.name = "LE_InputVolume_1_26"},
    {.name = "LE_InputVolume_1_27"},
    {.name = "LE_InputVolume_1_28"},
    {.name = "LE_InputVolume_1_29"},
    {.name = "LE_InputVolume_1_30"},
    {.name = "LE_InputVolume_1_31"},
};

constexpr std::string_view kLinearisationLabel =
    "|en|LINEARIZATION|de|LINEARISIERUNG|fr|LINEARISATION|it|LINEARIZZAZIONE";

constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardLinearisation",
     .label = kLinearisationLabel,
     .rows = kLinearisation},
    {.name = "Sub_pardLinearisation_OFFLINE",
     .label = kLinearisationLabel,
     .rows = kLinearisationOffline},
    // The label is a plain text, not the menu's name.
    {.name = "LinMenu_00_00", .label = "LinMenu_00", .rows = kLinMenu},
};

}  // namespace

std::span<const MenuDef> LinearisationMenus() { return kMenus; }

}  // namespace torvelin
