// The process connection of the sensor module: connection kind, wetted
// materials, gasket, fasteners, drain and vent valves, threads and the remote
// seals. Every one is a one-byte enumeration that the host reads and writes.
// The validity of the negative-side material (differential sensors only) is
// kept with the other validity rules.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

// The first three rows of every list but the remote seal count.
constexpr std::string_view kNotUsed =
    "|en|not used|de|nicht benutzt|fr|non utililisé|it|NON USATO";
// Every list except the remote seal count refers to this constant as row 1, so editing the text
// changes all of those lists at once. The test file repeats the text literally, so a change here
// must be made there too.
constexpr std::string_view kUnknown =
    "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO";
// Row 2 of every list except the remote seal count. Like the two constants above, the test
// compares whole descriptions against its own copy of this text.
constexpr std::string_view kSpecial =
    "|en|special|de|spezial|fr|spécial|it|speciale";

// Values run from 0 to 7 in ascending order with no gaps. The test checks that row v holds value v
// in every list here, so a new connection kind goes at the end as value 8, and the test's expected
// row count for the model rises to 9.
constexpr EnumRow kModelRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|Oval Flange|de|Ovalflansch|fr|Connec. Ovale|it|Flangia ovale"},
    {.value = 4, .description = "|en|Thread female|de|Gewinde female|fr|Filetage femelle|it|Filetto femmina"},
    {.value = 5, .description = "|en|Thread male|de|Gewinde male|fr|Filetage male|it|Filetto maschio"},
    {.value = 6, .description = "|en|Flange|de|Flansch|fr|Connection proc.|it|Flangia"},
    {.value = 7, .description = "|en|Remote Seal|de|Druckmittler|fr|Réducteur pression|it|Remote Seal"},
};

// Both sides of the process connection offer the same materials.
constexpr EnumRow kConnectionMaterialRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {.value = 4, .description = "|en|304 St. St.|de|304 St. rostfrei|fr|304 St. St.|it|304 St. St."},
    {.value = 5, .description = "|en|316 St. St.|de|316 St. rostfrei|fr|316 St. St.|it|316 St. St."},
    {.value = 6, .description = "|en|Alloy C"},
    {.value = 7, .description = "|en|Monel"},
    {.value = 8, .description = "|en|Tantalum|de|Tantal|fr|Tantale|it|TANTALIO"},
    {.value = 9, .description = "|en|Titanium|de|Titan|fr|Titane|it|TITANIO"},
    {.value = 10, .description = "|en|PTFE|de|PTFE (Teflon)|fr|PTFE|it|PTFE"},
    {.value = 11, .description = "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {.value = 12, .description = "|en|PVC"},
    {.value = 13, .description = "|en|Inconel"},
    {.value = 14, .description = "|en|ECTFE"},
    {.value = 15, .description = "|en|PVDF"},
};

// Seventeen rows, with values 0 to 16. Several rows carry only an English section, while others
// follow it with German, French and Italian sections in that order.
constexpr EnumRow kGasketMaterialRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|FKM Viton"},
    {.value = 4, .description = "|en|NBR"},
    {.value = 5, .description = "|en|EPDM"},
    {.value = 6, .description = "|en|Urethane"},
    {.value = 7, .description = "|en|IIR"},
    {.value = 8, .description = "|en|Kalrez"},
    {.value = 9, .description = "|en|FPM Viton Oxyg|de|FPM Viton Sauerst.|fr|FPM Viton Oxyg|it|FPM Viton OSSIGENO"},
    {.value = 10, .description = "|en|CR"},
    {.value = 11, .description = "|en|MVQ"},
    {.value = 12, .description = "|en|PTFE Glass|de|PTFE Glas|fr|PTFE Glass|it|PTFE Glass"},
    {.value = 13, .description = "|en|PTFE Graphite|de|PTFE Graphit|fr|PTFE Graphite|it|PTFE Grafite"},
    {.value = 14, .description = "|en|PTFE Oxygen|de|PTFE f. Sauerstoff|fr|PTFE Oxygène|it|PTFE per ossigeno"},
    {.value = 15, .description = "|en|Copper|de|Kupfer|fr|Cuivre|it|Rame"},
    {.value = 16, .description = "|en|Copper f. Oxygen|de|Kupfer f. Sauerst.|fr|Cuivre p. Oxygène|it|Rame per Ossigeno"},
};

// Bolts and nuts offer the same materials.
constexpr EnumRow kFastenerMaterialRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {.value = 4, .description = "|en|A2 70 St. St.|de|A2 70 rostfrei|fr|A2 70 St. St.|it|A2 70 St. St."},
};

