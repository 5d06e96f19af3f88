/*
 * Tests the fifteen HART identity definitions from HartIdentityVariables, looking each one up by
 * name in the shared catalog. IdentityDef wraps the lookup with a non-fatal failure. SplitSections
 * and Markers break a multilingual text into marker and text pairs, so labels and help texts can
 * be checked section by section. The tag's write rule is run through Condition::Evaluate with a
 * reader that records each read, which pins both the outcome and the order of the reads. The
 * remaining tests pin types, classes, handling, ranges, formats, enum rows, order strings and the
 * exact joined texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/variant.h"
#include "settings/unlock_codes.h"
#include "variables/catalog.h"
#include "rules/condition.h"

namespace torvelin {
namespace {

// A missing name logs a non-fatal failure and returns a static default definition, so the checks
// that follow compare against empty fields instead of dereferencing null.
const VariableDef& IdentityDef(std::string_view name) {
  static const VariableDef kMissing{};
  const VariableDef* def = FindVariableDef(name);
  if (def == nullptr) {
    ADD_FAILURE() << "no definition for " << name;
    return kMissing;
  }
  return *def;
}

// The language sections of a tagged text: the marker ("" for an untagged
// first section, "en", "de", ..., "049" for the legacy German marker) and
// the section's text.
struct Section {
  std::string marker;
  std::string text;
};

// Cuts s at every marker, so each section runs from the end of one marker to the start of the
// next. Example: "Fld dev rev|fr|Indice" gives {"", "Fld dev rev"} then {"fr", "Indice"}; the
// first section gets an empty marker because no marker starts at index 0. An empty string yields
// no sections, and a marker at the very end yields a section with empty text.
std::vector<Section> SplitSections(std::string_view s) {
  std::vector<Section> sections;
  size_t i = 0;
  // Returns the marker that starts at p and stores its length in len; it returns an empty string
  // and leaves len untouched when p does not start a recognised marker. Callers only pass p below
  // s.size().
  auto marker_at = [&](size_t p, size_t* len) -> std::string {
    if (s[p] != '|') return {};
    // The numeric marker is tested first because the lowercase-letter test below rejects digits;
    // substr clamps at the end of s, so a short tail simply fails the comparison.
    if (s.substr(p, 4) == "|049") {
      *len = 4;
      return "049";
    }
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    // A two-letter marker needs both letters in a to z and a closing bar, so a lone bar or an
    // uppercase pair stays part of the text; the bounds check keeps s[p + 3] inside s.
    if (p + 3 < s.size() && s[p + 3] == '|' && lower(s[p + 1]) &&
        lower(s[p + 2])) {
      *len = 4;
      return std::string(s.substr(p + 1, 2));
    }
    return {};
  };
  // Every pass moves forward: a marker advances start by 4, and without one the inner scan starts
  // at a non-marker position and steps at least once, so the loop always ends.
  while (i < s.size()) {
    // len stays 0 when no marker starts at i, which is how an untagged first section gets read.
    size_t len = 0;
    std::string marker = marker_at(i, &len);
    size_t start = i + len;
    size_t end = start;
    while (end < s.size()) {
      size_t unused = 0;
      // Only whether a marker starts here matters; its length is discarded.
      if (!marker_at(end, &unused).empty()) break;
      ++end;
    }
    sections.push_back({marker, std::string(s.substr(start, end - start))});
    i = end;
  }
  return sections;
}

// Keeps the marker of each section in order, so a text's language layout can be compared as one
// list.
std::vector<std::string> Markers(std::string_view s) {
  std::vector<std::string> markers;
  for (const Section& section : SplitSections(s)) markers.push_back(section.marker);
  return markers;
}

using MarkerList = std::vector<std::string>;

TEST(HartIdentityVariables, FifteenVariablesAllInTheCatalog) {
  std::span<const VariableDef> defs = HartIdentityVariables();
  // The count pins the span size, and pointer equality confirms that the catalog lookup returns
  // the entry from this very span.
  EXPECT_EQ(defs.size(), 15u);
  for (const VariableDef& def : defs) {
    EXPECT_EQ(FindVariableDef(def.name), &def) << def.name;
  }
}

TEST(HartIdentityVariables, TypeClassAndHandling) {
  struct Case {
    std::string_view name;
    DDVariableType code;
    int16_t size;
    DDVariableClass cls;
    HandlingForm handling;
  };
  using enum DDVariableType;
  using enum DDVariableClass;
  using enum HandlingForm;
  const Case cases[] = {
      {"manufacturer_id", ENUMERATED, 1, HART, kReadOnly},
      {"device_type", ENUMERATED, 1, HART, kReadOnly},
      {"request_preambles", UNSIGNED, 1, HART, kReadOnly},
      {"universal_revision", UNSIGNED, 1, HART, kReadOnly},
      {"transmitter_revision", UNSIGNED, 1, HART, kReadOnly},
      {"software_revision", UNSIGNED, 1, DEVICE, kReadOnly},
      {"hardware_revision", UNSIGNED, 1, DEVICE, kReadOnly},
      {"device_id", UNSIGNED, 3, HART, kReadOnly},
      {"polling_address", UNSIGNED, 1, HART, kReadOnly},
      {"tag", PACKED_ASCII, 8, DEVICE, kReadWriteWhen},
      {"message", PACKED_ASCII, 32, DEVICE, kReadWrite},
      {"descriptor", PACKED_ASCII, 16, DEVICE, kReadWrite},
      {"date", DATE, 3, DEVICE, kReadWrite},
      {"final_assembly_number", UNSIGNED, 3, DEVICE, kNone},
      {"response_preambles", UNSIGNED, 1, HART, kWriteOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VariableDef& def = IdentityDef(c.name);
    EXPECT_EQ(def.type.code, c.code);
    EXPECT_EQ(def.type.size, c.size);
    // ASSERT leaves the whole test, not just this case, when an entry has other than one class, so
    // flags[0] is never read beyond count.
    ASSERT_EQ(def.classes.count, 1);
    EXPECT_EQ(def.classes.flags[0], c.cls);
    EXPECT_EQ(def.handling, c.handling);
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.actions.post_edit.empty() && def.actions.post_read.empty() &&
                def.actions.post_write.empty());
  }
}

TEST(HartIdentityVariables, TagIsWritableWhenUnlockedOrDownloading) {
  const VariableDef& tag = IdentityDef("tag");
  EXPECT_EQ(tag.handling, HandlingForm::kReadWriteWhen);
  // Only the tag may carry a write condition; every other entry must have an empty one.
  for (const VariableDef& def : HartIdentityVariables()) {
    if (def.name != "tag") {
      EXPECT_TRUE(def.write_when.empty()) << def.name;
    }
  }

  const Condition& rule = tag.write_when;
  struct Case {
    const char* what;
    Variant lock;
    Variant download;
    bool writable;
  };
  // Worked: with lock 0 and flag 0, NOT SoftwareLockOpen and the test for 0 are both true, so ALL
  // is true and the outer NOT makes the tag read-only. An unlock code makes the first operand
  // false, so ALL is false and the tag is writable. Lock 1 is expected to read as closed, and a
  // default Variant as equal to 0.
  const Case cases[] = {
      {"closed, no download", Variant::Long(0), Variant::Long(0), false},
      {"closed, empty download flag", Variant::Long(1), Variant(), false},
      {"closed, downloading", Variant::Long(0), Variant::Long(1), true},
      {"first code", Variant::Long(kUnlockCode1), Variant::Long(0), true},
      {"second code", Variant::Long(kUnlockCode2), Variant::Long(0), true},
      {"open, downloading", Variant::Long(kUnlockCode1), Variant::Long(1), true},
      // A null flag fails the test for 0, so the tag is not held read-only.
      {"closed, null download flag", Variant::Long(0), Variant::Null(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> reads;
    // The reader returns the download value only for DownloadActive and the lock value for any
    // other name, recording every name it is asked for in order.
    const bool writable = rule.Evaluate([&](std::string_view name) {
      reads.emplace_back(name);
      return name == "DownloadActive" ? c.download : c.lock;
    });
    EXPECT_EQ(writable, c.writable);
    // The lock twice, then the download flag, whatever the lock holds.
    EXPECT_EQ(reads, (std::vector<std::string>{"parSWLock", "parSWLock",
                                               "DownloadActive"}));
  }
}

TEST(HartIdentityVariables, RangesAreSixteenBitIntegers) {
  struct Case {
    std::string_view name;
    std::optional<int> min;
    std::optional<int> max;
  };
  // Bounds written as ints are compared with the stored integer literals; nullopt expects the
  // bound to be unset.
  const Case cases[] = {
      {"request_preambles", 2, 20},
      {"universal_revision", std::nullopt, 253},  // a maximum alone
      {"transmitter_revision", 10, 10},           // one value only
      {"software_revision", 25, 25},
      {"polling_address", std::nullopt, 15},
      {"hardware_revision", std::nullopt, std::nullopt},
      {"device_id", std::nullopt, std::nullopt},
      {"final_assembly_number", std::nullopt, std::nullopt},
      {"response_preambles", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = IdentityDef(c.name).type;
    EXPECT_FALSE(type.max_first);
    // These ASSERTs come before any read of a bound's kind or value, so an unset bound is never
    // compared.
    ASSERT_EQ(type.min.is_set(), c.min.has_value());
    ASSERT_EQ(type.max.is_set(), c.max.has_value());
    if (c.min) {
      EXPECT_EQ(type.min.kind, Literal::Kind::kInteger);
      EXPECT_EQ(type.min.value, *c.min);
    }
    if (c.max) {
      EXPECT_EQ(type.max.kind, Literal::Kind::kInteger);
      EXPECT_EQ(type.max.value, *c.max);
    }
  }
  // These six entries carry no range; together with the table above, they cover all fifteen
  // entries.
  for (std::string_view name : {"manufacturer_id", "device_type", "tag",
                                "message", "descriptor", "date"}) {
    EXPECT_FALSE(IdentityDef(name).type.min.is_set()) << name;
    EXPECT_FALSE(IdentityDef(name).type.max.is_set()) << name;
  }
}

TEST(HartIdentityVariables, OnlyTheFinalAssemblyNumberHasOwnFormats) {
  for (const VariableDef& def : HartIdentityVariables()) {
    SCOPED_TRACE(def.name);
    // Every entry must report its display format source as its own, including those that have no
    // display string.
    EXPECT_EQ(def.type.display_source, DisplayFormatSource::kOwn);
    if (def.name == "final_assembly_number") {
      EXPECT_EQ(def.type.display, "6u");
      EXPECT_EQ(def.type.edit, "6u");
    } else {
      EXPECT_FALSE(def.type.display.has_value());
      EXPECT_FALSE(def.type.edit.has_value());
    }
  }
}

TEST(HartIdentityVariables, IdentityCodesHaveOneRowEach) {
  struct Case {
    std::string_view name;
    int32_t value;
    std::string_view description;
  };
  const Case cases[] = {{"manufacturer_id", 17, "Quillmar"},
                        {"device_type", 23, "VareltoS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeDef& type = IdentityDef(c.name).type;
    // The highest value is the single row's value, not the row count.
    EXPECT_FALSE(type.highest.has_value());
    ASSERT_EQ(type.rows.size(), 1u);
    EXPECT_EQ(type.rows[0].value, c.value);
    EXPECT_EQ(type.rows[0].description, c.description);
    EXPECT_EQ(type.rows[0].help, "");
    EXPECT_TRUE(type.rows[0].copy_from.empty());
  }
}

TEST(HartIdentityVariables, GroupOrders) {
  struct Case {
    std::string_view name;
    std::string_view order;
  };
  // The identity codes use elhct, while the writable texts and response_preambles use elcth.
  const Case cases[] = {
      {"manufacturer_id", "elhct"},   {"device_type", "elhct"},
      {"request_preambles", "elhct"}, {"universal_revision", "elhct"},
      {"transmitter_revision", "elhct"}, {"software_revision", "elhct"},
      {"hardware_revision", "elhct"}, {"device_id", "elhct"},
      {"polling_address", "elhct"},   {"tag", "elcth"},
      {"message", "elcth"},           {"descriptor", "elcth"},
      {"date", "elcth"},              {"response_preambles", "elcth"},
      // Help, label, classes, type: the usual order.
      {"final_assembly_number", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdentityDef(c.name).order, c.order) << c.name;
  }
}

TEST(HartIdentityVariables, LabelsAsWritten) {
  struct Case {
    std::string_view name;
    std::string_view label;
  };
  const Case cases[] = {
      // "MANUFACTOR" as the device spells it.
      {"manufacturer_id",
       "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT|it|NUM.DI FABBR."},
      // Library form joined from four fragments.
      {"request_preambles",
       "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu"},
      {"transmitter_revision",
       "Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev."
       "|kt|fwi-rudodebaisu rebizyonn"},
      // The one label in six languages.
      {"universal_revision",
       "|en|UNIVERSAL REV.|de|UNIVERSAL REV.|fr|REVIS.UNIVERSEL|es|REV. "
       "UNIVERSAL|it|REV. UNIVERSALE|nl|UNIVERSELE REV."},
      {"tag", "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA"},
      // The only untagged, English-only label.
      {"final_assembly_number", "Assembly Number"},
  };
  for (const Case& c : cases) {
    // The comparison is byte for byte, so fragments joined by the compiler must produce exactly
    // the listed text.
    EXPECT_EQ(IdentityDef(c.name).label, c.label) << c.name;
  }
  for (const VariableDef& def : HartIdentityVariables()) {
    SCOPED_TRACE(def.name);
    ASSERT_TRUE(def.label.has_value());
    std::vector<std::string> markers = Markers(*def.label);
    ASSERT_FALSE(markers.empty());
    // Every label must open with either an untagged section or an en section.
    EXPECT_TRUE(markers[0] == "" || markers[0] == "en");
  }
  EXPECT_EQ(Markers(*IdentityDef("final_assembly_number").label),
            MarkerList{""});
  EXPECT_EQ(Markers(*IdentityDef("universal_revision").label),
            (MarkerList{"en", "de", "fr", "es", "it", "nl"}));
}

TEST(HartIdentityVariables, EveryHelpTextIsInLibraryForm) {
  for (const VariableDef& def : HartIdentityVariables()) {
    SCOPED_TRACE(def.name);
    ASSERT_TRUE(def.help.has_value());
    // Every help text must have exactly four sections, marked "", fr, de and kt in that order, and
    // none of them may be empty.
    EXPECT_EQ(Markers(*def.help), (MarkerList{"", "fr", "de", "kt"}));
    for (const Section& section : SplitSections(*def.help)) {
      EXPECT_FALSE(section.text.empty());
    }
  }
}

TEST(HartIdentityVariables, HelpTextsJoinedFromFragmentsAsWritten) {
  // Each search below spans a place where two string fragments meet in the catalog, so a missing
  // or doubled blank at a join changes the text and fails the search.
  const std::string tag(*IdentityDef("tag").help);
  // Each language of the tag help is two fragments; the joins fall at a blank.
  EXPECT_NE(tag.find("on a Control System. This variable is also used as a "
                     "type of data link layer address handle.|fr|"),
            std::string::npos);
  EXPECT_NE(tag.find("utilisée comme pointeur de type d'adresse"),
            std::string::npos);
  EXPECT_NE(tag.find("im Prozeßleitsystem Diese Variable wird auch"),
            std::string::npos);
  EXPECT_NE(tag.find("konntoro-rusisutemuni siyousareteiruraberu. mata"),
            std::string::npos);
  EXPECT_TRUE(tag.starts_with("Tag- Text that is associated"));
  EXPECT_TRUE(tag.ends_with("adoresukannrinimo siyousiteimasu."));

  // Spellings kept as the device has them.
  EXPECT_NE(IdentityDef("transmitter_revision")
                .help->find("|de|Felgerät Revision- Revisionsstand der "
                            "Feldgeräte- spezifischen Beschreibung"),
            std::string::npos);
  EXPECT_NE(IdentityDef("device_id").help->find("|kt|debaisu .b.ID .e.- "),
            std::string::npos);
  EXPECT_NE(IdentityDef("polling_address")
                .help->find("Multidrop Mode for Analog Output 1), and"),
            std::string::npos);
  // The two preamble counts share their Japanese section.
  EXPECT_EQ(SplitSections(*IdentityDef("request_preambles").help)[3].text,
            SplitSections(*IdentityDef("response_preambles").help)[3].text);
}

}  // namespace
}  // namespace torvelin
