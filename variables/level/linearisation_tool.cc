// The variables that the outside linearisation tool shares with the device
// description: the transfer state and progress, the point index of the table
// transfer, the X and Y values with the X range taken from the level type's
// bound parameters, the tool's tank list and identifiers, the unit map; the
// four bound parameters themselves; and the 64 variables of the table's 32
// points.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "host/error.h"
#include "variables/catalog.h"
#include "variables/level/level_units.h"
#include "variables/level/table_points.h"

namespace torvelin {
namespace {

using enum DDVariableClass;

// The range of the tool's X value: the pair of bound parameters that the
// level type chooses, widened on either side by a tenth of its spread. Each
// bound is computed on its own, maximum first, and reads every operand
// afresh in this order: the level type, the pair for the comparison, the
// pair for the spread, then the one end the bound starts from.
//
// The bounds start from the pair's upper and lower end whichever way round
// the device holds it, so a pair entered falling (minimum above maximum)
// still gives a range with its minimum below its maximum; for a rising or
// equal pair the upper end is the maximum parameter and the lower end the
// minimum parameter, as the tool expects.
struct BoundPair {
  std::string_view lo;
  std::string_view hi;
};

BoundPair PairFor(const Variant& level_type) {
  if (ValueEquals(level_type, 1))  // pressure linearised
    return {"parLinearPressureMin", "parLinearPressureMax"};
  if (ValueEquals(level_type, 2))  // height linearised
    return {"parLinearLevelMin", "parLinearLevelMax"};
  return {"parPressure1SensorLowLimit", "parPressure1SensorHighLimit"};
}

// An operand of the range arithmetic: empty counts as 0; a null, a text or
// an object cannot take part and raises the automation type mismatch.
double Operand(const Variant& value) {
  if (const std::optional<double> number = value.AsNumber()) return *number;
  throw HostError(kErrTypeMismatch, "Torvelin", "Type mismatch");
}

Variant LinearisationXBound(ValueReader read, bool upper) {
  const BoundPair pair = PairFor(read("parLevelType"));
  const Variant hi_compared = read(pair.hi);
  const Variant lo_compared = read(pair.lo);
  const bool rising = Operand(hi_compared) > Operand(lo_compared);
  const Variant hi_spread = read(pair.hi);
  const Variant lo_spread = read(pair.lo);
  const double hi = Operand(hi_spread);
  const double lo = Operand(lo_spread);
  const double spread = rising ? hi - lo : lo - hi;
  const bool falling = !rising && spread > 0;
  const double end = Operand(read(upper != falling ? pair.hi : pair.lo));
  return Variant::Double(upper ? end + 0.1 * spread : end - 0.1 * spread);
}

Variant LinearisationXMax(ValueReader read) {
  return LinearisationXBound(read, /*upper=*/true);
}
Variant LinearisationXMin(ValueReader read) {
  return LinearisationXBound(read, /*upper=*/false);
}

// The states of a table or whole-device transfer as the tool sees them.
// Nothing in the description assigns 1 to 5.
constexpr EnumRow kTransferStatusRows[] = {
    {.value = 0, .description = "IDLE"},
    {.value = 1, .description = "UPLOAD_STARTED"},
    {.value = 2, .description = "UPLOAD_ENDED"},
    {.value = 3, .description = "UPLOAD_CANCELED"},
    {.value = 4, .description = "DOWNLOAD_STARTED"},
    {.value = 5, .description = "DOWNLOAD_ENDED"},
    {.value = 6, .description = "DOWNLOAD_CANCELED"},
    {.value = 7, .description = "ENTRY_READ_TABLE"},
    {.value = 8, .description = "EXIT_READ_TABLE"},
    {.value = 9, .description = "ENTRY_WRITE_TABLE"},
    {.value = 10, .description = "EXIT_WRITE_TABLE"},
    {.value = 11, .description = "ENTRY_PRE_UPLOAD"},
    {.value = 12, .description = "EXIT_PRE_UPLOAD"},
    {.value = 13, .description = "ENTRY_POST_UPLOAD"},
    {.value = 14, .description = "EXIT_POST_UPLOAD"},
    {.value = 15, .description = "ENTRY_PRE_DOWNLOAD"},
    {.value = 16, .description = "EXIT_PRE_DOWNLOAD"},
    {.value = 17, .description = "ENTRY_POST_DOWNLOAD"},
    {.value = 18, .description = "EXIT_POST_DOWNLOAD"},
    {.value = 19, .description = "PRE_ACTIVATE"},
    {.value = 20, .description = "POST_ACTIVATE"},
    {.value = 21, .description = "INVALID"},
};

// The tank shapes the tool offers; there are no rows 0 to 4.
constexpr EnumRow kTankListRows[] = {
    {.value = 5, .description = "HydrostaticCircularModules"},
    {.value = 6, .description = "HydrostaticCylinder"},
    {.value = 7, .description = "HydrostaticCylinder90"},
    {.value = 8, .description = "HydrostaticRectangularModules"},
    {.value = 9, .description = "HydrostaticSphere"},
};

// The table modes with the capitals of the tool's own spelling.
constexpr EnumRow kLinModeRows[] = {
    {.value = 0, .description = "|en|Manual|de|Manuell|fr|Manuel|it|Manuale"},
    {.value = 1,
     .description = "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica"},
};

constexpr EnumRow kTankIdCharsetRows[] = {
    {.value = 0, .description = "CHAR_HART"},
    {.value = 1, .description = "CHAR_ISO_8859_1"},
    {.value = 2, .description = "CHAR_UNPACKEDASCII"},
};

// The tool's own codes, 45 first: not the HART unit codes, in which 44 is
// feet and 45 metres.
constexpr EnumRow kDifferentialUnitRows[] = {
    {.value = 45, .description = "mm"},
    {.value = 44, .description = "in"},
};

constexpr TypeDef OneByteEnum(std::span<const EnumRow> rows) {
  return {.code = DDVariableType::ENUMERATED, .size = 1, .rows = rows};
}
constexpr TypeDef kOneByteUnsigned = {.code = DDVariableType::UNSIGNED, .size = 1};
constexpr TypeDef kOneByteInteger = {.code = DDVariableType::INTEGER, .size = 1};

// The bound parameters of the X range: four decimals, plus or minus 1e9.
constexpr TypeDef kLinearBoundType = {
    .code = DDVariableType::FLOAT,
    .display = ".4f",
    .edit = ".4f",
    .min = F64(-1e9),
    .max = F64(1e9),
};

// The level bounds show the unit of the height linearised level type alone;
// every other level type leaves the empty text.
constexpr UnitBranch kHeightLinearizedOnly[] = {
    {{2}, &level_units_internal::kCombined}};
constexpr UnitNode kLinearLevelUnit =
    UnitCase("parLevelType", kHeightLinearizedOnly);

// The tool's X and Y values: local, writable while the software lock is
// open, the lock tested last, after the range.
constexpr VariableDef ToolValue(std::string_view name, std::string_view label,
                                const TypeDef& type) {
  return {.name = name,
          .label = label,
          .classes = {LOCAL},
          .handling = HandlingForm::kReadWriteWhen,
          .write_when = kSoftwareLockOpen,
          .type = type,
          .order = "lcth"};
}

constexpr VariableDef kToolVariables[] = {
    ToolValue("parLinTypeX_00", "X-Value",
              {.code = DDVariableType::FLOAT,
               .display = "5.3f",
               .edit = "5.3f",
               .max_first = true,
               .min_of = LinearisationXMin,
               .max_of = LinearisationXMax}),
    ToolValue("parLinTypeY_00", "Y-Value",
              {.code = DDVariableType::FLOAT,
               .display = "5.3f",
               .edit = "5.3f",
               .min = F64(-99999.9),
               .max = F64(99999.9)}),
    {.name = "parLinTankList_00",
     .classes = {LOCAL},
     .type = OneByteEnum(kTankListRows)},
    {.name = "parLinTable", .classes = {LOCAL}, .type = kOneByteUnsigned},
    {.name = "parVekDeviceChannel1",
     .label = "Linearization Table|de|Linearisierungstabelle|it|Tabella di linearizzazione|fr|Table de linéarisation|es|Tabla de linearización",
     .classes = {LOCAL},
     .type = kOneByteInteger},
    {.name = "parStatusCallback_00",
     .label = "Status Callback",
     .classes = {LOCAL},
     .type = OneByteEnum(kTransferStatusRows)},
    {.name = "parProgressCallback_00",
     .label = "Progress Callback",
     .classes = {LOCAL},
     .type = kOneByteInteger},
    // The wire numbers of the 32 table points.
    {.name = "parLin2index",
     .label = "VARIABLE_ARRAY_INDEX",
     .classes = {LOCAL},
     .type = {.code = DDVariableType::INTEGER,
              .size = 2,
              .min = I16(kFirstTablePointNumber),
              .max = I16(kFirstTablePointNumber + kTablePointCount - 1)}},
    {.name = "LinMode", .classes = {LOCAL}, .type = OneByteEnum(kLinModeRows)},
    {.name = "LinTankIDCharset",
     .classes = {LOCAL},
     .type = OneByteEnum(kTankIdCharsetRows)},
    {.name = "LinTankIDLength", .classes = {LOCAL}, .type = kOneByteUnsigned},
    {.name = "DifferentialUnitMap",
     .classes = {LOCAL},
     .type = OneByteEnum(kDifferentialUnitRows)},
    // The pressure bounds carry the unit of the pressure unit relation.
    {.name = "parLinearPressureMin",
     .label = "|en|HYDR. PRESS MIN.|de|HYDR. DRUCK MIN.|fr|PRESS.HYDRO.MIN.|it|HYDR. PRESS MIN.",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kLinearBoundType},
    {.name = "parLinearPressureMax",
     .label = "|en|HYDR. PRESS MAX.|de|HYDR. DRUCK MAX.|fr|PRESS.HYDRO.MAX.|it|HYDR. PRESS MAX.",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kLinearBoundType},
    {.name = "parLinearLevelMin",
     .label = "|en|LEVEL MIN|de|FÜLLHÖHE MIN.|fr|NIVEAU MIN.|it|LEVEL MIN",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kLinearBoundType,
     .unit_rule = &kLinearLevelUnit},
    {.name = "parLinearLevelMax",
     .label = "|en|LEVEL MAX|de|FÜLLHÖHE MAX.|fr|NIVEAU MAX.|it|LEVEL MAX",
     .classes = {CLASS_1},
     .handling = HandlingForm::kReadWrite,
     .type = kLinearBoundType,
     .unit_rule = &kLinearLevelUnit},
};

// The point variables: local, valid always, no handling; the two families
// differ in format and range only. Both give the maximum first.
constexpr TypeDef kPointXType = {
    .code = DDVariableType::FLOAT,
    .display = "8.3f",
    .edit = "8.3f",
    .min = I16(0),
    .max = I32(100000),
    .max_first = true,
};
constexpr TypeDef kPointYType = {
    .code = DDVariableType::FLOAT,
    .min = I32(-999999),
    .max = I32(999999),
    .max_first = true,
};
// Validity, classes, label, type.
constexpr std::string_view kPointOrder = "clt";

constexpr VariableDef PointVariable(std::string_view name,
                                    std::string_view label,
                                    const TypeDef& type) {
  return {.name = name,
          .label = label,
          .classes = {LOCAL},
          .type = type,
          .order = kPointOrder};
}

constexpr size_t kVariableCount =
    std::size(kToolVariables) + 2 * kTablePointCount;

// The tool's variables, then the X values of the points, then their Y
// values.
constexpr std::array<VariableDef, kVariableCount> AllVariables() {
  std::array<VariableDef, kVariableCount> all{};
  size_t at = 0;
  for (const VariableDef& def : kToolVariables) all[at++] = def;
  for (size_t n = 0; n < kTablePointCount; ++n) {
    all[at++] = PointVariable(kTablePointX[n], kTablePointXLabel[n], kPointXType);
  }
  for (size_t n = 0; n < kTablePointCount; ++n) {
    all[at++] = PointVariable(kTablePointY[n], kTablePointYLabel[n], kPointYType);
  }
  return all;
}

constexpr std::array<VariableDef, kVariableCount> kVariables = AllVariables();

}  // namespace

std::span<const VariableDef> LinearisationToolVariables() { return kVariables; }

}  // namespace torvelin