// Kept apart from the connection materials although it repeats some of their texts. Here 316L is
// value 4 and Alloy C is value 5, whereas in kConnectionMaterialRows they are 11 and 6, so one
// list cannot stand in for the other.
constexpr EnumRow kDrainVentMaterialRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {.value = 4, .description = "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {.value = 5, .description = "|en|Alloy C"},
};

// Five rows, values 0 to 4; only the last two describe an actual position.
constexpr EnumRow kDrainVentPositionRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|standard|de|standard|fr|standard|it|standard"},
    {.value = 4, .description = "|en|side|de|seitlich|fr|coté|it|side"},
};

// Ten rows, values 0 to 9, used only by parProcessConnectionThread. The mounting thread has its
// own shorter list below.
constexpr EnumRow kThreadRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|1/4-18NPT"},
    {.value = 4, .description = "|en|RC1/4"},
    {.value = 5, .description = "|en|G1/2A"},
    {.value = 6, .description = "|en|G1A"},
    {.value = 7, .description = "|en|G1 1/2A"},
    {.value = 8, .description = "|en|1/2MNPT 1/4FNPT"},
    {.value = 9, .description = "|en|1/2MNPT"},
};

// Six rows, values 0 to 5, used only by parProcessConnectionMountingThread.
constexpr EnumRow kMountingThreadRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|M10"},
    {.value = 4, .description = "|en|M12"},
    {.value = 5, .description = "|en|7/16UNF"},
};

