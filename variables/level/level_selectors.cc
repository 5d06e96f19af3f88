// The selectors of the level mode: the level type, the three measurand
// selectors (only the one of the present level type counts), the calibration
// mode and what the current output follows. Many conditions of the level
// variables compare their values:
//
//   parLevelType            0 Linear, 1 Pressure Linearized, 2 Height
//                           Linearized
//   parMeasurandLinear      level type 0: 0 height, 1 volume, 2 mass,
//                           3 percent of the height
//   parMeasurandLinearized  level type 1: 0 volume, 1 mass, 2 percent
//   parMeasurandCombined    level type 2: 0 to 2 the height in a length unit,
//                           3 to 5 in percent, with volume, mass or percent
//                           in the table
//   parLevelAdjustMode      0 wet, 1 dry calibration
//   parLevelMode            the current output follows 0 the height, 1 the
//                           tank content
//
// All six are class 2 parameters the host reads and writes.
#include "variables/catalog.h"

namespace torvelin {
namespace {

constexpr EnumRow kLevelTypeRows[] = {
    {0, "|en|Linear|de|Linear|fr|Linéaire|it|Linear"},
    {1, "|en|Pressure Linearized|de|Druck mit Kennlinie|fr|Pression Linearisé|it|Pressure Linearized"},
    {2, "|en|Height Linearized|de|Höhe mit Kennlinie|fr|Niveau Linearisé|it|Height Linearized"},
};

constexpr EnumRow kLevelModeRows[] = {
    {0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
    {1, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
};

constexpr EnumRow kMeasurandLinearRows[] = {
    {0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
    {1, "|en|Volume|de|Volumen|fr|Volume|it|Volume"},
    {2, "|en|Mass|de|Masse|fr|Masse|it|Mass"},
    {3, "|en|% (Height)|de|% (Füllhöhe)|fr|% (Niveau)|it|% (Height)"},
};

constexpr EnumRow kMeasurandLinearizedRows[] = {
    {0, "|en|Pressure and Volume|de|Druck und Volumen|fr|Pression et Volume|it|Pressure and Volume"},
    {1, "|en|Pressure and Mass|de|Druck und Masse|fr|Pression et Masse|it|Pressure and Mass"},
    {2, "|en|Pressure and %|de|Druck und %|fr|Pression et %|it|Pressure and %"},
};

// Row 1 says "Volume" in French and "Masse" in Italian, as the device does.
constexpr EnumRow kMeasurandCombinedRows[] = {
    {0, "|en|Height and Volume|de|Höhe und Volumen|fr|Niveau et Volume|it|Height and Volume"},
    {1, "|en|Height and Mass|de|Höhe und Masse|fr|Niveau et Volume|it|Height and Masse"},
    {2, "|en|Height and %|de|Höhe und %|fr|Niveau et %|it|Height and %"},
    {3, "|en|% Height and Volume|de|% Höhe und Volumen|fr|% Niveau et Volume|it|% Height and Volume"},
    {4, "|en|% Height and Mass|de|% Höhe und Masse|fr|% Niveau et Masse|it|% Height and Mass"},
    {5, "|en|% Height and %|de|% Höhe und %|fr|% Niveau et %|it|% Height and %"},
};

constexpr EnumRow kLevelAdjustModeRows[] = {
    {0, "|en|wet|de|nass|fr|mouillé|it|BAGNATA"},
    {1, "|en|dry|de|trocken|fr|sec|it|secco"},
};

constexpr VariableDef Selector(std::string_view name, std::string_view label,
                               std::span<const EnumRow> rows) {
  return {.name = name,
          .label = label,
          .classes = {DDVariableClass::CLASS_2},
          .handling = HandlingForm::kReadWrite,
          .type = {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows}};
}

// clang-format off
constexpr VariableDef kVariables[] = {
    Selector("parLevelType", "|en|LEVEL MODE|de|FÜLLSTANDSTYP|fr|TYPE DE NIVEAU|it|MODO LIVELLO",
             kLevelTypeRows),
    Selector("parLevelMode", "|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SORTIE mA|it|ASSEGNA CORRENTE",
             kLevelModeRows),
    Selector("parMeasurandLinear", "|en|LIN. MEASURAND|de|MESSGR. LINEAR|fr|GRANDEUR LINÉAIR|it|LIN. MEASURAND",
             kMeasurandLinearRows),
    Selector("parMeasurandLinearized", "|en|LINd. MEASURAND|de|MESSGR.LINEARIS.|fr|GRANDR.LINEARIS.|it|LINd. MEASURAND",
             kMeasurandLinearizedRows),
    Selector("parMeasurandCombined", "|en|COMB.MEASURAND|de|MESSGR.KOMB.|fr|GDR.MESURÉE.COMB|it|COMB.MEASURAND",
             kMeasurandCombinedRows),
    Selector("parLevelAdjustMode", "|en|CALIBRATION MODE|de|ABGLEICH MODUS|fr|MODE ÉTALONNAGE|it|MODAL. TARATURA",
             kLevelAdjustModeRows),
};
// clang-format on

}  // namespace

std::span<const VariableDef> LevelSelectorVariables() { return kVariables; }

}  // namespace torvelin
