// What every message row of the active-message list must hold, and the list
// as the host receives it.
#include "variables/measurement/alarm_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/test_support.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// One tagged part of a text: marker holds the four characters "|xx|", text runs from behind the
// marker to the next '|' or to the end.
struct Section {
  std::string_view marker;
  std::string_view text;
};

// The sections of a tagged text: each marker "|xx|" opens one.
std::vector<Section> Sections(std::string_view text) {
  std::vector<Section> sections;
  size_t at = 0;
  while (at < text.size()) {
    EXPECT_EQ(text[at], '|');
    // The search starts behind the marker so that the marker's closing '|' is not taken as the
    // next one. For "|en|ab|de|c", next is 6 and the first text is "ab". A '|' inside a message
    // would split it.
    const size_t next = text.find('|', at + 4);
    const size_t end = next == std::string_view::npos ? text.size() : next;
    sections.push_back({text.substr(at, 4), text.substr(at + 4, end - at - 4)});
    // The next marker starts where this text ended; end is at least at+4, so the loop always moves
    // forward.
    at = end;
  }
  return sections;
}

// Both bounds count as inside; the bool result adds 0 or 1 to the band counters below.
bool InRange(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

TEST(AlarmRowsTest, SeventyTwoRowsInFourBandsOfAscendingCodes) {
  const std::span<const EnumRow> rows = kActualHighestAlarmRows;
  ASSERT_EQ(rows.size(), 72u);
  EXPECT_EQ(rows.front().value, 0);
  EXPECT_EQ(rows.back().value, 801);
  // The counts add up with the two single rows: 1 (value 0) + 16 + 4 + 50 + 1 (value 801) = 72.
  int sensor = 0, linearisation = 0, configuration = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t v = rows[i].value;
    if (i > 0) {
      EXPECT_LT(rows[i - 1].value, v);
    }
    sensor += InRange(v, 101, 135);
    linearisation += InRange(v, 602, 620);
    configuration += InRange(v, 700, 750);
    // Every value must be 0, 801 or lie in one of the three bands.
    EXPECT_TRUE(v == 0 || v == 801 || InRange(v, 101, 135) ||
                InRange(v, 602, 620) || InRange(v, 700, 750))
        << v;
    EXPECT_NE(v, 749);
    EXPECT_TRUE(rows[i].help.empty()) << v;
    EXPECT_TRUE(rows[i].copy_from.empty()) << v;
  }
  EXPECT_EQ(sensor, 16);
  EXPECT_EQ(linearisation, 4);
  // 700 to 750 without 749.
  EXPECT_EQ(configuration, 50);
}

TEST(AlarmRowsTest, EveryMessageEndsEachLanguageWithItsCode) {
  for (const EnumRow& row : kActualHighestAlarmRows) {
    if (row.value == 0) continue;
    SCOPED_TRACE(row.value);
    const std::string_view text = row.description;
    // One blank behind the last code, and only one.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.back(), ' ');
    EXPECT_NE(text[text.size() - 2], ' ');
    const std::vector<Section> sections =
        Sections(text.substr(0, text.size() - 1));
    ASSERT_EQ(sections.size(), 4u);
    // The code is one letter and three digits, so the letter sits four characters from the end.
    // For "... W702" that is 'W'.
    const char letter = sections[0].text.empty()
                            ? '?'
                            : sections[0].text[sections[0].text.size() - 4];
    EXPECT_TRUE(letter == 'A' || letter == 'W' || letter == 'E') << letter;
    char number[4];
    // "%03d" pads to three digits; the four-byte buffer holds the digits and the terminator for
    // values up to 999, and 801 is the largest.
    std::snprintf(number, sizeof number, "%03d", row.value);
    const std::string code = std::string(1, letter) + number;
    // Alarms are of class B, warnings and errors of class C; the simulation
    // notice is informational and the data-store notice has no class.
    const std::string_view prefix = row.value == 613   ? "I>"
                                    : row.value == 801 ? ""
                                    : letter == 'A'    ? "B>"
                                                       : "C>";
    const char* markers[] = {"|en|", "|de|", "|fr|", "|it|"};
    for (size_t i = 0; i < sections.size(); ++i) {
      const Section& s = sections[i];
      EXPECT_EQ(s.marker, markers[i]);
      // The text must be longer than the code and its blank, so the blank's index and the prefix
      // check below stay in range.
      ASSERT_GT(s.text.size(), code.size() + 1);
      EXPECT_EQ(s.text.substr(s.text.size() - code.size()), code) << s.marker;
      // A blank separates the message from its code.
      EXPECT_EQ(s.text[s.text.size() - code.size() - 1], ' ') << s.marker;
      EXPECT_EQ(s.text.substr(0, prefix.size()), prefix) << s.marker;
      if (prefix.empty()) {
        // With no prefix the text must not start like a class such as "B>".
        EXPECT_NE(s.text[1], '>') << s.marker;
      }
    }
  }
}