// The seal types of the positive side.
constexpr EnumRow kRemoteSeal1TypeRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|ISO228 G1/2A"},
    {.value = 4, .description = "|en|ISO0228 G1A"},
    {.value = 5, .description = "|en|ISO0228 G1 1/2A"},
    {.value = 6, .description = "|en|ISO0228 G2A"},
    {.value = 7, .description = "|en|ANSI 1''MNPT"},
    {.value = 8, .description = "|en|ANSI 1 1/2''MNPT"},
    {.value = 9, .description = "|en|ANSI 2''MNPT"},
    {.value = 10, .description = "|en|DN25 PN10-40 B1"},
    {.value = 11, .description = "|en|DN25 PN64-160 E"},
    {.value = 12, .description = "|en|DN25 PN250 E"},
    {.value = 13, .description = "|en|DN25 PN400 E"},
    {.value = 14, .description = "|en|DN32 PN25/40 B1"},
    {.value = 15, .description = "|en|DN40 PN25/40 B1"},
    {.value = 16, .description = "|en|DN50 PN10/40 B1"},
    {.value = 17, .description = "|en|DN50 PN25/40 A"},
    {.value = 18, .description = "|en|DN50 PN64 B1"},
    {.value = 19, .description = "|en|DN50 PN100/160 E"},
    {.value = 20, .description = "|en|DN50 PN250 E"},
    {.value = 21, .description = "|en|DN50 PN400 E"},
    {.value = 22, .description = "|en|DN80 PN25/40 A"},
    {.value = 23, .description = "|en|DN80 PN10/40 B1"},
    {.value = 24, .description = "|en|DN80 PN100 B1"},
    {.value = 25, .description = "|en|DN100 PN10/16 A"},
    {.value = 26, .description = "|en|DN100 PN25/40 A"},
    {.value = 27, .description = "|en|DN100 PN25/40 B1"},
    {.value = 28, .description = "|en|DN100 PN100 B1"},
    {.value = 29, .description = "|en|1'' 150LBS RF"},
    {.value = 30, .description = "|en|1'' 300LBS RF"},
    {.value = 31, .description = "|en|1'' 400/600 LBS RF"},
    {.value = 32, .description = "|en|1'' 900/1500 LBS RF"},
    {.value = 33, .description = "|en|1'' 2500LBS RF"},
    {.value = 34, .description = "|en|1 1/2'' 150LBS RF"},
    {.value = 35, .description = "|en|1 1/2'' 300LBS RF"},
    {.value = 36, .description = "|en|2'' 150LBS RF"},
    {.value = 37, .description = "|en|2'' 300LBS RF"},
    {.value = 38, .description = "|en|2'' 400/600LBS RF"},
    {.value = 39, .description = "|en|2'' 900/1500 LBS RF"},
    {.value = 40, .description = "|en|2'' 2500 LBS RF"},
    {.value = 41, .description = "|en|3'' 150LBS RF"},
    {.value = 42, .description = "|en|3'' 300LBS RF"},
    {.value = 43, .description = "|en|4'' 150LBS RF"},
    {.value = 44, .description = "|en|4'' 300LBS RF"},
    {.value = 45, .description = "|en|10K 50A RF"},
    {.value = 46, .description = "|en|10K 80A RF"},
    {.value = 47, .description = "|en|10K 100A RF"},
    {.value = 48, .description = "|en|Separ G1/2A PN40|de|Trenner G1/2A PN40|fr|Separ G1/2A PN40|it|Separ G1/2A PN40"},
    {.value = 49, .description = "|en|Separ G1/2A PN160|de|Trenner G1/2A PN160|fr|Separ G1/2A PN160|it|Separ G1/2A PN160"},
    {.value = 50, .description = "|en|Separ 1/2MNPT PN40|de|Trenn 1/2MNPT PN40|fr|Separ 1/2MNPT PN40|it|Separ 1/2MNPT PN40"},
    {.value = 51, .description = "|en|Separ 1/2MNPT PN160|de|Trenn 1/2MNPT PN160|fr|Separ 1/2MNPT PN160|it|Separ 1/2MNPT PN160"},
    {.value = 52, .description = "|en|Separ G1/2B PN40|de|Trenner G1/2B PN40|fr|Separ G1/2B PN40|it|Separ G1/2B PN40"},
    {.value = 53, .description = "|en|Separ 1/2FNPT PN40|de|Trenn 1/2FNPT PN40|fr|Separ 1/2FNPT PN40|it|Separ 1/2FNPT PN40"},
    {.value = 54, .description = "|en|1/2'' NPT Off line"},
    {.value = 55, .description = "|en|1'' NPT Off line"},
    {.value = 56, .description = "|en|Cell DN50 PN16-400|de|Zelle DN50 PN16-400|fr|Cell DN50 PN16-400|it|Cella DN50 PN16-400"},
    {.value = 57, .description = "|en|Cell DN80 PN16-400|de|Zelle DN80 PN16-400|fr|Cell DN80 PN16-400|it|Cella DN80 PN16-400"},
    {.value = 58, .description = "|en|Cell DN100PN16-400|de|Zelle DN100PN16-400|fr|Cell DN100PN16-400|it|Cella DN100PN16-400"},
    {.value = 59, .description = "|en|Cell 2''150-2500LBS|de|Zelle2''150-2500LBS|fr|Cell 2''150-2500LBS|it|Cella2''150-2500LBS"},
    {.value = 60, .description = "|en|Cell 3''150-2500LBS|de|Zelle3''150-2500LBS|fr|Cell 3''150-2500LBS|it|Cella3''150-2500LBS"},
    {.value = 61, .description = "|en|Cell 4''150-2500LBS|de|Zelle4''150-2500LBS|fr|Cell 4''150-2500LBS|it|Cella4''150-2500LBS"},
    {.value = 62, .description = "|en|TriClamp1''DN25-38"},
    {.value = 63, .description = "|en|TriClamp2''DN40-51"},
    {.value = 64, .description = "|en|TriClamp3''DN70-76"},
    {.value = 65, .description = "|en|PipeTriClamp1''DN25|de|RohrTriClamp1''DN25|fr|PipeTriClamp1''DN25|it|PipeTriClamp1''DN25"},
    {.value = 66, .description = "|en|PipeTriClamp1 1/2''|de|RohrTriClamp1 1/2''|fr|PipeTriClamp1 1/2''|it|PipeTriClamp1 1/2''"},
    {.value = 67, .description = "|en|PipeTriClamp2''DN51|de|RohrTriClamp2''DN51|fr|PipeTriClamp2''DN51|it|PipeTriClamp2''DN51"},
    {.value = 68, .description = "|en|VarivPipeDN40-162|de|VarivRohrDN40-162|fr|VarivPipeDN40-162|it|VarivPipeDN40-162"},
    {.value = 69, .description = "|en|DRD65mm PN25"},
    {.value = 70, .description = "|en|SanTankSpud Tub2''"},
    {.value = 71, .description = "|en|DIN11851DN50PN25"},
    {.value = 72, .description = "|en|DIN11851DN65PN25"},
    {.value = 73, .description = "|en|DIN11851DN80PN25"},
};

