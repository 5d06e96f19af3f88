/*
 * Checks the "units_code" entry of the variable catalog against a fixed expectation of its shape:
 * a one-byte local enumeration with 165 rows in a set order, exact texts for chosen codes, and
 * texts laid out as tagged language sections. Each test looks the definition up again through
 * UnitsCode and scans its rows linearly through FindRow or a loop. The checks cover the definition
 * data only. No variable is built from it.
 */
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// Looks the definition up by name. When it is absent, a failure is recorded and a static empty
// definition is returned, so the tests go on to fail on its contents instead of dereferencing
// null.
const VariableDef& UnitsCode() {
  const VariableDef* def = FindVariableDef("units_code");
  EXPECT_NE(def, nullptr);
  static const VariableDef kEmpty{};
  return def != nullptr ? *def : kEmpty;
}

// Linear scan that returns the first row whose value matches. A value with no row gives nullptr,
// so callers assert before dereferencing.
const EnumRow* FindRow(const VariableDef& def, int32_t value) {
  for (const EnumRow& row : def.type.rows) {
    if (row.value == value) return &row;
  }
  return nullptr;
}

// The order "tc" makes BuildVariable build the type before setting the class flags. No help,
// label, handling, unit, display or bound group has anything to apply.
TEST(UnitsTableTest, IsAOneByteLocalEnumerationWithTypeBeforeClass) {
  const VariableDef& def = UnitsCode();
  EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
  EXPECT_EQ(def.type.size, 1);
  ASSERT_EQ(def.classes.count, 1);
  EXPECT_EQ(def.classes.flags[0], DDVariableClass::LOCAL);
  EXPECT_FALSE(def.label.has_value());
  EXPECT_FALSE(def.help.has_value());
  EXPECT_EQ(def.handling, HandlingForm::kNone);
  EXPECT_FALSE(def.unit.has_value());
  EXPECT_FALSE(def.type.display.has_value());
  EXPECT_FALSE(def.type.min.is_set());
  EXPECT_FALSE(def.type.max.is_set());
  EXPECT_EQ(def.order, "tc");
}

// The count follows from the absent set: codes 1 to 253 are 253 codes, and 88 of them are excluded
// (161, five in 145 to 149, six in 154 to 159, sixty-six in 169 to 234, ten in 240 to 249), which
// leaves 165.
TEST(UnitsTableTest, HoldsOneRowPerCodeAndHighestIsTheHighestCode) {
  const VariableDef& def = UnitsCode();
  ASSERT_EQ(def.type.rows.size(), 165u);
  EXPECT_EQ(def.type.rows.front().value, 32);
  EXPECT_EQ(def.type.rows.back().value, 253);

  int32_t highest = 0;
  for (const EnumRow& row : def.type.rows) highest = std::max(highest, row.value);
  // With no declared highest, the maximum over the rows stands in, as HighestOf in the builder
  // does. Either way the result must be 253.
  EXPECT_EQ(def.type.highest.value_or(highest), 253);

  // Codes without a unit offer no entry; every other code 1 to 253 has
  // exactly one row.
  std::set<int32_t> absent = {0, 161};
  for (int32_t v = 145; v <= 149; ++v) absent.insert(v);
  for (int32_t v = 154; v <= 159; ++v) absent.insert(v);
  for (int32_t v = 169; v <= 234; ++v) absent.insert(v);
  for (int32_t v = 240; v <= 249; ++v) absent.insert(v);
  // Runs past 253 so that 254 and 255 must have no row, and the check counts duplicates as well as
  // gaps.
  for (int32_t code = 0; code <= 255; ++code) {
    int count = 0;
    for (const EnumRow& row : def.type.rows) count += row.value == code;
    EXPECT_EQ(count, (code <= 253 && !absent.contains(code)) ? 1 : 0)
        << "code " << code;
  }
}

