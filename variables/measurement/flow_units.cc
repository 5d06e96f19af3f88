// The variables of flow measurement, the unit selectors of the quantities the
// transmitter derives from the pressure, and the two totalizers.
//
// In the flow mode the transmitter turns its differential pressure into a
// flow of the kind parFlowType names; the flow unit and the two totalizer
// units offer the units of that kind only, and the flow values and
// totalizer readings show the unit their selector picks in it. Flow,
// totalizers, height, mass and volume follow the user-unit scheme: value 0 of
// the selector is the user unit, with a customer unit text and factor of its
// own. Area, density, temperature and percent have fixed units only. The
// tool items and the two local unit items serve the host's tools.
#include <array>
#include <span>

#include "variables/catalog.h"
#include "variables/measurement/flow_units.h"
#include "variables/measurement/unit_rows.h"
#include "variables/measurement/unit_texts.h"
#include "variables/measurement/user_unit_scheme.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// --- Rows ---------------------------------------------------------------

constexpr EnumRow kFlowTypeRows[] = {
    {0, "|en|Mass p.cond.|de|Masse Betriebsbed.|fr|Masse cond. util.|it|Mass p.cond."},
    {1, "|en|Volume p.cond.|de|Volumen Betriebsbed|fr|Volume cond. util.|it|Volume p.cond."},
    {2, "|en|Gas norm cond.|de|Gas Normbedingungen|fr|Gaz cond. norm.|it|GAS A COND. NORM."},
    {3, "|en|Gas std.cond.|de|Gas Std.Bedingungen|fr|Gaz cond. std.|it|Gas std.cond."},
};

constexpr EnumRow kFlowModeRows[] = {
    {0, "|en|linear|de|linear|fr|linéaire|it|lineare"},
    {1, "|en|square root|de|radizierend|fr|racine carrée|it|ESTRAZ. DI RADICE"},
};

constexpr EnumRow kCreepFlowSuppressionRows[] = {
    {0, "|en|off|de|aus|fr|arrêt|it|off"},
    {1, "|en|on|de|an|fr|marche|it|on"},
};

constexpr EnumRow kTotalizerModeRows[] = {
    {0, "|en|Inc. on neg. flow|de|positiv|fr|positif|it|POSITIVO"},
    {1, "|en|Dec. on neg. flow|de|negativ|fr|négatif|it|negativo"},
    {2, "|en|Stop on neg. flow|de|neutral|fr|neutre|it|neutrale"},
};

constexpr EnumRow kTotalizerResetRows[] = {
    {0, "|en|abort|de|abbrechen|fr|interrompre|it|interrompi"},
    {1, "|en|reset|de|rücksetzen|fr|remise à zéro|it|reset"},
};

// The scheme selectors show the unit texts of their values as rows.
constexpr auto kHeightUnitRows = SchemeSelectorRows(kHeightUnitTexts);
constexpr auto kMassUnitRows = SchemeSelectorRows(kMassUnitTexts);
constexpr auto kVolumeUnitRows = SchemeSelectorRows(kVolumeUnitTexts);

constexpr EnumRow kAreaUnitRows[] = {
    {0, "|en|mm²"}, {1, "|en|cm²"}, {2, "|en|dm²"},
    {3, "|en|m²"},  {4, "|en|ft²"}, {5, "|en|in²"},
};

constexpr EnumRow kDensityUnitRows[] = {
    {0, "|en|g/cm³"},      {1, "|en|kg/m³"},      {2, "|en|kg/dm³"},
    {3, "|en|US lb/in³"},  {4, "|en|US lb/ft³"},
};

constexpr EnumRow kTemperatureUnitRows[] = {
    {0, "|en|°C"}, {1, "|en|°F"}, {2, "|en|K"}, {3, "|en|R"},
};

constexpr EnumRow kPercentUnitRows[] = {{0, kPercentUnitText}};

// The flow unit and the totalizer units offer the units of the present flow
// type: 0 mass, 1 volume, 2 gas at norm conditions, 3 gas at standard
// conditions; any other flow type offers none.
constexpr std::array<RowSet, 4> ByFlowType(
    std::span<const EnumRow> mass, std::span<const EnumRow> volume,
    std::span<const EnumRow> norm_gas, std::span<const EnumRow> standard_gas) {
  return {{{0, mass}, {1, volume}, {2, norm_gas}, {3, standard_gas}}};
}

constexpr auto kMassFlowUnitRows = SchemeSelectorRows(kMassFlowUnitTexts);
constexpr auto kVolumeFlowUnitRows = SchemeSelectorRows(kVolumeFlowUnitTexts);
constexpr auto kNormGasFlowUnitRows =
    SchemeSelectorRows(kNormGasFlowUnitTexts);
