/*
 * Checks the ten code-table variables that CodeTableVariables() returns and FindVariableDef()
 * finds by name. Tables() gives, for each table, the expected row values in stored order and the
 * values whose rows carry help. Def, Row, Description and Help turn a table name and a value into
 * a row; Description and Help fail the test when the row is missing, while Row returns null so a
 * test can assert that a row is absent. The tests cover the shape shared by every table, the row
 * lists, counts and highest codes, the shared special texts, and selected texts with missing
 * sections.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// Literal copies of the shared special texts; if those texts change, these must change with them
// or the special-code test fails.
constexpr std::string_view kNotUsed =
    "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
constexpr std::string_view kNone = "None|fr|Néant|de|Kein|kt|nasi";
constexpr std::string_view kUnknown =
    "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
constexpr std::string_view kSpecial =
    "Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

// Expected content of one table, compared in RowsAreTheListedCodesInAscendingOrder.
struct TableCase {
  std::string_view name;
  std::vector<int32_t> values;       // in adding order
  // Must list values in the same order as values, because the test collects them while it walks
  // the rows.
  std::vector<int32_t> with_help;    // the rows that carry a help text
};

// Inclusive at both ends, so Range(250, 253) gives 250, 251, 252 and 253; it gives an empty vector
// when first is greater than last.
std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> v;
  for (int32_t i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Appends the parts in the order given, with no sorting and no removal of duplicates, so the
// caller's order is the expected row order.
std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

std::vector<TableCase> Tables() {
  const std::vector<int32_t> special = Range(250, 253);
  // 29 + 8 + 4 + 1 = 42 coded rows; 29 and 38 to 233 are left out, and so is 238.
  const std::vector<int32_t> materials =
      Join({Range(0, 28), Range(30, 37), Range(234, 237), {239}});
  // Material codes have 42 + 4 = 46 rows, and help on all 42 non-special rows. An empty with_help
  // means no row of that table has help.
  return {
      {"material_code", Join({materials, special}), materials},
      {"transfer_function_code", Join({Range(0, 5), {231, 232, 233}, special}),
       Join({Range(0, 5), {231, 232, 233}})},
      {"alarm_selection_code", Join({{0, 1, 239}, special}), {0, 1, 239}},
      {"write_protect_code", Join({{0, 1}, special}), {0, 1}},
      {"burst_mode_control_code", Join({{0, 1}, special}), {}},
      {"physical_signaling_codes", {0, 1, 2, 3, 6}, {3}},
      {"operating_mode_code", Join({{0}, special}), {}},
      {"analog_output_numbers_code", {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"flag_assignment", {1, 2, 4}, {1}},
      {"unique_device_type_code", {0, 253, 254}, {}},
  };
}

// Reports an unknown name as a non-fatal failure and returns a default-constructed def instead of
// null, so the caller's loops still run and later checks can report more mismatches.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  EXPECT_NE(def, nullptr) << name;
  static const VariableDef kEmpty{};
  return def ? *def : kEmpty;
}

// Linear search that returns the first row with that value. It does not fail on a miss, so the
// tests use it to assert that codes are absent.
const EnumRow* Row(std::string_view table, int32_t value) {
  for (const EnumRow& row : Def(table).type.rows) {
    if (row.value == value) return &row;
  }
  return nullptr;
}

// Returns "<missing>" for an absent row, so a missing row fails both the presence check and the
// caller's comparison.
std::string_view Description(std::string_view table, int32_t value) {
  const EnumRow* row = Row(table, value);
  EXPECT_NE(row, nullptr) << table << " row " << value;
  return row ? row->description : std::string_view("<missing>");
}

std::string_view Help(std::string_view table, int32_t value) {
  const EnumRow* row = Row(table, value);
  EXPECT_NE(row, nullptr) << table << " row " << value;
  return row ? row->help : std::string_view("<missing>");
}

// Fails when any listed name does not resolve, because Def then returns its fallback, whose
// address differs from the null that the lookup gave.
TEST(CodeTableVariablesTest, TheTenTablesAreDefined) {
  std::span<const VariableDef> defs = CodeTableVariables();
  ASSERT_EQ(defs.size(), 10u);
  for (const TableCase& c : Tables()) {
    EXPECT_EQ(FindVariableDef(c.name), &Def(c.name)) << c.name;
  }
}

// The defaults checked here are the fields that each table leaves out of its definition.
TEST(CodeTableVariablesTest, EveryTableIsALocalOneByteEnumerationWithoutTexts) {
  for (const VariableDef& def : CodeTableVariables()) {
    SCOPED_TRACE(def.name);
    EXPECT_FALSE(def.label.has_value());
    EXPECT_FALSE(def.help.has_value());
    // ASSERT, because flags[0] is read next; a failure ends the whole test, not just this table.
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], DDVariableClass::LOCAL);
    EXPECT_EQ(def.handling, HandlingForm::kNone);
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
    EXPECT_EQ(def.type.size, 1);
    EXPECT_FALSE(def.type.display.has_value());
    EXPECT_FALSE(def.type.edit.has_value());
    EXPECT_FALSE(def.type.min.is_set());
    EXPECT_FALSE(def.type.max.is_set());
    EXPECT_TRUE(def.type.bits.empty());
    // The highest code is taken from the rows, never from their count.
    EXPECT_FALSE(def.type.highest.has_value());
    // Built type first, then the class flag.
    EXPECT_EQ(def.order, "tc");
  }
}

// The expected lists ascend, so equality proves both that the rows are complete and that they are
// in ascending order.
TEST(CodeTableVariablesTest, RowsAreTheListedCodesInAscendingOrder) {
  for (const TableCase& c : Tables()) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> values;
    std::vector<int32_t> with_help;
    for (const EnumRow& row : Def(c.name).type.rows) {
      values.push_back(row.value);
      if (!row.help.empty()) with_help.push_back(row.value);
      EXPECT_FALSE(row.description.empty()) << row.value;
      // Every row here holds its own text; none is filled from another table.
      EXPECT_TRUE(row.copy_from.empty()) << row.value;
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(with_help, c.with_help);
  }
}

// Relies on the ascending order proven above, so the last row holds the highest code.
TEST(CodeTableVariablesTest, RowCountsAndHighestCodes) {
  struct Case {
    std::string_view name;
    size_t rows;
    int32_t highest;
  };
  constexpr Case kCases[] = {
      {"material_code", 46, 253},          {"transfer_function_code", 13, 253},
      {"alarm_selection_code", 7, 253},    {"write_protect_code", 6, 253},
      {"burst_mode_control_code", 6, 253}, {"physical_signaling_codes", 5, 6},
      {"operating_mode_code", 5, 253},     {"analog_output_numbers_code", 4, 4},
      {"flag_assignment", 3, 4},           {"unique_device_type_code", 3, 254},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::span<const EnumRow> rows = Def(c.name).type.rows;
    EXPECT_EQ(rows.size(), c.rows);
    // Checked before rows.back(), which must not be called on an empty span.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().value, c.highest);
  }
}

TEST(CodeTableVariablesTest, SpecialCodesCarryTheSharedTextsWithoutHelp) {
  for (std::string_view name :
       {"material_code", "transfer_function_code", "alarm_selection_code",
        "write_protect_code", "burst_mode_control_code",
        "operating_mode_code"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Description(name, 250), kNotUsed);
    EXPECT_EQ(Description(name, 251), kNone);
    EXPECT_EQ(Description(name, 252), kUnknown);
    EXPECT_EQ(Description(name, 253), kSpecial);
    // Help returns "" for a row that exists without help, and "<missing>" for an absent row, so
    // this also fails when a row is missing.
    for (int32_t v = 250; v <= 253; ++v) EXPECT_EQ(Help(name, v), "");
  }
  // The physical layers put the special text at 6, the device-type codes at
  // 253, and neither has the other special codes.
  EXPECT_EQ(Description("physical_signaling_codes", 6), kSpecial);
  EXPECT_EQ(Description("unique_device_type_code", 253), kSpecial);
  // 4 and 5 fall between the coded values 0 to 3 and the special value 6.
  for (int32_t v : {4, 5, 250, 251, 252, 253}) {
    EXPECT_EQ(Row("physical_signaling_codes", v), nullptr) << v;
  }
  // 254 is coded here, and 253 is the only special code present.
  for (int32_t v : {250, 251, 252}) {
    EXPECT_EQ(Row("unique_device_type_code", v), nullptr) << v;
  }
}

// 1, 2 and 4 are single-bit values, so the combined value 3 and the empty value 0 have no row.
TEST(CodeTableVariablesTest, FlagAssignmentHoldsTheFlagBitsOfDeviceFlags) {
  // device_flags copies these three descriptions into its bits.
  EXPECT_EQ(Description("flag_assignment", 1),
            "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät"
            "|kt|marutisennsa- debaisu");
  EXPECT_EQ(Help("flag_assignment", 1),
            "Multi Sensor Field Device|fr|Instrument multicapteur"
            "|de|Mehrfachsensor Feldgerät|kt|marutisennsa- fwi-rudodebaisu");
  EXPECT_EQ(Description("flag_assignment", 2),
            "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req"
            "|de|Befehl #39, EEPROM Steuerung benöt."
            "|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto");
  EXPECT_EQ(Help("flag_assignment", 2), "");
  EXPECT_EQ(Description("flag_assignment", 4),
            "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums."
            "|kt|purotokoru buriltuzi debaisu");
  EXPECT_EQ(Help("flag_assignment", 4), "");
  // Row, not Description, so an absent row passes instead of failing.
  EXPECT_EQ(Row("flag_assignment", 3), nullptr);
  EXPECT_EQ(Row("flag_assignment", 0), nullptr);
}

TEST(CodeTableVariablesTest, MaterialCodesKeepTheirGapsAndMissingSections) {
  // 29 and 238 are the gaps inside the coded ranges; 38 and 233 lie just outside the ranges 30 to
  // 37 and 234 to 237.
  EXPECT_EQ(Row("material_code", 29), nullptr);
  EXPECT_EQ(Row("material_code", 238), nullptr);
  EXPECT_EQ(Row("material_code", 38), nullptr);
  EXPECT_EQ(Row("material_code", 233), nullptr);

  // Row 0's help has no French section, row 27's help no Japanese one.
  EXPECT_EQ(Help("material_code", 0),
            "Carbon Steel|de|Stahl|kt|ka-bonn suti-ru");
  EXPECT_EQ(Help("material_code", 27),
            "Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) "
            "perfluoré.|de|Perfluoräthylenpropylen.");
  // Rows 234 and 235 are English only.
  EXPECT_EQ(Description("material_code", 234), "PTFE/Hastelloy");
  EXPECT_EQ(Help("material_code", 234),
            "Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, "
            "known as Turcon Variseal H.");
  EXPECT_EQ(Description("material_code", 235), "SST CF-8M");
  EXPECT_EQ(Help("material_code", 235), "Stainless Steel CF-8M.");
  // Japanese sections keep their .b. .e. markers as written.
  EXPECT_EQ(Help("material_code", 10),
            "PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)");
  EXPECT_EQ(Description("material_code", 239),
            "Monel-400|de|Monel-400|kt|moneru-400");
}

// Only the description is checked for each row, since that is the text the device variables read.
TEST(CodeTableVariablesTest, RowsCopiedByDeviceVariablesExist) {
  // write_protect, physical_signaling_code and output_transfer_function read
  // these rows at request time.
  struct Case {
    std::string_view table;
    int32_t value;
    std::string_view description;
  };
  const Case kCases[] = {
      {"write_protect_code", 0, "No|fr|Non|de|Nein|kt|.b.No.e."},
      {"write_protect_code", 1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e."},
      {"physical_signaling_codes", 0,
       "Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom"
       "|kt|.b.Bell 202 .e.dennryuu"},
      {"physical_signaling_codes", 1,
       "Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung"
       "|kt|.b.Bell 202 .e.dennatu"},
      {"physical_signaling_codes", 2, "RS-485|fr|RS 485|kt|.b.RS-485.e."},
      {"transfer_function_code", 0, "Linear|fr|Linéaire|de|Linear|kt|rinia"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Description(c.table, c.value), c.description)
        << c.table << " row " << c.value;
  }
  // The help text of a row that a device variable copies stays here.
  EXPECT_EQ(Help("physical_signaling_codes", 3),
            "Standards designation.|fr|Désignation standard."
            "|de|Standard Schnittstelle.|kt|hyouzyunn meisyou");
}

// Missing sections are kept as they are; no placeholder section is added.
TEST(CodeTableVariablesTest, TextsWithMissingSections) {
  // Transfer function 5 has an English-only help; 2 and 3 no French name.
  EXPECT_EQ(Help("transfer_function_code", 5), "Square");
  EXPECT_EQ(Description("transfer_function_code", 5),
            "Square|fr|Carré|de|Quadrat");
  EXPECT_EQ(Description("transfer_function_code", 2),
            "Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi");
  EXPECT_EQ(Description("transfer_function_code", 3),
            "Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi");
  // Alarm selections 0 and 1: no Japanese name, but a Japanese help.
  EXPECT_EQ(Description("alarm_selection_code", 0), "Hi|fr|Haut|de|Hoch");
  EXPECT_EQ(Help("alarm_selection_code", 0), "High|fr|Haut|de|Hoch|kt|hai");
  EXPECT_EQ(Description("alarm_selection_code", 1), "Lo|fr|Bas|de|Tief");
  EXPECT_EQ(Help("alarm_selection_code", 1), "Low|fr|Bas|de|Tief|kt|ro-");
  EXPECT_EQ(Description("operating_mode_code", 0),
            "Normal|fr|Normal|kt|no-maru");
  EXPECT_EQ(Description("unique_device_type_code", 0),
            "ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.");
}

// A leading '|' would mean the text starts with an empty untagged section. Help is checked only
// when present, while the description is always present (RowsAreTheListedCodesInAscendingOrder
// requires it).
TEST(CodeTableVariablesTest, EveryTextStartsWithUntaggedEnglish) {
  for (const VariableDef& def : CodeTableVariables()) {
    for (const EnumRow& row : def.type.rows) {
      SCOPED_TRACE(std::string(def.name) + " row " + std::to_string(row.value));
      EXPECT_NE(row.description.front(), '|');
      if (!row.help.empty()) {
        EXPECT_NE(row.help.front(), '|');
      }
    }
  }
}

}  // namespace
}  // namespace torvelin