// The rows are not sorted by code, so a row's position says nothing about its value. Only these
// anchor positions are fixed.
TEST(UnitsTableTest, RowsRunInGroupsOfQuantityTemperatureFirst) {
  // The first row of each group of quantities, by position; 162 closes the
  // energy group out of ascending order.
  struct Case {
    size_t position;
    int32_t value;
  };
  const Case kCases[] = {
      {0, 32},    // temperature
      {4, 1},     // pressure
      {20, 239},  // last pressure row
      {21, 15},   // volume flow
      {49, 20},   // velocity
      {55, 40},   // volume
      {69, 44},   // length
      {74, 50},   // time
      {78, 60},   // mass
      {85, 70},   // mass flow
      {104, 90},  // density
      {118, 54},  // viscosity
      {120, 36},  // voltage
      {122, 39},  // current
      {123, 37},  // resistance
      {125, 69},  // energy
      {130, 165},
      {131, 162},
      {132, 127},  // power
      {137, 117},  // angular velocity
      {140, 38},   // other
      {160, 160},
      {161, 250},  // special
  };
  const VariableDef& def = UnitsCode();
  ASSERT_EQ(def.type.rows.size(), 165u);
  for (const Case& c : kCases) {
    EXPECT_EQ(def.type.rows[c.position].value, c.value)
        << "position " << c.position;
  }
}