// The seal types of the negative side: the same list, but the device codes
// 50/53, 54/55 and 56/58 name each other's seals.
constexpr auto kRemoteSeal2TypeRows = [] {
  // The size comes from the positive list, 74 rows, so the two sides always have the same length
  // and the same values.
  std::array<EnumRow, std::size(kRemoteSeal1TypeRows)> rows{};
  // Copies every row in order, values and descriptions alike, so before the swaps row v of the
  // negative list matches row v of the positive list exactly.
  std::copy(std::begin(kRemoteSeal1TypeRows), std::end(kRemoteSeal1TypeRows),
            rows.begin());
  // Finds a row by its value, not by its position. The iterator from find_if is dereferenced
  // without a check, so every value named in kSwapped must exist in the list.
  auto row = [&rows](int32_t value) -> EnumRow& {
    // Returns a reference into rows, so the swap below edits the copy and leaves
    // kRemoteSeal1TypeRows untouched.
    return *std::find_if(rows.begin(), rows.end(),
                         [value](const EnumRow& r) { return r.value == value; });
  };
  // Each pair names two codes whose descriptions trade places. Each value appears in only one
  // pair, so each row is swapped exactly once. Rows outside the pairs, such as 57 between 56 and
  // 58, keep the positive side's text.
  constexpr std::pair<int32_t, int32_t> kSwapped[] = {{50, 53}, {54, 55}, {56, 58}};
  // Swapping is symmetric, so the order of the pairs and of the two codes within a pair does not
  // change the result.
  for (const auto& [a, b] : kSwapped) {
    // Only descriptions move and values stay put, so the negative list still runs 0 to 73 in
    // order. Trace: row 50 starts as "Separ 1/2MNPT PN40" and row 53 as "Separ 1/2FNPT PN40";
    // after the swap, row 50 holds the FNPT text and row 53 the MNPT text.
    std::swap(row(a).description, row(b).description);
  }
  // The result initialises a namespace-scope constexpr std::array, so it has static storage and
  // OneByteEnum can refer to it through a span, just as it does for the plain arrays.
  return rows;
}();

// The only list without the three common rows.
constexpr EnumRow kRemoteSealCountRows[] = {
    {.value = 0, .description = "|en|none|de|keine|fr|sans|it|NESSUN"},
    {.value = 1, .description = "|en|One|de|Eins|fr|Un|it|UNO"},
    {.value = 2, .description = "|en|Two|de|Zwei|fr|deux|it|DUE"},
};

// Seven rows, values 0 to 6, used only by parProcessRemoteSealFillFluid. Every row here carries
// all four language sections.
constexpr EnumRow kRemoteSealFillFluidRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|Silicon oil|de|Silikonöl|fr|Huile silicone|it|OLIO SILICONICO"},
    {.value = 4, .description = "|en|Mineral oil|de|Mineralöl|fr|Huile minérale|it|Olio vegetale"},
    {.value = 5, .description = "|en|Inert oil|de|Inertes Öl|fr|Huile inerte|it|OLIO INERTE"},
    {.value = 6, .description = "|en|High temp. Oil|de|Hochtemperaturöl|fr|Huile haute temp.|it|OLIO ALTA TEMP."},
};

// Nine rows, values 0 to 8. The negative side's list below matches this one row for row except at
// value 3, and the test checks exactly that difference.
constexpr EnumRow kRemoteSeal1DiaphragmRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {.value = 4, .description = "|en|Alloy C 276"},
    {.value = 5, .description = "|en|Monel"},
    {.value = 6, .description = "|en|Tantalum|de|Tantal|fr|Tantale|it|TANTALIO"},
    {.value = 7, .description = "|en|316L Gold-Rhodium"},
    {.value = 8, .description = "|en|316L PTFE-Foil|de|316L PTFE-Foile|fr|316L PTFE-Foil|it|316L Riv. PTFE"},
};

// As the positive side, but with 316 stainless steel in place of 316L.
constexpr EnumRow kRemoteSeal2DiaphragmRows[] = {
    {.value = 0, .description = kNotUsed},
    {.value = 1, .description = kUnknown},
    {.value = 2, .description = kSpecial},
    {.value = 3, .description = "|en|316 St. St.|de|316 St. rostfrei|fr|316 St. St.|it|316 St. St."},
    {.value = 4, .description = "|en|Alloy C 276"},
    {.value = 5, .description = "|en|Monel"},
    {.value = 6, .description = "|en|Tantalum|de|Tantal|fr|Tantale|it|TANTALIO"},
    {.value = 7, .description = "|en|316L Gold-Rhodium"},
    {.value = 8, .description = "|en|316L PTFE-Foil|de|316L PTFE-Foile|fr|316L PTFE-Foil|it|316L Riv. PTFE"},
};

// Wraps a row list as a one-byte ENUMERATED type. Every other TypeDef field keeps its default,
// which is what the test expects: no display, no min, no max and no highest value. The span only
// refers to the rows, so they must outlive the result. This holds because every list passed in
// here is a namespace-scope constant.
constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  // One byte holds every value used with this helper, the largest being 73 in the remote seal type
  // lists.
  return {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows};
}

// The DEVICE-class variables set their class flags before their label.
constexpr std::string_view kClassesFirst = "clht";

