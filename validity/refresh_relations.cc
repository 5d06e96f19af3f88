// The refresh relations. Their names are the description's and do not always
// name the trigger: parOperationMode_refresh is triggered by parOperatingMode,
// parLinearizationTableIndex_refresh (z) by parLinearisationTableIndex (s),
// parPressure1Unit_refresh by the height, volume and percent units and
// LevelType_refresh by the three measurand selectors.
#include "validity/relation_table.h"

namespace torvelin {
namespace {

// Each entry gives the name, then the triggers, then the refreshed items, in RefreshRelationDef's
// field order; swapping the two texts would invert a relation with no compile error. ForEachName
// splits a list on blanks only, so the adjacent literals must keep their trailing space: without
// it, "parFlowMax " "parFlowUpperRangeValue" would fuse into one name that is not a variable. As
// an example, a change of parFlowUnit or parFlowType has the host read parFlowAfterSuppression,
// parFlowMax and both flow range values again.
constexpr RefreshRelationDef kRefreshRelations[] = {
    {"LevelType_refresh",
     "parMeasurandLinear parMeasurandLinearized parMeasurandCombined",
     "parHeightUnit parVolumeUnit parMassUnit parPercentUnit"},
    {"DensityUnit_refresh", "parDensityUnit",
     "parLevelAdjustDensity parVirtualLevelAdjustDensity "
     "parReadOnlyLevelAdjustDensity"},
    {"AreaUnit_refresh", "parAreaUnit", "parLevelCrossSectionalArea"},
    {"totunit1_unit_refresh", "parTotalizer1Unit",
     "parFlowType parTotalizer1StringValue parTotalizer1Float"},
    {"totunit2_unit_refresh", "parTotalizer2Unit",
     "parFlowType parTotalizer2StringValue parTotalizer2Float"},
    {"flow_type_refresh", "parFlowType", "parFlowUnit"},
    {"flow_unit_refresh", "parFlowUnit parFlowType",
     "parFlowAfterSuppression parFlowMax parFlowUpperRangeValue "
     "parFlowLowerRangeValue"},
    {"parResetInputValue_refresh", "parResetInputValue",
     "parPressure1Unit parHeightUnit parPercentUnit parVolumeUnit "
     "parDensityUnit parAreaUnit parMassUnit parFlowUnit parTemperatureUnit "
     "parOperatingMode parDisplayMainlineFormat parPressureLowerRangeValue "
     "parMeasurandLinear parMeasurandLinearized parMeasurandCombined "
     "parTotalizer1Unit parTotalizer2Unit parFlowType parPressure1Damping"},
    {"parPressure1Unit_refresh", "parHeightUnit parVolumeUnit parPercentUnit",
     "parLinearisationTableYValue parLinearisationTableYBuffer "
     "parLinearLevelMin parLinearLevelMax parTankContentMin "
     "parTankContentMax"},
    {"current_span_refresh", "parPressureLowerRangeValue",
     "parPressureUpperRangeValue"},
    {"display_format_refresh", "parDisplayMainlineFormat",
     "parMinSpan parPressure1SensorLowLimit parPressure1SensorHighLimit "
     "parPressureMinAbsoluteLimit parPressureMaxAbsoluteLimit "
     "parProcessConnectionPressureHighLimit parPressure1LowerCalWritten "
     "parPressure1UpperCalWritten "
     "parPressure1CorrectionOfMountingPositionEffect "
     "parPressure1AcceptCorrectionOfMountingPositionEffect "
     "parPressure1UserLowLimit parPressure1UserHighLimit "
     "parPressure1SimulationValue parPressureLowerRangeValue "
     "parPressureUpperRangeValue format"},
    {"parOperationMode_refresh", "parOperatingMode",
     "parFlowMode parFlowMax parCreepFlowSuppressionEnable "
     "parCreepFlowSuppressionOffThreshold parTotalizer1UnitScale "
     "parTotalizer2UnitScale parTotalizer1Mode parTotalizer2Mode "
     "parTotalizer1Reset parFlowAfterSuppression parTotalizer1StringValue "
     "parTotalizer2StringValue parLevelType parMeasurandLinear "
     "parMeasurandLinearized parMeasurandCombined parHeightUnit "
     "parHeightUnitText parHeightUnitScale parVolumeUnit parVolumeUnitText "
     "parVolumeUnitScale parMassUnit parMassUnitText parMassUnitScale "
     "parPercentUnit parLinearPressureMin parLinearPressureMax "
     "parLinearLevelMin parLinearLevelMax parLevelAdjustMode parLowLevel "
     "parLowLevelPressure parHighLevel parHighLevelPressure "
     "parReadOnlyLevelAdjustDensity parDensityUnit parLevelAdjustDensity "
     "parAreaUnit parLevelCrossSectionalArea parLevel100PercentValue "
     "parLevelOffset parLevelLowerRangeValue parLevelUpperRangeValue"},
    {"temperature_unit_refresh", "parTemperatureUnit",
     "parTemperature1MinResetable parTemperature1MaxResetable "
     "parTemperature3Min parTemperature3Max parTemperature1SensorLowLimit "
     "parTemperature1SensorHighLimit parTemperature3LowLimit "
     "parTemperature3HighLimit parTemperature1UserLowLimit "
     "parTemperature1UserHighLimit parMeasuredTemperature1 "
     "parMeasuredTemperature3"},
    {"parPressure1Damping_refresh", "parPressure1Damping", "pressure_damping"},
    {"parLinearizationTableIndex_refresh", "parLinearisationTableIndex",
     "parLinearisationTableXValue parLinearisationTableYValue "
     "parLinearisationTableXBuffer parLinearisationTableYBuffer"},
};

}  // namespace

// Hands out the whole table as a span, without copying it. The array has static storage, so the
// span, its string_views and any pointer into it stay valid for the program's life. The test
// expects 15 entries here, with 20 trigger names and 122 refreshed names in all.
std::span<const RefreshRelationDef> RefreshRelations() {
  return kRefreshRelations;
}

// Scans the table in order for an exact, case-sensitive name and returns the first match, so a
// duplicated name would hide its later entry. The position of an entry does not matter here. Unit
// relation names answer nullptr, and so do near misses such as parOperatingMode_refresh, which is
// named after the trigger rather than the relation. A request for such a name leaves its object
// unset.
const RefreshRelationDef* FindRefreshRelationDef(std::string_view name) {
  return FindByName<RefreshRelationDef>(kRefreshRelations, name);
}

}  // namespace torvelin
