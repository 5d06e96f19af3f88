// What the transmitter knows about itself, its process and its diagnostics:
// the transmitter data, process values, peak hold, sensor data, messages and
// user limits pages, each with its offline twin. No entry has a condition:
// every entry is listed in every configuration.
#include "menus/menu_def.h"

namespace torvelin {
namespace {

// Both pages list the hardware write-protection switch last.
constexpr MenuRow kTransmitterDataLocked[] = {
    {.name = "parDeviceSerialNumber", .qualifiers = kReadOnly},
    {.name = "parElectronicSerialNumber", .qualifiers = kReadOnly},
    {.name = "tag", .qualifiers = kReadOnly},
    {.name = "parLongTag", .qualifiers = kReadOnly},
    {.name = "descriptor", .qualifiers = kReadOnly},
    {.name = "device_type", .qualifiers = kReadOnly},
    {.name = "software_revision", .qualifiers = kReadOnly},
    {.name = "hardware_revision", .qualifiers = kReadOnly},
    {.name = "parConfigurationCounter", .qualifiers = kReadOnly},
    {.name = "parMeasuredTemperature3", .qualifiers = kReadOnly},
    {.name = "parTemperature3LowLimit", .qualifiers = kReadOnly},
    {.name = "parTemperature3HighLimit", .qualifiers = kReadOnly},
    {.name = "parSwitchStatus", .qualifiers = kReadOnly},
};
// The same thirteen names as the locked list, in the same order and without qualifiers; the twin
// shares both lists, so any name added here must also go into the locked list or the two lock
// states of either page will differ.
constexpr MenuRow kTransmitterDataUnlocked[] = {
    {.name = "parDeviceSerialNumber"},
    {.name = "parElectronicSerialNumber"},
    {.name = "tag"},
    {.name = "parLongTag"},
    {.name = "descriptor"},
    {.name = "device_type"},
    {.name = "software_revision"},
    {.name = "hardware_revision"},
    {.name = "parConfigurationCounter"},
    {.name = "parMeasuredTemperature3"},
    {.name = "parTemperature3LowLimit"},
    {.name = "parTemperature3HighLimit"},
    {.name = "parSwitchStatus"},
};

// All thirteen entries are read only when locked, starting with the measured value that only the
// online page lists.
constexpr MenuRow kProcessValuesLocked[] = {
    {.name = "parMeasuredValue", .qualifiers = kReadOnly},
    {.name = "parPressure1AfterDamping", .qualifiers = kReadOnly},
    {.name = "parPressure1AfterCalibration", .qualifiers = kReadOnly},
    {.name = "parPressure1AfterSensor", .qualifiers = kReadOnly},
    {.name = "parMeasuredTemperature1", .qualifiers = kReadOnly},
    {.name = "parTendency", .qualifiers = kReadOnly},
    {.name = "parMeasuredLevelAfterSimulation", .qualifiers = kReadOnly},
    {.name = "parMeasuredTankContentAfterSimulation", .qualifiers = kReadOnly},
    {.name = "parFlowAfterSuppression", .qualifiers = kReadOnly},
    {.name = "parTotalizer1StringValue", .qualifiers = kReadOnly},
    {.name = "parTotalizer1StringOverflow", .qualifiers = kReadOnly},
    {.name = "parTotalizer2StringValue", .qualifiers = kReadOnly},
    {.name = "parTotalizer2StringOverflow", .qualifiers = kReadOnly},
};
// The unlocked online list must keep the locked list's order, since the offline lists are this
// order with its first entry dropped.
constexpr MenuRow kProcessValuesUnlocked[] = {
    {.name = "parMeasuredValue"},
    {.name = "parPressure1AfterDamping"},
    {.name = "parPressure1AfterCalibration"},
    {.name = "parPressure1AfterSensor"},
    {.name = "parMeasuredTemperature1"},
    {.name = "parTendency"},
    {.name = "parMeasuredLevelAfterSimulation"},
    {.name = "parMeasuredTankContentAfterSimulation"},
    {.name = "parFlowAfterSuppression"},
    {.name = "parTotalizer1StringValue"},
    {.name = "parTotalizer1StringOverflow"},
    {.name = "parTotalizer2StringValue"},
    {.name = "parTotalizer2StringOverflow"},
};
// The twin has no measured value: it begins with the pressure after damping.
constexpr MenuRow kProcessValuesOfflineLocked[] = {
    {.name = "parPressure1AfterDamping", .qualifiers = kReadOnly},
    {.name = "parPressure1AfterCalibration", .qualifiers = kReadOnly},
    {.name = "parPressure1AfterSensor", .qualifiers = kReadOnly},
    {.name = "parMeasuredTemperature1", .qualifiers = kReadOnly},
    {.name = "parTendency", .qualifiers = kReadOnly},
    {.name = "parMeasuredLevelAfterSimulation", .qualifiers = kReadOnly},
    {.name = "parMeasuredTankContentAfterSimulation", .qualifiers = kReadOnly},
    {.name = "parFlowAfterSuppression", .qualifiers = kReadOnly},
    {.name = "parTotalizer1StringValue", .qualifiers = kReadOnly},
    {.name = "parTotalizer1StringOverflow", .qualifiers = kReadOnly},
    {.name = "parTotalizer2StringValue", .qualifiers = kReadOnly},
    {.name = "parTotalizer2StringOverflow", .qualifiers = kReadOnly},
};
// Both twin lists hold twelve names, the online ones less parMeasuredValue; unlocked, none of them
// is marked.
constexpr MenuRow kProcessValuesOfflineUnlocked[] = {
    {.name = "parPressure1AfterDamping"},
    {.name = "parPressure1AfterCalibration"},
    {.name = "parPressure1AfterSensor"},
    {.name = "parMeasuredTemperature1"},
    {.name = "parTendency"},
    {.name = "parMeasuredLevelAfterSimulation"},
    {.name = "parMeasuredTankContentAfterSimulation"},
    {.name = "parFlowAfterSuppression"},
    {.name = "parTotalizer1StringValue"},
    {.name = "parTotalizer1StringOverflow"},
    {.name = "parTotalizer2StringValue"},
    {.name = "parTotalizer2StringOverflow"},
};

// Locked, both peak hold pages use this list, so every entry, the reset included, is read only on
// either page.
constexpr MenuRow kPeakHoldLocked[] = {
    {.name = "parResetableOverPressure1Counter", .qualifiers = kReadOnly},
    {.name = "parResetableUnderPressure1Counter", .qualifiers = kReadOnly},
    {.name = "parPressure1MaxResetable", .qualifiers = kReadOnly},
    {.name = "parPressure1MinResetable", .qualifiers = kReadOnly},
    {.name = "parResetableOverTemperature1Counter", .qualifiers = kReadOnly},
    {.name = "parResetableUnderTemperature1Counter", .qualifiers = kReadOnly},
    {.name = "parTemperature1MaxResetable", .qualifiers = kReadOnly},
    {.name = "parTemperature1MinResetable", .qualifiers = kReadOnly},
    {.name = "parOverTemperature3Counter", .qualifiers = kReadOnly},
    {.name = "parUnderTemperature3Counter", .qualifiers = kReadOnly},
    {.name = "parTemperature3Max", .qualifiers = kReadOnly},
    {.name = "parTemperature3Min", .qualifiers = kReadOnly},
    {.name = "parResetTransmitterObservation", .qualifiers = kReadOnly},
};
// Online and unlocked, every peak hold entry, the reset included, is listed without a qualifier.
constexpr MenuRow kPeakHoldUnlocked[] = {
    {.name = "parResetableOverPressure1Counter"},
    {.name = "parResetableUnderPressure1Counter"},
    {.name = "parPressure1MaxResetable"},
    {.name = "parPressure1MinResetable"},
    {.name = "parResetableOverTemperature1Counter"},
    {.name = "parResetableUnderTemperature1Counter"},
    {.name = "parTemperature1MaxResetable"},
    {.name = "parTemperature1MinResetable"},
    {.name = "parOverTemperature3Counter"},
    {.name = "parUnderTemperature3Counter"},
    {.name = "parTemperature3Max"},
    {.name = "parTemperature3Min"},
    {.name = "parResetTransmitterObservation"},
};
// Unlocked, the twin keeps the reset of the peak hold values read only.
constexpr MenuRow kPeakHoldOfflineUnlocked[] = {
    {.name = "parResetableOverPressure1Counter"},
    {.name = "parResetableUnderPressure1Counter"},
    {.name = "parPressure1MaxResetable"},
    {.name = "parPressure1MinResetable"},
    {.name = "parResetableOverTemperature1Counter"},
    {.name = "parResetableUnderTemperature1Counter"},
    {.name = "parTemperature1MaxResetable"},
    {.name = "parTemperature1MinResetable"},
    {.name = "parOverTemperature3Counter"},
    {.name = "parUnderTemperature3Counter"},
    {.name = "parTemperature3Max"},
    {.name = "parTemperature3Min"},
    {.name = "parResetTransmitterObservation", .qualifiers = kReadOnly},
};

// The sensor data are read only in any case. The online page marks nothing
// in either list; its twin marks every entry when locked but the highest
// sensor temperature.
constexpr MenuRow kSensorData[] = {
    {.name = "parSensorSerialNumber"},
    {.name = "parPressure1SensorLowLimit"},
    {.name = "parPressure1SensorHighLimit"},
    {.name = "parMinSpan"},
    {.name = "parSensorMeasurementType"},
    {.name = "parPressureMinAbsoluteLimit"},
    {.name = "parPressureMaxAbsoluteLimit"},
    {.name = "parSensorDiaphragmMaterial"},
    {.name = "parSensorFillFluid"},
    {.name = "parTemperature1SensorLowLimit"},
    {.name = "parTemperature1SensorHighLimit"},
    {.name = "parSensorHardwareRevision"},
};
// Only the twin's locked state uses this list; unlocked the twin falls back to kSensorData, which
// marks nothing.
constexpr MenuRow kSensorDataOfflineLocked[] = {
    {.name = "parSensorSerialNumber", .qualifiers = kReadOnly},
    {.name = "parPressure1SensorLowLimit", .qualifiers = kReadOnly},
    {.name = "parPressure1SensorHighLimit", .qualifiers = kReadOnly},
    {.name = "parMinSpan", .qualifiers = kReadOnly},
    {.name = "parSensorMeasurementType", .qualifiers = kReadOnly},
    {.name = "parPressureMinAbsoluteLimit", .qualifiers = kReadOnly},
    {.name = "parPressureMaxAbsoluteLimit", .qualifiers = kReadOnly},
    {.name = "parSensorDiaphragmMaterial", .qualifiers = kReadOnly},
    {.name = "parSensorFillFluid", .qualifiers = kReadOnly},
    {.name = "parTemperature1SensorLowLimit", .qualifiers = kReadOnly},
    {.name = "parTemperature1SensorHighLimit"},
    {.name = "parSensorHardwareRevision", .qualifiers = kReadOnly},
};

// Online the message number comes before the alarm type; both online lists keep that order.
constexpr MenuRow kAlarmLocked[] = {
    {.name = "parActualHighestAlarm", .qualifiers = kReadOnly},
    {.name = "parLastAlarmInfo", .qualifiers = kReadOnly},
    {.name = "parAcknowledgeAlarmMode", .qualifiers = kReadOnly},
    {.name = "parAcknowledgeAlarm", .qualifiers = kReadOnly},
    {.name = "parResetAlarmHistory", .qualifiers = kReadOnly},
    {.name = "parReactionOnAlarmNr", .qualifiers = kReadOnly},
    {.name = "parChooseErrorOrWarning", .qualifiers = kReadOnly},
    {.name = "parAlarmSetupTime", .qualifiers = kReadOnly},
    {.name = "parAlarmHoldTime", .qualifiers = kReadOnly},
};
// The unlocked online messages list marks none of its nine entries.
constexpr MenuRow kAlarmUnlocked[] = {
    {.name = "parActualHighestAlarm"},
    {.name = "parLastAlarmInfo"},
    {.name = "parAcknowledgeAlarmMode"},
    {.name = "parAcknowledgeAlarm"},
    {.name = "parResetAlarmHistory"},
    {.name = "parReactionOnAlarmNr"},
    {.name = "parChooseErrorOrWarning"},
    {.name = "parAlarmSetupTime"},
    {.name = "parAlarmHoldTime"},
};
// The twin lists the alarm type before the message number, and unlocked
// keeps everything after the acknowledgement mode read only.
constexpr MenuRow kAlarmOfflineLocked[] = {
    {.name = "parActualHighestAlarm", .qualifiers = kReadOnly},
    {.name = "parLastAlarmInfo", .qualifiers = kReadOnly},
    {.name = "parAcknowledgeAlarmMode", .qualifiers = kReadOnly},
    {.name = "parAcknowledgeAlarm", .qualifiers = kReadOnly},
    {.name = "parResetAlarmHistory", .qualifiers = kReadOnly},
    {.name = "parChooseErrorOrWarning", .qualifiers = kReadOnly},
    {.name = "parReactionOnAlarmNr", .qualifiers = kReadOnly},
    {.name = "parAlarmSetupTime", .qualifiers = kReadOnly},
    {.name = "parAlarmHoldTime", .qualifiers = kReadOnly},
};
// The first three entries carry no qualifier and the last six, from the acknowledgement on, stay
// read only even when unlocked.
constexpr MenuRow kAlarmOfflineUnlocked[] = {
    {.name = "parActualHighestAlarm"},
    {.name = "parLastAlarmInfo"},
    {.name = "parAcknowledgeAlarmMode"},
    {.name = "parAcknowledgeAlarm", .qualifiers = kReadOnly},
    {.name = "parResetAlarmHistory", .qualifiers = kReadOnly},
    {.name = "parChooseErrorOrWarning", .qualifiers = kReadOnly},
    {.name = "parReactionOnAlarmNr", .qualifiers = kReadOnly},
    {.name = "parAlarmSetupTime", .qualifiers = kReadOnly},
    {.name = "parAlarmHoldTime", .qualifiers = kReadOnly},
};

// The same two user limits lists serve the online page and its twin.
constexpr MenuRow kUserLimitsLocked[] = {
    {.name = "parPressure1UserLowLimit", .qualifiers = kReadOnly},
    {.name = "parPressure1UserHighLimit", .qualifiers = kReadOnly},
    {.name = "parTemperature1UserLowLimit", .qualifiers = kReadOnly},
    {.name = "parTemperature1UserHighLimit", .qualifiers = kReadOnly},
};
// The unlocked user limits list marks none of its four entries.
constexpr MenuRow kUserLimitsUnlocked[] = {
    {.name = "parPressure1UserLowLimit"},
    {.name = "parPressure1UserHighLimit"},
    {.name = "parTemperature1UserLowLimit"},
    {.name = "parTemperature1UserHighLimit"},
};

// Page and twin get the same two lists and differ only in the lock that picks between them; in the
// tests, with the second unlock code and the switch at 1, the online page shows the locked list
// while the twin shows the unlocked one.
constexpr auto kTransmitterData = LockedPage(
    kPageLockOnline, kTransmitterDataLocked, kTransmitterDataUnlocked);
constexpr auto kTransmitterDataOffline = LockedPage(
    kPageLockOffline, kTransmitterDataLocked, kTransmitterDataUnlocked);
constexpr auto kProcessValues = LockedPage(
    kPageLockOnline, kProcessValuesLocked, kProcessValuesUnlocked);
// The twin gets its own two lists, the ones without the measured value.
constexpr auto kProcessValuesOffline =
    LockedPage(kPageLockOffline, kProcessValuesOfflineLocked,
               kProcessValuesOfflineUnlocked);
// Locked, both peak hold pages share one list; only the unlocked lists differ, in the qualifier of
// the reset.
constexpr auto kPeakHold =
    LockedPage(kPageLockOnline, kPeakHoldLocked, kPeakHoldUnlocked);
constexpr auto kPeakHoldOffline =
    LockedPage(kPageLockOffline, kPeakHoldLocked, kPeakHoldOfflineUnlocked);
// Both arguments are the same unmarked list, so whichever the lock picks, the online sensor data
// page looks the same.
constexpr auto kSensorDataOnline =
    LockedPage(kPageLockOnline, kSensorData, kSensorData);
// Locked, the twin shows the marked list; unlocked it shows the same unmarked list as the online
// page.
constexpr auto kSensorDataOffline =
    LockedPage(kPageLockOffline, kSensorDataOfflineLocked, kSensorData);
// The messages twin has a list of its own for each lock state, with the alarm type moved before
// the message number.
constexpr auto kAlarm =
    LockedPage(kPageLockOnline, kAlarmLocked, kAlarmUnlocked);
constexpr auto kAlarmOffline =
    LockedPage(kPageLockOffline, kAlarmOfflineLocked, kAlarmOfflineUnlocked);
// Page and twin share both user limits lists, so their entries and qualifiers match in either lock
// state.
constexpr auto kUserLimits =
    LockedPage(kPageLockOnline, kUserLimitsLocked, kUserLimitsUnlocked);
constexpr auto kUserLimitsOffline =
    LockedPage(kPageLockOffline, kUserLimitsLocked, kUserLimitsUnlocked);

// Each label is one string of language code and text pairs, each part led by a bar; the twin uses
// the same label as its online page, so only the menu name tells them apart.
constexpr std::string_view kTransmitterDataLabel =
    "|en|TRANSMITTER DATA|de|TRANSMITTERDATEN|fr|DONNÉES TRANSMETT.|it|"
    "DATI TRASMETTITORE";
constexpr std::string_view kProcessValuesLabel =
    "|en|PROCESS VALUES|de|PROZESSWERTE|fr|VALEURS PROCESS|it|VAL. PROCESSO";
constexpr std::string_view kPeakHoldLabel =
    "|en|PEAK HOLD INDICATOR|de|SCHLEPPZEIGER|fr|INDICATEUR DE SUIVI|it|"
    "INDICATORE PICCO";
constexpr std::string_view kSensorDataLabel =
    "|en|SENSOR DATA|de|SENSORDATEN|fr|DONNEES CELLULE|it|DATI SENSORE";
constexpr std::string_view kAlarmLabel =
    "|en|MESSAGES|de|MELDUNGEN|fr|ALARMES|it|ALLARMI";
constexpr std::string_view kUserLimitsLabel =
    "|en|USER LIMITS|de|BENUTZERGRENZEN|fr|LIMITES UTILISATEURS|it|"
    "LIMITI UTENTE";

// Twelve definitions, each online page followed by its twin whose name adds the suffix _OFFLINE;
// these names are the ones looked up through MenuAttrs in the tests.
constexpr MenuDef kMenus[] = {
    {.name = "Sub_pardTransmitterData",
     .label = kTransmitterDataLabel,
     .rows = kTransmitterData},
    {.name = "Sub_pardTransmitterData_OFFLINE",
     .label = kTransmitterDataLabel,
     .rows = kTransmitterDataOffline},
    {.name = "Sub_pardProcessValues",
     .label = kProcessValuesLabel,
     .rows = kProcessValues},
    {.name = "Sub_pardProcessValues_OFFLINE",
     .label = kProcessValuesLabel,
     .rows = kProcessValuesOffline},
    {.name = "Sub_pardPeakHold", .label = kPeakHoldLabel, .rows = kPeakHold},
    {.name = "Sub_pardPeakHold_OFFLINE",
     .label = kPeakHoldLabel,
     .rows = kPeakHoldOffline},
    {.name = "Sub_pardSensorData",
     .label = kSensorDataLabel,
     .rows = kSensorDataOnline},
    {.name = "Sub_pardSensorData_OFFLINE",
     .label = kSensorDataLabel,
     .rows = kSensorDataOffline},
    {.name = "Sub_pardAlarm", .label = kAlarmLabel, .rows = kAlarm},
    {.name = "Sub_pardAlarm_OFFLINE",
     .label = kAlarmLabel,
     .rows = kAlarmOffline},
    {.name = "Sub_pardUserLimits",
     .label = kUserLimitsLabel,
     .rows = kUserLimits},
    {.name = "Sub_pardUserLimits_OFFLINE",
     .label = kUserLimitsLabel,
     .rows = kUserLimitsOffline},
};

}  // namespace

// The span views the constexpr array in this file, which has static storage, so it stays valid for
// the whole run and keeps the array's order.
std::span<const MenuDef> InformationMenus() { return kMenus; }

}  // namespace torvelin
