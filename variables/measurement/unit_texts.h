// The unit texts of the measured quantities by the value of their unit
// selector, as unit decisions show them (UnitNode kTable). Value 0 is the
// user unit: its text is always "|en|User unit", never the customer's unit
// text. One table a quantity, shared by every variable that shows it.
#ifndef TORVELIN_VARIABLES_MEASUREMENT_UNIT_TEXTS_H_
#define TORVELIN_VARIABLES_MEASUREMENT_UNIT_TEXTS_H_

#include "variables/variable_def.h"

namespace torvelin {

// parPressure1Unit.
inline constexpr UnitText kPressureUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|mbar"},
    {2, "|en|bar"},
    {3, "|en|mmH2O"},
    {4, "|en|mH2O"},
    {5, "|en|ftH2O"},
    {6, "|en|inH2O"},
    {7, "|en|Pa"},
    {8, "|en|hPa"},
    {9, "|en|kPa"},
    {10, "|en|MPa"},
    {11, "|en|psi"},
    {12, "|en|mmHg"},
    {13, "|en|inHg"},
    {14, "|en|Torr"},
    {15, "|en|g/cm²"},
    {16, "|en|kg/cm²"},
    {17, "|en|lb/ft²"},
    {18, "|en|atm"},
    {19, "|en|gf/cm²"},
    {20, "|en|kgf/cm²"},
};

// parFlowUnit, flow type 0 (mass).
inline constexpr UnitText kMassFlowUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|g/s"},
    {2, "|en|kg/s"},
    {3, "|en|kg/min"},
    {4, "|en|kg/h"},
    {5, "|en|t/s"},
    {6, "|en|t/min"},
    {7, "|en|t/h"},
    {8, "|en|t/d"},
    {9, "|en|oz/s"},
    {10, "|en|oz/min"},
    {11, "|en|Ib/s"},
    {12, "|en|Ib/min"},
    {13, "|en|Ib/h"},
    {14, "|en|ton/s"},
    {15, "|en|ton/min"},
    {16, "|en|ton/h"},
    {17, "|en|ton/d"},
};

// parFlowUnit, flow type 1 (volume).
inline constexpr UnitText kVolumeFlowUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|dm³/s"},
    {2, "|en|dm³/min"},
    {3, "|en|dm³/h"},
    {4, "|en|m³/s"},
    {5, "|en|m³/min"},
    {6, "|en|m³/h"},
    {7, "|en|m³/day"},
    {8, "|en|l/s"},
    {9, "|en|l/min"},
    {10, "|en|l/h"},
    {11, "|en|hl/s"},
    {12, "|en|hl/min"},
    {13, "|en|hl/h"},
    {14, "|en|hl/day"},
    {15, "|en|ft³/s"},
    {16, "|en|ft³/min"},
    {17, "|en|ft³/h"},
    {18, "|en|ft³/day"},
    {19, "|en|ACFS"},
    {20, "|en|ACFM"},
    {21, "|en|ACFH"},
    {22, "|en|ACFD"},
    {23, "|en|ozf/s"},
    {24, "|en|ozf/min"},
    {25, "|en|US gal/s"},
    {26, "|en|US gal/min"},
    {27, "|en|US gal/h"},
    {28, "|en|US gal/day"},
    {29, "|en|Imp.Gal/s"},
    {30, "|en|Imp.Gal/min"},
    {31, "|en|Imp.Gal/h"},
    {32, "|en|bbl/s"},
    {33, "|en|bbl/m"},
    {34, "|en|bbl/h"},
    {35, "|en|bbl/d"},
};

// parFlowUnit, flow type 2 (gas at norm conditions).
inline constexpr UnitText kNormGasFlowUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|Nm³/s"},
    {2, "|en|Nm³/min"},
    {3, "|en|Nm³/h"},
    {4, "|en|Nm³/d"},
};

// parFlowUnit, flow type 3 (gas at standard conditions).
inline constexpr UnitText kStandardGasFlowUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|Sm³/s"},
    {2, "|en|Sm³/min"},
    {3, "|en|Sm³/h"},
    {4, "|en|Sm³/d"},
    {5, "|en|SCFS"},
    {6, "|en|SCFM"},
    {7, "|en|SCFH"},
    {8, "|en|SCFD"},
};

// parHeightUnit.
inline constexpr UnitText kHeightUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|mm"},
    {2, "|en|cm"},
    {3, "|en|dm"},
    {4, "|en|m"},
    {5, "|en|ft"},
    {6, "|en|inch"},
};

// parMassUnit.
inline constexpr UnitText kMassUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|g"},
    {2, "|en|kg"},
    {3, "|en|t"},
    {4, "|en|oz"},
    {5, "|en|lb"},
    {6, "|en|ton"},
};

// parVolumeUnit.
inline constexpr UnitText kVolumeUnitTexts[] = {
    {0, "|en|User unit"},
    {1, "|en|l"},
    {2, "|en|hl"},
    {3, "|en|cm³"},
    {4, "|en|dm³"},
    {5, "|en|m³"},
    {6, "|en|m³E³"},
    {7, "|en|ft³"},
    {8, "|en|ft³E³"},
    {9, "|en|gal"},
    {10, "|en|Igal"},
    {11, "|en|bbl"},
};

// The percent unit of the measured quantities (parPercentUnit 0).
inline constexpr std::string_view kPercentUnitText = "|en|%";

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_UNIT_TEXTS_H_
