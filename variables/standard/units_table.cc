// The HART engineering-unit codes: one row per unit, keyed by its one-byte
// code, with the unit symbol as description and the unit name written out as
// help. The table is a one-byte enumeration of the LOCAL class with no label,
// help or handling; its type comes before its class. The rows run in groups
// by kind of quantity, temperature first; within a group the codes ascend,
// but 162 closes the energy group. The highest code (253) is not the number
// of rows (165).
//
// No variable of the device reads this table: the device's own unit
// selectors number their units in a scheme of their own.
#include "variables/catalog.h"
#include "variables/standard/common_rows.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Rows carrying the device's complete texts, with every French, German and
// Japanese section the device gives them (68 and 144 have none, 69 and 114
// none in the description): 1, 3, 7, 13, 32, 35, 47, 56, 57, 64, 66, 68, 69,
// 92, 100, 114, 117, 121, 123, 124, 125, 129, 144, 151, 160, 163, 238 and
// 250 to 253. Every other row carries the English unit symbol and the
// English unit name only. Texts are kept as the device writes them: the
// French symbol of 1 and 238 is "inH20" with a zero, the French help of 66
// names microsiemens and that of 92 "centimètre cube". Row 151 and the
// special rows have no help.
constexpr EnumRow kUnitsCodeRows[] = {
    {.value = 32,
     .description = "degC|fr|°C|de|°C|kt|.b.degC.e.",
     .help = "Degrees Celsius"
             "|fr|Degrés Celsius"
             "|de|Grad Celsius"
             "|kt|.b.Deg .e.serusiusu"},
    {.value = 33, .description = "degF", .help = "Degrees Fahrenheit"},
    {.value = 34, .description = "degR", .help = "Degrees Rankine"},
    {.value = 35,
     .description = "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
     .help = "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
    {.value = 1,
     .description = "inH2O|fr|inH20|kt|.b.inH2O.e.",
     .help = "Inches of Water at 68 Degrees Fahrenheit"
             "|fr|Pouces d'eau à 20°C (68°F)"
             "|de|Inch Wassersäule bei 20°C (68°F)"
             "|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {.value = 2,
     .description = "inHg",
     .help = "Inches of Mercury at 0 Degrees Celsius"},
    {.value = 3,
     .description = "ftH2O|kt|.b.ftH2O.e.",
     .help = "Feet of Water at 68 Degrees Fahrenheit"
             "|fr|Pieds d'eau à 20°C (68°F)"
             "|de|Fuß Wassersäule bei 20°C (68°F)"
             "|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {.value = 4,
     .description = "mmH2O",
     .help = "Millimeters of Water at 68 Degrees Fahrenheit"},
    {.value = 5,
     .description = "mmHg",
     .help = "Millimeters of Mercury at 0 Degrees Celsius"},
    {.value = 6, .description = "psi", .help = "Pounds Per Square Inch"},
    {.value = 7,
     .description = "bar|kt|.b.bar.e.",
     .help = "Bars|fr|Bars|de|bar|kt|ba-ru"},
    {.value = 8, .description = "mbar", .help = "Millibars"},
    {.value = 9,
     .description = "g/Sqcm",
     .help = "Grams Per Square Centimeter"},
    {.value = 10,
     .description = "kg/Sqcm",
     .help = "Kilograms Per Square Centimeter"},
    {.value = 11, .description = "Pa", .help = "Pascals"},
    {.value = 12, .description = "kPa", .help = "Kilopascals"},
    {.value = 13,
     .description = "torr|de|Torr|kt|.b.torr.e.",
     .help = "Torr @ 0 Degrees Celsius"
             "|fr|torrs à 0°C"
             "|de|Torr bei 0°C"
             "|kt|to-ru .b.at 0 deg .e.serusiusu"},
    {.value = 14, .description = "atm", .help = "Atmospheres"},
    {.value = 237, .description = "MPa", .help = "Megapascals"},
    {.value = 238,
     .description = "inH2O @4DegC"
                    "|fr|inH20 (4°C)"
                    "|de|inH2O (4°C)"
                    "|kt|.b.inH2O @4DegC.e.",
     .help = "Inches of Water at 4 Degrees Celsius"
             "|fr|Pouces d'eau à 4°C"
             "|de|Inch Wassersäule bei 4°C"
             "|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {.value = 239,
     .description = "mmH2O @4DegC",
     .help = "Millimeters of Water at 4 Degrees Celsius"},
    {.value = 15, .description = "Cuft/min", .help = "Cubic Feet Per Minute"},
    {.value = 16, .description = "gal/min", .help = "Gallons Per Minute"},
    {.value = 17, .description = "L/min", .help = "Liters Per Minute"},
    {.value = 18,
     .description = "Impgal/min",
     .help = "Imperial Gallons Per Minute"},
    {.value = 19, .description = "Cum/h", .help = "Cubic Meters Per Hour"},
    {.value = 22, .description = "gal/s", .help = "Gallons Per Second"},
    {.value = 23, .description = "MMgal/d", .help = "Million Gallons Per Day"},
    {.value = 24, .description = "L/s", .help = "Liters Per Second"},
    {.value = 25, .description = "ML/d", .help = "Million Liters Per Day"},
    {.value = 26, .description = "Cuft/s", .help = "Cubic Feet Per Second"},
    {.value = 27, .description = "Cuft/d", .help = "Cubic Feet Per Day"},
    {.value = 28, .description = "Cum/s", .help = "Cubic Meters Per Second"},
    {.value = 29, .description = "Cum/d", .help = "Cubic Meters Per Day"},
    {.value = 30,
     .description = "Impgal/h",
     .help = "Imperial Gallons Per Hour"},
    {.value = 31,
     .description = "Impgal/d",
     .help = "Imperial Gallons Per Day"},
    {.value = 121,
     .description = "NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
     .help = "Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour."
             "|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure."
             "|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde."
             "|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {.value = 122, .description = "NmlL/h", .help = "Normal Liters Per Hour"},
    {.value = 123,
     .description = "StdCuft/min"
                    "|fr|Stdft3/min"
                    "|de|Stdft3/min"
                    "|kt|.b.Std ft3/min.e.",
     .help = "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute."
             "|fr|Pieds cubes standard (32°F, 1 atm) par minute."
             "|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute."
             "|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- miniltutu."},
    {.value = 130, .description = "Cuft/h", .help = "Cubic Feet Per Hour"},
    {.value = 131, .description = "Cum/min", .help = "Cubic Meters Per Minute"},
    {.value = 132, .description = "bbl/s", .help = "Barrels Per Second"},
    {.value = 133, .description = "bbl/min", .help = "Barrels Per Minute"},
    {.value = 134, .description = "bbl/h", .help = "Barrels Per Hour"},
    {.value = 135, .description = "bbl/d", .help = "Barrels Per Day"},
    {.value = 136, .description = "gal/h", .help = "Gallons Per Hour"},
    {.value = 137,
     .description = "Impgal/s",
     .help = "Imperial Gallons Per Second"},
    {.value = 138, .description = "L/h", .help = "Liters Per Hour"},
    {.value = 235, .description = "gal/d", .help = "Gallons Per Day"},
    {.value = 20, .description = "ft/s", .help = "Feet Per Second"},
    {.value = 21, .description = "m/s", .help = "Meters Per Second"},
    {.value = 114,
     .description = "in/s",
     .help = "Inches per Second- Unit for speed."
             "|fr|Pouces par seconde"
             "|de|Inch pro Sekunde"},
    {.value = 115,
     .description = "in/min",
     .help = "Inches per Minute- Unit for speed."},
    {.value = 116,
     .description = "ft/min",
     .help = "Feet per Minute- Unit for speed."},
    {.value = 120, .description = "m/h", .help = "Meters Per Hour"},
    {.value = 40, .description = "gal", .help = "Gallons"},
    {.value = 41, .description = "L", .help = "Liters"},
    {.value = 42, .description = "Impgal", .help = "Imperial Gallons"},
    {.value = 43, .description = "Cum", .help = "Cubic Meters"},
    {.value = 46, .description = "bbl", .help = "Barrels"},
    {.value = 110, .description = "bush", .help = "Bushels"},
    {.value = 111, .description = "Cuyd", .help = "Cubic Yards"},
    {.value = 112, .description = "Cuft", .help = "Cubic Feet"},
    {.value = 113, .description = "Cuin", .help = "Cubic Inches"},
    {.value = 124,
     .description = "bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e.",
     .help = "Liquid barrel."
             "|fr|Baril liquide"
             "|de|Barrel flüssig"
             "|kt|ekitai bareru."},
    {.value = 166, .description = "NmlCum", .help = "Normal Cubic Meters"},
    {.value = 167, .description = "NmlL", .help = "Normal Liters"},
    {.value = 168, .description = "StdCuft", .help = "Standard Cubic Feet"},
    {.value = 236, .description = "hL", .help = "Hectoliters"},
    {.value = 44, .description = "ft", .help = "Feet"},
    {.value = 45, .description = "m", .help = "Meters"},
    {.value = 47,
     .description = "in|fr|p|de|Zoll|kt|.b.in.e.",
     .help = "Inches|fr|Pouces|de|Inch|kt|innti"},
    {.value = 48, .description = "cm", .help = "Centimeters"},
    {.value = 49, .description = "mm", .help = "Millimeters"},
    {.value = 50, .description = "min", .help = "Minutes"},
    {.value = 51, .description = "s", .help = "Seconds"},
    {.value = 52, .description = "h", .help = "Hours"},
    {.value = 53, .description = "d", .help = "Days"},
    {.value = 60, .description = "g", .help = "Grams"},
    {.value = 61, .description = "kg", .help = "Kilograms"},
    {.value = 62, .description = "MetTon", .help = "Metric Tons"},
    {.value = 63, .description = "lb", .help = "Pounds"},
    {.value = 64,
     .description = "STon|fr|ShTon|de|ShTon|kt|.b.STon.e.",
     .help = "Short Tons (2000 Pounds)"
             "|fr|Short tons (2000 livres)"
             "|de|Kurztonnen (2000 Pfund)"
             "|kt|syo-to tonn (2000 ponndo)"},
    {.value = 65, .description = "LTon", .help = "Long Tons (2240 Pounds)"},
    {.value = 125,
     .description = "ounce|fr|once|de|Unze|kt|.b.ounce.e.",
     .help = "Ounce of weight, on Earth (Avoirdupois)."
             "|fr|Once de poids, sur terre (avoirdupoids)."
             "|de|Gewichtsunze, auf Erde (Avoirdupois)."},
    {.value = 70, .description = "g/s", .help = "Grams Per Second"},
    {.value = 71, .description = "g/min", .help = "Grams Per Minute"},
    {.value = 72, .description = "g/h", .help = "Grams Per Hour"},
    {.value = 73, .description = "kg/s", .help = "Kilograms Per Second"},
    {.value = 74, .description = "kg/min", .help = "Kilograms Per Minute"},
    {.value = 75, .description = "kg/h", .help = "Kilograms Per Hour"},
    {.value = 76, .description = "kg/d", .help = "Kilograms Per Day"},
    {.value = 77,
     .description = "MetTon/min",
     .help = "Metric Tons Per Minute"},
    {.value = 78, .description = "MetTon/h", .help = "Metric Tons Per Hour"},
    {.value = 79, .description = "MetTon/d", .help = "Metric Tons Per Day"},
    {.value = 80, .description = "lb/s", .help = "Pounds Per Second"},
    {.value = 81, .description = "lb/min", .help = "Pounds Per Minute"},
    {.value = 82, .description = "lb/h", .help = "Pounds Per Hour"},
    {.value = 83, .description = "lb/d", .help = "Pounds Per Day"},
    {.value = 84, .description = "STon/min", .help = "Short Tons Per Minute"},
    {.value = 85, .description = "STon/h", .help = "Short Tons Per Hour"},
    {.value = 86, .description = "STon/d", .help = "Short Tons Per Day"},
    {.value = 87, .description = "LTon/h", .help = "Long Tons Per Hour"},
    {.value = 88, .description = "LTon/d", .help = "Long Tons Per Day"},
    {.value = 90, .description = "SGU", .help = "Specific Gravity Units"},
    {.value = 91,
     .description = "g/Cucm",
     .help = "Grams Per Cubic Centimeter"},
    {.value = 92,
     .description = "kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
     .help = "Kilograms Per Cubic Meter"
             "|fr|Kilogrammes par centimètre cube"
             "|de|Kilogramm pro Kubikmeter"
             "|kt|kiroguramu pa- kyu-biltuku me-ta-"},
    {.value = 93, .description = "lb/gal", .help = "Pounds Per Gallon"},
    {.value = 94, .description = "lb/Cuft", .help = "Pounds Per Cubic Foot"},
    {.value = 95, .description = "g/mL", .help = "Grams Per Milliliter"},
    {.value = 96, .description = "kg/L", .help = "Kilograms Per Liter"},
    {.value = 97, .description = "g/L", .help = "Grams Per Liter"},
    {.value = 98, .description = "lb/Cuin", .help = "Pounds Per Cubic Inch"},
    {.value = 99,
     .description = "STon/Cuyd",
     .help = "Short Tons Per Cubic Yard"},
    {.value = 100,
     .description = "degTwad|fr|°Twad|kt|.b.degTwad.e.",
     .help = "Degrees Twaddell"
             "|fr|Degrés Twaddell"
             "|de|Grad Twaddell"
             "|kt|.b.Degrees Twaddell.e."},
    {.value = 102, .description = "degBaum hv", .help = "Degrees Baume Heavy"},
    {.value = 103, .description = "degBaum lt", .help = "Degrees Baume Light"},
    {.value = 104, .description = "degAPI", .help = "Degrees API"},
    {.value = 54, .description = "cSt", .help = "Centistokes"},
    {.value = 55, .description = "cP", .help = "Centipoise"},
    {.value = 36, .description = "mV", .help = "Millivolts"},
    {.value = 58, .description = "V", .help = "Volts"},
    {.value = 39, .description = "mA", .help = "Milliamperes"},
    {.value = 37, .description = "ohm", .help = "Ohms"},
    {.value = 163,
     .description = "kO|kt|.b.kO.e.",
     .help = "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
    {.value = 69,
     .description = "Nm",
     .help = "Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
    {.value = 89, .description = "datherm", .help = "Decatherms"},
    {.value = 126, .description = "ft lbf", .help = "Foot Pound Force"},
    {.value = 128, .description = "kWh", .help = "Kilowatt Hours"},
    {.value = 164, .description = "MJ", .help = "Megajoules"},
    {.value = 165, .description = "Btu", .help = "British Thermal Units"},
    {.value = 162, .description = "Mcal", .help = "Megacalories"},
    {.value = 127, .description = "kW", .help = "Kilowatts"},
    {.value = 129,
     .description = "hp|de|PS|kt|.b.hp.e.",
     .help = "UK Horsepower (550 ft lbf/s)."
             "|fr|Horse-power (0,74570 kw)."
             "|de|Pferdestärke (0,74570 kW)."
             "|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {.value = 140, .description = "Mcal/h", .help = "Megacalories Per Hour"},
    {.value = 141, .description = "MJ/h", .help = "Megajoules Per Hour"},
    {.value = 142,
     .description = "Btu/h",
     .help = "British Thermal Units Per Hour"},
    {.value = 117,
     .description = "deg/s|fr|Degrés/s|de|Grad/s",
     .help = "Degrees per Second- Unit for angular frequency."
             "|fr|Degrés par seconde : unité de fréquence angulaire."
             "|de|Grad pro Sekunde: Einheit für Winkelfrequenz."},
    {.value = 118,
     .description = "rev/s",
     .help = "Revolutions per Second- Unit for angular frequency."},
    {.value = 119,
     .description = "rpm",
     .help = "Revolutions per Minute- Unit for angular frequency."},
    {.value = 38, .description = "Hz", .help = "Hertz"},
    {.value = 56,
     .description = "uMho|fr|µS|de|uS|kt|.b.uMho.e.",
     .help = "Microsiemens"
             "|fr|Microsiemens"
             "|de|Mikrosiemens"
             "|kt|maikurozi-mennsu"},
    {.value = 57,
     .description = "%|kt|%",
     .help = "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
    {.value = 59, .description = "pH", .help = "pH"},
    {.value = 66,
     .description = "mS/cm|kt|.b.mS/cm.e.",
     .help = "milli siemens per centimeter"
             "|fr|Microsiemens par centimètre"
             "|de|Millisiemens pro Zentimeter"
             "|kt|mirizi-mennsu pa- senntime-ta-"},
    {.value = 67,
     .description = "uS/cm",
     .help = "Microsiemens Per Centimeter"},
    {.value = 68, .description = "N", .help = "Newton- Unit of force."},
    {.value = 101, .description = "degBrix", .help = "Degrees Brix"},
    {.value = 105,
     .description = "% sol-wt",
     .help = "Percent Solids Per Weight"},
    {.value = 106,
     .description = "% sol-vol",
     .help = "Percent Solids Per Volume"},
    {.value = 107, .description = "degBall", .help = "Degrees Balling"},
    {.value = 108, .description = "proof/vol", .help = "Proof Per Volume"},
    {.value = 109, .description = "proof/mass", .help = "Proof Per Mass"},
    {.value = 139, .description = "ppm", .help = "Parts Per Million"},
    {.value = 143, .description = "deg", .help = "Degrees"},
    {.value = 144,
     .description = "rad",
     .help = "Radian- Unit of angular measurement."},
    {.value = 150,
     .description = "% Stm Qual",
     .help = "Percent Steam Quality"},
    {.value = 151, .description = "ft.in16|fr|ft.en16|kt|.b.ft.in16.e."},
    {.value = 152, .description = "Cuft/lb", .help = "Cubic Feet Per Pound"},
    {.value = 153, .description = "pF", .help = "Picofarads"},
    {.value = 160,
     .description = "% plato|fr|% Plato|de|% plato|kt|% .b.plato.e.",
     .help = "Percent Plato"
             "|fr|Pour-cent Plato"
             "|de|Prozent Plato"
             "|kt|pa-sennto .b.Plato.e."},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// The single definition, units_code, enumerates kUnitsCodeRows in their written order, grouped by
// quantity and not sorted by code. A code therefore cannot serve as an index into the rows: code
// 32 is the first row, code 1 the fifth, and the special codes run up to 253. Any lookup by code
// has to search the rows for a matching value.
constexpr VariableDef kVariables[] = {
    {.name = "units_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kUnitsCodeRows},
     .order = "tc"},
};

}  // namespace

// The returned span views the one-element kVariables array. That array is a constexpr object at
// namespace scope, so the span stays valid for the whole run of the program.
std::span<const VariableDef> UnitsTableVariables() { return kVariables; }

}  // namespace torvelin
