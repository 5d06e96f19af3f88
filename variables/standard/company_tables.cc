// The HART tables of companies and of other makers' device models: the
// manufacturer identification codes, the private-label distributor of the
// device, and the model codes of four other makers. The five tables are
// one-byte enumerations of the LOCAL class with no label, help or handling;
// their type comes before their class, their rows ascend and carry no help.
//
// The distributor is a device variable (DEVICE, read only) whose rows are not
// held here: at every request each of its values takes the description of
// the manufacturer row of the same value, as the host holds it then.
#include <array>

#include "variables/catalog.h"
#include "variables/standard/common_rows.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Manufacturer codes 1 to 113 and the special codes. A company name carries
// at most a Japanese section besides the English one (kept in Latin letters
// between ".b." and ".e.", or romanised); several have none. The device's own
// maker is 17.
constexpr EnumRow kCompanyIdentificationCodeRows[] = {
    {.value = 1, .description = "Acromag|kt|.b.Acromag.e."},
    {.value = 2, .description = "Allen Bradley|kt|.b.Allen Bradley.e."},
    {.value = 3, .description = "Ametek|kt|.b.Ametek.e."},
    {.value = 4, .description = "Analog Devices|kt|.b.Analog Devices.e."},
    {.value = 5, .description = "Elsag Bailey"},
    {.value = 6, .description = "Beckman|kt|beltukumann"},
    {.value = 7, .description = "Bell Microsensor|kt|.b.Bell Microsensor.e."},
    {.value = 8, .description = "Bourns|kt|.b.Bourns.e."},
    {.value = 9, .description = "Bristol Babcock|kt|.b.Bristol Babcock.e."},
    {.value = 10,
     .description = "Brooks Instrument|kt|burultukusu innsuturumennto"},
    {.value = 11, .description = "Chessell|kt|.b.Chessell.e."},
    {.value = 12,
     .description = "Combustion Engineering|kt|.b.Combustion Engineering.e."},
    {.value = 13,
     .description = "Daniel Industries|kt|.b.Daniel Industries.e."},
    {.value = 14, .description = "Delta|kt|.b.Delta.e."},
    {.value = 15,
     .description = "Dieterich Standard|kt|.b.Dieterich Standard.e."},
    {.value = 16, .description = "Dohrmann|kt|.b.Dohrmann.e."},
    {.value = 17, .description = "Quillmar|kt|.b.Quillmar.e."},
    {.value = 18, .description = "Elsag Bailey"},
    {.value = 19, .description = "Fisher Controls|kt|fwiltusya- konntoro-rusu"},
    {.value = 20, .description = "Foxboro|kt|.b.Foxboro.e."},
    {.value = 21, .description = "Fuji|kt|huzidennki"},
    {.value = 22, .description = "Elsag Bailey"},
    {.value = 23, .description = "Honeywell|kt|.b.Honeywell.e."},
    {.value = 24, .description = "ITT Barton|kt|.b.ITT Barton.e."},
    {.value = 25, .description = "Kay Ray/Sensall|kt|.b.Kay Ray/Sensall.e."},
    {.value = 26, .description = "Kent|kt|.b.Kent.e."},
    {.value = 27, .description = "Leeds & Northrup|kt|.b.Leeds & Northrup.e."},
    {.value = 28, .description = "Leslie|kt|.b.Leslie.e."},
    {.value = 29, .description = "M-System Co.|kt|.b.M-.e.sisutemu"},
    {.value = 30, .description = "Measurex|kt|.b.Measurex.e."},
    {.value = 31, .description = "Micro Motion|kt|maikuro mo-syonn"},
    {.value = 32, .description = "Moore Industries|kt|.b.Moore Industries.e."},
    {.value = 33, .description = "Moore Products|kt|.b.Moore Products.e."},
    {.value = 34, .description = "Ohkura Electric|kt|ookuradennki"},
    {.value = 35, .description = "Paine|kt|.b.Paine.e."},
    {.value = 36,
     .description = "Rochester Instrument Systems|kt|.b.Rochester Instrument Systems.e."},
    {.value = 37, .description = "Ronan|kt|.b.Ronan.e."},
    {.value = 38, .description = "Rosemount|kt|ro-zumaunnto"},
    {.value = 39, .description = "Peek Measurement"},
    {.value = 40, .description = "Schlumberger|kt|.b.Schlumberger.e."},
    {.value = 41, .description = "Sensall|kt|.b.Sensall.e."},
    {.value = 42, .description = "Siemens|kt|si-mennsu"},
    {.value = 43, .description = "Camille Bauer|kt|.b.Camille Bauer.e."},
    {.value = 44, .description = "Toshiba|kt|tousiba"},
    {.value = 45, .description = "Transmation|kt|.b.Transmation.e."},
    {.value = 46,
     .description = "Rosemount Analytic|kt|ro-zumaunnto anarithikaru"},
    {.value = 47, .description = "Valmet|kt|.b.Valmet.e."},
    {.value = 48, .description = "Valtek|kt|.b.Valtek.e."},
    {.value = 49, .description = "Varec|kt|.b.Varec.e."},
    {.value = 50, .description = "Viatran|kt|.b.Viatran.e."},
    {.value = 51, .description = "Weed|kt|.b.Weed.e."},
    {.value = 52, .description = "Westinghouse|kt|.b.Westinghouse.e."},
    {.value = 53, .description = "Xomox|kt|zo-moltukusu"},
    {.value = 54, .description = "Yamatake|kt|yamatake hanewheru"},
    {.value = 55, .description = "Yokogawa|kt|yokogawadennki"},
    {.value = 56, .description = "Nuovo Pignone|kt|.b.Nuovo Pignone.e."},
    {.value = 57, .description = "Promac|kt|.b.Promac.e."},
    {.value = 58, .description = "Exac Corporation|kt|.b.Exac Corporation.e."},
    {.value = 59, .description = "KDG Mobrey|kt|.b.KDG Mobrey.e."},
    {.value = 60,
     .description = "Arcom Control Systems|kt|.b.Arcom Control Systems.e."},
    {.value = 61, .description = "Princo|kt|.b.Princo.e."},
    {.value = 62, .description = "Smar|kt|.b.Smar.e."},
    {.value = 63, .description = "FOXBORO ECKARDT"},
    {.value = 64,
     .description = "Measurement Technology|kt|.b.Measurement Technology.e."},
    {.value = 65,
     .description = "Applied System Technologies|kt|.b.Applied System Technologies.e."},
    {.value = 66, .description = "Samson|kt|.b.Samson.e."},
    {.value = 67,
     .description = "Sparling Instruments|kt|.b.Sparling Instruments.e."},
    {.value = 68, .description = "Fireye|kt|.b.Fireye.e."},
    {.value = 69, .description = "Krohne|kt|.b.Krohne.e."},
    {.value = 70, .description = "Betz|kt|.b.Betz.e."},
    {.value = 71, .description = "Druck|kt|.b.Druck.e."},
    {.value = 72, .description = "SOR|kt|.b.SOR.e."},
    {.value = 73,
     .description = "Elcon Instruments|kt|.b.Elcon Instruments.e."},
    {.value = 74, .description = "EMCO|kt|.b.EMCO.e."},
    {.value = 75,
     .description = "Termiflex Corporation|kt|.b.Termiflex Corporation.e."},
    {.value = 76, .description = "VAF Instruments|kt|.b.VAF Instruments.e."},
    {.value = 77,
     .description = "Westlock Controls|kt|.b.Westlock Controls.e."},
    {.value = 78, .description = "Drexelbrook|kt|.b.Drexelbrook.e."},
    {.value = 79, .description = "Saab Tank Control"},
    {.value = 80, .description = "K-TEK|kt|.b.K-TEK.e."},
    {.value = 81, .description = "Flowdata|kt|.b.Flowdata.e."},
    {.value = 82, .description = "Draeger|kt|.b.Draeger.e."},
    {.value = 83, .description = "Raytek|kt|.b.Raytek.e."},
    {.value = 84,
     .description = "Meridian Instruments|kt|.b.Meridian Instruments.e."},
    {.value = 85, .description = "BTG|kt|.b.BTG.e."},
    {.value = 86, .description = "Magnetrol|kt|.b.Magnetrol.e."},
    {.value = 87, .description = "Neles Controls"},
    {.value = 88, .description = "Milltronics|kt|.b.Milltronics.e."},
    {.value = 89, .description = "HELIOS|kt|.b.HELIOS.e."},
    {.value = 90, .description = "Anderson Instrument Company"},
    {.value = 91, .description = "INOR"},
    {.value = 92, .description = "ROBERTSHAW"},
    {.value = 93, .description = "PEPPERL+FUCHS"},
    {.value = 94, .description = "ACCUTECH"},
    {.value = 95, .description = "Flow Measurement, Inc."},
    {.value = 96, .description = "KAMSTRUP"},
    {.value = 97, .description = "Knick"},
    {.value = 98, .description = "VEGA"},
    {.value = 99, .description = "MTS Systems Corp."},
    {.value = 100, .description = "Oval|kt|o-baru"},
    {.value = 101, .description = "Masoneilan-Dresser"},
    {.value = 102, .description = "BESTA"},
    {.value = 103, .description = "Ohmart"},
    {.value = 104, .description = "Harold Beck and Sons, Inc."},
    {.value = 105, .description = "rittmeyer instrumentation"},
    {.value = 106, .description = "Rossel Messtechnik"},
    {.value = 107, .description = "WIKA"},
    {.value = 108, .description = "Bopp&Reuther Heinrichs"},
    {.value = 109, .description = "PR Electronics"},
    {.value = 110, .description = "Jordan Controls"},
    {.value = 111, .description = "Valcom s.r.l."},
    {.value = 112, .description = "US ELECTRIC MOTORS"},
    {.value = 113, .description = "Apparatebau Hundsbach"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// The distributor values: 1 to 74, 100 and 250 to 253, each copied from the
// manufacturer row of the same value.
constexpr std::string_view kCompanySource = "company_identification_code";

// Builds the 79 distributor rows at compile time: 74 for values 1 to 74, then 5 for 100 and 250 to
// 253. Each row sets only value and copy_from and leaves the description empty, so the text always
// comes from the row of the same value in company_identification_code. If the loops write more
// than 79 rows, the out-of-range write stops constant evaluation. If they write fewer, the last
// entries stay default rows.
constexpr std::array<EnumRow, 79> MakePrivateLabelDistributorRows() {
  std::array<EnumRow, 79> rows{};
  // Counts the rows written so far; it ends at exactly 79, filling indices 0 to 78.
  size_t i = 0;
  // Fills indices 0 to 73 with values 1 to 74.
  for (int32_t value = 1; value <= 74; ++value) {
    rows[i++] = {.value = value, .copy_from = kCompanySource};
  }
  // Fills indices 74 to 78. 100 comes before the special codes, so the rows stay in ascending
  // order.
  for (int32_t value : {100, 250, 251, 252, 253}) {
    rows[i++] = {.value = value, .copy_from = kCompanySource};
  }
  return rows;
}
// Kept as a namespace-scope constant, because the distributor def stores a span that points into
// this array.
constexpr std::array<EnumRow, 79> kPrivateLabelDistributorRows =
    MakePrivateLabelDistributorRows();

// Model rows for values 1 to 6 and 11 to 39: 35 rows, none with help. Several descriptions have
// only the English section, or only English and the |kt| section.
constexpr EnumRow kRosemountModelCodeRows[] = {
    {.value = 1, .description = "3051|fr|3051 Pression|de|3051 Druck|kt|3051"},
    {.value = 2,
     .description = "3044 Temp|fr|3044 Température|de|3044 Temperatur|kt|3044 .b.Temp.e."},
    {.value = 3, .description = "1151|fr|1151 Pression|de|1151 Druck|kt|1151"},
    {.value = 4,
     .description = "Magmeter|fr|Débitmètre électrom|de|Magmeter|kt|magume-ta-"},
    {.value = 5, .description = "2001|kt|2001"},
    {.value = 6,
     .description = "3051C|fr|3051C Pression|de|3051C Druck|kt|3051.b.C.e."},
    {.value = 11,
     .description = "3001L HTG|fr|3001L Transm HTG|de|3001L HTG MU|kt|3001.b.L HTG.e."},
    {.value = 12,
     .description = "Mag HS|fr|Déb mag ht signal|de|Ho Signal Mag|kt|magu .b.HS.e."},
    {.value = 13,
     .description = "3044C Temp|fr|3044C Température|de|3044C Temperatur|kt|3044.b.C Temp.e."},
    {.value = 14,
     .description = "3001C HTG|fr|3001C Transm HTG|de|3001C HTG MU|kt|3001.b.C HTG.e."},
    {.value = 15,
     .description = "3051C LP|fr|3051C Faible consom|de|3051C Low Power|kt|3051.b.C .e.ro-pawa-"},
    {.value = 16,
     .description = "Vortex|fr|Débitmètre à vortex|de|Vortex Durchfluß|kt|boruteltukusu"},
    {.value = 17,
     .description = "3201 SAM|fr|3201 SAM|de|3201 SAM|kt|3201 .b.SAM.e."},
    {.value = 18, .description = "1152|fr|1152 Pression|de|1152 Druck|kt|1152"},
    {.value = 19,
     .description = "3202 SAM|fr|3202 SAM|de|3202 SAM|kt|3202 .b.SAM.e."},
    {.value = 20,
     .description = "3001S HTG|fr|3001S Transm HTG|de|3001S HTG MU|kt|3001.b.S HTG.e."},
    {.value = 21, .description = "3095FT|kt|3095.b.FT.e."},
    {.value = 22, .description = "3095MV|kt|3095.b.MV.e."},
    {.value = 23, .description = "544 Temp|kt|544 .b.Temp.e."},
    {.value = 24, .description = "644 Temp|kt|644 .b.Temp.e."},
    {.value = 25, .description = "3144 Temp|kt|3144 .b.Temp.e."},
    {.value = 26, .description = "3244 Temp|kt|3244 .b.Temp.e."},
    {.value = 27, .description = "3700"},
    {.value = 28, .description = "3750"},
    {.value = 29, .description = "Tri-Loop"},
    {.value = 30, .description = "3095C"},
    {.value = 31, .description = "3095MM"},
    {.value = 32, .description = "3701"},
    {.value = 33, .description = "3300"},
    {.value = 34, .description = "3702ASU"},
    {.value = 35, .description = "2088 Smart"},
    {.value = 36, .description = "ProBar"},
    {.value = 37, .description = "Mass ProBar"},
    {.value = 38, .description = "ProV"},
    {.value = 39, .description = "2090 Smart"},
};

// Eight model rows with the non-contiguous values 6, 7, 10, 11, 20, 21, 80 and 81; only the first
// four carry |fr| and |de| sections.
constexpr EnumRow kRosemountAnalyticalModelCodeRows[] = {
    {.value = 6,
     .description = "2081 pH|fr|2081 pH|de|2081 pH|kt|2081 .b.pH.e."},
    {.value = 7,
     .description = "2081 Cond|fr|2081 Conductivité|de|2081 Leitfähigk.|kt|2081 doudennritu"},
    {.value = 10,
     .description = "2054 pH|fr|2054 pH|de|2054 pH|kt|2054 .b.pH.e."},
    {.value = 11,
     .description = "2054 Cond|fr|2054 Conductivité|de|2054 Leitfähigk.|kt|2054 doudennritu"},
    {.value = 20, .description = "3081pH|kt|3081.b.pH.e."},
    {.value = 21, .description = "3081C|kt|3081.b.C.e."},
    {.value = 80, .description = "54pH/ORP|kt|54.b.pH/ORP.e."},
    {.value = 81, .description = "54eC"},
};

// Three model rows with the values 8, 9 and 15. Value 8 has no |fr| or |de| section.
constexpr EnumRow kKayrayModelCodeRows[] = {
    {.value = 8, .description = "4050|kt|4050"},
    {.value = 9,
     .description = "3680 Dens|fr|3680 Masse vol|de|3680 Dichte|kt|3680 .b.Dens.e."},
    {.value = 15,
     .description = "3280 Steam qual|fr|3280 Qualité vapeur|de|3280 Dampfqual.|kt|3280 .b.Steam qual.e."},
};

// Four model rows with the values 7, 20, 21 and 30; only 7 and 21 carry sections other than
// English.
constexpr EnumRow kMicroMotionModelCodeRows[] = {
    {.value = 7,
     .description = "9712 Mass flo|fr|9712 Débit massique|de|9712 Massefluß|kt|9712 masu huro-"},
    {.value = 20, .description = "9720"},
    {.value = 21,
     .description = "9739 Mass flo|fr|9739 Débit massique|de|9739 Massefluß|kt|9739 masu huro-"},
    {.value = 30, .description = "9701"},
};

// Six definitions: the five LOCAL tables, with no label, help or handling, and the distributor.
// The name company_identification_code must match kCompanySource exactly, or the distributor rows
// cannot find their text. Each rows field is a span over one of the static arrays above. Fields
// that a definition leaves out keep their defaults; for the LOCAL tables these are the empty
// values that the code-table test also expects.
constexpr VariableDef kVariables[] = {
    {.name = "company_identification_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED,
              .size = 1,
              .rows = kCompanyIdentificationCodeRows},
     .order = "tc"},
    {.name = "private_label_distributor",
     .label = "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-",
     .help = "Private Label Distributor- References the company that is "
             "responsible for the distribution of this Field Device to "
             "customers."
             "|fr|Distributeur- Référence de la société responsable de la "
             "distribution de l'instrument."
             "|de|Vertreiberkennzeichen- kennzeichnet die Firma, die "
             "kundenseitig für das betreffende Feldgerät zuständig ist."
             "|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru "
             "sekininnwo akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = ENUMERATED,
              .size = 1,
              .rows = kPrivateLabelDistributorRows},
     .order = "elhct"},
    {.name = "rosemount_model_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kRosemountModelCodeRows},
     .order = "tc"},
    {.name = "rosemount_analytical_model_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED,
              .size = 1,
              .rows = kRosemountAnalyticalModelCodeRows},
     .order = "tc"},
    {.name = "kayray_model_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kKayrayModelCodeRows},
     .order = "tc"},
    {.name = "micro_motion_model_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kMicroMotionModelCodeRows},
     .order = "tc"},
};

}  // namespace

// Returns a span over the six static definitions; the span stays valid for the whole run of the
// program.
std::span<const VariableDef> CompanyTableVariables() { return kVariables; }

}  // namespace torvelin
