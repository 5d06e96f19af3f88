/*
 * Checks the table of reserved variable definitions returned by ReservedVariables against
 * hand-written expectations, reaching each entry by name through FindVariableDef. The helpers Def,
 * RowValues, Classes and Description each pull one part out of a VariableDef. Each test walks a
 * table of cases and compares them field by field. Because Def and Description record non-fatal
 * failures and return placeholders, one missing name or row marks the test failed but does not
 * stop the remaining cases from being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Looks up a definition by name. On a miss it records a non-fatal failure and returns a
// default-built definition, so callers can keep reading fields; those later comparisons then fail
// against default values instead of dereferencing null.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) {
    ADD_FAILURE() << "no definition of " << name;
    // Static, so the returned reference stays valid after the function returns; every miss shares
    // this one empty object.
    static const VariableDef kNone{};
    return kNone;
  }
  return *def;
}

// Keeps the rows in their stored order, so a vector comparison checks order as well as membership.
// Types without rows give an empty vector.
std::vector<int32_t> RowValues(const VariableDef& def) {
  std::vector<int32_t> values;
  for (const EnumRow& row : def.type.rows) values.push_back(row.value);
  return values;
}

// Copies only the first count entries of the fixed flags array and ignores the unused slots after
// them; a count of 1 gives a one-element vector.
std::vector<DDVariableClass> Classes(const VariableDef& def) {
  return {def.classes.flags.begin(),
          def.classes.flags.begin() + def.classes.count};
}

// Returns the description of the first row with the given value. With no match it records a
// failure and returns an empty view, which then fails the caller's string comparison as well.
std::string_view Description(const VariableDef& def, int32_t value) {
  for (const EnumRow& row : def.type.rows) {
    if (row.value == value) return row.description;
  }
  ADD_FAILURE() << def.name << " has no row " << value;
  return {};
}

// Checks the number of entries and the properties every entry shares, then counts the prefixed
// names.
TEST(ReservedVariablesTest, DefinesTheTwentyTwoToolVariables) {
  std::span<const VariableDef> defs = ReservedVariables();
  // ASSERT rather than EXPECT, so a wrong size ends the test before the loops run over an
  // unexpected table.
  ASSERT_EQ(defs.size(), 22u);
  for (const VariableDef& def : defs) {
    SCOPED_TRACE(def.name);
    // Compares addresses, not just names. The lookup must land on this very entry in the span; if
    // two entries shared a name, at most one of them could pass.
    EXPECT_EQ(FindVariableDef(def.name), &def);
    // No tool variable has a unit or an action list.
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.actions.post_edit.empty());
    EXPECT_TRUE(def.actions.post_read.empty());
    EXPECT_TRUE(def.actions.post_write.empty());
    for (const EnumRow& row : def.type.rows) {
      EXPECT_TRUE(row.help.empty());
      EXPECT_TRUE(row.copy_from.empty());
    }
  }
  int reserved = 0;
  // starts_with yields a bool that adds as 0 or 1. Eight of the 22 names carry the prefix, from
  // DynAvailTime through INVOKEFUNCTIONID.
  for (const VariableDef& def : defs) reserved += def.name.starts_with("__JOV__");
  EXPECT_EQ(reserved, 8);
}

// Lists all 22 variables with their type code, size and row values exactly as stored.
// RefreshOnConnect keeps 1 before 0, and InterfaceVersion keeps 252 before 0 and 1.
TEST(ReservedVariablesTest, TypesSizesAndRowsInTheirOrder) {
  struct Case {
    std::string_view name;
    DDVariableType code;
    int16_t size;
    std::vector<int32_t> rows;
    int32_t highest;
  };
  const Case cases[] = {
      {"__JOV__DynAvailTime", ENUMERATED, 1, {0, 5, 10, 20, 30, 60}, 60},
      {"__JOV__StaticAvailTime",
       ENUMERATED,
       2,
       {0, 120, 300, 600, 1200, 1800, 3600},
       3600},
      {"__JOV__RefreshOnConnect", ENUMERATED, 1, {1, 0}, 1},
      {"__JOV__DTM_is_online", ENUMERATED, 1, {0, 1}, 1},
      {"__JOV__InterfaceVersion", ENUMERATED, 1, {252, 0, 1}, 252},
      {"__JOV__PatchRev", ENUMERATED, 1, {0}, 0},
      {"__JOV__abort_process", ENUMERATED, 1, {0, 1, 2}, 2},
      {"DownloadActive", ENUMERATED, 1, {0, 1}, 1},
      {"KronmemAvailable", ENUMERATED, 1, {0, 1}, 1},
      {"KronmemResetIDs", ENUMERATED, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
      {"KronmemEventIDs",
       ENUMERATED,
       2,
       {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
       25},
      {"__JOV__INVOKEFUNCTIONID", INTEGER, 1, {}, 0},
      {"RESETING_LOCAL", INTEGER, 1, {}, 0},
      {"write_parPressure1UserLowLimit", INTEGER, 1, {}, 0},
      {"write_parPressure1UserHighLimit", INTEGER, 1, {}, 0},
      {"SWLock_BACKUP", UNSIGNED, 2, {}, 0},
      {"dummy_parPressure1LowerCalWritten", FLOAT, 0, {}, 0},
      {"dummy_parPressure1UpperCalWritten", FLOAT, 0, {}, 0},
      {"VekDeviceNameLong", ASCII, 16, {}, 0},
      {"VekDeviceVersion", ASCII, 16, {}, 0},
      {"VekDeviceType", ASCII, 16, {}, 0},
      {"VekDeviceNameShort", ASCII, 16, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = Def(c.name);
    EXPECT_EQ(def.type.code, c.code);
    EXPECT_EQ(def.type.size, c.size);
    EXPECT_EQ(RowValues(def), c.rows);
    EXPECT_TRUE(def.type.bits.empty());
    // Non-enumerated cases have no rows and skip the checks on the highest value.
    if (c.rows.empty()) continue;
    // The highest value is the largest row, whatever the rows' order.
    EXPECT_FALSE(def.type.highest.has_value());
    // Checks the case table itself: InterfaceVersion's rows {252, 0, 1} give 252 even though 252
    // comes first; StaticAvailTime's rows give 3600.
    EXPECT_EQ(*std::max_element(c.rows.begin(), c.rows.end()), c.highest);
  }
  // Rows 5 through 25 inclusive are 25 - 5 + 1 = 21 rows.
  EXPECT_EQ(Def("KronmemEventIDs").type.rows.size(), 21u);
}

// Checks each variable's class list, handling form, update condition and attribute-order string,
// then tallies the handling forms.
TEST(ReservedVariablesTest, ClassesHandlingAndAttributeOrders) {
  struct Case {
    std::string_view name;
    DDVariableClass cls;
    HandlingForm handling;
    std::string_view order;
  };
  const Case cases[] = {
      {"__JOV__DynAvailTime", LOCAL, HandlingForm::kNone, "lect"},
      {"__JOV__StaticAvailTime", LOCAL, HandlingForm::kNone, "lect"},
      {"__JOV__RefreshOnConnect", LOCAL, HandlingForm::kNone, "lect"},
      {"__JOV__DTM_is_online", LOCAL, HandlingForm::kNone, ""},
      {"__JOV__InterfaceVersion", LOCAL, HandlingForm::kNone, ""},
      {"__JOV__PatchRev", LOCAL, HandlingForm::kReadOnly, "ltch"},
      {"__JOV__abort_process", LOCAL, HandlingForm::kNone, ""},
      {"__JOV__INVOKEFUNCTIONID", LOCAL, HandlingForm::kReadWrite, "lcth"},
      {"DownloadActive", LOCAL, HandlingForm::kNone, ""},
      {"SWLock_BACKUP", DEVICE, HandlingForm::kReadWrite, "clth"},
      {"RESETING_LOCAL", LOCAL, HandlingForm::kReadWrite, "lcth"},
      {"write_parPressure1UserLowLimit", LOCAL, HandlingForm::kNone, ""},
      {"write_parPressure1UserHighLimit", LOCAL, HandlingForm::kNone, ""},
      {"dummy_parPressure1LowerCalWritten", CLASS_2, HandlingForm::kReadWrite,
       ""},
      {"dummy_parPressure1UpperCalWritten", CLASS_2, HandlingForm::kReadWrite,
       ""},
      {"VekDeviceNameLong", LOCAL, HandlingForm::kNone, ""},
      {"VekDeviceVersion", LOCAL, HandlingForm::kNone, ""},
      {"VekDeviceType", LOCAL, HandlingForm::kNone, ""},
      {"VekDeviceNameShort", LOCAL, HandlingForm::kNone, ""},
      {"KronmemAvailable", LOCAL, HandlingForm::kReadOnly, ""},
      {"KronmemResetIDs", LOCAL, HandlingForm::kNone, ""},
      {"KronmemEventIDs", LOCAL, HandlingForm::kNone, ""},
  };
  // The table has one case per definition, so with distinct names every reserved variable is
  // checked here.
  ASSERT_EQ(std::size(cases), ReservedVariables().size());
  int none = 0, read_only = 0, read_write = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = Def(c.name);
    // Each variable must have exactly one class; a second flag would lengthen the vector and fail.
    EXPECT_EQ(Classes(def), std::vector<DDVariableClass>{c.cls});
    EXPECT_EQ(def.handling, c.handling);
    EXPECT_TRUE(def.write_when.empty());
    EXPECT_EQ(def.order, c.order);
    // The bools add as 0 or 1. The read-only pair is PatchRev and KronmemAvailable; the read-write
    // five are INVOKEFUNCTIONID, RESETING_LOCAL, SWLock_BACKUP and the two dummy calibration
    // flags; the other 15 have none.
    none += def.handling == HandlingForm::kNone;
    read_only += def.handling == HandlingForm::kReadOnly;
    read_write += def.handling == HandlingForm::kReadWrite;
  }
  EXPECT_EQ(none, 15);
  EXPECT_EQ(read_only, 2);
  EXPECT_EQ(read_write, 5);
}

TEST(ReservedVariablesTest, LabelsAndHelpTexts) {
  // Only the three refresh settings carry a help text.
  int helps = 0;
  // has_value adds 1 for each variable whose help text is set.
  for (const VariableDef& def : ReservedVariables()) helps += def.help.has_value();
  EXPECT_EQ(helps, 3);

  // No label at all.
  EXPECT_FALSE(Def("__JOV__DTM_is_online").label.has_value());
  EXPECT_FALSE(Def("DownloadActive").label.has_value());

  struct Case {
    std::string_view name, label;
  };
  // value_or("<unset>") turns a missing label into a string that matches no expected label,
  // instead of throwing from value(). Labels hold language sections marked with "|de|", "|fr|" and
  // so on; some start with an explicit "|en|" section, others with untagged text.
  for (const Case& c : {
           Case{"__JOV__INVOKEFUNCTIONID", "__JOV__INVOKEFUNCTIONID"},
           Case{"RESETING_LOCAL", "RESETING_LOCAL"},
           Case{"__JOV__PatchRev", "Patch Rev."},
           Case{"__JOV__abort_process", "abort"},
           Case{"__JOV__InterfaceVersion", "Interface Version"},
           Case{"write_parPressure1UserLowLimit", "write var"},
           Case{"write_parPressure1UserHighLimit", "write var"},
           Case{"VekDeviceNameLong", "Varelto S"},
           Case{"VekDeviceVersion", "40.25"},
           Case{"VekDeviceType", "M17D23"},
           Case{"VekDeviceNameShort", "RQV5x/TQV5x"},
           Case{"KronmemResetIDs", "ResetIDs"},
           Case{"KronmemEventIDs", "EventIDs"},
           Case{"__JOV__DynAvailTime",
                "Dynamic Parameter Refresh|de|Aktualisierung dynamischer "
                "Parameter"},
           Case{"__JOV__RefreshOnConnect",
                "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau"},
           Case{"SWLock_BACKUP",
                "|en|INSERT PIN No|de|FREIGABECODE|fr|ENTRÉE CODE DÉBL"
                "|it|INSERIMENTO PIN"},
           Case{"dummy_parPressure1UpperCalWritten",
                "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%"
                "|it|SENSORE 100%"},
           Case{"KronmemAvailable",
                "|en|Kronmem AVAIL.|de|Kronmem VORHND.|fr|DISPO. Kronmem"
                "|it|Disp.Kronmem"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Def(c.name).label.value_or("<unset>"), c.label);
  }
  // StaticAvailTime's help begins with untagged text, followed by a German section.
  EXPECT_EQ(Def("__JOV__StaticAvailTime").help.value_or("<unset>"),
            "timer interval for refresh of static parameters"
            "|de|Zeitintervall für die Aktualisierung statischer Parameter");
}

// Fixes the RefreshOnConnect help text byte for byte, then checks that every line break in it is a
// CR LF pair.
TEST(ReservedVariablesTest, RefreshOnConnectHelpBreaksLinesWithCrLf) {
  const std::string_view help =
      Def("__JOV__RefreshOnConnect").help.value_or("");
  EXPECT_EQ(help,
            "Sets the behavior for the connect.\r\n"
            "If refresh is switched off, data that was loaded from the device "
            "in a previous session is not loaded from the device again. "
            "Update of the data is then dependend only from the refresh "
            "intervalls.\r\n"
            "If refresh is switched on, all data will be loaded from the "
            "device.|de|Legt das Verhalten während eines Verbindungsaufbaus "
            "fest.\r\n"
            "Wird die Aktualisierung ausgeschaltet, werden die zuletzt "
            "gelesenen Daten weiter verwendet. Die Aktualiserung der Daten ist "
            "dann abhängig von der Einstellung der "
            "Aktualisierungsintervalle.\r\n"
            "Wird die Aktualisierung eingeschaltet, werden alle benötigten "
            "Daten direkt vom Gerät neu geladen.");
  // Four breaks, every carriage return followed by a line feed; none before
  // the German section, none at the end.
  size_t breaks = 0;
  // Each carriage return must be followed by a line feed, and each line feed must be preceded by a
  // carriage return, so a lone character of either kind fails.
  for (size_t i = 0; i < help.size(); ++i) {
    if (help[i] == '\r') {
      // ASSERT stops the test before help[i + 1] is read when a carriage return is the last
      // character.
      ASSERT_LT(i + 1, help.size());
      EXPECT_EQ(help[i + 1], '\n');
      ++breaks;
    } else if (help[i] == '\n') {
      EXPECT_GT(i, 0u);
      EXPECT_EQ(help[i - 1], '\r');
    }
  }
  EXPECT_EQ(breaks, 4u);
  // The German section must follow the English text directly, with no break before its "|de|"
  // marker.
  EXPECT_EQ(help.find("\n|de|"), std::string_view::npos);
  EXPECT_FALSE(help.ends_with("\n"));
  // No other variable carries a line break.
  for (const VariableDef& def : ReservedVariables()) {
    if (def.name == "__JOV__RefreshOnConnect") continue;
    SCOPED_TRACE(def.name);
    // value_or("") makes a variable without help count as having no line break.
    EXPECT_EQ(def.help.value_or("").find('\n'), std::string_view::npos);
  }
}

TEST(ReservedVariablesTest, RefreshRowZeroEndsInABlankOnlyOnConnect) {
  // Row 0 of RefreshOnConnect ends in a blank after "Aktualisierung", while the same row text in
  // the two availability timers has none.
  EXPECT_EQ(Description(Def("__JOV__RefreshOnConnect"), 0),
            "No Refresh|de|keine Aktualisierung ");
  EXPECT_EQ(Description(Def("__JOV__RefreshOnConnect"), 1),
            "Refresh Data Set|de|Datensatz Aktualisieren");
  EXPECT_EQ(Description(Def("__JOV__DynAvailTime"), 0),
            "No Refresh|de|keine Aktualisierung");
  EXPECT_EQ(Description(Def("__JOV__StaticAvailTime"), 0),
            "No Refresh|de|keine Aktualisierung");
  EXPECT_EQ(Description(Def("__JOV__StaticAvailTime"), 3600),
            "after 60 min|de|nach 60 Min.");
  // InterfaceVersion descriptions have no language sections; the first row stored is 252.
  EXPECT_EQ(Description(Def("__JOV__InterfaceVersion"), 252), "unknown");
  EXPECT_EQ(Description(Def("__JOV__InterfaceVersion"), 0), "PACTware IDL");
  EXPECT_EQ(Description(Def("__JOV__InterfaceVersion"), 1), "FDT 1.2");
  EXPECT_EQ(Description(Def("__JOV__abort_process"), 2),
            "Download aborted, SET URV: value too high."
            "|de|Download abgebrochen, MESSENDE SETZEN:Wert zu hoch.");
  EXPECT_EQ(Description(Def("KronmemAvailable"), 1),
            "|en|Yes|de|Ja|fr|Oui|it|Si");
}

TEST(ReservedVariablesTest, KronmemRowsKeepTheirSectionsAndTrailingBlanks) {
  // Every row has the four sections in the order en, de, fr, it.
  for (std::string_view name : {"KronmemResetIDs", "KronmemEventIDs"}) {
    for (const EnumRow& row : Def(name).type.rows) {
      SCOPED_TRACE(::testing::Message() << name << " row " << row.value);
      const std::string_view d = row.description;
      // find returns npos for a missing marker. npos is larger than any position, so a missing
      // "|it|" would still pass the order checks; the pipe count then fails, because it is 6
      // instead of 8.
      const size_t en = d.find("|en|"), de = d.find("|de|"),
                   fr = d.find("|fr|"), it = d.find("|it|");
      EXPECT_EQ(en, 0u);
      EXPECT_LT(en, de);
      EXPECT_LT(de, fr);
      EXPECT_LT(fr, it);
      // Four sections of two pipes each make 8, so no description may contain a stray pipe inside
      // its text.
      EXPECT_EQ(std::count(d.begin(), d.end(), '|'), 8);
    }
  }
  struct Case {
    std::string_view name;
    int32_t value;
    std::string_view description;
  };
  for (const Case& c : {
           // Descriptions are compared whole, trailing blanks included. The blanks vary in number
           // between sections and rows, so they cannot be trimmed or normalised.
           Case{"KronmemResetIDs", 0,
                "|en|KRONMEM RESET   |de|KRONMEMRESET   |fr|RESET KRONMEM   "
                "|it|RESET KRONMEM    "},
           Case{"KronmemResetIDs", 3,
                "|en|SENSOR CALIBRATION RESET  |de|SENSORKALIBRATION RESET  "
                "|fr|RESET CALIBRATION CELLULE  "
                "|it|RESET CALIBRAZIONE SENSORE   "},
           Case{"KronmemResetIDs", 4,
                "|en|USER RESET   |de|ANWENDER RESET   "
                "|fr|RESET UTILSATEUR   |it|RESET UTENTE    "},
           Case{"KronmemResetIDs", 9,
                "|en|TOTALIZER RESET   |de|SUMMENZÄHLERRESET   "
                "|fr|RESET TOTALISATEUR   |it|RESET TOTALIZZATORE    "},
           Case{"KronmemEventIDs", 5,
                "|en|RESET PERFORMED   |de|RESET DURCHGEFÜHRT   "
                "|fr|RESET EFFECTUE :   |it|ESEGUITO RESET    "},
           // The French section of 11 has no trailing blank.
           Case{"KronmemEventIDs", 11,
                "|en|OVERTEMPERATURE COUNTER  |de|ÜBERTEMPERATUR ZÄHLER  "
                "|fr|COMPTEUR DE DEPASSEMENT T° HAUTE CELLULE"
                "|it|CONTATORE SOVRATEMPERATURE   "},
           Case{"KronmemEventIDs", 13,
                "|en|Pmax WINDOW EXCEEDED  |de|Pmax PROZESS ÜBERSCHRITTEN  "
                "|fr|DEPASSEMENT LIMITE UTILISATEUR PRESSION HAUTE "
                "|it|Pmax WINDOW SUPERATA   "},
           Case{"KronmemEventIDs", 18,
                "|en|DOWNLOAD COMPLETED   |de|DOWNLOAD BEENDET  "
                "|fr|DOWNLOAD EFFECTUÉ   |it|DOWNLOWAD TERMINATO    "},
           Case{"KronmemEventIDs", 20,
                "|en|UPLOAD Kronmem COMPLETED  |de|UPLOAD Kronmem BEENDET  "
                "|fr|SAUVEGARDE CONFIGURATION DANS L'Kronmem "
                "|it|UPLOAD Kronmem TERMINATO   "},
           Case{"KronmemEventIDs", 25,
                "|en|DEVICE POWER UP   |de|GERÄT EINGESCHALTET  "
                "|fr|MISE SOUS TENSION APPAREIL  |it|ACCENSIONE STRUMENTO    "},
       }) {
    SCOPED_TRACE(::testing::Message() << c.name << " row " << c.value);
    EXPECT_EQ(Description(Def(c.name), c.value), c.description);
  }
  // Every description ends in the blanks of its Italian section.
  for (std::string_view name : {"KronmemResetIDs", "KronmemEventIDs"}) {
    for (const EnumRow& row : Def(name).type.rows) {
      SCOPED_TRACE(::testing::Message() << name << " row " << row.value);
      // Three blanks is the smallest Italian tail among the rows listed above, for example row 11
      // of EventIDs.
      EXPECT_TRUE(row.description.ends_with("   "));
    }
  }
}

// Checks the display and edit formats and the range limits of the numeric variables.
TEST(ReservedVariablesTest, NumericFormatsAndRanges) {
  const VariableDef& backup = Def("SWLock_BACKUP");
  EXPECT_EQ(backup.type.display.value_or("<unset>"), "5d");
  EXPECT_EQ(backup.type.edit.value_or("<unset>"), "5d");
  // is_set false means no lower or upper bound is stored for the PIN backup.
  EXPECT_FALSE(backup.type.min.is_set());
  EXPECT_FALSE(backup.type.max.is_set());

  for (std::string_view name : {"dummy_parPressure1LowerCalWritten",
                                "dummy_parPressure1UpperCalWritten"}) {
    SCOPED_TRACE(name);
    const TypeDef& type = Def(name).type;
    EXPECT_EQ(type.display.value_or("<unset>"), ".7f");
    EXPECT_EQ(type.edit.value_or("<unset>"), ".7f");
    EXPECT_EQ(type.display_source, DisplayFormatSource::kOwn);
    EXPECT_EQ(type.min.kind, Literal::Kind::kDouble);
    // Exact floating-point equality holds because both sides come from the same literals, -1e9 and
    // 1e9.
    EXPECT_EQ(type.min.value, -1e9);
    EXPECT_EQ(type.max.kind, Literal::Kind::kDouble);
    EXPECT_EQ(type.max.value, 1e9);
    // max_first false means the range is stored with the minimum first.
    EXPECT_FALSE(type.max_first);
  }

  // The integer flags keep the default formats and have no range.
  for (std::string_view name :
       {"__JOV__INVOKEFUNCTIONID", "RESETING_LOCAL",
        "write_parPressure1UserLowLimit", "write_parPressure1UserHighLimit"}) {
    SCOPED_TRACE(name);
    const TypeDef& type = Def(name).type;
    // Without display or edit formats, these integer variables use the default formats.
    EXPECT_FALSE(type.display.has_value());
    EXPECT_FALSE(type.edit.has_value());
    EXPECT_FALSE(type.min.is_set());
    EXPECT_FALSE(type.max.is_set());
  }
}

}  // namespace
}  // namespace torvelin