// Compares the stored texts byte for byte, including their inconsistencies, and requires each row
// to carry its own texts rather than copy a description from another variable.
TEST(UnitsTableTest, TellingRowsKeepTheirTextsExactly) {
  struct Case {
    int32_t value;
    std::string_view description;
    std::string_view help;
  };
  const Case kCases[] = {
      {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
       "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg "
       ".e.serusiusu"},
      // The French symbol writes a zero.
      {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
       "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C "
       "(68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 "
       "deg .e.fwa-rennhaito"},
      {238, "inH2O @4DegC|fr|inH20 (4°C)|de|inH2O (4°C)|kt|.b.inH2O @4DegC.e.",
       "Inches of Water at 4 Degrees Celsius|fr|Pouces d'eau à 4°C|de|Inch "
       "Wassersäule bei 4°C|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
      {35, "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
       "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
      {13, "torr|de|Torr|kt|.b.torr.e.",
       "Torr @ 0 Degrees Celsius|fr|torrs à 0°C|de|Torr bei 0°C|kt|to-ru "
       ".b.at 0 deg .e.serusiusu"},
      {121, "NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
       "Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) "
       "per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par "
       "heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro "
       "Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg "
       ".e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
      {123, "StdCuft/min|fr|Stdft3/min|de|Stdft3/min|kt|.b.Std ft3/min.e.",
       "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per "
       "minute.|fr|Pieds cubes standard (32°F, 1 atm) par minute.|de|Cubic "
       "feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute.|kt|kyu-"
       "biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- "
       "miniltutu."},
      {114, "in/s",
       "Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro "
       "Sekunde"},
      {125, "ounce|fr|once|de|Unze|kt|.b.ounce.e.",
       "Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre "
       "(avoirdupoids).|de|Gewichtsunze, auf Erde (Avoirdupois)."},
      // The French help names microsiemens, as the device writes it.
      {66, "mS/cm|kt|.b.mS/cm.e.",
       "milli siemens per centimeter|fr|Microsiemens par centimètre|de|"
       "Millisiemens pro Zentimeter|kt|mirizi-mennsu pa- senntime-ta-"},
      {92, "kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
       "Kilograms Per Cubic Meter|fr|Kilogrammes par centimètre cube|de|"
       "Kilogramm pro Kubikmeter|kt|kiroguramu pa- kyu-biltuku me-ta-"},
      {129, "hp|de|PS|kt|.b.hp.e.",
       "UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|"
       "Pferdestärke (0,74570 kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
      {117, "deg/s|fr|Degrés/s|de|Grad/s",
       "Degrees per Second- Unit for angular frequency.|fr|Degrés par seconde "
       ": unité de fréquence angulaire.|de|Grad pro Sekunde: Einheit für "
       "Winkelfrequenz."},
      {56, "uMho|fr|µS|de|uS|kt|.b.uMho.e.",
       "Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikurozi-mennsu"},
      {57, "%|kt|%", "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
      {163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
      {68, "N", "Newton- Unit of force."},
      {144, "rad", "Radian- Unit of angular measurement."},
      {160, "% plato|fr|% Plato|de|% plato|kt|% .b.plato.e.",
       "Percent Plato|fr|Pour-cent Plato|de|Prozent Plato|kt|pa-sennto "
       ".b.Plato.e."},
      {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
      {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
      {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
      // A row without translations: English symbol and name only.
      {90, "SGU", "Specific Gravity Units"},
  };
  const VariableDef& def = UnitsCode();
  for (const Case& c : kCases) {
    const EnumRow* row = FindRow(def, c.value);
    ASSERT_NE(row, nullptr) << "code " << c.value;
    EXPECT_EQ(row->description, c.description) << "code " << c.value;
    EXPECT_EQ(row->help, c.help) << "code " << c.value;
    // An empty copy_from means the builder uses these texts directly instead of reading a
    // description through the kernel.
    EXPECT_TRUE(row->copy_from.empty());
  }
}

// Collects codes in row order, so the list also fixes the order of the five rows whose help is
// empty.
TEST(UnitsTableTest, OnlyTheUnnamedRowsLackAHelp) {
  std::vector<int32_t> without_help;
  for (const EnumRow& row : UnitsCode().type.rows) {
    if (row.help.empty()) without_help.push_back(row.value);
  }
  EXPECT_EQ(without_help, (std::vector<int32_t>{151, 250, 251, 252, 253}));
}

// A description without '|' consists of its English section only.
TEST(UnitsTableTest, SomeDescriptionsAreASymbolWithoutTranslation) {
  for (int32_t value : {69, 68, 114, 115, 116, 143, 144}) {
    const EnumRow* row = FindRow(UnitsCode(), value);
    ASSERT_NE(row, nullptr) << "code " << value;
    EXPECT_EQ(row->description.find('|'), std::string_view::npos)
        << "code " << value << ": " << row->description;
  }
}

// Every text begins with its untagged English section, followed by at most
// a French, a German and a Japanese section, in this order, none empty.
void ExpectLibraryForm(std::string_view text, int32_t value) {
  // Every failure below is reported together with the code and the full text being checked.
  SCOPED_TRACE("code " + std::to_string(value) + ": " + std::string(text));
  // An empty text is accepted, as it is for the rows without help.
  if (text.empty()) return;
  const std::string_view kMarkers[] = {"|fr|", "|de|", "|kt|"};
  size_t from = 0;
  size_t next_marker = 0;
  size_t section_start = 0;
  while (true) {
    // When no '|' is left, found is npos, which is always greater than section_start, so this
    // check fires only for a section ending at the place it starts.
    size_t found = text.find('|', from);
    EXPECT_GT(found, section_start) << "empty section";
    if (found == std::string_view::npos) break;
    // Takes four characters from the bar. Near the end of the text the slice is shorter and
    // matches no marker.
    std::string_view marker = text.substr(found, 4);
    bool known = false;
    // Advances past markers that were skipped, so a marker may appear only after the ones before
    // it in the list. For example, "|fr|" following "|de|" finds next_marker already at 3 and
    // fails. A repeated marker or any other bar inside a section fails the same way.
    while (next_marker < 3 && !known) {
      known = kMarkers[next_marker++] == marker;
    }
    ASSERT_TRUE(known) << "marker out of place at " << found;
    section_start = found + 4;
    from = section_start;
  }
  // Catches a text that ends right after a marker, such as "x|fr|".
  EXPECT_LT(section_start, text.size()) << "empty last section";
}

// Both texts must have the section form, and only the help may be empty.
TEST(UnitsTableTest, TextsAreInTheLibraryForm) {
  for (const EnumRow& row : UnitsCode().type.rows) {
    ExpectLibraryForm(row.description, row.value);
    ExpectLibraryForm(row.help, row.value);
    EXPECT_FALSE(row.description.empty()) << "code " << row.value;
  }
}

}  // namespace
}  // namespace torvelin
