/*
 * Checks the placeholder table against the wider catalog: kVariableNames, FindVariableDef and
 * VariableDefsInRegistrationOrder. It checks that the ghosts form one unbroken block, where each
 * label comes from, the split of types and that no other attribute is set. Counts are hard-coded
 * and partition the 116 entries: 5 identity texts, 1 connection status and 110 integers. Any edit
 * to the table must update these numbers together.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "frame/item_names.h"
#include "variables/catalog.h"

namespace torvelin {
namespace {

// Matched as a suffix only, six characters long, so a name that merely contains it elsewhere is
// not a ghost.
constexpr std::string_view kGhostEnding = "_GHOST";
// The placeholders occupy registration positions 306 to 421 (1-based).
constexpr size_t kFirstPlaceholder = 305;
// Equals 5 identity texts plus 1 unsigned plus 110 integers, the three totals checked in
// TypesAndSizes.
constexpr size_t kPlaceholderCount = 116;

bool IsGhost(std::string_view name) { return name.ends_with(kGhostEnding); }

std::string_view WithoutEnding(std::string_view name) {
  // Precondition: name ends with the suffix. For example, "MeasuredValue_GHOST" has 19 characters;
  // taking the first 19 − 6 = 13 leaves "MeasuredValue".
  return name.substr(0, name.size() - kGhostEnding.size());
}

bool IsIdentity(std::string_view name) {
  // Exact matches only, so these five are the ASCII/16 entries whose labels are multilingual texts
  // instead of the bare name.
  return name == "tag_GHOST" || name == "descriptor_GHOST" ||
         name == "message_GHOST" || name == "date_GHOST" ||
         name == "manufacturer_id_GHOST";
}

bool HasOnlyClass(const VariableDef& def, DDVariableClass c) {
  // Requires exactly one class, so a variable carrying c together with any other class does not
  // count.
  return def.classes.count == 1 && def.classes.flags[0] == c;
}

TEST(PlaceholderVariablesTest, AreTheConsecutiveGhostBlockOfTheRegistration) {
  std::span<const VariableDef> defs = PlaceholderVariables();
  ASSERT_EQ(defs.size(), kPlaceholderCount);

  size_t ghosts = 0;
  // Counts ghosts across the whole registration, not just the block, so a ghost name registered
  // anywhere else makes the total exceed 116.
  for (std::string_view name : kVariableNames) ghosts += IsGhost(name);
  EXPECT_EQ(ghosts, kPlaceholderCount);

  for (size_t i = 0; i < defs.size(); ++i) {
    SCOPED_TRACE(defs[i].name);
    EXPECT_TRUE(IsGhost(defs[i].name));
    // With i = 0 this reads index 305, position 306 counted from 1; with i = 115 it reads index
    // 420, position 421. The block must therefore be contiguous and in the same order as the
    // table.
    EXPECT_EQ(defs[i].name, kVariableNames[kFirstPlaceholder + i]);
    // Compares addresses, so the lookup has to hand back the element of this table itself.
    EXPECT_EQ(FindVariableDef(defs[i].name), &defs[i]);
  }
  EXPECT_EQ(defs.front().name, "tag_GHOST");
  EXPECT_EQ(defs.back().name, "SILCurrentOutput_GHOST");
}

TEST(PlaceholderVariablesTest, AllButTheConnectionStatusAreLocalAlone) {
  int local_alone = 0;
  for (const VariableDef& def : PlaceholderVariables()) {
    SCOPED_TRACE(def.name);
    if (def.name == "DatConnectionStatus_GHOST") continue;
    EXPECT_TRUE(HasOnlyClass(def, DDVariableClass::LOCAL));
    EXPECT_EQ(def.handling, HandlingForm::kNone);
    local_alone += HasOnlyClass(def, DDVariableClass::LOCAL);
  }
  // 116 entries minus the one skipped connection status.
  EXPECT_EQ(local_alone, 115);
}

TEST(PlaceholderVariablesTest, LabelsAreTheNamesWithoutTheEnding) {
  int plain = 0;
  for (const VariableDef& def : PlaceholderVariables()) {
    SCOPED_TRACE(def.name);
    // ASSERT ends the test at the first placeholder without a label, before the label is
    // dereferenced.
    ASSERT_TRUE(def.label.has_value());
    if (IsIdentity(def.name)) continue;
    EXPECT_EQ(*def.label, WithoutEnding(def.name));
    ++plain;
  }
  // 116 minus the five identity placeholders, whose labels are not derived from the name.
  EXPECT_EQ(plain, 111);

  // Names keep their own spellings in the labels.
  struct Case {
    std::string_view name, label;
  };
  for (const Case& c : {
           Case{"MeasuredValue_GHOST", "MeasuredValue"},
           Case{"TessalyPspSignalQuality_GHOST", "TessalyPspSignalQuality"},
           Case{"LinearisationTableXYVekFirst_GHOST",
                "LinearisationTableXYVekFirst"},
           Case{"LinearizationTablePostView_GHOST",
                "LinearizationTablePostView"},
           Case{"MinPreammast_GHOST", "MinPreammast"},
           Case{"MinPreamslave_GHOST", "MinPreamslave"},
       }) {
    const VariableDef* def = FindVariableDef(c.name);
    ASSERT_NE(def, nullptr) << c.name;
    EXPECT_EQ(def->label, c.label);
  }
}

TEST(PlaceholderVariablesTest, IdentityPlaceholdersCarryTheHartLabels) {
  struct Case {
    std::string_view name, label;
  };
  for (const Case& c : {
           Case{"tag_GHOST",
                "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE"
                "|it|DEFINIZ. MISURA"},
           Case{"descriptor_GHOST",
                "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP."
                "|it|DESCR PUNTI DI M"},
           Case{"message_GHOST",
                "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART"
                "|it|TRASM. DATI HART"},
           Case{"date_GHOST",
                "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART"},
           Case{"manufacturer_id_GHOST",
                "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT"
                "|it|NUM.DI FABBR."},
       }) {
    SCOPED_TRACE(c.name);
    const VariableDef* def = FindVariableDef(c.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->label, c.label);
    // A 16-character ASCII text whatever the type of the HART variable
    // (tag itself is PACKED_ASCII of 8).
    EXPECT_EQ(def->type.code, DDVariableType::ASCII);
    // Every identity entry is checked against the same type and size, regardless of the name it
    // mirrors.
    EXPECT_EQ(def->type.size, 16);
  }
}

TEST(PlaceholderVariablesTest, TypesAndSizes) {
  int integers = 0, texts = 0, unsigneds = 0;
  for (const VariableDef& def : PlaceholderVariables()) {
    SCOPED_TRACE(def.name);
    if (IsIdentity(def.name)) {
      EXPECT_EQ(def.type.code, DDVariableType::ASCII);
      EXPECT_EQ(def.type.size, 16);
      ++texts;
    } else if (def.name == "DatConnectionStatus_GHOST") {
      EXPECT_EQ(def.type.code, DDVariableType::UNSIGNED);
      EXPECT_EQ(def.type.size, 1);
      ++unsigneds;
    } else {
      EXPECT_EQ(def.type.code, DDVariableType::INTEGER);
      EXPECT_EQ(def.type.size, 1);
      ++integers;
    }
  }
  // Together with the two counts below, this must sum to kPlaceholderCount, so every entry lands
  // in exactly one branch.
  EXPECT_EQ(integers, 110);
  EXPECT_EQ(texts, 5);
  EXPECT_EQ(unsigneds, 1);
}

TEST(PlaceholderVariablesTest, CarryNothingButLabelClassesHandlingAndType) {
  for (const VariableDef& def : PlaceholderVariables()) {
    SCOPED_TRACE(def.name);
    EXPECT_FALSE(def.help.has_value());
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.write_when.empty());
    EXPECT_FALSE(def.type.display.has_value());
    EXPECT_FALSE(def.type.edit.has_value());
    // kOwn is the value a VariableDef gets when display_source is never set.
    EXPECT_EQ(def.type.display_source, DisplayFormatSource::kOwn);
    EXPECT_FALSE(def.type.min.is_set());
    EXPECT_FALSE(def.type.max.is_set());
    EXPECT_FALSE(def.type.highest.has_value());
    EXPECT_TRUE(def.type.rows.empty());
    EXPECT_TRUE(def.type.bits.empty());
    EXPECT_TRUE(def.type.indexed_array.empty());
    EXPECT_TRUE(def.actions.post_edit.empty());
    EXPECT_TRUE(def.actions.post_read.empty());
    EXPECT_TRUE(def.actions.post_write.empty());
    // Label, classes, type; only the connection status orders otherwise.
    if (def.name != "DatConnectionStatus_GHOST") {
      // An empty order means the default attribute sequence; the connection status alone sets one.
      EXPECT_TRUE(def.order.empty());
    }
  }
}

TEST(PlaceholderVariablesTest, ConnectionStatusIsReadOnlyClass11Unsigned) {
  const VariableDef* def = FindVariableDef("DatConnectionStatus_GHOST");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->label, "DatConnectionStatus");
  EXPECT_TRUE(HasOnlyClass(*def, DDVariableClass::CLASS_11));
  EXPECT_EQ(def->handling, HandlingForm::kReadOnly);
  EXPECT_EQ(def->type.code, DDVariableType::UNSIGNED);
  EXPECT_EQ(def->type.size, 1);
  // Label, handling, classes, type.
  EXPECT_EQ(def->order, "lhct");

  // The only variable of the component with CLASS_11.
  int class11 = 0;
  // The registration list may hold null entries, which are skipped. Every flag of every variable
  // is counted, so a second CLASS_11 flag on one variable would also push the count above 1.
  for (const VariableDef* d : VariableDefsInRegistrationOrder()) {
    if (d == nullptr) continue;
    for (int i = 0; i < d->classes.count; ++i) {
      class11 += d->classes.flags[i] == DDVariableClass::CLASS_11;
    }
  }
  EXPECT_EQ(class11, 1);
}

}  // namespace
}  // namespace torvelin