// The test reads this array by index against its own table in this exact order, and checks that
// FindVariableDef returns each element's address. Adding, removing or reordering entries therefore
// needs a matching change there. The first four entries are DEVICE class and carry kClassesFirst;
// the other twelve are CLASS_2 and leave order unset, which the test checks as an empty string.
// Positive and negative materials share one row list, and so do bolts and nuts, so editing either
// shared list changes both variables.
constexpr VariableDef kVariables[] = {
    {.name = "parProcessConnectionModel",
     .label = "|en|PROC.CONN.TYPE|de|TYP ANSCHLUSS|fr|RACCORD PROCESS|it|TIPO CONNESSIONE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kModelRows),
     .order = kClassesFirst},
    {.name = "parProcessConnectionMaterialPositive",
     .label = "|en|MAT.PROC.CONN. +|de|MAT. ANSCHL. +|fr|MATÉRIAU COTE +|it|MAT.CONN.PROC.+",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kConnectionMaterialRows),
     .order = kClassesFirst},
    {.name = "parProcessConnectionMaterialNegative",
     .label = "|en|MAT.PROC.CONN. -|de|MAT. ANSCHL. -|fr|MATÉRIAU COTE -|it|MAT.CONN.PROC.-",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kConnectionMaterialRows),
     .order = kClassesFirst},
    {.name = "parProcessConnectionFlangeGasketMaterial",
     .label = "|en|SEAL TYPE|de|MAT. DICHTUNG|fr|MATÉRIAU JOINT|it|MAT. GUARNIZ.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kGasketMaterialRows),
     .order = kClassesFirst},
    {.name = "parProcessConnectionBoltsMaterial",
     .label = "|en|BOLTS MATERIAL|de|BOLZEN  MATERIAL|fr|BOLTS MATERIAL|it|BOLTS MATERIAL",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kFastenerMaterialRows)},
    {.name = "parProcessConnectionNutsMaterial",
     .label = "|en|NUTS MATERIAL|de|SCHRAUBEN MAT.|fr|NUTS MATERIAL|it|NUTS MATERIAL",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kFastenerMaterialRows)},
    {.name = "parProcessConnectionDrainVentMaterial",
     .label = "|en|DRAIN VENT MAT.|de|MAT.ENTL.VENT.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kDrainVentMaterialRows)},
    {.name = "parProcessConnectionDrainVentPosition",
     .label = "|en|DRAIN VENT POS.|de|POS.ENTL.VENT.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kDrainVentPositionRows)},
    {.name = "parProcessConnectionThread",
     .label = "|en|THREAD|de|GEWINDE|fr|THREAD|it|THREAD",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kThreadRows)},
    {.name = "parProcessConnectionMountingThread",
     .label = "|en|MOUNTING THREAD|de|MONTAGE GEWINDE|fr|MOUNTING THREAD|it|MOUNTING THREAD",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kMountingThreadRows)},
    {.name = "parProcessConnectionRemoteseal1Type",
     .label = "|en|REMOTE SEAL +|de|DRUCKMITT. TYP +",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSeal1TypeRows)},
    {.name = "parProcessConnectionRemoteseal2Type",
     .label = "|en|REMOTE SEAL -|de|DRUCKMITT. TYP -",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSeal2TypeRows)},
    {.name = "parProcessConnectionNrOffRemoteSeals",
     .label = "|en|NR OF CHEM SEAL|de|ANZ.DRUCKMITTLER|fr|NBRE SEPARATEURS|it|NR. SEPARATORI",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSealCountRows)},
    {.name = "parProcessRemoteSealFillFluid",
     .label = "|en|FILL FLUID|de|FÜLLFLÜSSIGKEIT|fr|FILL FLUID|it|FILL FLUID",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSealFillFluidRows)},
    {.name = "parProcessRemoteseal1DiaphragmMaterial",
     .label = "|en|DIAPHRAG.MAT. +|de|MEMBRAN MAT. +|fr|DIAPHRAG.MAT.Pos|it|DIAPHRAG.MAT.Pos",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSeal1DiaphragmRows)},
    {.name = "parProcessRemoteseal2DiaphragmMaterial",
     .label = "|en|DIAPHRAG.MAT. -|de|MEMBRAN MAT. -|fr|DIAPHRAG.MAT.Neg|it|DIAPHRAG.MAT.Neg",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kRemoteSeal2DiaphragmRows)},
};

}  // namespace

// The span covers all sixteen entries of the constant array in the order written above. It stays
// valid for the whole run because the array has static storage.
std::span<const VariableDef> ProcessConnectionVariables() { return kVariables; }

}  // namespace torvelin
