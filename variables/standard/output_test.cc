/*
 * Checks the 25 definitions returned by HartOutputVariables field by field: type, size, class,
 * handling, order, formats, units, ranges, row values and their order, copied code tables, and the
 * multi-language texts. Every lookup goes through OutputDef, which records a failure and returns
 * an empty default definition when FindVariableDef finds no name. SplitSections cuts a tagged text
 * into marker and text pairs, and Markers keeps only the markers; the text tests build on these to
 * count sections, compare marker lists and reject empty or repeated sections. Several tests count
 * over the whole list, so adding or removing a variable changes those totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// A misspelt or removed name shows up as one clear failure naming it, rather than as a null
// dereference in the caller.
const VariableDef& OutputDef(std::string_view name) {
  // A function-local static, default-constructed once, so the reference returned after a failure
  // stays valid. Its empty fields make the caller's later checks fail too, instead of crashing.
  static const VariableDef kMissing{};
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) {
    ADD_FAILURE() << "no definition for " << name;
    return kMissing;
  }
  return *def;
}

// Collects row values in list order, so comparisons against the result check order as well as
// membership; an empty span gives an empty vector.
std::vector<int32_t> RowValues(std::span<const EnumRow> rows) {
  std::vector<int32_t> values;
  for (const EnumRow& row : rows) values.push_back(row.value);
  return values;
}

// The language sections of a tagged text: the marker ("" for an untagged
// first section, "en", "de", ..., "049" for the legacy German marker) and
// the section's text.
struct Section {
  std::string marker;
  std::string text;
};

// Walks the text once, starting a new section at each marker. "MAX|049MAX" gives {"", "MAX"} then
// {"049", "MAX"}, while "|en|None" gives a single {"en", "None"} because the text opens with a
// marker. Two markers side by side yield a section with empty text, which the empty-section test
// catches.
std::vector<Section> SplitSections(std::string_view s) {
  // Returns the marker at p and sets *len to 4, the length of every marker form. When p holds no
  // marker it returns an empty string and leaves *len untouched, which is why callers start len at
  // 0.
  auto marker_at = [&](size_t p, size_t* len) -> std::string {
    if (s[p] != '|') return {};
    // The legacy German marker has no closing bar, so it is tested before the two-letter form.
    // substr clips at the end of the text, so a text ending in "|04" never matches.
    if (s.substr(p, 4) == "|049") {
      *len = 4;
      return "049";
    }
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    // A two-letter marker needs lowercase ASCII letters at p+1 and p+2 and a bar at p+3. A lone
    // bar, "|EN|" or a bar too close to the end therefore stays part of the text.
    if (p + 3 < s.size() && s[p + 3] == '|' && lower(s[p + 1]) &&
        lower(s[p + 2])) {
      *len = 4;
      return std::string(s.substr(p + 1, 2));
    }
    return {};
  };
  std::vector<Section> sections;
  size_t i = 0;
  while (i < s.size()) {
    size_t len = 0;
    std::string marker = marker_at(i, &len);
    size_t end = i + len;
    // Moves one character at a time until the next marker begins. Even when len is 0, the
    // character at i is known to be no marker, so end always passes it and the outer loop makes
    // progress.
    while (end < s.size()) {
      size_t unused = 0;
      if (!marker_at(end, &unused).empty()) break;
      ++end;
    }
    sections.push_back({marker, std::string(s.substr(i + len, end - i - len))});
    i = end;
  }
  return sections;
}

using MarkerList = std::vector<std::string>;

// Only the markers, in order, with an untagged first section contributing "", so "MAX|049MAX"
// gives {"", "049"}.
MarkerList Markers(std::string_view s) {
  MarkerList markers;
  for (const Section& section : SplitSections(s)) markers.push_back(section.marker);
  return markers;
}

// Comparing addresses, not names, proves that the catalog's entries are the elements of this span.
TEST(HartOutputVariables, TwentyFiveVariablesAllInTheCatalog) {
  std::span<const VariableDef> defs = HartOutputVariables();
  EXPECT_EQ(defs.size(), 25u);
  for (const VariableDef& def : defs) {
    EXPECT_EQ(FindVariableDef(def.name), &def) << def.name;
  }
}

// One row per variable with the values the definition file sets. The FLOAT variables expect size
// 0, the default, since none of them sets a size.
TEST(HartOutputVariables, TypeClassHandlingAndOrder) {
  struct Case {
    std::string_view name;
    DDVariableType code;
    int16_t size;
    DDVariableClass cls;
    HandlingForm handling;
    std::string_view order;
  };
  using enum DDVariableType;
  using enum DDVariableClass;
  using enum HandlingForm;
  const Case cases[] = {
      {"physical_signaling_code", ENUMERATED, 1, DEVICE, kReadOnly, "elhct"},
      {"device_flags", BIT_ENUMERATED, 1, HART, kReadOnly, "elhct"},
      {"write_protect", ENUMERATED, 1, DEVICE, kReadOnly, "elhct"},
      {"burst_command_number", ENUMERATED, 1, HART, kWriteOnly, "elcth"},
      {"burst_mode_select", ENUMERATED, 1, HART, kWriteOnly, ""},  // elcht
      {"transmitter_variable_code_1", INDEX, 1, LOCAL, kNone, "etc"},
      {"transmitter_variable_code_2", INDEX, 1, LOCAL, kNone, "etc"},
      {"transmitter_variable_code_3", INDEX, 1, LOCAL, kNone, "etc"},
      {"transmitter_variable_code_4", INDEX, 1, LOCAL, kNone, "etc"},
      {"primary_variable_code", ENUMERATED, 1, DEVICE, kReadOnly, "clht"},
      {"secondary_variable_code", ENUMERATED, 1, DEVICE, kReadOnly, "clht"},
      {"tertiary_variable_code", ENUMERATED, 1, DEVICE, kReadOnly, "clht"},
      {"fourth_variable_code", ENUMERATED, 1, DEVICE, kReadOnly, "clht"},
      {"percent_range", FLOAT, 0, DYNAMIC, kReadOnly, "ltuch"},
      {"output_transfer_function", ENUMERATED, 1, DEVICE, kReadOnly, "clth"},
      {"sensor_minimum_span", FLOAT, 0, DEVICE, kReadOnly, "clth"},
      {"sensor_serial_number", UNSIGNED, 3, DEVICE, kReadOnly, "clth"},
      {"format", UNSIGNED, 1, DYNAMIC, kReadOnly, "lthc"},
      {"nul_unit", ENUMERATED, 1, DEVICE, kNone, "clt"},
      {"alarm_selection_code_1", ENUMERATED, 1, DEVICE, kReadWrite, "clth"},
      {"pressure_damping", FLOAT, 0, CLASS_0, kReadWriteWhen, "clhtu"},
      {"dummy_unit", ENUMERATED, 1, LOCAL, kNone, ""},           // lct
      {"variable_array_index", INTEGER, 2, LOCAL, kNone, "ltc"},
      {"format_table_index", INDEX, 1, LOCAL, kNone, "ltc"},
      {"dummy_parMinSpan", FLOAT, 0, CLASS_2, kReadOnly, ""},     // lcht
  };
  // Equal counts mean that a variable added to the definitions without a row here fails.
  EXPECT_EQ(std::size(cases), HartOutputVariables().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = OutputDef(c.name);
    EXPECT_EQ(def.type.code, c.code);
    EXPECT_EQ(def.type.size, c.size);
    // ASSERT so that flags[0] is never read when the class list is empty.
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], c.cls);
    EXPECT_EQ(def.handling, c.handling);
    EXPECT_EQ(def.order, c.order);
    // No variable in this set declares post-edit, post-read or post-write actions.
    EXPECT_TRUE(def.actions.post_edit.empty() && def.actions.post_read.empty() &&
                def.actions.post_write.empty());
  }
}

// The display and edit formats are both ".1f", so the value is edited with the same single decimal
// it is shown with.
TEST(HartOutputVariables, PressureDampingWritableOnlyWhileUnlocked) {
  const VariableDef& def = OutputDef("pressure_damping");
  EXPECT_EQ(def.handling, HandlingForm::kReadWriteWhen);
  EXPECT_EQ(def.write_when.ToString(), kSoftwareLockOpen.ToString());
  EXPECT_EQ(def.type.display, ".1f");
  EXPECT_EQ(def.type.edit, ".1f");
  EXPECT_EQ(def.unit, "s");
  EXPECT_EQ(def.label,
            "|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS INTEGRAT.|it|VALORE DAMPING");
}

// std::nullopt in a case means that the field must stay unset, not merely hold a different value.
TEST(HartOutputVariables, NumericFormatsAndUnits) {
  struct Case {
    std::string_view name;
    std::optional<std::string_view> display;
    std::optional<std::string_view> edit;
    std::optional<std::string_view> unit;
  };
  const Case cases[] = {
      {"percent_range", "6.1f", std::nullopt, "%"},
      {"sensor_minimum_span", "6.1f", std::nullopt, std::nullopt},
      {"sensor_serial_number", "7d", std::nullopt, std::nullopt},
      {"format", std::nullopt, std::nullopt, std::nullopt},
      {"pressure_damping", ".1f", ".1f", "s"},
      {"variable_array_index", std::nullopt, std::nullopt, std::nullopt},
      {"dummy_parMinSpan", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = OutputDef(c.name);
    EXPECT_EQ(def.type.display, c.display);
    EXPECT_EQ(def.type.edit, c.edit);
    EXPECT_EQ(def.unit, c.unit);
  }
  // The minimum span follows the main line of the display; every other
  // variable keeps its own format.
  for (const VariableDef& def : HartOutputVariables()) {
    // Comparing the two booleans requires kMainline for dummy_parMinSpan and forbids it for every
    // other variable.
    EXPECT_EQ(def.type.display_source == DisplayFormatSource::kMainline,
              def.name == "dummy_parMinSpan")
        << def.name;
  }
  // Counting over the whole list catches a unit added to a variable that the cases above do not
  // name.
  int units = 0;
  for (const VariableDef& def : HartOutputVariables()) units += def.unit.has_value();
  EXPECT_EQ(units, 2);
}

TEST(HartOutputVariables, RangesAreSixteenBitIntegersMinimumFirst) {
  struct Case {
    std::string_view name;
    int min;
    int max;
  };
  const Case cases[] = {{"format", 0, 9},
                        {"pressure_damping", 0, 999},
                        {"variable_array_index", 0, 10062}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = OutputDef(c.name).type;
    // The I16 bounds must reach the definition as integer literals; a float kind fails even with
    // the same number.
    EXPECT_EQ(type.min.kind, Literal::Kind::kInteger);
    EXPECT_EQ(type.min.value, c.min);
    EXPECT_EQ(type.max.kind, Literal::Kind::kInteger);
    EXPECT_EQ(type.max.value, c.max);
    EXPECT_FALSE(type.max_first);
  }
  int ranged = 0;
  for (const VariableDef& def : HartOutputVariables()) {
    ranged += def.type.min.is_set() || def.type.max.is_set();
  }
  // Exactly three variables set a bound, so a range added anywhere else fails this count.
  EXPECT_EQ(ranged, 3);
}

TEST(HartOutputVariables, HighestValueIsTheHighestRow) {
  struct Case {
    std::string_view name;
    int32_t highest;
    size_t rows;
  };
  const Case cases[] = {
      {"physical_signaling_code", 2, 3}, {"write_protect", 253, 6},
      {"burst_command_number", 3, 3},    {"burst_mode_select", 1, 2},
      {"primary_variable_code", 9, 10},  {"output_transfer_function", 241, 4},
      {"nul_unit", 250, 1},              {"alarm_selection_code_1", 2, 3},
      {"dummy_unit", 251, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = OutputDef(c.name).type;
    // No type sets an explicit highest value, so the test takes the largest row value instead.
    // That is 241 for the transfer function, although 240 is its last row, and 253 for
    // write_protect.
    EXPECT_FALSE(type.highest.has_value());
    ASSERT_EQ(type.rows.size(), c.rows);
    std::vector<int32_t> values = RowValues(type.rows);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.highest);
  }
  const TypeDef& flags = OutputDef("device_flags").type;
  EXPECT_FALSE(flags.highest.has_value());
  ASSERT_EQ(flags.bits.size(), 3u);
  EXPECT_EQ(flags.bits[2].value, 4);
}

TEST(HartOutputVariables, RowsKeepTheirOrder) {
  // Neither is ascending: "On" before "Off", 241 before 240.
  EXPECT_EQ(RowValues(OutputDef("burst_mode_select").type.rows),
            (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(RowValues(OutputDef("output_transfer_function").type.rows),
            (std::vector<int32_t>{0, 1, 241, 240}));
  // No row 0.
  EXPECT_EQ(RowValues(OutputDef("burst_command_number").type.rows),
            (std::vector<int32_t>{1, 2, 3}));

  const auto burst_mode = OutputDef("burst_mode_select").type.rows;
  EXPECT_EQ(burst_mode[0].description, "On|fr|Marche|de|Ein|kt|.b.On.e.");
  EXPECT_EQ(burst_mode[1].description, "Off|fr|Arrêt|de|Aus|kt|.b.Off.e.");
  const auto burst_command = OutputDef("burst_command_number").type.rows;
  EXPECT_EQ(burst_command[0].description,
            "PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.");
  EXPECT_EQ(burst_command[1].description,
            "% range/current|fr|% échelle & courant|de|% Meßspanne/Strom"
            "|kt|% rennzi/dennryuu");
}

TEST(HartOutputVariables, CopiedRowsNameTheirCodeTables) {
  struct Case {
    std::string_view name;
    std::string_view source;
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      // Only 0 to 2 of the source's rows.
      {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}},
      {"write_protect", "write_protect_code", {0, 1, 250, 251, 252, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = OutputDef(c.name).type.rows;
    EXPECT_EQ(RowValues(rows), c.values);
    for (const EnumRow& row : rows) {
      EXPECT_EQ(row.copy_from, c.source);
      // Copied rows must leave both texts empty; a local description beside copy_from fails here.
      EXPECT_TRUE(row.description.empty());
      EXPECT_TRUE(row.help.empty());
    }
  }

  // Only row 0 of the transfer function is copied.
  const auto transfer = OutputDef("output_transfer_function").type.rows;
  EXPECT_EQ(transfer[0].copy_from, "transfer_function_code");
  for (size_t i = 1; i < transfer.size(); ++i) {
    EXPECT_TRUE(transfer[i].copy_from.empty());
    EXPECT_FALSE(transfer[i].description.empty());
  }

  // The device flags copy their bits and carry no status.
  const auto bits = OutputDef("device_flags").type.bits;
  std::vector<int32_t> bit_values;
  for (const BitRow& bit : bits) {
    bit_values.push_back(bit.value);
    EXPECT_EQ(bit.copy_from, "flag_assignment");
    EXPECT_TRUE(bit.description.empty());
    EXPECT_EQ(bit.status.first, -1);
    EXPECT_EQ(bit.status.second, -1);
    EXPECT_FALSE(bit.output.present);
  }
  EXPECT_EQ(bit_values, (std::vector<int32_t>{1, 2, 4}));

  // Nothing else is copied.
  for (const VariableDef& def : HartOutputVariables()) {
    // The three variables whose rows copy from a code table are skipped. device_flags copies too,
    // but through bits, which this loop does not read.
    if (def.name == "physical_signaling_code" || def.name == "write_protect" ||
        def.name == "output_transfer_function") {
      continue;
    }
    for (const EnumRow& row : def.type.rows) {
      EXPECT_TRUE(row.copy_from.empty()) << def.name << " " << row.value;
    }
  }
}

TEST(HartOutputVariables, LegacyGermanMarkerTexts) {
  // Five labels and six rows carry "|049" with no closing bar.
  int labels = 0;
  int rows = 0;
  for (const VariableDef& def : HartOutputVariables()) {
    // label is optional, and the four transmitter variable codes, which have none, are skipped
    // here.
    if (def.label && def.label->find("|049") != std::string_view::npos) ++labels;
    for (const EnumRow& row : def.type.rows) {
      rows += row.description.find("|049") != std::string_view::npos;
    }
  }
  EXPECT_EQ(labels, 5);
  EXPECT_EQ(rows, 6);

  struct Case {
    std::string_view name;
    std::string_view label;
  };
  const Case cases[] = {
      {"percent_range", "PERCENT RANGE|049PROZENT BEREICH"},
      {"sensor_minimum_span", "Min. Span|049Min. Span"},
      {"sensor_serial_number", "SERIAL-NO. SENS.|049SERIENNR. SENSOR"},
      {"nul_unit", "NO UNIT|049EINHEITENLOS"},
      {"alarm_selection_code_1", "SET OUTPUT SAFETY|049WAEHLE SICHERHEIT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutputDef(c.name).label, c.label);
    // Each of these labels splits into an untagged English section and one "|049" section, since
    // the German marker needs no closing bar.
    EXPECT_EQ(Markers(*OutputDef(c.name).label), (MarkerList{"", "049"}));
  }
  const auto nul = SplitSections(*OutputDef("nul_unit").label);
  EXPECT_EQ(nul[0].text, "NO UNIT");
  EXPECT_EQ(nul[1].text, "EINHEITENLOS");

  const auto alarm = OutputDef("alarm_selection_code_1").type.rows;
  ASSERT_EQ(alarm.size(), 3u);
  EXPECT_EQ(alarm[0].description, "MAX|049MAX");
  EXPECT_EQ(alarm[1].description, "MIN|049MIN");
  EXPECT_EQ(alarm[2].description, "CONTINUE  |049WEITERMESSEN");

  // The own transfer function rows pad their English sections to 15
  // characters and keep the blanks after the German one.
  const auto transfer = OutputDef("output_transfer_function").type.rows;
  EXPECT_EQ(transfer[1].description, "Square root    |049radiziend  ");
  EXPECT_EQ(transfer[2].description, "Level linear   |049Fuellst. linear");
  EXPECT_EQ(transfer[3].description, "Level hor. cyl.|049Fuellst. zyl. l.");
  for (size_t i = 1; i < transfer.size(); ++i) {
    // As a worked count, "Level hor. cyl." is exactly 15 characters, "Square root" is 11 plus four
    // blanks and "Level linear" is 12 plus three.
    EXPECT_EQ(SplitSections(transfer[i].description)[0].text.size(), 15u);
  }
}

TEST(HartOutputVariables, FourCodeVariablesShareTenRows) {
  const char* names[] = {"primary_variable_code", "secondary_variable_code",
                         "tertiary_variable_code", "fourth_variable_code"};
  const auto first = OutputDef(names[0]).type.rows;
  EXPECT_EQ(RowValues(first),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (const char* name : names) {
    const auto rows = OutputDef(name).type.rows;
    // ASSERT stops the check for this name before indexing past a shorter row list.
    ASSERT_EQ(rows.size(), first.size()) << name;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].value, first[i].value);
      EXPECT_EQ(rows[i].description, first[i].description);
    }
  }
  // Rows 0 and 1 have the same English section and differ in the others.
  EXPECT_EQ(first[0].description,
            "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION|it|PRESSIONE");
  EXPECT_EQ(first[1].description,
            "|en|PRESSURE|de|DRUCK N. LAGEKOR|fr|PRESS.APRES CORR|it|PRESSIONE");
  EXPECT_EQ(first[8].description,
            "|en|LEVEL|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|Livello");
  EXPECT_EQ(first[9].description,
            "|en|TANK CONTENT|de|TANKINHALT|fr|VOLUME CUVE|it|Contenuto serbatoio");

  // The labels differ; the German sections keep their doubled blank.
  EXPECT_EQ(OutputDef("primary_variable_code").label,
            "|en|PRIMARY VALUE IS|de|1.PROZESSW.  IST|fr|PRIMARY VALUE IS"
            "|it|PRIMARY VALUE IS");
  EXPECT_EQ(OutputDef("secondary_variable_code").label,
            "|en|SECONDARY VAL.IS|de|2.PROZESSW.  IST|fr|SECONDARY VAL.IS"
            "|it|SECONDARY VAL.IS");
  EXPECT_EQ(OutputDef("tertiary_variable_code").label,
            "|en|THIRD VALUE IS|de|3.PROZESSW.  IST|fr|THIRD VALUE IS"
            "|it|THIRD VALUE IS");
  EXPECT_EQ(OutputDef("fourth_variable_code").label,
            "|en|4TH VALUE IS|de|4.PROZESSW.  IST|fr|4TH VALUE IS"
            "|it|4TH VALUE IS");
}

TEST(HartOutputVariables, SingleRowPlaceholders) {
  const auto nul = OutputDef("nul_unit").type.rows;
  // ASSERT before indexing the first row, so a variable that lost its row fails here instead of
  // reading out of range.
  ASSERT_EQ(nul.size(), 1u);
  EXPECT_EQ(nul[0].value, 250);
  EXPECT_EQ(nul[0].description, "");
  EXPECT_EQ(nul[0].help, "");
  const auto dummy = OutputDef("dummy_unit").type.rows;
  ASSERT_EQ(dummy.size(), 1u);
  EXPECT_EQ(dummy[0].value, 251);
  EXPECT_EQ(dummy[0].description, "|en|None");
  EXPECT_EQ(OutputDef("dummy_unit").label, "|en|Dummy unit");
}

TEST(HartOutputVariables, IndexVariables) {
  struct Case {
    std::string_view name;
    std::string_view array;
    std::string_view help_start;
  };
  const Case cases[] = {
      // "the first an array", "whose value identified": as written.
      {"transmitter_variable_code_1", "transmitter_variables",
       "Index into Dynamic Variables Array- Is the first an array of "
       "addresses, whose value is identified"},
      {"transmitter_variable_code_2", "transmitter_variables",
       "Index into Dynamic Variables Array- Is the second of an array of "
       "addresses, whose value identified"},
      {"transmitter_variable_code_3", "transmitter_variables",
       "Index into Dynamic Variables Array- Is the third of an array of "
       "addresses, whose value identified"},
      {"transmitter_variable_code_4", "transmitter_variables",
       "Index into Dynamic Variables Array- Is the fourth of an array of "
       "addresses, whose value identified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = OutputDef(c.name);
    EXPECT_EQ(def.type.indexed_array, c.array);
    EXPECT_FALSE(def.label.has_value());
    ASSERT_TRUE(def.help.has_value());
    EXPECT_TRUE(def.help->starts_with(c.help_start));
    // French and German, no Japanese section.
    EXPECT_EQ(Markers(*def.help), (MarkerList{"", "fr", "de"}));
  }
  const VariableDef& table = OutputDef("format_table_index");
  EXPECT_EQ(table.type.indexed_array, "format_table");
  EXPECT_EQ(table.label, "FORMAT_TABLE_INDEX");
  EXPECT_FALSE(table.help.has_value());
  // A type is INDEX exactly when it names an indexed array, which holds for the four transmitter
  // codes and format_table_index.
  for (const VariableDef& def : HartOutputVariables()) {
    EXPECT_EQ(def.type.code == DDVariableType::INDEX,
              !def.type.indexed_array.empty())
        << def.name;
  }
}

TEST(HartOutputVariables, HelpTexts) {
  // Nine variables carry a help text, all in the library form.
  MarkerList four{"", "fr", "de", "kt"};
  MarkerList three{"", "fr", "de"};
  int helps = 0;
  for (const VariableDef& def : HartOutputVariables()) {
    if (!def.help) continue;
    ++helps;
    const MarkerList markers = Markers(*def.help);
    EXPECT_TRUE(markers == four || markers == three) << def.name;
  }
  // Nine help texts: the first five variables and the four transmitter codes.
  EXPECT_EQ(helps, 9);
  EXPECT_EQ(Markers(*OutputDef("device_flags").help), three);

  // Seven fragments: the English, French and German sections in two each, the
  // joins falling at a blank.
  const std::string write_protect(*OutputDef("write_protect").help);
  EXPECT_NE(write_protect.find("controllable by the user, either via"),
            std::string::npos);
  EXPECT_NE(write_protect.find("de l'instrument ou à l'aide du protocole HART.|de|"),
            std::string::npos);
  EXPECT_NE(write_protect.find("kontrolliert werden, entweder über das Gerät"),
            std::string::npos);
  // There are seven literal fragments but only four sections, since the joins between fragments
  // carry no marker.
  EXPECT_EQ(SplitSections(write_protect).size(), 4u);

  // The ".b." and ".e." pairs of the Japanese sections stay as written.
  EXPECT_NE(OutputDef("burst_command_number")
                .help->find("|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.nin"),
            std::string::npos);
}

TEST(HartOutputVariables, LibraryLabelsJoinedFromFragments) {
  struct Case {
    std::string_view name;
    std::string_view label;
  };
  const Case cases[] = {
      {"physical_signaling_code",
       "Physicl signl code|fr|Code signal phys|de|Code phys.Sign."
       "|kt|fwizikaru sigunaru ko-do"},
      {"device_flags",
       "Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi"},
      {"write_protect",
       "Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi"},
      {"output_transfer_function",
       "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"dummy_parMinSpan",
       "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|MINIMUM SPAN"},
      {"format", "FORMAT"},
      {"variable_array_index", "VARIABLE_ARRAY_INDEX"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputDef(c.name).label, c.label) << c.name;
  }
  int labels = 0;
  for (const VariableDef& def : HartOutputVariables()) labels += def.label.has_value();
  // Twenty-one of 25, because only the four transmitter codes lack a label.
  EXPECT_EQ(labels, 21);
}

TEST(HartOutputVariables, TextsHaveNoEmptyOrRepeatedSections) {
  std::vector<std::pair<std::string, std::string_view>> texts;
  for (const VariableDef& def : HartOutputVariables()) {
    if (def.label) texts.emplace_back(std::string(def.name) + " label", *def.label);
    if (def.help) texts.emplace_back(std::string(def.name) + " help", *def.help);
    for (const EnumRow& row : def.type.rows) {
      // Empty descriptions, such as nul_unit's row and the copied rows, are left out, since an
      // empty text has no section to check.
      if (!row.description.empty()) {
        texts.emplace_back(std::string(def.name) + " row " + std::to_string(row.value),
                           row.description);
      }
    }
  }
  for (const auto& [what, text] : texts) {
    SCOPED_TRACE(what);
    const std::vector<Section> sections = SplitSections(text);
    ASSERT_FALSE(sections.empty());
    // The first section is either untagged or tagged en; a text opening with any other marker
    // fails.
    EXPECT_TRUE(sections[0].marker == "" || sections[0].marker == "en");
    MarkerList seen;
    for (const Section& section : sections) {
      EXPECT_FALSE(section.text.empty()) << section.marker;
      // Each marker may appear only once per text. Equal texts under different markers, as in
      // "Min. Span|049Min. Span", are allowed.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), section.marker), 0)
          << section.marker;
      seen.push_back(section.marker);
    }
  }
}

}  // namespace
}  // namespace torvelin
