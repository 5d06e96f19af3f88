// The quick setup page: the main settings of all three measuring modes on one
// page (display language, mounting-position correction, pressure range, level
// adjustment, flow range), and its offline twin. Neither page has a condition
// of its own: every entry is listed in every measuring mode, and which of them
// the host shows follows from each variable's validity.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

// Each branch lists the same 22 entries in the same order, so the page keeps the same list under
// both locks and only the qualifier changes. Under kPageLockOnline every entry is read only;
// otherwise every entry is writable. As the tests check, the page is writable only when parSWLock
// holds an unlock code and parSwitchStatus is at or below 0. For example, kUnlockCode2 with switch
// -1 is writable, while kUnlockCode1 with switch 1 is read only. Adding or removing a row changes
// the 22 positions the tests expect in both branches.
constexpr MenuRow kQuickSetup[] = {
    If(kPageLockOnline),
    {.name = "parDisplayLanguage", .qualifiers = kReadOnly},
    {.name = "parPressure1AcceptZeroCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1CorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressureLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parPressureUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parAcceptPressureLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parAcceptPressureUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parLevelAdjustMode", .qualifiers = kReadOnly},
    {.name = "parLowLevel", .qualifiers = kReadOnly},
    {.name = "parLowLevelPressure", .qualifiers = kReadOnly},
    {.name = "parHighLevel", .qualifiers = kReadOnly},
    {.name = "parHighLevelPressure", .qualifiers = kReadOnly},
    {.name = "parReadOnlyLevelAdjustDensity", .qualifiers = kReadOnly},
    {.name = "parLevelAdjustDensity", .qualifiers = kReadOnly},
    {.name = "parLevelCrossSectionalArea", .qualifiers = kReadOnly},
    {.name = "parLevel100PercentValue", .qualifiers = kReadOnly},
    {.name = "parLevelOffset", .qualifiers = kReadOnly},
    {.name = "parLevelLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parLevelUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parFlowMaxPressure", .qualifiers = kReadOnly},
    {.name = "parFlowMax", .qualifiers = kReadOnly},
    Else(),
    {.name = "parDisplayLanguage"},
    {.name = "parPressure1AcceptZeroCorrectionOfMountingPositionEffect"},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect"},
    {.name = "parPressure1CorrectionOfMountingPositionEffect"},
    {.name = "parPressureLowerRangeValue"},
    {.name = "parPressureUpperRangeValue"},
    {.name = "parAcceptPressureLowerRangeValue"},
    {.name = "parAcceptPressureUpperRangeValue"},
    {.name = "parLevelAdjustMode"},
    {.name = "parLowLevel"},
    {.name = "parLowLevelPressure"},
    {.name = "parHighLevel"},
    {.name = "parHighLevelPressure"},
    {.name = "parReadOnlyLevelAdjustDensity"},
    {.name = "parLevelAdjustDensity"},
    {.name = "parLevelCrossSectionalArea"},
    {.name = "parLevel100PercentValue"},
    {.name = "parLevelOffset"},
    {.name = "parLevelLowerRangeValue"},
    {.name = "parLevelUpperRangeValue"},
    {.name = "parFlowMaxPressure"},
    {.name = "parFlowMax"},
    EndIf(),
};

// Without the entries that take the pressure applied to the device; the
// mounting-position correction is read only in both branches.
constexpr MenuRow kQuickSetupOffline[] = {
    If(kPageLockOffline),
    {.name = "parDisplayLanguage", .qualifiers = kReadOnly},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1CorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressureLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parPressureUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parLevelAdjustMode", .qualifiers = kReadOnly},
    {.name = "parLowLevel", .qualifiers = kReadOnly},
    {.name = "parLowLevelPressure", .qualifiers = kReadOnly},
    {.name = "parHighLevel", .qualifiers = kReadOnly},
    {.name = "parHighLevelPressure", .qualifiers = kReadOnly},
    {.name = "parReadOnlyLevelAdjustDensity", .qualifiers = kReadOnly},
    {.name = "parLevelAdjustDensity", .qualifiers = kReadOnly},
    {.name = "parLevelCrossSectionalArea", .qualifiers = kReadOnly},
    {.name = "parLevel100PercentValue", .qualifiers = kReadOnly},
    {.name = "parLevelOffset", .qualifiers = kReadOnly},
    {.name = "parLevelLowerRangeValue", .qualifiers = kReadOnly},
    {.name = "parLevelUpperRangeValue", .qualifiers = kReadOnly},
    {.name = "parFlowMaxPressure", .qualifiers = kReadOnly},
    {.name = "parFlowMax", .qualifiers = kReadOnly},
    Else(),
    {.name = "parDisplayLanguage"},
    {.name = "parPressure1AcceptCorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressure1CorrectionOfMountingPositionEffect", .qualifiers = kReadOnly},
    {.name = "parPressureLowerRangeValue"},
    {.name = "parPressureUpperRangeValue"},
    {.name = "parLevelAdjustMode"},
    {.name = "parLowLevel"},
    {.name = "parLowLevelPressure"},
    {.name = "parHighLevel"},
    {.name = "parHighLevelPressure"},
    {.name = "parReadOnlyLevelAdjustDensity"},
    {.name = "parLevelAdjustDensity"},
    {.name = "parLevelCrossSectionalArea"},
    {.name = "parLevel100PercentValue"},
    {.name = "parLevelOffset"},
    {.name = "parLevelLowerRangeValue"},
    {.name = "parLevelUpperRangeValue"},
    {.name = "parFlowMaxPressure"},
    {.name = "parFlowMax"},
    EndIf(),
};

// One label is shared by both pages, so the online page and its offline twin carry the same title
// for each language tag in the string.
constexpr std::string_view kQuickSetupLabel =
    "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|QUICK SETUP";

// The tests and other pages find a page by its name, and a twin by the page name plus "_OFFLINE",
// so renaming either entry breaks those lookups. The online page uses kQuickSetup. The twin uses
// kQuickSetupOffline, which has 19 rows. Its entries 2 and 3, the mounting-position correction,
// stay read only even when the twin is unlocked.
constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardQuickSetup",
     .label = kQuickSetupLabel,
     .rows = kQuickSetup},
    {.name = "Sub_pardQuickSetup_OFFLINE",
     .label = kQuickSetupLabel,
     .rows = kQuickSetupOffline},
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the program's lifetime. It lists
// the online page first, then the twin.
std::span<const MenuDef> QuickSetupMenus() { return kMenus; }

}  // namespace torvelin