constexpr auto kStandardGasFlowUnitRows =
    SchemeSelectorRows(kStandardGasFlowUnitTexts);
constexpr auto kFlowUnitSets =
    ByFlowType(kMassFlowUnitRows, kVolumeFlowUnitRows, kNormGasFlowUnitRows,
               kStandardGasFlowUnitRows);
constexpr RowsBySelector kFlowUnitRowsBy{"parFlowType", kFlowUnitSets};

// Under flow type 0 the totalizers offer the mass units of parMassUnit.
constexpr auto kTotalizerVolumeUnitRows =
    SchemeSelectorRows(kTotalizerVolumeUnitTexts);
constexpr auto kTotalizerNormGasUnitRows =
    SchemeSelectorRows(kTotalizerNormGasUnitTexts);
constexpr auto kTotalizerStandardGasUnitRows =
    SchemeSelectorRows(kTotalizerStandardGasUnitTexts);
constexpr auto kTotalizerUnitSets =
    ByFlowType(kMassUnitRows, kTotalizerVolumeUnitRows,
               kTotalizerNormGasUnitRows, kTotalizerStandardGasUnitRows);
constexpr RowsBySelector kTotalizerUnitRowsBy{"parFlowType",
                                              kTotalizerUnitSets};

// --- Types ----------------------------------------------------------------

constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  return {.code = ENUMERATED, .size = 1, .rows = rows};
}

// The rows of the present flow type, into a new type object at every
// request; HighestEnumValue is that of the longest list whatever the type.
constexpr TypeDef RowsByFlowType(const RowsBySelector* rows_by,
                                 int32_t highest) {
  return {.code = ENUMERATED, .size = 1, .highest = highest,
          .rows_by = rows_by};
}

// Flow values bounded to plus or minus 1e9 in the flow unit, with four
// decimals or the main display line's format.
constexpr TypeDef kFlowValueType = {
    .code = FLOAT, .display = ".4f", .edit = ".4f",
    .min = F64(-1e9), .max = F64(1e9)};
constexpr TypeDef kProcessValueType = {
    .code = FLOAT, .display_source = DisplayFormatSource::kMainline,
    .min = F64(-1e9), .max = F64(1e9)};

constexpr TypeDef kEightCharacters = {.code = PACKED_ASCII, .size = 8};

// --- Definition helpers ----------------------------------------------------

constexpr VariableDef Parameter(std::string_view name, std::string_view label,
                                ClassList classes, HandlingForm handling,
                                TypeDef type,
                                const UnitNode* unit_rule = nullptr) {
  return {.name = name,
          .label = label,
          .classes = classes,
          .handling = handling,
          .type = type,
          .unit_rule = unit_rule};
}

// A class 2 parameter the host reads and writes.
constexpr VariableDef Setting(std::string_view name, std::string_view label,
                              TypeDef type,
                              const UnitNode* unit_rule = nullptr) {
  return Parameter(name, label, {CLASS_2}, HandlingForm::kReadWrite, type,
                   unit_rule);
}

// A host-held item of the tools, labelled with its own name.
constexpr VariableDef LocalItem(std::string_view name) {
  return {.name = name,
          .label = name,
          .classes = {LOCAL},
          .type = {.code = INTEGER, .size = 1}};
}

// A reading of the device that the host only reads.
constexpr VariableDef Reading(std::string_view name, std::string_view label,
                              TypeDef type,
                              const UnitNode* unit_rule = nullptr) {
  return Parameter(name, label, {CLASS_1, DYNAMIC}, HandlingForm::kReadOnly,
                   type, unit_rule);
}