TEST(AlarmRowsTest, NoMessageRowIsPaddedInEachLanguage) {
  const EnumRow& row = kActualHighestAlarmRows[0];
  ASSERT_EQ(row.value, 0);
  const std::string_view text = row.description;
  // Row 0 carries two blanks around each language and one more at the very end; that last blank
  // stays in the Italian section's text.
  EXPECT_EQ(text.substr(text.size() - 3), "   ");
  EXPECT_NE(text[text.size() - 4], ' ');
  const std::vector<Section> sections = Sections(text);
  ASSERT_EQ(sections.size(), 4u);
  for (const Section& s : sections) {
    EXPECT_EQ(s.text.substr(0, 2), "  ") << s.marker;
    EXPECT_EQ(s.text.substr(s.text.size() - 2), "  ") << s.marker;
    EXPECT_EQ(s.text.find('>'), std::string_view::npos) << s.marker;
  }
}

TEST(AlarmRowsTest, DoubledBlanksAndQuotesStayAsTheDeviceShowsThem) {
  for (const EnumRow& row : kActualHighestAlarmRows) {
    if (row.value != 702) continue;
    EXPECT_EQ(row.description,
              "|en|C>Kronmem data not consistent  W702|de|C>Kronmem Daten "
              "fehlerhaft  W702|fr|C>Données non exploitables dans "
              "''Kronmem'' W702|it|C>DAT con dati non plausibili  W702 ");
    // The first row 702 ends the test; reaching the end means it is absent.
    return;
  }
  ADD_FAILURE() << "no row 702";
}

TEST(AlarmRowsTest, TheHostReceivesEveryRowAfterTheHighestValue) {
  ComponentOnHost c;
  // The host's own type description is filled, not replaced.
  Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>(
      "parActualHighestAlarm", DDItemKind::VARIABLE);
  // The pointer is taken before the call; the comparison below shows the same object was filled.
  const Ref<DDTypeSpec> held = var->TypeSpec.get();
  HostTrace trace;
  c.VarAttrs("parActualHighestAlarm", var);
  const Ref<DDTypeSpec> ts = var->TypeSpec.get();
  EXPECT_EQ(ts.get(), held.get());
  EXPECT_EQ(ts->TypeCode.get(), Code(DDVariableType::ENUMERATED));
  // Two bytes, since 801 is above 255, the largest value one byte holds.
  EXPECT_EQ(ts->Size.get(), 2);
  EXPECT_EQ(ts->HighestEnumValue.get(), 801);
  ASSERT_EQ(ts->enum_values().size(), std::size(kActualHighestAlarmRows));
  for (size_t i = 0; i < ts->enum_values().size(); ++i) {
    const Ref<DDEnumValue>& row = ts->enum_values()[i];
    EXPECT_EQ(row->Value.get(), kActualHighestAlarmRows[i].value);
    EXPECT_EQ(row->Description.get(), kActualHighestAlarmRows[i].description);
    EXPECT_EQ(row->Help.get(), "");
  }
  // 103 lies inside the sensor band but has no row; the band holds 35 values and only 16 rows.
  for (int32_t missing : {103, 749, 800, 802}) {
    EXPECT_TRUE(ts->EnumValue(missing).IsNothing()) << missing;
  }
  const std::vector<std::string>& lines = trace.lines();
  const auto highest = std::find(lines.begin(), lines.end(),
                                 "DDTypeSpec.HighestEnumValue := 801");
  const auto first_row = std::find_if(lines.begin(), lines.end(), [](auto& l) {
    // rfind from position 0 finds the text only as a prefix.
    return l.rfind("DDTypeSpec.AddEnumValue", 0) == 0;
  });
  // HighestEnumValue must be set before the first row is added.
  EXPECT_LT(highest, first_row);
}

}  // namespace
}  // namespace torvelin
