/*
 * Checks the eighteen device identification definitions from DeviceIdentificationVariables against
 * fixed expectation tables. Def looks a definition up by name through FindVariableDef. Classes
 * turns a definition's fixed class array into a vector that can be compared. Position gives a
 * name's index in kVariableNames. The first test walks the span and its case table in step, so
 * both must list the same entries in the same order, and that order must also follow
 * kVariableNames. The other tests pin the unsigned formats and ranges, the single manufacturer row
 * and the multilingual labels.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "frame/item_names.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Returns the catalog definition for name. When there is none, it records a non-fatal failure and
// returns a static default-built definition, so the caller's later checks still run without
// dereferencing a null pointer.
const VariableDef& Def(std::string_view name) {
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) {
    ADD_FAILURE() << "no definition of " << name;
    static const VariableDef kNone{};
    return kNone;
  }
  return *def;
}

// Copies only the first classes.count entries of the flag array, so unused trailing slots never
// take part in a comparison; for parConfigurationCounter, with count 2, the vector holds CLASS_0
// then DYNAMIC.
std::vector<DDVariableClass> Classes(const VariableDef& def) {
  return {def.classes.flags.begin(),
          def.classes.flags.begin() + def.classes.count};
}

// Linear search over kVariableNames; an absent name gives kVariableNames.size(), one past the last
// valid index.
size_t Position(std::string_view name) {
  for (size_t i = 0; i < kVariableNames.size(); ++i) {
    if (kVariableNames[i] == name) return i;
  }
  return kVariableNames.size();
}

TEST(DeviceIdentificationVariablesTest, TypesClassesHandlingInRegistrationOrder) {
  // Each row gives the expected type code, byte size, class list in stored order, handling form
  // and order string for one name; an empty order string expects the definition to carry no order
  // of its own.
  struct Case {
    std::string_view name;
    DDVariableType code;
    int16_t size;
    std::vector<DDVariableClass> classes;
    HandlingForm handling;
    std::string_view order;
  };
  // Rows must follow the order of DeviceIdentificationVariables, because the loop below pairs
  // cases[i] with defs[i].
  const Case cases[] = {
      {"parDeviceOrderCode", PACKED_ASCII, 16, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parDeviceType", UNSIGNED, 2, {DEVICE}, HandlingForm::kReadOnly,
       "clht"},
      {"parConfigurationCounter", UNSIGNED, 2, {CLASS_0, DYNAMIC},
       HandlingForm::kReadOnly, ""},
      {"parDeviceSerialNumber", PACKED_ASCII, 8, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parElectronicSerialNumber", PACKED_ASCII, 8, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parSensorSerialNumber", PACKED_ASCII, 16, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parSensorHardwareRevision", UNSIGNED, 1, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parDeviceRevision", UNSIGNED, 1, {CLASS_1, CLASS_2},
       HandlingForm::kReadOnly, ""},
      {"parLongTag", ASCII, 32, {CLASS_2}, HandlingForm::kReadWrite, ""},
      {"parPollingAddress", UNSIGNED, 1, {CLASS_2}, HandlingForm::kReadWrite,
       ""},
      {"parNrOfPreambles", UNSIGNED, 1, {CLASS_2}, HandlingForm::kReadWrite,
       ""},
      {"parTag", PACKED_ASCII, 8, {CLASS_2}, HandlingForm::kReadWrite, ""},
      {"parDescriptor", PACKED_ASCII, 16, {CLASS_2}, HandlingForm::kReadWrite,
       ""},
      {"parMessage", PACKED_ASCII, 32, {CLASS_2}, HandlingForm::kReadWrite,
       ""},
      {"parDate", PACKED_ASCII, 8, {CLASS_2}, HandlingForm::kReadWrite, ""},
      {"parDeviceManufacturerId", ENUMERATED, 2, {CLASS_2},
       HandlingForm::kReadOnly, ""},
      {"parSoftwareRevision", PACKED_ASCII, 8, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
      {"parHardwareRevision", PACKED_ASCII, 8, {DEVICE},
       HandlingForm::kReadOnly, "clht"},
  };
  std::span<const VariableDef> defs = DeviceIdentificationVariables();
  // Both asserts end the test before any indexing when the counts differ; the literal 18 also
  // catches a change that adds a definition and a table row together.
  ASSERT_EQ(defs.size(), std::size(cases));
  ASSERT_EQ(defs.size(), 18u);
  size_t last_position = 0;
  for (size_t i = 0; i < defs.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const VariableDef& def = defs[i];
    EXPECT_EQ(def.name, c.name);
    // Pointer equality requires the catalog lookup to return this very entry of the span, not
    // another entry with the same name.
    EXPECT_EQ(FindVariableDef(c.name), &def);
    // Positions must rise strictly from one entry to the next, so the span's order has to match
    // the order of kVariableNames.
    const size_t position = Position(c.name);
    EXPECT_GT(position, last_position);
    last_position = position;

    EXPECT_EQ(def.type.code, c.code);
    EXPECT_EQ(def.type.size, c.size);
    // Vectors compare element by element, so {CLASS_1, CLASS_2} and {CLASS_2, CLASS_1} count as
    // different.
    EXPECT_EQ(Classes(def), c.classes);
    EXPECT_EQ(def.handling, c.handling);
    EXPECT_TRUE(def.write_when.empty());  // no lock dependence
    EXPECT_EQ(def.order, c.order);
    // Labels only: no help, unit or actions.
    EXPECT_TRUE(def.label.has_value());
    EXPECT_FALSE(def.help.has_value());
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.actions.post_edit.empty());
    EXPECT_TRUE(def.actions.post_read.empty());
    EXPECT_TRUE(def.actions.post_write.empty());
    // Only unsigned entries may carry display or edit formats; their values are checked in
    // UnsignedFormatsAndRanges.
    if (c.code != UNSIGNED) {
      EXPECT_FALSE(def.type.display.has_value());
      EXPECT_FALSE(def.type.edit.has_value());
    }
  }
}

TEST(DeviceIdentificationVariablesTest, UnsignedFormatsAndRanges) {
  struct Case {
    std::string_view name;
    std::string_view display;
    std::string_view edit;  // "" keeps the default
    int min, max;           // -1: no range
  };
  // The six rows cover every UNSIGNED entry of the first table. The display strings are compared
  // exactly, so the leading blank of parDeviceType's format must stay.
  const Case cases[] = {
      {"parDeviceType", " 4d", "4d", -1, -1},
      {"parConfigurationCounter", "4d", "4d", -1, -1},
      {"parSensorHardwareRevision", "4d", "4d", -1, -1},
      {"parDeviceRevision", "4d", "", -1, -1},
      {"parPollingAddress", "2d", "", 0, 15},
      {"parNrOfPreambles", "2d", "", 2, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = Def(c.name).type;
    // value_or turns an unset format into a marker that no expected value equals, so a missing
    // format shows up as a readable mismatch and never as an exception from an empty optional.
    EXPECT_EQ(type.display.value_or("<unset>"), c.display);
    EXPECT_EQ(type.display_source, DisplayFormatSource::kOwn);
    if (c.edit.empty()) {
      EXPECT_FALSE(type.edit.has_value());
    } else {
      EXPECT_EQ(type.edit.value_or("<unset>"), c.edit);
    }
    // The -1 sentinel expects both bounds unset, and continue skips the kind and value checks.
    // parPollingAddress, by contrast, goes on and must hold integer literals 0 and 15.
    if (c.min < 0) {
      EXPECT_FALSE(type.min.is_set());
      EXPECT_FALSE(type.max.is_set());
      continue;
    }
    EXPECT_EQ(type.min.kind, Literal::Kind::kInteger);
    EXPECT_EQ(type.min.value, c.min);
    EXPECT_EQ(type.max.kind, Literal::Kind::kInteger);
    EXPECT_EQ(type.max.value, c.max);
    EXPECT_FALSE(type.max_first);
  }
}

TEST(DeviceIdentificationVariablesTest, ManufacturerIdHasOneUntaggedRow) {
  const TypeDef& type = Def("parDeviceManufacturerId").type;
  // ASSERT ends the test before rows[0] is read when the table has no rows or more than one.
  ASSERT_EQ(type.rows.size(), 1u);
  EXPECT_EQ(type.rows[0].value, 17);
  EXPECT_EQ(type.rows[0].description, "Quillmar");
  EXPECT_TRUE(type.rows[0].help.empty());
  EXPECT_TRUE(type.rows[0].copy_from.empty());
  EXPECT_FALSE(type.highest.has_value());  // the row's value, 17
}

TEST(DeviceIdentificationVariablesTest, LabelsKeepTheirSpellings) {
  struct Case {
    std::string_view name, label;
  };
  // The braced list of Case values forms an initializer_list. Each label is compared byte for
  // byte, so accents, abbreviations and spellings must match exactly as stored.
  for (const Case& c : {
           Case{"parDeviceOrderCode",
                "|en|DEVICE DESIGN.|de|GERÄTEBEZEICHNG|fr|DÉSIGN. APPAREIL"
                "|it|DENOM. APPARECC."},
           Case{"parDeviceManufacturerId",
                "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT"
                "|it|NUM.DI FABBR."},
           Case{"parDeviceSerialNumber",
                "|en|DEVICE SERIAL No|de|SERIENNR TRANSM.|fr|N°SÉRIE TRANSMET"
                "|it|N. SERIE TRASM."},
           Case{"parLongTag",
                "|en|LONG TAG NUMBER|de|MESSSTELLE LANG|fr|N° REPÈRE ÉTENDU"
                "|it|DEFINIZ. MISURA"},
           Case{"parTag",
                "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE"
                "|it|DEFINIZ. MISURA"},
           Case{"parDeviceRevision",
                "|en|DEVICE REVISION|de|DEVICE REVISION|fr|REVIS. APPAREIL"
                "|it|REV. DISPOSITIVO"},
           Case{"parDate", "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Def(c.name).label.value_or("<unset>"), c.label);
  }
  // Every label is in the device form: en, de, fr, it.
  for (const VariableDef& def : DeviceIdentificationVariables()) {
    SCOPED_TRACE(def.name);
    // A missing label becomes an empty view, which fails the starts_with check and every find
    // below.
    const std::string_view label = def.label.value_or("");
    EXPECT_TRUE(label.starts_with("|en|"));
    // find returns npos, the largest size_t, when a marker is absent. So the ordering checks also
    // fail when fr is missing, because npos is never less than the position of it.
    const size_t de = label.find("|de|"), fr = label.find("|fr|"),
                 it = label.find("|it|");
    EXPECT_NE(de, std::string_view::npos);
    EXPECT_LT(de, fr);
    EXPECT_LT(fr, it);
    EXPECT_NE(it, std::string_view::npos);
  }
}

}  // namespace
}  // namespace torvelin
