// The unit texts of flow values and of totalizer readings. The flow type
// (parFlowType: 0 mass, 1 volume, 2 gas at norm conditions, 3 gas at
// standard conditions) chooses the list of units of the flow unit and that of
// the two totalizer units; the value of a unit selector means a different unit
// under each flow type.
//
//   FlowValueUnit       the unit of the flow values: empty outside the flow
//                       mode, else the text of parFlowUnit in the list of the
//                       flow type; empty for a flow type or value without one
//   TotalizerValueUnit  the same over parTotalizer1Unit or parTotalizer2Unit
//                       and the totalizer lists
#ifndef TORVELIN_VARIABLES_MEASUREMENT_FLOW_UNITS_H_
#define TORVELIN_VARIABLES_MEASUREMENT_FLOW_UNITS_H_

#include <array>
#include <cstddef>

#include "variables/measurement/unit_texts.h"
#include "variables/variable_def.h"

namespace torvelin {

// The totalizer units under flow type 1 (volume): those of parVolumeUnit up
// to "Igal" (10), then "Mgal" at 11 and "bbl" at 12, where parVolumeUnit has
// "bbl" at 11. Under flow type 0 (mass) the totalizers show the mass units
// (kMassUnitTexts).
inline constexpr std::array<UnitText, 13> kTotalizerVolumeUnitTexts = [] {
  std::array<UnitText, 13> texts{};
  for (size_t i = 0; i <= 10; ++i) texts[i] = kVolumeUnitTexts[i];
  texts[11] = {11, "|en|Mgal"};
  texts[12] = {12, "|en|bbl"};
  return texts;
}();

// The totalizer units under flow type 2 (gas at norm conditions).
inline constexpr UnitText kTotalizerNormGasUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|Ndm³"},
    {2, "|en|Nm³"},
};

// The totalizer units under flow type 3 (gas at standard conditions).
inline constexpr UnitText kTotalizerStandardGasUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|Sdm³"},
    {2, "|en|Sm³"},
    {3, "|en|SCI"},
    {4, "|en|SCF"},
};

namespace flow_units_internal {

inline constexpr UnitNode kMassFlow =
    UnitTable("parFlowUnit", kMassFlowUnitTexts);
inline constexpr UnitNode kVolumeFlow =
    UnitTable("parFlowUnit", kVolumeFlowUnitTexts);
inline constexpr UnitNode kNormGasFlow =
    UnitTable("parFlowUnit", kNormGasFlowUnitTexts);
inline constexpr UnitNode kStandardGasFlow =
    UnitTable("parFlowUnit", kStandardGasFlowUnitTexts);

// The unit of one totalizer's readings under each flow type.
template <const char* kSelector>
struct TotalizerNodes {
  static constexpr UnitNode kMass = UnitTable(kSelector, kMassUnitTexts);
  static constexpr UnitNode kVolume =
      UnitTable(kSelector, kTotalizerVolumeUnitTexts);
  static constexpr UnitNode kNormGas =
      UnitTable(kSelector, kTotalizerNormGasUnitTexts);
  static constexpr UnitNode kStandardGas =
      UnitTable(kSelector, kTotalizerStandardGasUnitTexts);
  static constexpr UnitBranch kByFlowType[] = {
      {{0}, &kMass}, {{1}, &kVolume}, {{2}, &kNormGas}, {{3}, &kStandardGas}};
  static constexpr UnitNode kOfFlowType = UnitCase("parFlowType", kByFlowType);
  static constexpr UnitBranch kFlowMode[] = {{{2}, &kOfFlowType}};
  static constexpr UnitNode kValueUnit =
      UnitCase("parOperatingMode", kFlowMode);
};
inline constexpr char kTotalizer1Unit[] = "parTotalizer1Unit";
inline constexpr char kTotalizer2Unit[] = "parTotalizer2Unit";

}  // namespace flow_units_internal

// The text of parFlowUnit under flow types 0 to 3, as a case over
// parFlowType (the measured value uses it with a fallback of its own).
inline constexpr UnitBranch kFlowUnitByFlowType[] = {
    {{0}, &flow_units_internal::kMassFlow},
    {{1}, &flow_units_internal::kVolumeFlow},
    {{2}, &flow_units_internal::kNormGasFlow},
    {{3}, &flow_units_internal::kStandardGasFlow},
};

namespace flow_units_internal {
inline constexpr UnitNode kFlowOfFlowType =
    UnitCase("parFlowType", kFlowUnitByFlowType);
inline constexpr UnitBranch kFlowMode[] = {{{2}, &kFlowOfFlowType}};
}  // namespace flow_units_internal

// FlowValueUnit.
inline constexpr UnitNode kFlowValueUnit =
    UnitCase("parOperatingMode", flow_units_internal::kFlowMode);

// TotalizerValueUnit over parTotalizer1Unit and over parTotalizer2Unit.
inline constexpr const UnitNode& kTotalizer1ValueUnit =
    flow_units_internal::TotalizerNodes<
        flow_units_internal::kTotalizer1Unit>::kValueUnit;
inline constexpr const UnitNode& kTotalizer2ValueUnit =
    flow_units_internal::TotalizerNodes<
        flow_units_internal::kTotalizer2Unit>::kValueUnit;

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_FLOW_UNITS_H_
