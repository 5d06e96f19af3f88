// What the sensor module is and what it can bear: its measuring limits, the
// pressures that would damage it, the rating of the process connection, the
// smallest accepted span, its temperature limits, the kind of measurement, the
// fill fluid and the diaphragm material. All are class 2 parameters the host
// only reads, but for the pressure rating of the process connection, which it
// may also write. Their engineering units come from the pressure and
// temperature unit relations, not from a constant unit.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

constexpr EnumRow kDiaphragmMaterialRows[] = {
    {.value = 0, .description = "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO"},
    {.value = 1, .description = "|en|316L SST AuRh"},
    {.value = 2, .description = "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {.value = 3, .description = "|en|AlloyC22/C276"},
    {.value = 4, .description = "|en|Monel"},
    {.value = 5, .description = "|en|Tantalum"},
    {.value = 6, .description = "|en|316SST PTFE"},
    {.value = 7, .description = "|en|special|de|spezial|fr|spécial|it|speciale"},
    {.value = 8, .description = "|en|Ceramic|de|Keramik|fr|Céramique|it|Ceramica"},
};

constexpr EnumRow kFillFluidRows[] = {
    {.value = 0, .description = "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO"},
    {.value = 1, .description = "|en|without|de|ohne|fr|sans|it|senza"},
    {.value = 2, .description = "|en|Silicon oil|de|Silikonöl|fr|Huile silicone|it|OLIO SILICONICO"},
    {.value = 3, .description = "|en|Vegetable oil|de|Pflanzeneöl|fr|Huile végétale|it|OLIO VEGETALE"},
    {.value = 4, .description = "|en|High temp. Oil|de|Hochtemperaturöl|fr|Huile haute temp.|it|OLIO ALTA TEMP."},
    {.value = 5, .description = "|en|Inert oil|de|Inertes Öl|fr|Huile inerte|it|OLIO INERTE"},
    {.value = 6, .description = "|en|Oil for O2-Appl.|de|Öl für O2-Einsatz|fr|Huile p. O2-Appl.|it|Olio per O2-Appl."},
};

constexpr EnumRow kMeasurementTypeRows[] = {
    {.value = 0, .description = "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO"},
    {.value = 1, .description = "|en|Differential|de|Differentiell|fr|delta|it|differenziale"},
    {.value = 2, .description = "|en|gauge|de|relativ|fr|relative|it|REALTIVA"},
    {.value = 3, .description = "|en|absolut|de|absolut|fr|absolu|it|ASSOLUTA"},
    {.value = 4, .description = "|en|multi"},
};

// The pressure limits: shown and edited with seven decimals, bounded to
// plus or minus 1e9 in the pressure unit.
constexpr TypeDef kPressureLimitType = {
    .code = DDVariableType::FLOAT,
    .display = ".7f",
    .edit = ".7f",
    .min = F64(-1e9),
    .max = F64(1e9),
};

constexpr TypeDef kTemperatureLimitType = {
    .code = DDVariableType::FLOAT,
    .display = ".1f",
    .edit = "6.1f",
};

constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  return {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows};
}

// The upper sensor limit and its diagnostic twin carry the same attributes.
constexpr std::string_view kSensorHighLimitLabel =
    "|en|PRESS.SENS HILIM|de|URL SENSOR|fr|LIMITE SUP.CELLU|it|LIM.SUP.SENS.P.";

constexpr VariableDef kVariables[] = {
    {.name = "parProcessConnectionPressureHighLimit",
     .label = "|en|Pmax PROC. CONN.|de|Pmax ANSCHLUSS|fr|Pmax RACCORD|it|Pmax ATTACCO",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = kPressureLimitType},
    {.name = "parPressure1SensorLowLimit",
     .label = "|en|PRESS.SENS LOLIM|de|LRL SENSOR|fr|LIMITE INF.CELLU|it|LIM.INF.SENS.P.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kPressureLimitType},
    {.name = "parPressure1SensorHighLimit",
     .label = kSensorHighLimitLabel,
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kPressureLimitType},
    {.name = "parPressure1SensorHighLimit_DIAGNOSTIC",
     .label = kSensorHighLimitLabel,
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kPressureLimitType},
    {.name = "parPressureMinAbsoluteLimit",
     .label = "|en|Pmin SENS.DAMAGE|de|Pmin SENSOR, abs|fr|Pmin abs CELLULE|it|SENSORE Pmin",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kPressureLimitType},
    {.name = "parPressureMaxAbsoluteLimit",
     .label = "|en|Pmax SENS.DAMAGE|de|Pmax SENSOR, abs|fr|Pmax abs CELLULE|it|SENSORE Pmax",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kPressureLimitType},
    {.name = "parSensorDiaphragmMaterial",
     .label = "|en|MAT. MEMBRANE|de|MAT. MEMBRAN|fr|MATÉRIAU MEMBRA.|it|MEMBRANA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = OneByteEnum(kDiaphragmMaterialRows)},
    {.name = "parSensorFillFluid",
     .label = "|en|FILLING FLUID|de|FÜLLÖL|fr|HUILE REMPLISSA.|it|OLIO RIEMPIMENTO",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = OneByteEnum(kFillFluidRows)},
    {.name = "parTemperature1SensorLowLimit",
     .label = "|en|Tmin SENSOR|de|Tmin SENSOR|fr|Tmin CELLULE|it|SENSORE Tmin",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureLimitType},
    {.name = "parTemperature1SensorHighLimit",
     .label = "|en|Tmax SENSOR|de|Tmax SENSOR|fr|Tmax CELLULE|it|SENSORE Tmax",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = kTemperatureLimitType},
    {.name = "parSensorMeasurementType",
     .label = "|en|SENSOR MEAS.TYPE|de|SENSORMESSTYP|fr|TYPE DE MESURE|it|TIPO SENSORE",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = OneByteEnum(kMeasurementTypeRows)},
    // Shown with the decimals of the main display line; edited with the
    // default format; no range.
    {.name = "parMinSpan",
     .label = "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|MINIMUM SPAN",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::FLOAT,
              .display_source = DisplayFormatSource::kMainline}},
};

}  // namespace

std::span<const VariableDef> SensorVariables() { return kVariables; }

}  // namespace torvelin
