// The placeholder variables: bare variables whose names end in "_GHOST".
// Most of them fill the elements of the parameter table variable_array_val
// at their parameter numbers; a few are registered only so the host can look
// them up by name. Each carries a label, the LOCAL class and a type, nothing
// else. The one exception is DatConnectionStatus_GHOST, also the first member
// of the tool collection KronmemVariables: class CLASS_11, read only,
// unsigned.
#include <cstdint>
#include <string_view>

#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// A placeholder of class LOCAL with no handling: label, classes, type.
constexpr VariableDef Ghost(std::string_view name, std::string_view label,
                            DDVariableType code, int16_t size) {
  // Built with C++20 designated initializers, so the designators must keep the declaration order
  // of VariableDef's members; in kDatConnectionStatus, handling sits between classes and type and
  // order comes after type. Every field not named here, including handling, help, unit and order,
  // keeps its default. The tests expect handling kNone and an empty order for all 115 of these.
  // The name and label views point at string literals, which live for the whole program, so the
  // constexpr table holds no dangling views.
  return {.name = name,
          .label = label,
          .classes = ClassList{LOCAL},
          .type = {.code = code, .size = size}};
}

// The only variable with CLASS_11 and the only placeholder with handling;
// its attributes go label, handling, classes, type.
constexpr VariableDef kDatConnectionStatus = {
    .name = "DatConnectionStatus_GHOST",
    .label = "DatConnectionStatus",
    .classes = ClassList{CLASS_11},
    .handling = HandlingForm::kReadOnly,
    .type = {.code = UNSIGNED, .size = 1},
    .order = "lhct",
};

