// The HART data page: the device's HART identity and communication settings
// and the four dynamic variables, each slot's device-variable code followed by
// the current digital value of the device variable mapped to it; and its
// offline twin. The values are members of the elements of dynamic_variables,
// resolved at every request; a value that does not resolve is reported at its
// own position in the page's sources (one per slot, list and page) and its
// entry is added without a reference.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

// The digital value of slot 1 (PV) to 4 (4V).
constexpr MenuRow DigitalValue(int16_t slot, SourcePosition site,
                               Qualifiers qualifiers) {
  return ArrayMember("dynamic_variables", slot, "DIGITAL_VALUE", site,
                     qualifiers);
}

// Locked online, every entry is READ_ONLY alone.
constexpr MenuRow kHartDataLocked[] = {
    {.name = "tag", .qualifiers = kReadOnly},
    {.name = "descriptor", .qualifiers = kReadOnly},
    {.name = "parPollingAddress", .qualifiers = kReadOnly},
    {.name = "parDeviceType", .qualifiers = kReadOnly},
    {.name = "parDeviceRevision", .qualifiers = kReadOnly},
    {.name = "parNrOfPreambles", .qualifiers = kReadOnly},
    {.name = "manufacturer_id", .qualifiers = kReadOnly},
    {.name = "message", .qualifiers = kReadOnly},
    {.name = "date", .qualifiers = kReadOnly},
    {.name = "primary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(1, {kDeviceFile, 3302, 33}, kReadOnly),
    {.name = "secondary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(2, {kDeviceFile, 3304, 33}, kReadOnly),
    {.name = "tertiary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(3, {kDeviceFile, 3306, 33}, kReadOnly),
    {.name = "fourth_variable_code", .qualifiers = kReadOnly},
    DigitalValue(4, {kDeviceFile, 3308, 34}, kReadOnly),
};
constexpr MenuRow kHartDataUnlocked[] = {
    {.name = "tag", .qualifiers = kDisplayValue},
    {.name = "descriptor", .qualifiers = kDisplayValue},
    {.name = "parPollingAddress"},
    {.name = "parDeviceType"},
    {.name = "parDeviceRevision"},
    {.name = "parNrOfPreambles"},
    {.name = "manufacturer_id"},
    {.name = "message"},
    {.name = "date"},
    {.name = "primary_variable_code"},
    DigitalValue(1, {kDeviceFile, 3326, 33}, kDisplayValue | kReadOnly),
    {.name = "secondary_variable_code"},
    DigitalValue(2, {kDeviceFile, 3328, 33}, kDisplayValue | kReadOnly),
    {.name = "tertiary_variable_code"},
    DigitalValue(3, {kDeviceFile, 3330, 33}, kDisplayValue | kReadOnly),
    {.name = "fourth_variable_code"},
    DigitalValue(4, {kDeviceFile, 3332, 34}, kDisplayValue | kReadOnly),
};
// Locked offline, the tag, the descriptor and the values keep DISPLAY_VALUE.
constexpr MenuRow kHartDataOfflineLocked[] = {
    {.name = "tag", .qualifiers = kDisplayValue | kReadOnly},
    {.name = "descriptor", .qualifiers = kDisplayValue | kReadOnly},
    {.name = "parPollingAddress", .qualifiers = kReadOnly},
    {.name = "parDeviceType", .qualifiers = kReadOnly},
    {.name = "parDeviceRevision", .qualifiers = kReadOnly},
    {.name = "parNrOfPreambles", .qualifiers = kReadOnly},
    {.name = "manufacturer_id", .qualifiers = kReadOnly},
    {.name = "message", .qualifiers = kReadOnly},
    {.name = "date", .qualifiers = kReadOnly},
    {.name = "primary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(1, {kOfflineMenusFile, 970, 33}, kDisplayValue | kReadOnly),
    {.name = "secondary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(2, {kOfflineMenusFile, 972, 33}, kDisplayValue | kReadOnly),
    {.name = "tertiary_variable_code", .qualifiers = kReadOnly},
    DigitalValue(3, {kOfflineMenusFile, 974, 33}, kDisplayValue | kReadOnly),
    {.name = "fourth_variable_code", .qualifiers = kReadOnly},
    DigitalValue(4, {kOfflineMenusFile, 976, 34}, kDisplayValue | kReadOnly),
};
constexpr MenuRow kHartDataOfflineUnlocked[] = {
    {.name = "tag", .qualifiers = kDisplayValue},
    {.name = "descriptor", .qualifiers = kDisplayValue},
    {.name = "parPollingAddress"},
    {.name = "parDeviceType"},
    {.name = "parDeviceRevision"},
    {.name = "parNrOfPreambles"},
    {.name = "manufacturer_id"},
    {.name = "message"},
    {.name = "date"},
    {.name = "primary_variable_code"},
    DigitalValue(1, {kOfflineMenusFile, 994, 33}, kDisplayValue | kReadOnly),
    {.name = "secondary_variable_code"},
    DigitalValue(2, {kOfflineMenusFile, 996, 33}, kDisplayValue | kReadOnly),
    {.name = "tertiary_variable_code"},
    DigitalValue(3, {kOfflineMenusFile, 998, 33}, kDisplayValue | kReadOnly),
    {.name = "fourth_variable_code"},
    DigitalValue(4, {kOfflineMenusFile, 1000, 34}, kDisplayValue | kReadOnly),
};

constexpr auto kHartData =
    LockedPage(kPageLockOnline, kHartDataLocked, kHartDataUnlocked);
constexpr auto kHartDataOffline = LockedPage(
    kPageLockOffline, kHartDataOfflineLocked, kHartDataOfflineUnlocked);

constexpr std::string_view kHartDataLabel =
    "|en|HART DATA|de|HART PARAMETER|fr|PARAMETRES HART|it|DATI HART";

constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardHartData", .label = kHartDataLabel, .rows = kHartData},
    {.name = "Sub_pardHartData_OFFLINE",
     .label = kHartDataLabel,
     .rows = kHartDataOffline},
};

}  // namespace

std::span<const MenuDef> HartDataMenus() { return kMenus; }

}  // namespace torvelin
