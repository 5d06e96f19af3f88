/*
 * Checks the twelve sensor variable definitions returned by SensorVariables() against the catalog
 * lookup FindVariableDef. It covers the rules all twelve share (class, label, handling, no help,
 * unit or actions), the float formats and ranges of the pressure limits, and the unranged
 * temperature limits and minimum span. It also compares the diagnostic twin with the upper
 * pressure limit, checks enumeration rows, and checks multilingual labels. Every test except the
 * first looks definitions up by name through Def, so a missing name becomes a test failure instead
 * of a null dereference.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// Looks a name up in the catalog. A missing definition records a non-fatal failure and returns a
// shared default-constructed VariableDef, so the caller's later expectations fail on its empty
// fields instead of crashing.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) ADD_FAILURE() << "no definition: " << name;
  // Static, so the reference returned on the failure path stays valid after Def returns.
  static const VariableDef kEmpty{};
  return def != nullptr ? *def : kEmpty;
}

// Expected names in the exact order SensorVariables() must list them; the first test compares
// position by position, so reordering the catalog fails it.
constexpr std::string_view kSensorNames[] = {
    "parProcessConnectionPressureHighLimit",
    "parPressure1SensorLowLimit",
    "parPressure1SensorHighLimit",
    "parPressure1SensorHighLimit_DIAGNOSTIC",
    "parPressureMinAbsoluteLimit",
    "parPressureMaxAbsoluteLimit",
    "parSensorDiaphragmMaterial",
    "parSensorFillFluid",
    "parTemperature1SensorLowLimit",
    "parTemperature1SensorHighLimit",
    "parSensorMeasurementType",
    "parMinSpan",
};

TEST(SensorVariablesTest, TwelveClassTwoVariablesWithLabelAndNothingElse) {
  // ASSERT stops the test on a length mismatch, so the indexed loop below never reads past either
  // array.
  ASSERT_EQ(SensorVariables().size(), std::size(kSensorNames));
  for (size_t i = 0; i < std::size(kSensorNames); ++i) {
    const VariableDef& def = SensorVariables()[i];
    SCOPED_TRACE(def.name);
    EXPECT_EQ(def.name, kSensorNames[i]);
    // Pointer equality: lookup by name must yield the very element stored in the span.
    EXPECT_EQ(FindVariableDef(def.name), &def);
    // ASSERT because flags[0] is read next; with a count of 0 that slot holds no real class.
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], DDVariableClass::CLASS_2);
    EXPECT_TRUE(def.label.has_value());
    EXPECT_FALSE(def.help.has_value());
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.actions.post_edit.empty());
    EXPECT_TRUE(def.actions.post_read.empty());
    EXPECT_TRUE(def.actions.post_write.empty());
    // Label, classes, handling, type: the default order.
    EXPECT_TRUE(def.order.empty());
    // Only the rating of the process connection may be written.
    EXPECT_EQ(def.handling, def.name == "parProcessConnectionPressureHighLimit"
                                ? HandlingForm::kReadWrite
                                : HandlingForm::kReadOnly);
  }
}

// The six pressure limits share one float type: seven decimals for display and edit, and double
// bounds of -1e9 and 1e9.
TEST(SensorVariablesTest, PressureLimitsHaveSevenDecimalsAndDoubleRange) {
  for (std::string_view name :
       {"parProcessConnectionPressureHighLimit", "parPressure1SensorLowLimit",
        "parPressure1SensorHighLimit", "parPressure1SensorHighLimit_DIAGNOSTIC",
        "parPressureMinAbsoluteLimit", "parPressureMaxAbsoluteLimit"}) {
    SCOPED_TRACE(name);
    const TypeDef& type = Def(name).type;
    EXPECT_EQ(type.code, DDVariableType::FLOAT);
    EXPECT_EQ(type.size, 0);
    EXPECT_EQ(type.display, ".7f");
    EXPECT_EQ(type.edit, ".7f");
    EXPECT_EQ(type.display_source, DisplayFormatSource::kOwn);
    // Both bounds are doubles, the minimum the negated maximum, minimum first.
    EXPECT_EQ(type.min.kind, Literal::Kind::kDouble);
    EXPECT_EQ(type.min.value, -1e9);
    EXPECT_EQ(type.max.kind, Literal::Kind::kDouble);
    EXPECT_EQ(type.max.value, 1e9);
    EXPECT_FALSE(type.max_first);
  }
}

// An empty Text in a case (std::nullopt) means the variable must carry no format of its own, as
// parMinSpan does.
TEST(SensorVariablesTest, TemperatureLimitsAndMinSpanHaveNoRange) {
  struct Case {
    std::string_view name;
    Text display;
    Text edit;
    DisplayFormatSource source;
  };
  const Case cases[] = {
      {"parTemperature1SensorLowLimit", ".1f", "6.1f", DisplayFormatSource::kOwn},
      {"parTemperature1SensorHighLimit", ".1f", "6.1f", DisplayFormatSource::kOwn},
      // The display format follows the main display line; the edit format
      // keeps the default.
      {"parMinSpan", std::nullopt, std::nullopt, DisplayFormatSource::kMainline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = Def(c.name).type;
    EXPECT_EQ(type.code, DDVariableType::FLOAT);
    EXPECT_EQ(type.display, c.display);
    EXPECT_EQ(type.edit, c.edit);
    EXPECT_EQ(type.display_source, c.source);
    // Neither bound is set, unlike the pressure limits checked above.
    EXPECT_FALSE(type.min.is_set());
    EXPECT_FALSE(type.max.is_set());
  }
}

// The twin is compared with the main definition rather than only with literals, so editing one
// without the other fails here. The label is also pinned to a literal so that both cannot drift
// together.
TEST(SensorVariablesTest, DiagnosticTwinMatchesTheUpperLimit) {
  const VariableDef& main = Def("parPressure1SensorHighLimit");
  const VariableDef& twin = Def("parPressure1SensorHighLimit_DIAGNOSTIC");
  EXPECT_EQ(twin.label, main.label);
  EXPECT_EQ(twin.label,
            "|en|PRESS.SENS HILIM|de|URL SENSOR|fr|LIMITE SUP.CELLU|it|LIM.SUP.SENS.P.");
  EXPECT_EQ(twin.handling, main.handling);
  EXPECT_EQ(twin.classes.count, main.classes.count);
  EXPECT_EQ(twin.classes.flags, main.classes.flags);
  EXPECT_EQ(twin.type.display, main.type.display);
  EXPECT_EQ(twin.type.edit, main.type.edit);
  // Only the bound values are compared; their kinds are covered by the pressure-limit test.
  EXPECT_EQ(twin.type.min.value, main.type.min.value);
  EXPECT_EQ(twin.type.max.value, main.type.max.value);
}

TEST(SensorVariablesTest, EnumerationsRunInValueOrderWithTellingRows) {
  struct Case {
    std::string_view name;
    size_t rows;
    int32_t telling_value;
    std::string_view telling_text;
  };
  const Case cases[] = {
      // Row 4 carries an English section only.
      {"parSensorMeasurementType", 5, 4, "|en|multi"},
      {"parSensorMeasurementType", 5, 2, "|en|gauge|de|relativ|fr|relative|it|REALTIVA"},
      // No not-used row: value 1 is "without".
      {"parSensorFillFluid", 7, 1, "|en|without|de|ohne|fr|sans|it|senza"},
      {"parSensorFillFluid", 7, 3,
       "|en|Vegetable oil|de|Pflanzeneöl|fr|Huile végétale|it|OLIO VEGETALE"},
      // "special" sits at 7 here, not at 2 as in the process-connection lists.
      {"parSensorDiaphragmMaterial", 9, 7, "|en|special|de|spezial|fr|spécial|it|speciale"},
      {"parSensorDiaphragmMaterial", 9, 0,
       "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO"},
      {"parSensorDiaphragmMaterial", 9, 8, "|en|Ceramic|de|Keramik|fr|Céramique|it|Ceramica"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = Def(c.name).type;
    EXPECT_EQ(type.code, DDVariableType::ENUMERATED);
    EXPECT_EQ(type.size, 1);
    // The highest value is the last row's, computed by the builder.
    EXPECT_FALSE(type.highest.has_value());
    // ASSERT before rows are indexed by telling_value; for example, value 8 for the diaphragm
    // material needs all 9 rows.
    ASSERT_EQ(type.rows.size(), c.rows);
    for (size_t v = 0; v < type.rows.size(); ++v) {
      // Values must run 0, 1, 2 … with no gaps, which is what lets rows[c.telling_value] pick the
      // row by its value.
      EXPECT_EQ(type.rows[v].value, static_cast<int32_t>(v));
      EXPECT_TRUE(type.rows[v].help.empty());
      EXPECT_TRUE(type.rows[v].copy_from.empty());
    }
    EXPECT_EQ(type.rows[c.telling_value].description, c.telling_text);
  }
}

// Labels are compared byte for byte, so any change to how Ü or É is stored fails.
TEST(SensorVariablesTest, LabelsKeepTheirAccents) {
  EXPECT_EQ(Def("parMinSpan").label,
            "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|MINIMUM SPAN");
  EXPECT_EQ(Def("parSensorFillFluid").label,
            "|en|FILLING FLUID|de|FÜLLÖL|fr|HUILE REMPLISSA.|it|OLIO RIEMPIMENTO");
  EXPECT_EQ(Def("parPressureMinAbsoluteLimit").label,
            "|en|Pmin SENS.DAMAGE|de|Pmin SENSOR, abs|fr|Pmin abs CELLULE|it|SENSORE Pmin");
}

}  // namespace
}  // namespace torvelin
