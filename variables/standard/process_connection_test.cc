/*
 * Checks the sixteen process-connection variables against fixed expectations: their order, class,
 * handling and type, the three common first rows, the swapped remote seal rows, the pairs of lists
 * that share their rows, and a set of exact texts. Def and Rows look up each variable by name
 * through FindVariableDef, so every test also exercises the lookup. kShapes gives the expected
 * name, class and row count in the order ProcessConnectionVariables returns the entries. The
 * shared row texts are written out again here rather than taken from the source, so changing one
 * of them makes these tests fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "variables/catalog.h"

namespace torvelin {
namespace {

constexpr std::string_view kNotUsed =
    "|en|not used|de|nicht benutzt|fr|non utililisé|it|NON USATO";
constexpr std::string_view kUnknown =
    "|en|unknown|de|unbekannt|fr|non défini|it|SCONOSCIUTO";
constexpr std::string_view kSpecial =
    "|en|special|de|spezial|fr|spécial|it|speciale";

// A missing name records a non-fatal failure and returns a reference to a static,
// value-initialised VariableDef. The caller keeps running, and its later checks fail on the empty
// fields instead of dereferencing a null pointer.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) ADD_FAILURE() << "no definition: " << name;
  static const VariableDef kEmpty{};
  return def != nullptr ? *def : kEmpty;
}

// For an unknown name this returns the rows of the empty definition, an empty span. The size
// assertions that follow then fail cleanly instead of reading out of range.
std::span<const EnumRow> Rows(std::string_view name) {
  return Def(name).type.rows;
}

// One expected variable: its name, its single class flag and its number of rows.
struct Shape {
  std::string_view name;
  DDVariableClass cls;
  size_t rows;
};

// In registration order.
constexpr Shape kShapes[] = {
    {"parProcessConnectionModel", DDVariableClass::DEVICE, 8},
    {"parProcessConnectionMaterialPositive", DDVariableClass::DEVICE, 16},
    {"parProcessConnectionMaterialNegative", DDVariableClass::DEVICE, 16},
    {"parProcessConnectionFlangeGasketMaterial", DDVariableClass::DEVICE, 17},
    {"parProcessConnectionBoltsMaterial", DDVariableClass::CLASS_2, 5},
    {"parProcessConnectionNutsMaterial", DDVariableClass::CLASS_2, 5},
    {"parProcessConnectionDrainVentMaterial", DDVariableClass::CLASS_2, 6},
    {"parProcessConnectionDrainVentPosition", DDVariableClass::CLASS_2, 5},
    {"parProcessConnectionThread", DDVariableClass::CLASS_2, 10},
    {"parProcessConnectionMountingThread", DDVariableClass::CLASS_2, 6},
    {"parProcessConnectionRemoteseal1Type", DDVariableClass::CLASS_2, 74},
    {"parProcessConnectionRemoteseal2Type", DDVariableClass::CLASS_2, 74},
    {"parProcessConnectionNrOffRemoteSeals", DDVariableClass::CLASS_2, 3},
    {"parProcessRemoteSealFillFluid", DDVariableClass::CLASS_2, 7},
    {"parProcessRemoteseal1DiaphragmMaterial", DDVariableClass::CLASS_2, 9},
    {"parProcessRemoteseal2DiaphragmMaterial", DDVariableClass::CLASS_2, 9},
};

// Walks kShapes and the returned span side by side, so index i in both must name the same
// variable. An ASSERT inside the loop ends the whole test at the first variable whose class count
// or row count is wrong, not just that iteration.
TEST(ProcessConnectionVariablesTest, SixteenWritableOneByteEnumerations) {
  ASSERT_EQ(ProcessConnectionVariables().size(), std::size(kShapes));
  for (size_t i = 0; i < std::size(kShapes); ++i) {
    const Shape& s = kShapes[i];
    const VariableDef& def = ProcessConnectionVariables()[i];
    SCOPED_TRACE(s.name);
    EXPECT_EQ(def.name, s.name);
    // Compares addresses, so the lookup must return the very element of the registered span, not a
    // copy of it.
    EXPECT_EQ(FindVariableDef(s.name), &def);
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], s.cls);
    // The DEVICE-class variables set their classes before their label.
    EXPECT_EQ(def.order,
              s.cls == DDVariableClass::DEVICE ? "clht" : std::string_view{});
    EXPECT_TRUE(def.label.has_value());
    EXPECT_FALSE(def.help.has_value());
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_EQ(def.handling, HandlingForm::kReadWrite);
    EXPECT_TRUE(def.write_when.empty());
    EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
    EXPECT_EQ(def.type.size, 1);
    EXPECT_FALSE(def.type.display.has_value());
    EXPECT_FALSE(def.type.min.is_set());
    EXPECT_FALSE(def.type.max.is_set());
    // The rows run without gaps from 0, so the highest value is the number
    // of rows less one, as the builder computes it.
    EXPECT_FALSE(def.type.highest.has_value());
    ASSERT_EQ(def.type.rows.size(), s.rows);
    for (size_t v = 0; v < s.rows; ++v) {
      // Requires row v to hold value v. For example, the model list has eight rows, which must
      // hold the values 0 to 7 in that order.
      EXPECT_EQ(def.type.rows[v].value, static_cast<int32_t>(v));
      EXPECT_FALSE(def.type.rows[v].description.empty());
      EXPECT_TRUE(def.type.rows[v].help.empty());
      EXPECT_TRUE(def.type.rows[v].copy_from.empty());
    }
  }
}

// The seal count list is recognised by name, checked against its own three texts and then skipped.
// Every other list must start with the three shared texts at rows 0, 1 and 2.
TEST(ProcessConnectionVariablesTest, AllButTheSealCountStartWithTheCommonRows) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    std::span<const EnumRow> rows = Rows(s.name);
    ASSERT_GE(rows.size(), 3u);
    if (s.name == "parProcessConnectionNrOffRemoteSeals") {
      EXPECT_EQ(rows[0].description, "|en|none|de|keine|fr|sans|it|NESSUN");
      EXPECT_EQ(rows[1].description, "|en|One|de|Eins|fr|Un|it|UNO");
      EXPECT_EQ(rows[2].description, "|en|Two|de|Zwei|fr|deux|it|DUE");
      continue;
    }
    EXPECT_EQ(rows[0].description, kNotUsed);
    EXPECT_EQ(rows[1].description, kUnknown);
    EXPECT_EQ(rows[2].description, kSpecial);
  }
}

TEST(ProcessConnectionVariablesTest, RemoteSealTypesSwapThreePairsBetweenSides) {
  std::span<const EnumRow> positive = Rows("parProcessConnectionRemoteseal1Type");
  std::span<const EnumRow> negative = Rows("parProcessConnectionRemoteseal2Type");
  ASSERT_EQ(positive.size(), 74u);
  ASSERT_EQ(negative.size(), 74u);
  // Each pair is listed in both directions, so all six swapped rows are checked from their own
  // side.
  const std::map<size_t, size_t> swapped = {
      {50, 53}, {53, 50}, {54, 55}, {55, 54}, {56, 58}, {58, 56}};
  // Indexes by position, which equals the value as the first test checks. A swapped row must hold
  // its partner's positive text and differ from its own; for example, v = 53 must read
  // positive[50].
  for (size_t v = 0; v < 74; ++v) {
    SCOPED_TRACE(v);
    auto it = swapped.find(v);
    if (it == swapped.end()) {
      EXPECT_EQ(negative[v].description, positive[v].description);
    } else {
      EXPECT_EQ(negative[v].description, positive[it->second].description);
      EXPECT_NE(negative[v].description, positive[v].description);
    }
  }
  // Code 50: the male thread on the positive side, the female on the negative.
  EXPECT_EQ(positive[50].description,
            "|en|Separ 1/2MNPT PN40|de|Trenn 1/2MNPT PN40|fr|Separ 1/2MNPT PN40|it|Separ 1/2MNPT PN40");
  EXPECT_EQ(negative[50].description,
            "|en|Separ 1/2FNPT PN40|de|Trenn 1/2FNPT PN40|fr|Separ 1/2FNPT PN40|it|Separ 1/2FNPT PN40");
  EXPECT_EQ(positive[54].description, "|en|1/2'' NPT Off line");
  EXPECT_EQ(negative[54].description, "|en|1'' NPT Off line");
  EXPECT_EQ(positive[56].description,
            "|en|Cell DN50 PN16-400|de|Zelle DN50 PN16-400|fr|Cell DN50 PN16-400|it|Cella DN50 PN16-400");
  EXPECT_EQ(negative[56].description,
            "|en|Cell DN100PN16-400|de|Zelle DN100PN16-400|fr|Cell DN100PN16-400|it|Cella DN100PN16-400");
  // Row 57 sits between a swapped pair and stays.
  EXPECT_EQ(negative[57].description, positive[57].description);
  // The first and last own rows.
  EXPECT_EQ(positive[3].description, "|en|ISO228 G1/2A");
  EXPECT_EQ(positive[4].description, "|en|ISO0228 G1A");
  EXPECT_EQ(positive[73].description, "|en|DIN11851DN80PN25");
}

TEST(ProcessConnectionVariablesTest, PairedListsAgreeWhereTheyShouldAndDifferWhereNot) {
  struct Pair {
    std::string_view first;
    std::string_view second;
    int32_t differing_row;  // -1: identical rows
  };
  const Pair pairs[] = {
      {"parProcessConnectionMaterialPositive", "parProcessConnectionMaterialNegative", -1},
      {"parProcessConnectionBoltsMaterial", "parProcessConnectionNutsMaterial", -1},
      {"parProcessRemoteseal1DiaphragmMaterial", "parProcessRemoteseal2DiaphragmMaterial", 3},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.second);
    std::span<const EnumRow> a = Rows(p.first);
    std::span<const EnumRow> b = Rows(p.second);
    ASSERT_EQ(a.size(), b.size());
    for (size_t v = 0; v < a.size(); ++v) {
      // A differing_row of -1 never matches, because v counts up from 0, so such pairs must agree
      // on every row.
      if (static_cast<int32_t>(v) == p.differing_row) {
        EXPECT_NE(a[v].description, b[v].description);
      } else {
        EXPECT_EQ(a[v].description, b[v].description) << "row " << v;
      }
    }
  }
  EXPECT_EQ(Rows("parProcessRemoteseal1DiaphragmMaterial")[3].description,
            "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St.");
  EXPECT_EQ(Rows("parProcessRemoteseal2DiaphragmMaterial")[3].description,
            "|en|316 St. St.|de|316 St. rostfrei|fr|316 St. St.|it|316 St. St.");
}

TEST(ProcessConnectionVariablesTest, TextsKeepTheirOddities) {
  struct Case {
    std::string_view name;
    int32_t row;  // -1: the label
    std::string_view text;
  };
  const Case cases[] = {
      // Two blanks in the German section.
      {"parProcessConnectionBoltsMaterial", -1,
       "|en|BOLTS MATERIAL|de|BOLZEN  MATERIAL|fr|BOLTS MATERIAL|it|BOLTS MATERIAL"},
      // English and German only.
      {"parProcessConnectionDrainVentMaterial", -1, "|en|DRAIN VENT MAT.|de|MAT.ENTL.VENT."},
      {"parProcessConnectionRemoteseal2Type", -1, "|en|REMOTE SEAL -|de|DRUCKMITT. TYP -"},
      {"parProcessConnectionMaterialNegative", -1,
       "|en|MAT.PROC.CONN. -|de|MAT. ANSCHL. -|fr|MATÉRIAU COTE -|it|MAT.CONN.PROC.-"},
      {"parProcessRemoteseal2DiaphragmMaterial", -1,
       "|en|DIAPHRAG.MAT. -|de|MEMBRAN MAT. -|fr|DIAPHRAG.MAT.Neg|it|DIAPHRAG.MAT.Neg"},
      {"parProcessConnectionFlangeGasketMaterial", 16,
       "|en|Copper f. Oxygen|de|Kupfer f. Sauerst.|fr|Cuivre p. Oxygène|it|Rame per Ossigeno"},
      {"parProcessConnectionFlangeGasketMaterial", 3, "|en|FKM Viton"},
      {"parProcessConnectionModel", 7,
       "|en|Remote Seal|de|Druckmittler|fr|Réducteur pression|it|Remote Seal"},
      {"parProcessConnectionDrainVentPosition", 4, "|en|side|de|seitlich|fr|coté|it|side"},
      {"parProcessConnectionThread", 8, "|en|1/2MNPT 1/4FNPT"},
      {"parProcessConnectionMountingThread", 5, "|en|7/16UNF"},
      // The Italian section names vegetable oil for mineral oil.
      {"parProcessRemoteSealFillFluid", 4,
       "|en|Mineral oil|de|Mineralöl|fr|Huile minérale|it|Olio vegetale"},
      {"parProcessConnectionMaterialPositive", 10, "|en|PTFE|de|PTFE (Teflon)|fr|PTFE|it|PTFE"},
      {"parProcessConnectionRemoteseal1Type", 59,
       "|en|Cell 2''150-2500LBS|de|Zelle2''150-2500LBS|fr|Cell 2''150-2500LBS|it|Cella2''150-2500LBS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A negative row selects the label, which is compared as an optional against the text.
    // Otherwise, ASSERT_LT keeps the index inside the list before the row is read.
    if (c.row < 0) {
      EXPECT_EQ(Def(c.name).label, c.text);
    } else {
      std::span<const EnumRow> rows = Rows(c.name);
      ASSERT_LT(static_cast<size_t>(c.row), rows.size());
      EXPECT_EQ(rows[c.row].description, c.text);
    }
  }
}

}  // namespace
}  // namespace torvelin
