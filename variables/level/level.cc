// The variables of level calibration, densities, level range, table editing
// and tank content. Their validity lives in the validity table; what they
// decide here over other variables' current values is their unit text (by
// the level type and its measurand), the bounds of three densities (by the
// density unit) and the display format of the process values (by the
// main-line format).
#include "variables/catalog.h"
#include "variables/level/level_rules.h"
#include "variables/level/level_units.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

// Level and tank-content values: four decimals, bounded to plus or minus 1e9.
constexpr TypeDef kFourDecimals = {
    .code = DDVariableType::FLOAT,
    .display = ".4f",
    .edit = ".4f",
    .min = F64(-1e9),
    .max = F64(1e9),
};

// The table values: seven decimals.
constexpr TypeDef kSevenDecimals = {
    .code = DDVariableType::FLOAT,
    .display = ".7f",
    .edit = ".7f",
    .min = F64(-1e9),
    .max = F64(1e9),
};

// Process values: shown in the main-line format, edited in "%G".
constexpr TypeDef kMainlineValue = {
    .code = DDVariableType::FLOAT,
    .display_source = DisplayFormatSource::kMainline,
    .min = F64(-1e9),
    .max = F64(1e9),
};

// The densities the user may edit are bounded by the density unit: 15 g/cm³
// and its equivalents, kg/m³ where the unit has no row.
constexpr RangeRow kDensityBoundRows[] = {
    {.value = 0, .min = I16(-15), .max = I16(15)},          // g/cm³
    {.value = 1, .min = I16(-15000), .max = I16(15000)},    // kg/m³
    {.value = 2, .min = I16(-15), .max = I16(15)},          // kg/dm³
    {.value = 3, .min = F64(-0.542), .max = F64(0.542)},    // US lb/in³
    {.value = 4, .min = F64(-936.419), .max = F64(936.419)},  // US lb/ft³
};
constexpr RangeBySelector kDensityBounds = {
    .selector = "parDensityUnit",
    .rows = kDensityBoundRows,
    .otherwise = {.min = I16(-15000), .max = I16(15000)},
};

constexpr TypeDef kEditableDensity = {
    .code = DDVariableType::FLOAT,
    .display = ".3f",
    .edit = ".3f",
    .range_by = &kDensityBounds,
};

constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  return {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows};
}

constexpr EnumRow kTableModeRows[] = {
    {.value = 0, .description = "|en|Manual|de|Manuell|fr|Manuel|it|Manuale"},
    {.value = 1,
     .description = "|en|semiautomatic|de|Halbautomatisch|fr|semi-automatique|it|semiautomatica"},
};

constexpr EnumRow kPreEditRows[] = {
    {.value = 0,
     .description = "|en|Continue edit|de|Weitereditieren|fr|Continuer edition|it|Continue edit"},
    {.value = 1,
     .description = "|en|New Table|de|Neue Tabelle|fr|Nouvelle Table|it|New Table"},
    {.value = 2,
     .description = "|en|Edit measure table|de|Messtabelle edit.|fr|Ed.Table en mésure|it|Edit measure table"},
};

constexpr EnumRow kNoYesRows[] = {
    {.value = 0, .description = "|en|No|de|Nein|fr|Non|it|No"},
    {.value = 1, .description = "|en|Yes|de|Ja|fr|Oui|it|Si"},
};

constexpr EnumRow kTableDisplayTypeRows[] = {
    {.value = 0, .description = "Undefined"},
    {.value = 1, .description = "Standard"},
    {.value = 2, .description = "DipTable"},
};

constexpr TypeDef kTankDescriptionType = {
    .code = DDVariableType::PACKED_ASCII, .size = 32};

// Action lists, in the order the host runs them.
constexpr std::string_view kSelectLine[] = {"write_Lin_Table_index",
                                            "read_Lin_Table"};
constexpr std::string_view kCountModification[] = {"method_table_modified"};
constexpr std::string_view kCountNewTable[] = {"method_table_modified_lin"};
constexpr std::string_view kCopyDeviceToLocal[] = {
    "m_CopyDeviceToLocal_LevelTankDescription"};
constexpr std::string_view kCopyDeviceToLocalAndCount[] = {
    "m_CopyDeviceToLocal_LevelTankDescription", "method_table_modified"};
constexpr std::string_view kCopyLocalToDevice[] = {
    "m_CopyLocalToDevice_LevelTankDescription"};

