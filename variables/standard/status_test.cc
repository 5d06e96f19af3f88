/*
 * Checks the three status variables from StatusVariables() through the catalog lookup. It covers
 * the single success row of the response code and the class and type rules the two status bytes
 * share. It also covers the read-only device status with its field order, the status or output
 * class of each device-status bit, the language sections of their texts, and the five
 * communication-error bits. The helpers Def, Classes and Class turn catalog data into forms that
 * plain EXPECT_EQ can compare.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// Missing names record a non-fatal failure and yield a shared empty definition, so later
// expectations fail instead of dereferencing null.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  EXPECT_NE(def, nullptr) << name;
  static const VariableDef kEmpty{};
  return def ? *def : kEmpty;
}

// Copies only the first count flags, so unused slots never affect a comparison. Order matters:
// {HART, DYNAMIC, DIAGNOSTIC} does not equal any other permutation.
std::vector<DDVariableClass> Classes(const VariableDef& def) {
  return {def.classes.flags.begin(),
          def.classes.flags.begin() + def.classes.count};
}

constexpr int8_t Class(DDStatusClass c) { return static_cast<int8_t>(c); }
// How the bit-loop test reads "no status class" in status.first.
constexpr int8_t kNoClass = -1;

TEST(StatusVariablesTest, TheThreeStatusVariablesAreDefined) {
  ASSERT_EQ(StatusVariables().size(), 3u);
  for (std::string_view name :
       {"response_code", "device_status", "comm_status"}) {
    EXPECT_NE(FindVariableDef(name), nullptr) << name;
  }
}

TEST(StatusVariablesTest, ResponseCodeIsALocalDiagnosticEnumerationOfSuccess) {
  const VariableDef& def = Def("response_code");
  EXPECT_FALSE(def.label.has_value());
  ASSERT_TRUE(def.help.has_value());
  EXPECT_TRUE(def.help->starts_with(
      "Command Specific Response Code- Data that is returned in the Field "
      "Device response,"));
  EXPECT_TRUE(def.help->ends_with(
      "|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des "
      "Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom "
      "Abfragemedium gestellten Anforderung. Die Daten können sich auf die "
      "Anforderung beziehen, oder auf den Befehl selbst."));
  // English, French and German only.
  EXPECT_NE(def.help->find("|fr|Code de réponse propre à la commande- "),
            std::string_view::npos);
  EXPECT_EQ(def.help->find("|kt|"), std::string_view::npos);

  EXPECT_EQ(Classes(def), (std::vector<DDVariableClass>{
                              DDVariableClass::LOCAL,
                              DDVariableClass::DIAGNOSTIC}));
  EXPECT_EQ(def.handling, HandlingForm::kNone);
  EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
  EXPECT_EQ(def.type.size, 1);
  EXPECT_FALSE(def.type.highest.has_value());  // the one row's value, 0
  ASSERT_EQ(def.type.rows.size(), 1u);
  EXPECT_EQ(def.type.rows[0].value, 0);
  EXPECT_EQ(def.type.rows[0].description,
            "Success|fr|Succès|de|Erfolg|kt|seikou");
  // The row's help is compared with the empty string.
  EXPECT_EQ(def.type.rows[0].help, "");
  EXPECT_TRUE(def.order.empty());
}

TEST(StatusVariablesTest, StatusBytesAreHartDynamicDiagnosticBitEnumerations) {
  for (std::string_view name : {"device_status", "comm_status"}) {
    SCOPED_TRACE(name);
    const VariableDef& def = Def(name);
    EXPECT_EQ(Classes(def), (std::vector<DDVariableClass>{
                                DDVariableClass::HART, DDVariableClass::DYNAMIC,
                                DDVariableClass::DIAGNOSTIC}));
    EXPECT_EQ(def.type.code, DDVariableType::BIT_ENUMERATED);
    EXPECT_EQ(def.type.size, 1);
    EXPECT_FALSE(def.type.highest.has_value());
    // Bit enumerations keep their entries in bits; rows must stay empty.
    EXPECT_TRUE(def.type.rows.empty());
    ASSERT_TRUE(def.help.has_value());
    EXPECT_FALSE(def.unit.has_value());
    // Every bit must have a description and no copy_from source.
    for (const BitRow& bit : def.type.bits) {
      EXPECT_TRUE(bit.copy_from.empty()) << bit.value;
      EXPECT_FALSE(bit.description.empty()) << bit.value;
      // No bit is graded both by a status class and by an output class.
      EXPECT_FALSE(bit.output.present && bit.status.first != kNoClass)
          << bit.value;
    }
  }
}

TEST(StatusVariablesTest, DeviceStatusIsReadOnlyWithLabelBeforeHelp) {
  const VariableDef& def = Def("device_status");
  EXPECT_EQ(def.label, "Device status|de|Gerätestatus");
  EXPECT_TRUE(def.help->starts_with(
      "Field Device Status- Data indicating that the Field Device has "
      "detected condition(s)"));
  EXPECT_TRUE(def.help->ends_with(
      "|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / "
      "bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite "
      "kennsyutusareta konndhisyonnwo hyouzisimasu."));
  EXPECT_EQ(def.handling, HandlingForm::kReadOnly);
  EXPECT_EQ(def.order, "lehct");
}

TEST(StatusVariablesTest, DeviceStatusBitsCarryTheirStatusAndOutputClasses) {
  struct Case {
    int32_t value;
    StatusClasses status;
    OutputClassDef output;
  };
  using enum DDStatusClass;
  // Default-constructed, so present is false; kind and state are compared only when present is
  // true.
  constexpr OutputClassDef kNoOutput{};
  // Listed in the same order as the catalog's bits, ascending by value, because the loop pairs
  // them by index.
  const Case kCases[] = {
      {1, {}, {true, DDOutputKind::OUTPUT_DV, DDOutputState::BAD}},
      {2, {}, {true, DDOutputKind::OUTPUT_DV, DDOutputState::BAD}},
      {4, {}, {true, DDOutputKind::OUTPUT_AO, DDOutputState::BAD}},
      {8, {}, {true, DDOutputKind::OUTPUT_AO, DDOutputState::MANUAL}},
      {16, {Class(STATUS_CLASS_13)}, kNoOutput},
      {32, {Class(STATUS_CLASS_5)}, kNoOutput},
      {64, {Class(STATUS_CLASS_5), Class(STATUS_CLASS_15)}, kNoOutput},
      {128, {Class(STATUS_CLASS_13)}, kNoOutput},
  };
  std::span<const BitRow> bits = Def("device_status").type.bits;
  ASSERT_EQ(bits.size(), std::size(kCases));
  for (size_t i = 0; i < bits.size(); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.value);
    EXPECT_EQ(bits[i].value, c.value);
    // For output rows the expected StatusClasses is {}, so both class slots must hold their
    // defaults.
    EXPECT_EQ(bits[i].status.first, c.status.first);
    EXPECT_EQ(bits[i].status.second, c.status.second);
    EXPECT_EQ(bits[i].output.present, c.output.present);
    if (c.output.present) {
      EXPECT_EQ(bits[i].output.kind, c.output.kind);
      EXPECT_EQ(bits[i].output.state, c.output.state);
    }
  }
}

TEST(StatusVariablesTest, DeviceStatusTextsKeepTheirSections) {
  std::span<const BitRow> bits = Def("device_status").type.bits;
  ASSERT_EQ(bits.size(), 8u);
  EXPECT_EQ(bits[0].description,
            "Process applied to the primary variable is outside the operating "
            "limits of the field device|fr|Variable primaire hors limites"
            "|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches "
            "des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
            "opere-thinngurimiltutowo koeteimasu");
  // The configuration-changed bit has no Japanese section.
  EXPECT_EQ(bits[6].description,
            "A modification has been made to the configuration of the field "
            "device|fr|La configuration a changé"
            "|de|Feldgerät Konfiguration wurde verändert");
  // Index 6 is bit value 64. Every other description must contain a kt section, so adding or
  // dropping one anywhere fails here.
  for (size_t i = 0; i < bits.size(); ++i) {
    EXPECT_EQ(bits[i].description.find("|kt|") == std::string_view::npos,
              i == 6)
        << bits[i].value;
  }
}

TEST(StatusVariablesTest, CommStatusHasFiveErrorBitsGradedZeroThenNine) {
  const VariableDef& def = Def("comm_status");
  EXPECT_FALSE(def.label.has_value());
  EXPECT_EQ(def.handling, HandlingForm::kNone);
  EXPECT_TRUE(def.order.empty());
  EXPECT_TRUE(def.help->starts_with("Communications Error Summary- "));
  // ends_with pins the kt section as the last one in the help.
  EXPECT_TRUE(def.help->ends_with("fwi-rudodebaisuga hennkoudekinairibaaai."));

  struct Case {
    int32_t value;
    std::string_view description;
  };
  const Case kCases[] = {
      {2,
       "Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf"
       "|kt|baltufwa- o-ba-huro-"},
      {8,
       "Longitudinal parity error|fr|Erreur parité longitudinale"
       "|de|Längsparitätsfehler"},
      {16, "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-"},
      {32, "Overrun error|fr|Erreur cadence|de|Ueberlauffehler"
           "|kt|o-ba-rann era-"},
      {64,
       "Vertical parity error|fr|Erreur parité verticale"
       "|de|Vertikalparitätsfehl"},
  };
  // Bits 1, 4 and 128 have no row; the highest bit is 64.
  std::span<const BitRow> bits = def.type.bits;
  ASSERT_EQ(bits.size(), std::size(kCases));
  for (size_t i = 0; i < bits.size(); ++i) {
    SCOPED_TRACE(kCases[i].value);
    EXPECT_EQ(bits[i].value, kCases[i].value);
    EXPECT_EQ(bits[i].description, kCases[i].description);
    // The first class must be 0 and the second 9, in that order; swapping them in kCommError
    // fails.
    EXPECT_EQ(bits[i].status.first, Class(DDStatusClass::STATUS_CLASS_0));
    EXPECT_EQ(bits[i].status.second, Class(DDStatusClass::STATUS_CLASS_9));
    EXPECT_FALSE(bits[i].output.present);
  }
}

}  // namespace
}  // namespace torvelin
