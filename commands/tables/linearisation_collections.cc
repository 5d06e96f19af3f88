// The collections through which the host's outside linearisation tool finds
// what it works with, and the two that the host itself knows by name.
//
// The tool starts from four roots that nothing in the description refers to
// and walks down the instance levels _00 and _00_00: LinearisationVariables
// to its variables, LinearisationTables to the item arrays of the table's X
// and Y values, LinearisationMethods to the two table transfers and
// LinearisationMenus to its menu. Every collection on the way to a further
// collection or to the menu has the single member DDLin_00.
//
// KronmemVariables names the identity, state and event-list variables of the
// device's data memory; DTMData the tag and polling address that the
// connection menu shows as DTMData.TAG and DTMData.ADDRESSNr.
#include "commands/tables/table_def.h"

namespace torvelin {
namespace {

using enum DDItemKind;

constexpr MemberDef kVariablesRoot[] = {
    {.name = "DDLin_00", .item = "LinearisationVariables_00", .kind = COLLECTION}};
constexpr MemberDef kVariablesInstance[] = {
    {.name = "DDLin_00", .item = "LinearisationVariables_00_00", .kind = COLLECTION}};

// Every member names a variable. The distance members name the height
// variables, and the transfer state stands twice: as the status callback and
// as the availability.
constexpr MemberDef kToolVariables[] = {
    {.name = "DD_MassUnitUserValue", .item = "parMassUnitUserValue"},
    {.name = "DD_MassUnitScale", .item = "parMassUnitScale"},
    {.name = "DD_MassUnitText", .item = "parMassUnitText"},
    {.name = "DD_MassUnit", .item = "parMassUnit"},
    {.name = "DD_VolumeUnitUserValue", .item = "parVolumeUnitUserValue"},
    {.name = "DD_VolumeUnitScale", .item = "parVolumeUnitScale"},
    {.name = "DD_VolumeUnitText", .item = "parVolumeUnitText"},
    {.name = "DD_VolumeUnit", .item = "parVolumeUnit"},
    {.name = "DD_DistanceUnitUserValue", .item = "parHeightUnitUserValue"},
    {.name = "DD_DistanceUnitScale", .item = "parHeightUnitScale"},
    {.name = "DD_DistanceUnitText", .item = "parHeightUnitText"},
    {.name = "DD_DistanceUnit", .item = "parHeightUnit"},
    {.name = "DD_PressureUnitUserValue", .item = "parPressure1UnitUserValue"},
    {.name = "DD_PressureUnitScale", .item = "parPressure1UnitScale"},
    {.name = "DD_PressureUnitText", .item = "parPressure1UnitText"},
    {.name = "DD_PressureUnit", .item = "parPressure1Unit"},
    {.name = "DD_CombinedMeasurand", .item = "parMeasurandCombined"},
    {.name = "DD_LinearizedMeasurand", .item = "parMeasurandLinearized"},
    {.name = "DD_PressureLevelType", .item = "parLevelType"},
    {.name = "DDLin_TankID", .item = "parLevelTankDescription_LOCAL"},
    {.name = "DDLin_StatusCB", .item = "parStatusCallback_00"},
    {.name = "DDLin_Availability", .item = "parStatusCallback_00"},
    {.name = "DDLin_ProgressCB", .item = "parProgressCallback_00"},
    {.name = "DDLin_TypeX", .item = "parLinTypeX_00"},
    {.name = "DDLin_TypeY", .item = "parLinTypeY_00"},
    {.name = "DDLin_TankList", .item = "parLinTankList_00"},
    {.name = "DDLin_TriggerModified", .item = "parLocalTableModified"},
    {.name = "DD_VekDeviceType", .item = "VekDeviceType"},
    {.name = "DD_VekDeviceVersion", .item = "VekDeviceVersion"},
    {.name = "DD_VekDeviceNameShort", .item = "VekDeviceNameShort"},
    {.name = "DD_VekDeviceNameLong", .item = "VekDeviceNameLong"},
    {.name = "DD_VekDeviceTableID", .item = "parLinTable"},
    {.name = "DD_VekDeviceChannelID", .item = "parVekDeviceChannel1"},
    {.name = "DD_DeviceState", .item = "parActualHighestAlarm"},
    {.name = "DD_Tag", .item = "tag"},
    {.name = "DD_OrderCode", .item = "parDeviceOrderCode"},
    {.name = "DD_DeviceAddress", .item = "polling_address"},
    {.name = "DD_DeviceSerialNumber", .item = "parDeviceSerialNumber"},
};

constexpr MemberDef kTablesRoot[] = {
    {.name = "DDLin_00", .item = "LinearisationArray_00", .kind = COLLECTION}};
constexpr MemberDef kTableArrays[] = {
    {.name = "DDLin_XValArr_00", .item = "XValue_00_00", .kind = ITEM_ARRAY},
    {.name = "DDLin_YValArr_00", .item = "YValue_00_00", .kind = ITEM_ARRAY},
};

constexpr MemberDef kMethodsRoot[] = {
    {.name = "DDLin_00", .item = "LinearisationMethods_00", .kind = COLLECTION}};
constexpr MemberDef kMethodsInstance[] = {
    {.name = "DDLin_00", .item = "LinearisationMethods_00_00", .kind = COLLECTION}};
constexpr MemberDef kTransferMethods[] = {
    {.name = "DDLin_WriteTable", .item = "WriteTableToDevice_00", .kind = METHOD},
    {.name = "DDLin_ReadTable", .item = "ReadTableFromDevice_00", .kind = METHOD},
};

constexpr MemberDef kMenusRoot[] = {
    {.name = "DDLin_00", .item = "LinMenu_00", .kind = COLLECTION}};
constexpr MemberDef kToolMenu[] = {
    {.name = "DDLin_00", .item = "LinMenu_00_00", .kind = MENU}};

constexpr MemberDef kDtmData[] = {
    {.name = "TAG", .item = "tag"},
    {.name = "ADDRESSNr", .item = "polling_address"},
};

// Here the long device name comes before the short one, and every member
// carries its own description and help.
constexpr MemberDef kKronmemVariables[] = {
    {.name = "DD_DatStatus",
     .item = "DatConnectionStatus_GHOST",
     .description = "Kronmem available",
     .help = "Kronmem available"},
    {.name = "DD_DeviceState",
     .item = "parActualHighestAlarm",
     .description = "device state",
     .help = "device state"},
    {.name = "DD_Tag", .item = "tag", .description = "device tag", .help = "device tag"},
    {.name = "DD_OrderCode",
     .item = "parDeviceOrderCode",
     .description = "order code",
     .help = "order code"},
    {.name = "DD_DeviceAddress",
     .item = "polling_address",
     .description = "polling address",
     .help = "polling address"},
    {.name = "DD_DeviceSerialNumber",
     .item = "parDeviceSerialNumber",
     .description = "serialnumber",
     .help = "serialnumber"},
    {.name = "DD_EventIDs",
     .item = "KronmemEventIDs",
     .description = "Kronmem Events",
     .help = "Kronmem Events"},
    // The help begins with a blank, the description does not.
    {.name = "DD_ResetIDs",
     .item = "KronmemResetIDs",
     .description = "Kronmem Resets",
     .help = " Kronmem Resets"},
    {.name = "DD_VekDeviceType",
     .item = "VekDeviceType",
     .description = "VeK Device Type",
     .help = "Vek compatibility"},
    {.name = "DD_VekDeviceVersion",
     .item = "VekDeviceVersion",
     .description = "VeK Device Version",
     .help = "Vek compatibility"},
    {.name = "DD_VekDeviceNameLong",
     .item = "VekDeviceNameLong",
     .description = "VeK Device Long Name",
     .help = "Vek compatibility"},
    {.name = "DD_VekDeviceNameShort",
     .item = "VekDeviceNameShort",
     .description = "VeK Device Short Name",
     .help = "Vek compatibility"},
};

// Only LinearisationVariables_00_00 and KronmemVariables have a label.
constexpr CollectionDef kCollections[] = {
    {.name = "DTMData", .members = kDtmData},
    {.name = "KronmemVariables",
     .label = "Kronmem specific variables",
     .members = kKronmemVariables},
    {.name = "LinearisationMenus", .members = kMenusRoot},
    {.name = "LinearisationMethods", .members = kMethodsRoot},
    {.name = "LinearisationTables", .members = kTablesRoot},
    {.name = "LinearisationVariables", .members = kVariablesRoot},
    {.name = "LinearisationArray_00", .members = kTableArrays},
    {.name = "LinearisationMethods_00", .members = kMethodsInstance},
    {.name = "LinearisationVariables_00", .members = kVariablesInstance},
    {.name = "LinMenu_00", .members = kToolMenu},
    {.name = "LinearisationMethods_00_00", .members = kTransferMethods},
    {.name = "LinearisationVariables_00_00",
     .label = "Lin-Variables",
     .members = kToolVariables},
};

}  // namespace

std::span<const CollectionDef> LinearisationToolCollections() {
  return kCollections;
}

}  // namespace torvelin
