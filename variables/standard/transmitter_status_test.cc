/*
 * Checks the catalog definitions of the sixteen transmitter-specific status bytes and, in the last
 * test, the bit rows of every registered variable. The helpers build each byte's name from its
 * index, fetch its definition, find a bit row by value, and cut tagged texts into marker and text
 * sections. The tests share no state besides the catalog they read, so they can run in any order.
 * A missing byte adds a non-fatal failure and yields an empty definition, so the checks that
 * follow fail rather than stop the test at the lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "variables/catalog.h"

namespace torvelin {
namespace {

// Byte indices run from 0 to 15 and name xmtr_specific_status_0 to xmtr_specific_status_15.
constexpr int kStatusBytes = 16;

// The group number that each status byte writes into its help, label and
// placeholder texts; 7 to 14 are skipped.
constexpr int kGroup[kStatusBytes] = {1,  2,  3,  4,  5,  6,  15, 16,
                                      17, 18, 19, 20, 21, 22, 23, 24};

// Row b of every byte must carry kBitValues[b], so the rows must be in ascending bit order with
// exactly one bit set each.
constexpr int32_t kBitValues[8] = {1, 2, 4, 8, 16, 32, 64, 128};

// For example, index 6 gives "xmtr_specific_status_6", whose texts carry group kGroup[6], which is
// 15.
std::string ByteName(int index) {
  return "xmtr_specific_status_" + std::to_string(index);
}

// ADD_FAILURE does not end the test, so a reference must still be returned; kEmpty is a
// function-local static, so that reference stays valid after the call.
const VariableDef& StatusByte(int index) {
  const VariableDef* def = FindVariableDef(ByteName(index));
  if (def == nullptr) {
    ADD_FAILURE() << ByteName(index) << " has no definition";
    static const VariableDef kEmpty{};
    return kEmpty;
  }
  return *def;
}

// Linear search over the byte's bit rows. It returns the first row whose value matches, or nullptr
// if none does.
const BitRow* FindBit(int index, int32_t value) {
  for (const BitRow& row : StatusByte(index).type.bits) {
    if (row.value == value) return &row;
  }
  return nullptr;
}

// The sections of a tagged text: its markers in order and the text of each.
struct Section {
  // Includes both bars, for example "|fr|". It is empty for untagged text before the first marker.
  std::string_view marker;
  std::string_view text;
};

// Trace for "Status group 6|fr|Groupe états 6": at pos 0 there is no bar, so the section is {"",
// "Status group 6"} and pos becomes 14. There the marker "|fr|" spans 14 to 17, pos becomes 18,
// and the rest up to the end becomes the second section. A text that opens with a marker has no
// untagged section, and an empty text gives no sections.
std::vector<Section> SplitSections(std::string_view text) {
  std::vector<Section> sections;
  size_t pos = 0;
  while (pos < text.size()) {
    std::string_view marker;
    if (text[pos] == '|') {
      size_t close = text.find('|', pos + 1);
      marker = text.substr(pos, close + 1 - pos);
      pos = close + 1;
    }
    size_t next = text.find('|', pos);
    if (next == std::string_view::npos) next = text.size();
    // A marker directly followed by another bar still yields a section, with empty text.
    sections.push_back({marker, text.substr(pos, next - pos)});
    pos = next;
  }
  return sections;
}

// Bytes 6 to 13 hold the placeholder rows; their groups are 15 to 22 in kGroup.
bool IsPlaceholderByte(int index) { return index >= 6 && index <= 13; }

// 16 bytes of 8 rows each must give 128 rows in all.
TEST(TransmitterStatusTest, EveryByteIsAReadOnlyBitEnumerationOfEightRows) {
  int rows = 0;
  for (int i = 0; i < kStatusBytes; ++i) {
    SCOPED_TRACE(ByteName(i));
    const VariableDef& def = StatusByte(i);
    EXPECT_EQ(def.type.code, DDVariableType::BIT_ENUMERATED);
    EXPECT_EQ(def.type.size, 1);
    EXPECT_FALSE(def.type.highest.has_value());  // 128, the highest bit
    EXPECT_EQ(def.handling, HandlingForm::kReadOnly);
    // ASSERT here guards the reads of flags[0] to flags[2] below.
    ASSERT_EQ(def.classes.count, 3);
    EXPECT_EQ(def.classes.flags[0], DDVariableClass::DEVICE);
    EXPECT_EQ(def.classes.flags[1], DDVariableClass::DIAGNOSTIC);
    EXPECT_EQ(def.classes.flags[2], DDVariableClass::DYNAMIC);
    EXPECT_EQ(def.order, "elhct");
    EXPECT_FALSE(def.unit.has_value());
    EXPECT_TRUE(def.actions.post_edit.empty());
    EXPECT_TRUE(def.actions.post_read.empty());
    EXPECT_TRUE(def.actions.post_write.empty());

    // Guards the indexing of bits[b] and kBitValues[b] in the loop.
    ASSERT_EQ(def.type.bits.size(), 8u);
    for (size_t b = 0; b < 8; ++b) {
      const BitRow& row = def.type.bits[b];
      EXPECT_EQ(row.value, kBitValues[b]);
      EXPECT_TRUE(row.copy_from.empty());
      // Every status row sets exactly one class: the first slot is set and the second is left at
      // -1.
      EXPECT_NE(row.status.first, -1) << "bit " << row.value;
      EXPECT_EQ(row.status.second, -1) << "bit " << row.value;
      EXPECT_FALSE(row.output.present) << "bit " << row.value;
    }
    rows += static_cast<int>(def.type.bits.size());
  }
  EXPECT_EQ(rows, 128);
}

// Each text is untagged English followed by the fr, de and kt sections. The English help has no
// blank before the hyphen, while the kt help has one on each side.
TEST(TransmitterStatusTest, HelpAndLabelCarryTheGroupNumber) {
  for (int i = 0; i < kStatusBytes; ++i) {
    SCOPED_TRACE(ByteName(i));
    const std::string g = std::to_string(kGroup[i]);
    const VariableDef& def = StatusByte(i);
    EXPECT_EQ(def.label, "Status group " + g + "|fr|Groupe états " + g +
                             "|de|Zustandsgruppe " + g +
                             "|kt|sute-tasu guru-pu" + g);
    EXPECT_EQ(def.help,
              "Field Device Specific Status Byte " + g +
                  "- Data that has Field Device status information relating "
                  "to: failures / warnings / status of process's."
                  "|fr|Octet d'état d'instrument " +
                  g +
                  "- Octet contenant des informations d'état relatives à des "
                  "défaillances / des avertissements / des procédés."
                  "|de|Feldgerätspezifischer Zustand Byte " +
                  g +
                  "- Daten über feldgerätespezifische Informationen wie: "
                  "Ausfall / Warnungen / Prozeßzustand."
                  "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito " +
                  g +
                  " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru "
                  "fwi-rudodebaisu zyouhouno de-tadesu.");
  }
  // The jump from group 6 to 15, spelled out.
  EXPECT_EQ(StatusByte(5).label,
            "Status group 6|fr|Groupe états 6|de|Zustandsgruppe 6"
            "|kt|sute-tasu guru-pu6");
  // Byte index 6 is the first to jump: its group is 15, not 7.
  EXPECT_EQ(StatusByte(6).label,
            "Status group 15|fr|Groupe états 15|de|Zustandsgruppe 15"
            "|kt|sute-tasu guru-pu15");
}

TEST(TransmitterStatusTest, PlaceholderRowsNameGroupAndBitPosition) {
  // Bit value 4 is bit position 3, and byte 6 is group 15, which gives "15-3". Below, value 128 in
  // byte 13 gives position 8 in group 22.
  EXPECT_EQ(FindBit(6, 4)->description,
            "Fld dev stat15-3|fr|Etat instr 15-3|de|Feldg. Stat.15-3"
            "|kt|fwi-rudodebaisu sute-tasu15-3");
  EXPECT_EQ(FindBit(13, 128)->description,
            "Fld dev stat22-8|fr|Etat instr 22-8|de|Feldg. Stat.22-8"
            "|kt|fwi-rudodebaisu sute-tasu22-8");

  int placeholders = 0;
  for (int i = 6; i <= 13; ++i) {
    for (const BitRow& row : StatusByte(i).type.bits) {
      // Positions count from 1: the loop stops when 1 << (position - 1) equals the value, so 1
      // gives 1 and 128 gives 8. It ends only for single-bit values, which the first test checks.
      int position = 1;
      while ((1 << (position - 1)) != row.value) ++position;
      const std::string pair =
          std::to_string(kGroup[i]) + "-" + std::to_string(position);
      EXPECT_EQ(row.description, "Fld dev stat" + pair + "|fr|Etat instr " +
                                     pair + "|de|Feldg. Stat." + pair +
                                     "|kt|fwi-rudodebaisu sute-tasu" + pair)
          << ByteName(i) << " bit " << row.value;
      ++placeholders;
    }
  }
  // 8 placeholder bytes times 8 rows.
  EXPECT_EQ(placeholders, 64);
}

// A byte index, a bit value, the full expected description and the expected first status class.
struct AlarmCase {
  int byte;
  int32_t bit;
  std::string_view description;
  int status_class;
};

TEST(TransmitterStatusTest, TellingRowsWithTheirStatusClass) {
  const AlarmCase kCases[] = {
      // The one row with the empty description.
      {0, 1, "", 15},
      // The Italian section repeats the English one.
      {0, 2,
       "|en|B>ROM failure in Transmitter electronic A113"
       "|de|B>ROM Speicher ist defekt.  A113|fr|B>Erreur Mémoire ROM   A113"
       "|it|B>ROM failure in Transmitter electronic A113",
       0},
      // Two apostrophes around the French word.
      {0, 4,
       "|en|B>Checksum Error in factory segment of EEPROM A121"
       "|de|B>Checksummenfehler im Fertigungs- EEPROM A121"
       "|fr|B>Err. ''checksum'' dans l'EEPROM : segm. Fabricant A121"
       "|it|B>Checksum Error nel factory segment della EEPROM A121",
       0},
      // Three blanks before the code in every section.
      {0, 128,
       "|en|B>EEPROM is defect   A130|de|B>EEPROM ist defekt   A130"
       "|fr|B>EEPROM défectueuse   A130|it|B>EEPROM difettosa   A130",
       0},
      // Hyphen and blank inside a French word.
      {1, 64,
       "|en|B>Sensor electronic EEPROM error  A101"
       "|de|B>Checksummenfehler im Sensor-EEPROM  A101"
       "|fr|B>Erreur de l'élec- tronique cellule  A101"
       "|it|B>Elettronica sensore in errore  A101",
       0},
      // The German section carries another code letter.
      {2, 2,
       "|en|B>Sensor connection error cycle disturbance E725"
       "|de|B>Sensor Verbindungsfehler, Takt gestört A725"
       "|fr|B>Erreur de connection avec la cellule E725"
       "|it|B>Errore di collegam. al sensore  E725",
       0},
      // A warning among the alarms of byte 3.
      {3, 16,
       "|en|C>download error repeat download  W116"
       "|de|C>Download fehlerhaft  W116"
       "|fr|C>Erreur download Répéter download  W116"
       "|it|C>Errore download ripetere download  W116",
       0},
      {5, 4,
       "|en|B>MAX PRESS. FLOW out of edit limits  A712"
       "|de|B>MAX. DRUCK FLUSS außerhalb Editiergrenzen A712"
       "|fr|B>Étalonnage flux en dehors des limites cellule A712"
       "|it|B>FlowMax-Pressure limits out of sensor range A712",
       0},
      // The same text in two bytes, both with status class 1.
      {5, 128,
       "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722"
       "|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722"
       "|fr|B>Calibration basse en dehors des limites A722"
       "|it|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722",
       1},
      {14, 1,
       "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722"
       "|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722"
       "|fr|B>Calibration basse en dehors des limites A722"
       "|it|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722",
       1},
      // Two blanks inside the Italian section, not before the code.
      {14, 8,
       "|en|C>URV user limits exceeded  E731"
       "|de|C>Obere Druckbenutzergrenze überschritten E731"
       "|fr|C>Err : dépassement haut en pression des limites utilis. E731"
       "|it|C>Errore: pressione superiore  al limite impostato E731",
       1},
      {15, 2,
       "|en|C>Downloading - please wait  W106"
       "|de|C>Download läuft - bitte warten  W106"
       "|fr|C>Download en cours- attendre  W106"
       "|it|C>download in corso-attendere  W106",
       1},
      {15, 128,
       "|en|C>Last Configuration not stored  W700"
       "|de|C>Letzte Konfigura- tion wurde nicht an- genommen W700"
       "|fr|C>Dernière Configu- ration non validée  W700"
       "|it|C>Ultima configurzione non memorizzata W700",
       1},
      // The placeholder bytes: class 5, but 15 on the first row of byte 6.
      {6, 1,
       "Fld dev stat15-1|fr|Etat instr 15-1|de|Feldg. Stat.15-1"
       "|kt|fwi-rudodebaisu sute-tasu15-1",
       15},
      {7, 1,
       "Fld dev stat16-1|fr|Etat instr 16-1|de|Feldg. Stat.16-1"
       "|kt|fwi-rudodebaisu sute-tasu16-1",
       5},
  };
  for (const AlarmCase& c : kCases) {
    SCOPED_TRACE(ByteName(c.byte) + " bit " + std::to_string(c.bit));
    const BitRow* row = FindBit(c.byte, c.bit);
    // ASSERT stops this test before the null row is dereferenced on the next lines.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->description, c.description);
    EXPECT_EQ(row->status.first, c.status_class);
  }
}

TEST(TransmitterStatusTest, StatusClassOfEveryRow) {
  std::map<int, int> rows_per_class;
  for (int i = 0; i < kStatusBytes; ++i) {
    for (const BitRow& row : StatusByte(i).type.bits) {
      // Base rule: bytes 0 to 5 give class 0, bytes 6 to 13 give class 5, and bytes 14 and 15 give
      // class 1. The two overrides below come after it so they win.
      int expected = i <= 5 ? 0 : i <= 13 ? 5 : 1;
      if ((i == 0 || i == 6) && row.value == 1) expected = 15;
      if (i == 5 && row.value == 128) expected = 1;
      EXPECT_EQ(row.status.first, expected)
          << ByteName(i) << " bit " << row.value;
      ++rows_per_class[row.status.first];
    }
  }
  // Class 0 has 48 rows minus byte 0 bit 1 and byte 5 bit 128, which is 46. Class 5 has 64 minus
  // byte 6 bit 1, which is 63. Class 1 has 16 plus byte 5 bit 128, which is 17. Class 15 has 2.
  // The total is 128.
  EXPECT_EQ(rows_per_class, (std::map<int, int>{{0, 46}, {1, 17}, {5, 63},
                                                 {15, 2}}));
}

// Every English, German, French and Italian alarm text has the form "X>..." with one category
// letter X shared by all four sections. The English text ends in a blank, a code letter and three
// digits, for example "... A113".
TEST(TransmitterStatusTest, AlarmTextsHaveFourSectionsOpeningWithCategory) {
  int alarms = 0;
  std::map<char, int> categories;  // 'B', 'C' on the English sections
  std::map<char, int> code_letters;
  for (int i = 0; i < kStatusBytes; ++i) {
    // Eight bytes are skipped, leaving 8 bytes of 8 rows, minus the empty row: 63 alarms.
    if (IsPlaceholderByte(i)) continue;
    for (const BitRow& row : StatusByte(i).type.bits) {
      if (i == 0 && row.value == 1) continue;  // the empty row
      SCOPED_TRACE(ByteName(i) + " bit " + std::to_string(row.value));
      ++alarms;
      const std::vector<Section> sections = SplitSections(row.description);
      ASSERT_EQ(sections.size(), 4u);
      const char* kMarkers[] = {"|en|", "|de|", "|fr|", "|it|"};
      for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(sections[s].marker, kMarkers[s]);
        // Six characters are the least that "X>" plus the blank and the four-character code need.
        // This makes text[1], text[size - 5] and the code substring in range.
        ASSERT_GE(sections[s].text.size(), 6u);
        EXPECT_EQ(sections[s].text[1], '>');
        // For s equal to 0 this compares the text with itself; the later sections must repeat the
        // English category.
        EXPECT_EQ(sections[s].text[0], sections[0].text[0]);
      }
      const std::string_view english = sections[0].text;
      ++categories[english[0]];
      const std::string_view code = english.substr(english.size() - 4);
      EXPECT_EQ(english[english.size() - 5], ' ');
      EXPECT_TRUE(code[0] == 'A' || code[0] == 'E' || code[0] == 'W');
      for (char digit : code.substr(1)) {
        EXPECT_TRUE(digit >= '0' && digit <= '9');
      }
      ++code_letters[code[0]];
    }
  }
  EXPECT_EQ(alarms, 63);
  // 49 plus 14, and below 45 plus 9 plus 9, both add up to the 63 alarms counted above.
  EXPECT_EQ(categories, (std::map<char, int>{{'B', 49}, {'C', 14}}));
  EXPECT_EQ(code_letters, (std::map<char, int>{{'A', 45}, {'E', 9}, {'W', 9}}));
}

// For each English code, every row whose first section ends with it must carry the same full
// description as the first such row in byte and bit order. The number of such rows must also
// match, for example eight for A711 and exactly one for A130.
TEST(TransmitterStatusTest, SharedAlarmTextsStaySeparateRows) {
  struct Shared {
    std::string_view code;
    int rows;
  };
  const Shared kShared[] = {{"A711", 8}, {"A743", 2}, {"A708", 2}, {"A709", 2},
                            {"A722", 2}, {"W734", 2}, {"W735", 2}, {"A130", 1}};
  for (const Shared& shared : kShared) {
    SCOPED_TRACE(shared.code);
    std::string_view first_text;
    int rows = 0;
    for (int i = 0; i < kStatusBytes; ++i) {
      for (const BitRow& row : StatusByte(i).type.bits) {
        const std::vector<Section> sections = SplitSections(row.description);
        // The empty row splits into no sections and is skipped. Placeholder rows have an untagged
        // first section that ends in a group-bit pair, so they never match a code.
        if (sections.empty() || !sections[0].text.ends_with(shared.code)) {
          continue;
        }
        if (rows == 0) first_text = row.description;
        EXPECT_EQ(row.description, first_text);
        ++rows;
      }
    }
    EXPECT_EQ(rows, shared.rows);
  }
}

// The rows with a status object of their own over the whole component: the
// two HART status bytes and the sixteen transmitter-specific bytes.
TEST(TransmitterStatusTest, StatusRowsOfTheComponent) {
  int rows = 0;
  int one_class = 0;
  int two_classes = 0;
  int no_class = 0;
  std::map<int, int> settings_per_class;
  // Null entries in the registration list are passed over.
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    if (def == nullptr) continue;
    for (const BitRow& row : def->type.bits) {
      // Rows with a non-empty copy_from are left out of every count below.
      if (!row.copy_from.empty()) continue;
      ++rows;
      const int classes =
          (row.status.first != -1 ? 1 : 0) + (row.status.second != -1 ? 1 : 0);
      (classes == 0 ? no_class : classes == 1 ? one_class : two_classes) += 1;
      if (row.status.first != -1) ++settings_per_class[row.status.first];
      if (row.status.second != -1) ++settings_per_class[row.status.second];
    }
  }
  EXPECT_EQ(rows, 141);
  EXPECT_EQ(one_class, 131);
  EXPECT_EQ(two_classes, 6);
  EXPECT_EQ(no_class, 4);
  // Each slot counts once, so 131 single-class rows plus 2 times 6 two-class rows give the 143
  // settings summed here; the 4 rows without a class add none.
  EXPECT_EQ(settings_per_class,
            (std::map<int, int>{
                {0, 51}, {1, 17}, {5, 65}, {9, 5}, {13, 2}, {15, 3}}));
}

}  // namespace
}  // namespace torvelin