// clang-format off
constexpr VariableDef kVariables[] = {
    // Flow measurement.
    Setting("parFlowType", "|en|FLOW-MEAS. TYPE|de|DURCHFLUSS TYP|fr|TYPE DE DÉBIT|it|TIPO PORTATA",
            OneByteEnum(kFlowTypeRows)),
    Setting("parFlowMode", "|en|LINEAR/SQROOT|de|LINEAR/RADIZ.|fr|LINEAIRE/RACINE|it|LINEARE/RADICE",
            OneByteEnum(kFlowModeRows)),
    Setting("parFlowMax", "|en|MAX. FLOW|de|MAX DURCHFLUSS|fr|DÉBIT MAX|it|MAX. PORTATA",
            kFlowValueType, &kFlowValueUnit),
    // Its unit comes from the pressure unit relation.
    Setting("parFlowMaxPressure", "|en|MAX PRESS. FLOW|de|MAX.DRUCK FLUSS|fr|PRESS.MAX DÉBIT|it|MAX PRESS PORT.",
            kProcessValueType),
    Parameter("parFlowLowerRangeValue", "|en|SET LRV|de|MESSANFG SETZEN|fr|ENTRER DÉBUT ÉCH|it|IMPOST. INIZ. M.",
              {DEVICE}, HandlingForm::kReadWrite, kFlowValueType, &kFlowValueUnit),
    Parameter("parFlowUpperRangeValue", "|en|SET URV|de|MESSENDE SETZEN|fr|ENTRER FIN ÉCH.|it|IMPOST. FINE M.",
              {DEVICE}, HandlingForm::kReadWrite, kFlowValueType, &kFlowValueUnit),
    Reading("parFlowAfterSuppression", "|en|SUPPRESSED FLOW|de|DURCHFLUSS|fr|DÉBIT|it|PORTATA",
            kProcessValueType, &kFlowValueUnit),
    Setting("parFlowSimulationValue", "|en|SIM.FLOW VALUE|de|SIM.DURCHFL.WERT|fr|SIM.VAL FLUX|it|SIM.FLOW VALUE",
            kProcessValueType, &kFlowValueUnit),
    Setting("parCreepFlowSuppressionEnable", "|en|LOW FLOW CUT-OFF|de|SCHLEICHM. MODUS|fr|SUPP.DÉBIT FUITE|it|ATTIVA CUT-OFF",
            OneByteEnum(kCreepFlowSuppressionRows)),
    {.name = "parCreepFlowSuppressionOffThreshold",
     .label = "|en|LOW FLOW CUT-OFF|de|SCHLEICHM.SETZEN|fr|VAL.DÉBIT FUITE|it|VALORE CUT-OFF",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = FLOAT, .display = ".2f", .edit = "6.2f", .min = I16(0), .max = I16(100)},
     .unit = "%"},

    // Unit selectors of the user-unit scheme with their customer units.
    Setting("parFlowUnit", "|en|UNIT FLOW|de|EINH. DURCHFLUSS|fr|UNITÉ DÉBIT|it|UNITA PORTATA",
            RowsByFlowType(&kFlowUnitRowsBy, 35)),
    CustomerUnitText("parFlowUnitText", "|en|CUSTOMER UNIT F|de|BEN. EINHEIT F|fr|UNITÉ UTILISAT.F|it|UNITÀ LIBERA F"),
    CustomerUnitFactor("parFlowUnitScale", "|en|CUST.UNIT FACT.F|de|FAKT.BEN.EINH.F|fr|FACT.UNITÉ UT.F|it|FATT.UNITÀ LIB.F", ".6f"),
    Setting("parTotalizer1Unit", "|en|TOTAL.1 ENG.UNIT|de|EINH.SUMMENZ. 1|fr|UNITÉ TOTALIS.1|it|UNITA TOTALIZ.1",
            RowsByFlowType(&kTotalizerUnitRowsBy, 12)),
    CustomerUnitText("parTotalizer1UnitText", "|en|TOT. 1 USER UNIT|de|BEN.EINH.SUM. 1|fr|TOT1 UNIT.U.TEXT|it|TOT1 TESTO UNITA"),
    CustomerUnitFactor("parTotalizer1UnitScale", "|en|FACT.U.U.TOTAL.1|de|FAKT.BEN.EINH.S1|fr|FACT.U.U.TOTAL.1|it|FATT. TOTALIZZ.1", ".4f"),
    Setting("parTotalizer2Unit", "|en|TOTAL.2 ENG.UNIT|de|EINH.SUMMENZ. 2|fr|UNITÉ TOTALIS2|it|UNITA TOTALIZ.2",
            RowsByFlowType(&kTotalizerUnitRowsBy, 12)),
    CustomerUnitText("parTotalizer2UnitText", "|en|TOT. 2 UNIT TEXT|de|BEN.EINH.SUM. 2|fr|TOT2 UNIT.U.TEXT|it|TOT2 TESTO UNITA"),
    CustomerUnitFactor("parTotalizer2UnitScale", "|en|FACT.U.U.TOTAL.2|de|FAKT.BEN.EINH.S2|fr|FACT.U.U.TOTAL.2|it|FATT.TOTALIZZ. 2", ".4f"),
    Setting("parHeightUnit", "|en|HEIGHT UNIT|de|EINHEIT HÖHE|fr|UNITÉ HAUTEUR|it|HEIGHT UNIT",
            OneByteEnum(kHeightUnitRows)),
    CustomerUnitText("parHeightUnitText", "|en|CUSTOMER UNIT H|de|BEN. EINHEIT H|fr|UNITÉ UTILISAT.H|it|UNITÀ LIBERA H"),
    CustomerUnitFactor("parHeightUnitScale", "|en|CUST.UNIT FACT.H|de|FAKT.BEN.EINH. H|fr|FACT.UNITÉ UT.H|it|FATT.UNITA LIB.H", ".6f"),
    LocalItem("parHeightUnitUserValue"),
    Setting("parMassUnit", "|en|MASS UNIT|de|EINHEIT MASSE|fr|UNITÉ MASSE|it|MASS UNIT",
            OneByteEnum(kMassUnitRows)),
    CustomerUnitText("parMassUnitText", "|en|CUSTOMER UNIT M|de|BEN. EINHEIT M|fr|UNITÉ UTILISAT.M|it|UNITÀ LIBERA M"),
    CustomerUnitFactor("parMassUnitScale", "|en|CUST.UNIT FACT.M|de|FAKT.BEN.EINH. M|fr|FACT.UNITÉ UT.M|it|FATT.UNITÀ LIB.M", ".6f"),
    LocalItem("parMassUnitUserValue"),
    Setting("parVolumeUnit", "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITÉ VOLUME|it|UNITÀ VOLUMI",
            OneByteEnum(kVolumeUnitRows)),
    CustomerUnitText("parVolumeUnitText", "|en|CUSTOMER UNIT V|de|BEN. EINHEIT V|fr|UNITÉ UTILISAT.V|it|UNITÀ LIBERA V"),
    CustomerUnitFactor("parVolumeUnitScale", "|en|CUST.UNIT FACT.V|de|FAKT.BEN.EINH. V|fr|FACT.UNITÉ UT.V|it|FATT.UNITÀ LIB.V", ".6f"),
    LocalItem("parVolumeUnitUserValue"),

    // Unit selectors with fixed units only.
    Setting("parAreaUnit", "|en|AREA UNIT|de|EINHEIT FLÄCHE|fr|UNITÉ SURFACE|it|AREA UNIT",
            OneByteEnum(kAreaUnitRows)),
    Setting("parDensityUnit", "|en|DENSITY UNIT|de|EINHEIT DICHTE|fr|UNITÉ DENSITÉ|it|DENSITY UNIT",
            OneByteEnum(kDensityUnitRows)),
    Setting("parTemperatureUnit", "|en|TEMP. ENG. UNIT|de|TEMP. EINHEIT|fr|UNITÉ TEMPÉRATUR|it|UNITÀ TEMPERAT.",
            OneByteEnum(kTemperatureUnitRows)),
    Parameter("parPercentUnit", "|en|PERCENT UNIT|de|PROZENT EINHEIT|fr|UNITÉ POURCENT.|it|PERCENT UNIT",
              {DEVICE}, HandlingForm::kReadOnly, OneByteEnum(kPercentUnitRows)),
    LocalItem("parLevelUnit"),
    LocalItem("parTankContentUnit"),

    // Totalizers. The readings carry the unit their totalizer's selector
    // picks in the list of the flow type; the overflow texts carry none.
    Reading("parTotalizer1Float", "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1",
            kProcessValueType, &kTotalizer1ValueUnit),
    Reading("parTotalizer2Float", "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZATORE 2",
            kProcessValueType, &kTotalizer2ValueUnit),
    Reading("parTotalizer1StringValue", "|en|TOTALISER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZ. 1",
            kEightCharacters, &kTotalizer1ValueUnit),
    Reading("parTotalizer2StringValue", "|en|TOTALISER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZ. 2",
            kEightCharacters, &kTotalizer2ValueUnit),
    Reading("parTotalizer1StringOverflow", "|en|TOTAL.1 OVERFLOW|de|SUMMENZ.1 ÜBERL.|fr|TOT.1 DÉPASSEMT|it|TOTAL.1 OVERFLOW",
            kEightCharacters),
    Reading("parTotalizer2StringOverflow", "|en|TOTAL.2 OVERFLOW|de|SUMMENZ.2 ÜBERL.|fr|TOT. 2 DÉPASSEMT|it|TOTAL.2 OVERFLOW",
            kEightCharacters),
    Parameter("parTotalizer1Mode", "|en|NEG. FLOW TOT. 1|de|MODUS SUMMENZ. 1|fr|MODE TOTALIS.1|it|MOD.TOTALIZZ 1",
              {DEVICE}, HandlingForm::kReadWrite, OneByteEnum(kTotalizerModeRows)),
    Parameter("parTotalizer2Mode", "|en|NEG. FLOW TOT. 2|de|MODUS SUMMENZ. 2|fr|MODE TOTALIS.2|it|MOD.TOTALIZZ 2",
              {DEVICE}, HandlingForm::kReadWrite, OneByteEnum(kTotalizerModeRows)),
    Parameter("parTotalizer1Reset", "|en|RESET TOTALISER1|de|RESET SUMMENZ. 1|fr|RESET TOTALIS.1|it|RESET TOTALIZZ 1",
              {DEVICE}, HandlingForm::kReadWrite, OneByteEnum(kTotalizerResetRows)),
};
// clang-format on

}  // namespace

std::span<const VariableDef> FlowAndUnitVariables() { return kVariables; }

}  // namespace torvelin
