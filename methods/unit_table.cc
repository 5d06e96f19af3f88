// __JOV__init_unit_table: hands the host a fixed table of 100 units with the
// numbers that convert a value from the base unit of its quantity into the
// unit: (v + offset) x factor. The index ranges are the only grouping:
// 0-3 temperature (base 0 °C), 4-23 pressure (10 Pa), 24-29 area (27 m²),
// 30-64 volume flow (64 m³/s), 65-81 mass flow (66 kg/s), 82-87 mass
// (83 kg), 88-92 density (88 kg/m³), 93-99 length (96 m). The rows are added
// in index order but for 64, which comes between 33 and 34.
#include "methods/method_frame.h"

namespace torvelin {
namespace {

// One row as it is handed to the host. A value v in the base unit of the row's quantity becomes (v
// + offset) x factor in this unit. For row 4, 100000 Pa gives (100000 + 0) x 0.00001 = 1 bar. For
// row 2, 20 °C gives (20 + 273.15) x 1 = 293.15 K.
struct UnitRowDef {
  // The id the host keeps for the unit. It is not the row's position in kUnitRows: row 64 sits at
  // position 34, so rows 34 to 63 each sit one place later.
  int32_t index;
  // Multiplier applied after the offset. A factor of 1 together with a zero offset marks the base
  // row of a quantity.
  double factor;
  // Added to the value before the factor. It is non-zero only in the three temperature rows 1 to
  // 3.
  double offset;
  std::string_view label;  // "|en|" and the unit's symbol
};

// Rows reach the host in this array order, so moving an entry changes the host table's order,
// which the tests check around indexes 33, 64 and 34. Some rows share a factor yet stay separate
// units: mmHg and Torr, for example, both use 0.0075006.
constexpr UnitRowDef kUnitRows[] = {
    {0, 1, 0, "|en|°C"},
    {1, 1.8, 17.7778, "|en|°F"},
    {2, 1, 273.15, "|en|K"},
    {3, 1.8, 273.15, "|en|R"},
    {4, 0.00001, 0, "|en|bar"},
    {5, 0.01, 0, "|en|mbar"},
    {6, 0.101973, 0, "|en|mmH2O"},
    {7, 0.000101973, 0, "|en|mH2O"},
    {8, 0.00033456, 0, "|en|ftH2O"},
    {9, 0.00401477, 0, "|en|inH2O"},
    {10, 1, 0, "|en|Pa"},
    {11, 0.01, 0, "|en|hPa"},
    {12, 0.001, 0, "|en|kPa"},
    {13, 1e-6, 0, "|en|MPa"},
    {14, 0.000145033, 0, "|en|psi"},
    {15, 0.0075006, 0, "|en|mmHg"},
    {16, 0.0002953, 0, "|en|inHg"},
    {17, 0.0075006, 0, "|en|Torr"},
    {18, 0.0101973, 0, "|en|g/cm²"},
    {19, 0.0000101973, 0, "|en|kg/cm²"},
    {20, 0.0208854, 0, "|en|lb/ft²"},
    {21, 9.86927e-6, 0, "|en|atm"},
    {22, 0.0101972, 0, "|en|gf/cm²"},
    {23, 0.0000101972, 0, "|en|kgf/cm²"},
    {24, 1000000, 0, "|en|mm²"},
    {25, 10000, 0, "|en|cm²"},
    {26, 100, 0, "|en|dm²"},
    {27, 1, 0, "|en|m²"},
    {28, 10.7639, 0, "|en|ft²"},
    {29, 1550, 0, "|en|in²"},
    {30, 1000, 0, "|en|dm³/s"},
    {31, 60000, 0, "|en|dm³/min"},
    {32, 3600000, 0, "|en|dm³/h"},
    {33, 60, 0, "|en|m³/min"},
    {64, 1, 0, "|en|m³/s"},
    {34, 3600, 0, "|en|m³/h"},
    {35, 86400, 0, "|en|m³/day"},
    {36, 1000, 0, "|en|l/s"},
    {37, 60000, 0, "|en|l/min"},
    {38, 3600000, 0, "|en|l/h"},
    {39, 10, 0, "|en|hl/s"},
    {40, 600, 0, "|en|hl/min"},
    {41, 36000, 0, "|en|hl/h"},
    {42, 864000, 0, "|en|hl/day"},
    {43, 35.3147, 0, "|en|ft³/s"},
    {44, 2118.88, 0, "|en|ft³/min"},
    {45, 127133, 0, "|en|ft³/h"},
    {46, 3051190, 0, "|en|ft³/day"},
    {47, 35.3147, 0, "|en|ACFS"},
    {48, 2118.88, 0, "|en|ACFM"},
    {49, 127133, 0, "|en|ACFH"},
    {50, 3051190, 0, "|en|ACFD"},
    {51, 33814, 0, "|en|ozf/s"},
    {52, 2028840, 0, "|en|ozf/min"},
    {53, 264.172, 0, "|en|USgal/s"},
    {54, 15850.3, 0, "|en|USgal/min"},
    {55, 951019, 0, "|en|USgal/h"},
    {56, 22824500, 0, "|en|USgal/day"},
    {57, 219.969, 0, "|en|ImpGl/s"},
    {58, 13198.2, 0, "|en|ImpGl/min"},
    {59, 791889, 0, "|en|ImpGl/h"},
    {60, 6.28981, 0, "|en|bbl/s"},
    {61, 377.389, 0, "|en|bbl/min"},
    {62, 22643.3, 0, "|en|bbl/h"},
    {63, 543440, 0, "|en|bbl/d"},
    {65, 1000, 0, "|en|g/s"},
    {66, 1, 0, "|en|kg/s"},
    {67, 60, 0, "|en|kg/min"},
    {68, 3600, 0, "|en|kg/h"},
    {69, 0.001, 0, "|en|t/s"},
    {70, 0.06, 0, "|en|t/min"},
    {71, 3.6, 0, "|en|t/h"},
    {72, 86.4, 0, "|en|t/d"},
    {73, 35.274, 0, "|en|oz/s"},
    {74, 2116.44, 0, "|en|oz/min"},
    {75, 2.20462, 0, "|en|lb/s"},
    {76, 132.277, 0, "|en|lb/min"},
    {77, 7936.64, 0, "|en|lb/h"},
    {78, 0.000984206, 0, "|en|ton/s"},
    {79, 0.0590524, 0, "|en|ton/min"},
    {80, 3.54314, 0, "|en|ton/h"},
    {81, 85.0354, 0, "|en|ton/d"},
    {82, 1000, 0, "|en|g"},
    {83, 1, 0, "|en|kg"},
    {84, 0.001, 0, "|en|t"},
    {85, 35.274, 0, "|en|oz"},
    {86, 2.20462, 0, "|en|lb"},
    {87, 0.000984206, 0, "|en|ton"},
    {88, 1, 0, "|en|kg/m³"},
    {89, 0.001, 0, "|en|g/cm³"},
    {90, 0.001, 0, "|en|kg/dm³"},
    {91, 0.0000361273, 0, "|en|US lb/in³"},
    {92, 0.062428, 0, "|en|US lb/ft³"},
    {93, 1000, 0, "|en|mm"},
    {94, 100, 0, "|en|cm"},
    {95, 10, 0, "|en|dm"},
    {96, 1, 0, "|en|m"},
    {97, 39.3701, 0, "|en|inch"},
    {98, 39.3701, 0, "|en|in"},
    {99, 3.28084, 0, "|en|ft"},
};

// Adds every row of kUnitRows in array order, with an empty last argument. Nothing here clears the
// host's table first, so each run appends another full set of 100 rows.
void InitUnitTable(MethodFrame& f) {
  for (const UnitRowDef& row : kUnitRows) {
    f.units().AddUnit(row.index, row.factor, row.offset, std::string(row.label),
                      std::string());
  }
}

// Maps the name the host runs, as the tests do, to its body function.
constexpr MethodBodyDef kBodies[] = {
    {"__JOV__init_unit_table", &InitUnitTable},
};

}  // namespace

// The span views the static kBodies array, so it stays valid for the whole program.
std::span<const MethodBodyDef> UnitTableBodies() { return kBodies; }

}  // namespace torvelin
