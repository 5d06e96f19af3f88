/*
 * Checks the catalog definitions of the company and model code tables and of
 * private_label_distributor, each looked up by name through FindVariableDef. The helpers Def,
 * Values, Range, Join, Highest and Description turn a definition into plain vectors and texts, so
 * each test compares simple values. The tests cover type, size, class, handling and attribute
 * order, the exact row values and texts, which language sections company names may carry, whether
 * the rows 250 to 253 agree with units_code, and whether private_label_distributor names a source
 * table for its rows instead of holding texts itself.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// An unknown name records a nonfatal failure and yields a shared default-built VariableDef, so
// callers keep reading fields instead of dereferencing null, and their own expectations then fail.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  EXPECT_NE(def, nullptr) << name;
  // Static, so the reference returned on the failure path stays valid after the call.
  static const VariableDef kEmpty{};
  return def != nullptr ? *def : kEmpty;
}

// Keeps the rows' listed order, so comparing against an expected vector checks order as well as
// membership.
std::vector<int32_t> Values(const VariableDef& def) {
  std::vector<int32_t> values;
  for (const EnumRow& row : def.type.rows) values.push_back(row.value);
  return values;
}

// Both ends are inclusive: Range(1, 6) gives the six values 1 to 6, and first greater than last
// gives an empty vector.
std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> values;
  for (int32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}

// Taking a by value lets it be extended and returned without touching the caller's vector.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An explicit highest value in the type wins; otherwise the largest row value is used, starting
// from 0, so an empty table or one with only negative values gives 0.
int32_t Highest(const VariableDef& def) {
  int32_t highest = 0;
  for (const EnumRow& row : def.type.rows) highest = std::max(highest, row.value);
  return def.type.highest.value_or(highest);
}

// Returns the text of the first row with the value; a missing row adds a failure and returns an
// empty view, so the caller's comparison fails as well.
std::string_view Description(std::string_view name, int32_t value) {
  for (const EnumRow& row : Def(name).type.rows) {
    if (row.value == value) return row.description;
  }
  ADD_FAILURE() << name << " has no row " << value;
  return {};
}

TEST(CompanyTablesTest, CodeTablesAreOneByteLocalEnumerationsWithTheirRows) {
  struct Case {
    std::string_view name;
    std::vector<int32_t> values;
    int32_t highest;
  };
  // Expected row counts follow from the ranges: 113 plus 4 gives 117 for
  // company_identification_code, and 6 plus 29 gives 35 for rosemount_model_code, matching the
  // size checks after the loop.
  const Case kCases[] = {
      {"company_identification_code", Join(Range(1, 113), Range(250, 253)),
       253},
      {"rosemount_model_code", Join(Range(1, 6), Range(11, 39)), 39},
      {"rosemount_analytical_model_code", {6, 7, 10, 11, 20, 21, 80, 81}, 81},
      {"micro_motion_model_code", {7, 20, 21, 30}, 30},
      {"kayray_model_code", {8, 9, 15}, 15},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = Def(c.name);
    EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
    EXPECT_EQ(def.type.size, 1);
    // ASSERT, so flags[0] is read only when exactly one flag is present; on failure it leaves the
    // whole test, not only this case.
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], DDVariableClass::LOCAL);
    EXPECT_FALSE(def.label.has_value());
    EXPECT_FALSE(def.help.has_value());
    EXPECT_EQ(def.handling, HandlingForm::kNone);
    EXPECT_EQ(def.order, "tc");
    EXPECT_EQ(Values(def), c.values);
    EXPECT_EQ(Highest(def), c.highest);
    // Every row of these tables carries its own text, with no help and no source to copy from.
    for (const EnumRow& row : def.type.rows) {
      EXPECT_FALSE(row.description.empty()) << row.value;
      EXPECT_TRUE(row.help.empty()) << row.value;
      EXPECT_TRUE(row.copy_from.empty()) << row.value;
    }
  }
  EXPECT_EQ(Def("company_identification_code").type.rows.size(), 117u);
  EXPECT_EQ(Def("rosemount_model_code").type.rows.size(), 35u);
}

// Texts are compared whole, including every language section after a marker; rows 5, 18 and 22
// share one text, so one description may appear under several values.
TEST(CompanyTablesTest, RowsKeepTheirTextsExactly) {
  struct Case {
    std::string_view name;
    int32_t value;
    std::string_view description;
  };
  const Case kCases[] = {
      {"company_identification_code", 1, "Acromag|kt|.b.Acromag.e."},
      {"company_identification_code", 17, "Quillmar|kt|.b.Quillmar.e."},
      {"company_identification_code", 5, "Elsag Bailey"},
      {"company_identification_code", 18, "Elsag Bailey"},
      {"company_identification_code", 22, "Elsag Bailey"},
      {"company_identification_code", 25,
       "Kay Ray/Sensall|kt|.b.Kay Ray/Sensall.e."},
      {"company_identification_code", 29, "M-System Co.|kt|.b.M-.e.sisutemu"},
      {"company_identification_code", 54, "Yamatake|kt|yamatake hanewheru"},
      {"company_identification_code", 63, "FOXBORO ECKARDT"},
      {"company_identification_code", 89, "HELIOS|kt|.b.HELIOS.e."},
      {"company_identification_code", 90, "Anderson Instrument Company"},
      {"company_identification_code", 100, "Oval|kt|o-baru"},
      {"company_identification_code", 105, "rittmeyer instrumentation"},
      {"company_identification_code", 113, "Apparatebau Hundsbach"},
      {"company_identification_code", 250,
       "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
      {"company_identification_code", 251, "None|fr|Néant|de|Kein|kt|nasi"},
      {"company_identification_code", 252,
       "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
      {"company_identification_code", 253,
       "Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
      {"rosemount_model_code", 1, "3051|fr|3051 Pression|de|3051 Druck|kt|3051"},
      {"rosemount_model_code", 15,
       "3051C LP|fr|3051C Faible consom|de|3051C Low Power|kt|3051.b.C "
       ".e.ro-pawa-"},
      {"rosemount_model_code", 16,
       "Vortex|fr|Débitmètre à vortex|de|Vortex Durchfluß|kt|boruteltukusu"},
      {"rosemount_model_code", 27, "3700"},
      {"rosemount_model_code", 39, "2090 Smart"},
      {"rosemount_analytical_model_code", 7,
       "2081 Cond|fr|2081 Conductivité|de|2081 Leitfähigk.|kt|2081 "
       "doudennritu"},
      {"rosemount_analytical_model_code", 81, "54eC"},
      {"micro_motion_model_code", 7,
       "9712 Mass flo|fr|9712 Débit massique|de|9712 Massefluß|kt|9712 masu "
       "huro-"},
      {"micro_motion_model_code", 20, "9720"},
      {"kayray_model_code", 8, "4050|kt|4050"},
      {"kayray_model_code", 15,
       "3280 Steam qual|fr|3280 Qualité vapeur|de|3280 Dampfqual.|kt|3280 "
       ".b.Steam qual.e."},
  };
  // Description reports a missing row itself, so this loop only compares texts.
  for (const Case& c : kCases) {
    EXPECT_EQ(Description(c.name, c.value), c.description)
        << c.name << " row " << c.value;
  }
}

TEST(CompanyTablesTest, CompanyNamesCarryAtMostAJapaneseSection) {
  for (const EnumRow& row : Def("company_identification_code").type.rows) {
    // Values above 113 are the special rows 250 to 253, which carry several language sections and
    // are checked against units_code instead.
    if (row.value > 113) continue;
    EXPECT_EQ(row.description.find("|fr|"), std::string_view::npos) << row.value;
    EXPECT_EQ(row.description.find("|de|"), std::string_view::npos) << row.value;
    // Adding 4 skips the four characters of the "|kt|" marker itself.
    size_t kt = row.description.find("|kt|");
    if (kt != std::string_view::npos) {
      // No further '|' may follow, so "|kt|" is the last section and no other marker comes after
      // it.
      EXPECT_EQ(row.description.find('|', kt + 4), std::string_view::npos)
          << row.value;
      // Some text must follow the marker, so the section is not empty.
      EXPECT_LT(kt + 4, row.description.size()) << row.value;
    }
  }
}

TEST(CompanyTablesTest, SpecialRowsMatchThoseOfTheUnitsTable) {
  const VariableDef& units = Def("units_code");
  for (int32_t value = 250; value <= 253; ++value) {
    const EnumRow* unit_row = nullptr;
    for (const EnumRow& row : units.type.rows) {
      // If units_code lists a value twice, the last matching row is the one compared.
      if (row.value == value) unit_row = &row;
    }
    // ASSERT stops the test at the first special value that units_code lacks, before unit_row is
    // dereferenced.
    ASSERT_NE(unit_row, nullptr) << value;
    EXPECT_EQ(Description("company_identification_code", value),
              unit_row->description)
        << value;
  }
}

TEST(CompanyTablesTest, DistributorIsAReadOnlyDeviceVariable) {
  // A DEVICE-class variable with its own label and help but rows that point to
  // company_identification_code.
  const VariableDef& def = Def("private_label_distributor");
  EXPECT_EQ(def.label, "Distributor|fr|Distributeur|de|Vertreiber|kt|"
                       "dhisutoribyu-ta-");
  EXPECT_EQ(def.help,
            "Private Label Distributor- References the company that is "
            "responsible for the distribution of this Field Device to "
            "customers.|fr|Distributeur- Référence de la société responsable "
            "de la distribution de l'instrument.|de|Vertreiberkennzeichen- "
            "kennzeichnet die Firma, die kundenseitig für das betreffende "
            "Feldgerät zuständig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - "
            "fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno "
            "me-ka-meiwo yu-za-ni sirasemasu.");
  ASSERT_EQ(def.classes.count, 1);
  EXPECT_EQ(def.classes.flags[0], DDVariableClass::DEVICE);
  EXPECT_EQ(def.handling, HandlingForm::kReadOnly);
  EXPECT_EQ(def.type.code, DDVariableType::ENUMERATED);
  EXPECT_EQ(def.type.size, 1);
  // Holds whether the highest value is stated explicitly or taken from the largest row, 253.
  EXPECT_EQ(Highest(def), 253);
  // Help, label, handling, classes, then type.
  EXPECT_EQ(def.order, "elhct");
}

TEST(CompanyTablesTest, DistributorCopiesItsSeventyNineRowsFromTheMakers) {
  const VariableDef& def = Def("private_label_distributor");
  // 74 values from Range(1, 74), plus 100, plus the four special rows gives 79.
  ASSERT_EQ(def.type.rows.size(), 79u);
  EXPECT_EQ(Values(def),
            Join(Join(Range(1, 74), {100}), Range(250, 253)));
  // The source values are gathered once, outside the row loop.
  const std::vector<int32_t> sources = Values(Def("company_identification_code"));
  for (const EnumRow& row : def.type.rows) {
    // Each row names its source table and holds no description or help of its own.
    EXPECT_EQ(row.copy_from, "company_identification_code") << row.value;
    EXPECT_TRUE(row.description.empty()) << row.value;
    EXPECT_TRUE(row.help.empty()) << row.value;
    // Every copied value has its source row.
    EXPECT_NE(std::find(sources.begin(), sources.end(), row.value),
              sources.end())
        << row.value;
  }
}

}  // namespace
}  // namespace torvelin