constexpr VariableDef kVariables[] = {
    // Level calibration. Wet: the empty and full points with their
    // pressures; dry: the zero position, the 100% point and the tank
    // section. The pressures, the 100% point and the section take their
    // units from the pressure, height and area unit relations.
    {.name = "parLowLevel",
     .label = "|en|EMPTY CALIB.|de|ABGLEICH LEER|fr|ÉTALONNAGE VIDE|it|CALIB.DI VUOTO",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kLevelValueUnitText},
    {.name = "parHighLevel",
     .label = "|en|FULL CALIB.|de|ABGLEICH VOLL|fr|ÉTALONNAGE PLEIN|it|CALIB.DI PIENO",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kLevelValueUnitText},
    {.name = "parLowLevelPressure",
     .label = "|en|EMPTY PRESSURE|de|DRUCK LEER|fr|PRESS. CUVE VIDE|it|MIN.VAL.PRESS.",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kFourDecimals},
    {.name = "parHighLevelPressure",
     .label = "|en|FULL PRESSURE|de|DRUCK VOLL|fr|PRESS.CUVE PLEIN|it|MASSIMA PRESS.",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kFourDecimals},
    {.name = "parLevelOffset",
     .label = "|en|ZERO POSITION|de|NULLPUNKT|fr|POSITION ZÉRO|it|ZERO POSITION",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kLevelValueUnitText},
    {.name = "parLevel100PercentValue",
     .label = "|en|100% POINT|de|100% PUNKT|fr|NIVEAU 100%|it|100% POINT",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals},
    {.name = "parLevelCrossSectionalArea",
     .label = "|en|TANK SECTION|de|QUERSCHNITT TANK|fr|SECTION CUVE|it|TANK SECTION",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::FLOAT,
              .display = ".4f",
              .edit = ".4f",
              .min = F64(0.0001),
              .max = F64(1e8)}},

    // Densities; their unit comes from the density unit relation.
    {.name = "parLevelAdjustDensity",
     .label = "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|fr|DENSITÉ CALIBRAT|it|ADJUST DENSITY",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kEditableDensity},
    {.name = "parLevelMeasurementDensity",
     .label = "|en|PROCESS DENSITY|de|DICHTE PROZESS|fr|DENSITÉ PROCESS|it|PROCESS DENSITY",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kEditableDensity},
    {.name = "parVirtualLevelAdjustDensity",
     .label = "|en|ADJUSTED DENSITY|de|DICHTE ABGLEICH|fr|DENSITÉ MÉSURÉE|it|ADJUSTED DENSITY",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kEditableDensity},
    {.name = "parReadOnlyLevelAdjustDensity",
     .label = "|en|ADJUSTED DENSITY|de|DICHTE ABGLEICH|fr|DENSITÉ MÉSURÉE|it|ADJUSTED DENSITY",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::FLOAT,
              .display = ".3f",
              .edit = ".3f",
              .min = F64(-1e9),
              .max = F64(1e9)}},

    // Level range of the Linear level type, measured level and its
    // simulation value.
    {.name = "parLevelLowerRangeValue",
     .label = "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.MIN.LIVELLO",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kLinearLevelValueUnitText},
    {.name = "parLevelUpperRangeValue",
     .label = "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.MAX.LIVELLO",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kLinearLevelValueUnitText},
    {.name = "parMeasuredLevelAfterSimulation",
     .label = "|en|LEVEL BEFORE LIN|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|MISURA LIVELLO",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kMainlineValue,
     .unit_rule = &kLevelValueUnitText},
    {.name = "parLevelSimulationValue",
     .label = "|en|SIM. LEVEL|de|SIM. FÜLL.V.LIN.|fr|SIMULAT. NIVEAU|it|SIM. LEVEL",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kMainlineValue,
     .unit_rule = &kLevelValueUnitText},

    // Line-by-line editing of the linearisation table. In table mode
    // Manual the user types X into the editable value; in semiautomatic
    // mode the device fills the read-only one.
    {.name = "parLinearisationTableMode",
     .label = "|en|LIN. EDIT MODE|de|TAB.EINGABEMODUS|fr|MODE TABLEAU LIN|it|INSER. TABELLA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kTableModeRows)},
    {.name = "parLinearisationTableIndex",
     .label = "|en|LINE-NUMB:|de|ZEILEN-NR:|fr|N°  LIGNE:|it|NUMERO RIGA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::UNSIGNED,
              .size = 1,
              .display = "4d",
              .min = I16(1),
              .max = I16(32)},
     .actions = {.post_edit = kSelectLine}},
    {.name = "parLinearisationTableXValue",
     .label = "|en|X VAL:|de|X-WERT:|fr|VAL. X:|it|VALORE LIVELLO",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kSevenDecimals,
     .unit_rule = &kLinearisationXValueUnit,
     .actions = {.post_edit = kCountModification}},
    {.name = "parReadOnlyLinearisationTableXValue",
     .label = "|en|X-VAL:|de|X-WERT:|fr|VAL. X:|it|VALORE LIVELLO",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadOnly,
     .type = kMainlineValue,
     .unit_rule = &kLinearisationXValueUnit},
    {.name = "parLinearisationTableYValue",
     .label = "|en|Y-VAL:|de|Y-WERT:|fr|VAL.Y:|it|VALORE CONTENUTO",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kSevenDecimals,
     .unit_rule = &kTankContentValueUnit,
     .actions = {.post_edit = kCountModification}},
    {.name = "parLinearisationTableXBuffer",
     .label = "|en|ACTIV LIN.TAB.X|de|AKTIVE LIN.TAB.X|fr|TABLE L.ACT.X|it|ACTIV LIN.TAB.X",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = kSevenDecimals,
     .unit_rule = &kLinearisationXValueUnit},
    {.name = "parLinearisationTableYBuffer",
     .label = "|en|ACTIV LIN.TAB.Y|de|AKTIVE LIN.TAB.Y|fr|TABLE L. ACT.Y|it|ACTIV LIN.TAB.Y",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = kSevenDecimals,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parLinearizationTablePreEdit",
     .label = "|en|EDITOR TABLE|de|TABELLENEDITOR|fr|TABLE D´ÉDITION|it|EDITOR TABLE",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kPreEditRows),
     .actions = {.post_edit = kCountNewTable}},
    {.name = "parValidateLinearisationTable",
     .label = "|en|TAB. ACTIVATE|de|TAB. AKTIVIEREN|fr|TAB. ACTIVATE|it|ATTIVA TABELLA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = OneByteEnum(kNoYesRows),
     .actions = {.post_edit = kSelectLine}},
    // Kept by the host: the counter of table modifications that the
    // linearisation tool watches, and the tool's display type.
    {.name = "parLocalTableModified",
     .label = "Trigger table modified",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = DDVariableType::INTEGER, .size = 2}},
    {.name = "parTableDisplayType",
     .classes = {LOCAL},
     .type = OneByteEnum(kTableDisplayTypeRows)},

    // Tank content: the Y quantity of the table.
    {.name = "parTankContentMin",
     .label = "|en|TANK CONTENT MIN|de|TANKINHALT MIN.|fr|CONTENU MINIMUM|it|CONT. MIN.SERBAT",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parTankContentMax",
     .label = "|en|TANK CONTENT MAX|de|TANKINHALT MAX.|fr|CONTENU MAXIMUM|it|CONT.SERB.MAX",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parTankContentLowerRangeValue",
     .label = "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.INIZIO SCALA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parTankContentUpperRangeValue",
     .label = "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.FONDO SCALA",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = kFourDecimals,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parMeasuredTankContentAfterSimulation",
     .label = "|en|TANK CONTENTS|de|TANKINHALT|fr|CONTENU CUVE|it|CONTENUTO SERB.",
     .classes = {CLASS_1, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = kMainlineValue,
     .unit_rule = &kTankContentValueUnit},
    {.name = "parTankContentSimulationValue",
     .label = "|en|SIM. TANK CONT.|de|SIM. TANKINHALT|fr|SIMULAT. CONTENU|it|SIM. TANK CONT.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kMainlineValue,
     .unit_rule = &kTankContentValueUnit},
    // The tank description and the copy the host keeps of it, each copied
    // into the other after an edit; editing the device's description
    // counts as a table modification.
    {.name = "parLevelTankDescription",
     .label = "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|TANK DESCRIPTION",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kTankDescriptionType,
     .actions = {.post_edit = kCopyDeviceToLocalAndCount,
                 .post_read = kCopyDeviceToLocal}},
    {.name = "parLevelTankDescription_LOCAL",
     .label = "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|DESCR. SERBATOIO",
     .classes = {LOCAL},
     .handling = HandlingForm::kReadWrite,
     .type = kTankDescriptionType,
     .actions = {.post_edit = kCopyLocalToDevice}},
};

}  // namespace

std::span<const VariableDef> LevelVariables() { return kVariables; }

}  // namespace torvelin