// In registration order. The five identity placeholders carry the labels of
// the HART variables of the same name, as 16-character ASCII texts.
// clang-format off
constexpr VariableDef kVariables[] = {
    Ghost("tag_GHOST", "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA", ASCII, 16),
    Ghost("descriptor_GHOST", "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP.|it|DESCR PUNTI DI M", ASCII, 16),
    Ghost("message_GHOST", "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART|it|TRASM. DATI HART", ASCII, 16),
    Ghost("date_GHOST", "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART", ASCII, 16),
    Ghost("manufacturer_id_GHOST", "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT|it|NUM.DI FABBR.", ASCII, 16),
    Ghost("Pressure1AbsoluteRange_GHOST", "Pressure1AbsoluteRange", INTEGER, 1),
    Ghost("TemperatureAbsoluteRange_GHOST", "TemperatureAbsoluteRange", INTEGER, 1),
    Ghost("Temperature3AbsoluteRange_GHOST", "Temperature3AbsoluteRange", INTEGER, 1),
    Ghost("MeasuredTemperature2_GHOST", "MeasuredTemperature2", INTEGER, 1),
    Ghost("Pressure1FinalValue_GHOST", "Pressure1FinalValue", INTEGER, 1),
    Ghost("Temperature2SensorLowLimit_GHOST", "Temperature2SensorLowLimit", INTEGER, 1),
    Ghost("MassFlowUnit_GHOST", "MassFlowUnit", INTEGER, 1),
    Ghost("Totalizer1Value_GHOST", "Totalizer1Value", INTEGER, 1),
    Ghost("Totalizer2Value_GHOST", "Totalizer2Value", INTEGER, 1),
    Ghost("VolumeFlowUnit_GHOST", "VolumeFlowUnit", INTEGER, 1),
    Ghost("Totalizer1VolumeUnit_GHOST", "Totalizer1VolumeUnit", INTEGER, 1),
    Ghost("Totalizer2VolumeUnit_GHOST", "Totalizer2VolumeUnit", INTEGER, 1),
    Ghost("Temperature1Precision_GHOST", "Temperature1Precision", INTEGER, 1),
    Ghost("ProductionTemperatureCalibration0_GHOST", "ProductionTemperatureCalibration0", INTEGER, 1),
    Ghost("ProductionTemperatureCalibration1_GHOST", "ProductionTemperatureCalibration1", INTEGER, 1),
    Ghost("ProductionTemperatureCalibration2_GHOST", "ProductionTemperatureCalibration2", INTEGER, 1),
    Ghost("SecondUnit_GHOST", "SecondUnit", INTEGER, 1),
    Ghost("AlarmTable_GHOST", "AlarmTable", INTEGER, 1),
    Ghost("AllActiveAlarms_GHOST", "AllActiveAlarms", INTEGER, 1),
    Ghost("ActualHighestAlarm_GHOST", "ActualHighestAlarm", INTEGER, 1),
    Ghost("DeviceTypeDelta_GHOST", "DeviceTypeDelta", INTEGER, 1),
    Ghost("Temperature2SensorHighLimit_GHOST", "Temperature2SensorHighLimit", INTEGER, 1),
    Ghost("Temperature3Precision_GHOST", "Temperature3Precision", INTEGER, 1),
    Ghost("AlarmHistoryTable_GHOST", "AlarmHistoryTable", INTEGER, 1),
    Ghost("ReactionOnAlarmMask_GHOST", "ReactionOnAlarmMask", INTEGER, 1),
    Ghost("TessalyPspSignalQuality_GHOST", "TessalyPspSignalQuality", INTEGER, 1),
    Ghost("LinearizationTablePostView_GHOST", "LinearizationTablePostView", INTEGER, 1),
    Ghost("DeviceNameStringDelta_GHOST", "DeviceNameStringDelta", INTEGER, 1),
    Ghost("StandardFlowUnit_GHOST", "StandardFlowUnit", INTEGER, 1),
    Ghost("DeviceNameStringAbsRel_GHOST", "DeviceNameStringAbsRel", INTEGER, 1),
    Ghost("FlowAfterRoot_GHOST", "FlowAfterRoot", INTEGER, 1),
    Ghost("NormFlowUnit_GHOST", "NormFlowUnit", INTEGER, 1),
    kDatConnectionStatus,
    Ghost("Custody_GHOST", "Custody", INTEGER, 1),
    Ghost("OperatingHours_GHOST", "OperatingHours", INTEGER, 1),
    Ghost("Totalizer1StringMain_GHOST", "Totalizer1StringMain", INTEGER, 1),
    Ghost("Totalizer2StringMain_GHOST", "Totalizer2StringMain", INTEGER, 1),
    Ghost("Totalizer1MassUnit_GHOST", "Totalizer1MassUnit", INTEGER, 1),
    Ghost("Totalizer2MassUnit_GHOST", "Totalizer2MassUnit", INTEGER, 1),
    Ghost("Totalizer1StandardVolumeUnit_GHOST", "Totalizer1StandardVolumeUnit", INTEGER, 1),
    Ghost("Totalizer2StandardVolumeUnit_GHOST", "Totalizer2StandardVolumeUnit", INTEGER, 1),
    Ghost("Totalizer1NormVolumeUnit_GHOST", "Totalizer1NormVolumeUnit", INTEGER, 1),
    Ghost("Totalizer2NormVolumeUnit_GHOST", "Totalizer2NormVolumeUnit", INTEGER, 1),
    Ghost("AcceptFlowMaxPressure_GHOST", "AcceptFlowMaxPressure", INTEGER, 1),
    Ghost("SensorTechnology_GHOST", "SensorTechnology", INTEGER, 1),
    Ghost("MeasuredValueOverflowLimit_GHOST", "MeasuredValueOverflowLimit", INTEGER, 1),
    Ghost("LastFlowMax_GHOST", "LastFlowMax", INTEGER, 1),
    Ghost("LinearizationTablePostEdit_GHOST", "LinearizationTablePostEdit", INTEGER, 1),
    Ghost("LinearisationTableXYValues_GHOST", "LinearisationTableXYValues", INTEGER, 1),
    Ghost("DeviceTypeAbsRel_GHOST", "DeviceTypeAbsRel", INTEGER, 1),
    Ghost("SilModeMenu_GHOST", "SilModeMenu", INTEGER, 1),
    Ghost("CrystalFrequencyDeviationFactor_GHOST", "CrystalFrequencyDeviationFactor", INTEGER, 1),
    Ghost("Pressure1Damping_GHOST", "Pressure1Damping", INTEGER, 1),
    Ghost("SilConfigSegCrc_GHOST", "SilConfigSegCrc", INTEGER, 1),
    Ghost("ConfigurationChangeBits_GHOST", "ConfigurationChangeBits", INTEGER, 1),
    Ghost("CurrentUnit_GHOST", "CurrentUnit", INTEGER, 1),
    Ghost("LoopCurrentMode_GHOST", "LoopCurrentMode", INTEGER, 1),
    Ghost("BurstMode_GHOST", "BurstMode", INTEGER, 1),
    Ghost("BurstCommand_GHOST", "BurstCommand", INTEGER, 1),
    Ghost("BurstMapping_GHOST", "BurstMapping", INTEGER, 1),
    Ghost("PressureCurrentOutputCharacteristics_GHOST", "PressureCurrentOutputCharacteristics", INTEGER, 1),
    Ghost("HartMapping_GHOST", "HartMapping", INTEGER, 1),
    Ghost("MinPreammast_GHOST", "MinPreammast", INTEGER, 1),
    Ghost("MinPreamslave_GHOST", "MinPreamslave", INTEGER, 1),
    Ghost("AssemblyNumber_GHOST", "AssemblyNumber", INTEGER, 1),
    Ghost("ProductionCurrentCalibration0_GHOST", "ProductionCurrentCalibration0", INTEGER, 1),
    Ghost("ProductionCurrentCalibration1_GHOST", "ProductionCurrentCalibration1", INTEGER, 1),
    Ghost("ProductionCurrentCalibration2_GHOST", "ProductionCurrentCalibration2", INTEGER, 1),
    Ghost("ProductionCurrentCalibration3_GHOST", "ProductionCurrentCalibration3", INTEGER, 1),
    Ghost("ProductionCurrentCalibration4_GHOST", "ProductionCurrentCalibration4", INTEGER, 1),
    Ghost("ProductionCurrentCalibration5_GHOST", "ProductionCurrentCalibration5", INTEGER, 1),
    Ghost("ProductionCurrentCalibration6_GHOST", "ProductionCurrentCalibration6", INTEGER, 1),
    Ghost("HartSerialNumber_GHOST", "HartSerialNumber", INTEGER, 1),
    Ghost("CurrentNormalisedValue_GHOST", "CurrentNormalisedValue", INTEGER, 1),
    Ghost("FlowCurrentOutputCharacteristics_GHOST", "FlowCurrentOutputCharacteristics", INTEGER, 1),
    Ghost("CurrentPercentValue_GHOST", "CurrentPercentValue", INTEGER, 1),
    Ghost("AcceptFlowLowerRangeValue_GHOST", "AcceptFlowLowerRangeValue", INTEGER, 1),
    Ghost("AcceptFlowUpperRangeValue_GHOST", "AcceptFlowUpperRangeValue", INTEGER, 1),
    Ghost("LevelCurrentOutputCharacteristics_GHOST", "LevelCurrentOutputCharacteristics", INTEGER, 1),
    Ghost("AcceptLevelLowerRangeValue_GHOST", "AcceptLevelLowerRangeValue", INTEGER, 1),
    Ghost("AcceptLevelUpperRangeValue_GHOST", "AcceptLevelUpperRangeValue", INTEGER, 1),
    Ghost("AcceptTankContentLowerRangeValue_GHOST", "AcceptTankContentLowerRangeValue", INTEGER, 1),
    Ghost("AcceptTankContentUpperRangeValue_GHOST", "AcceptTankContentUpperRangeValue", INTEGER, 1),
    Ghost("TankContentCurrentCharacteristics_GHOST", "TankContentCurrentCharacteristics", INTEGER, 1),
    Ghost("ActualPressureSpan_GHOST", "ActualPressureSpan", INTEGER, 1),
    Ghost("AcceptLowerRangeValue_GHOST", "AcceptLowerRangeValue", INTEGER, 1),
    Ghost("AcceptUpperRangeValue_GHOST", "AcceptUpperRangeValue", INTEGER, 1),
    Ghost("LowerRangeValue_GHOST", "LowerRangeValue", INTEGER, 1),
    Ghost("MeasuredValue_GHOST", "MeasuredValue", INTEGER, 1),
    Ghost("UpperRangeValue_GHOST", "UpperRangeValue", INTEGER, 1),
    Ghost("DeviceNameString_GHOST", "DeviceNameString", INTEGER, 1),
    Ghost("SimulationValue_GHOST", "SimulationValue", INTEGER, 1),
    Ghost("LevelUnit_GHOST", "LevelUnit", INTEGER, 1),
    Ghost("TankContentUnit_GHOST", "TankContentUnit", INTEGER, 1),
    Ghost("LevelUnitScale_GHOST", "LevelUnitScale", INTEGER, 1),
    Ghost("TankContentUnitScale_GHOST", "TankContentUnitScale", INTEGER, 1),
    Ghost("LevelUnitText_GHOST", "LevelUnitText", INTEGER, 1),
    Ghost("TankContentUnitText_GHOST", "TankContentUnitText", INTEGER, 1),
    Ghost("LinearMin_GHOST", "LinearMin", INTEGER, 1),
    Ghost("LinearMax_GHOST", "LinearMax", INTEGER, 1),
    Ghost("LinearisationTableXYVekFirst_GHOST", "LinearisationTableXYVekFirst", INTEGER, 1),
    Ghost("LinearisationTableXYVekLast_GHOST", "LinearisationTableXYVekLast", INTEGER, 1),
    Ghost("Measurand_GHOST", "Measurand", INTEGER, 1),
    Ghost("LinearisationTableXCommon_GHOST", "LinearisationTableXCommon", INTEGER, 1),
    Ghost("LinearisationTableYCommon_GHOST", "LinearisationTableYCommon", INTEGER, 1),
    Ghost("PrimaryVariable_GHOST", "PrimaryVariable", INTEGER, 1),
    Ghost("SecondaryVariable_GHOST", "SecondaryVariable", INTEGER, 1),
    Ghost("TertiaryVariable_GHOST", "TertiaryVariable", INTEGER, 1),
    Ghost("QuaternaryVariable_GHOST", "QuaternaryVariable", INTEGER, 1),
    Ghost("VirtualSilDigitsTestString_GHOST", "VirtualSilDigitsTestString", INTEGER, 1),
    Ghost("SILCurrentOutput_GHOST", "SILCurrentOutput", INTEGER, 1),
};
// clang-format on

}  // namespace

// Returns a view over the static table: 116 entries in registration order, owned by this file and
// valid for the program's lifetime, so callers may keep the span or pointers into it. The tests
// expect FindVariableDef to return the address of the element in this same array. They also expect
// entry i to be kVariableNames[305 + i]. Adding, removing or reordering an entry therefore means
// changing the registration names and the counts hard-coded in the tests as well.
std::span<const VariableDef> PlaceholderVariables() { return kVariables; }

}  // namespace torvelin
