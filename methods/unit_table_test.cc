/*
 * Runs the unit-table method through a test MethodHost and inspects the rows the host collected.
 * The first test checks the call count, the row count, where row 64 lands and the label form. The
 * second finds one base row per quantity range and checks the temperature offsets. The third runs
 * the method twice to show that rows are appended, not replaced or merged.
 */
#include <gtest/gtest.h>

#include <set>

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using testing::MethodHost;
using testing::Only;

TEST(UnitTableTest, HandsTheHostOneHundredRowsWith64Between33And34) {
  MethodHost h;
  const memory::MethodRunResult result = h.Run("__JOV__init_unit_table");
  // Nothing but the context and the rows: no send, read, assignment or
  // check.
  ASSERT_EQ(result.record.calls.size(), 101u);
  // Host rows keep the order the method added them in, so positions 33 to 35 hold indexes 33, 64
  // and 34.
  const std::vector<memory::UnitRow>& rows = h.host().unit_table();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[33].index, 33);
  EXPECT_EQ(rows[34].index, 64);
  EXPECT_EQ(rows[35].index, 34);
  std::set<int32_t> indexes;
  for (const memory::UnitRow& row : rows) {
    indexes.insert(row.index);
    // rfind from position 0 returning 0 means the label begins with "|en|". The next check allows
    // no second '|' after those four characters.
    EXPECT_EQ(row.label.rfind("|en|", 0), 0u) << row.index;
    EXPECT_EQ(row.label.find('|', 4), std::string::npos) << row.index;
    EXPECT_EQ(row.extra, "") << row.index;
  }
  EXPECT_EQ(indexes.size(), 100u);
  EXPECT_EQ(*indexes.rbegin(), 99);
}

TEST(UnitTableTest, EachQuantityHasOneBaseRowAndOnlyTemperaturesHaveOffsets) {
  MethodHost h;
  h.Run("__JOV__init_unit_table");
  // The quantities by index range, with their base rows.
  const struct {
    int32_t first;
    int32_t last;
    int32_t base;
    const char* label;
  } quantities[] = {
      {0, 3, 0, "|en|°C"},       {4, 23, 10, "|en|Pa"},
      {24, 29, 27, "|en|m²"},    {30, 64, 64, "|en|m³/s"},
      {65, 81, 66, "|en|kg/s"},  {82, 87, 83, "|en|kg"},
      {88, 92, 88, "|en|kg/m³"}, {93, 99, 96, "|en|m"},
  };
  for (const auto& q : quantities) {
    int bases = 0;
    for (const memory::UnitRow& row : h.host().unit_table()) {
      if (row.index < q.first || row.index > q.last) continue;
      // A row counts as a base row when it converts without change, with factor 1 and offset 0.
      // Each range must hold exactly one such row, at the expected index and with the expected
      // label.
      if (row.factor == 1 && row.offset == 0) {
        ++bases;
        EXPECT_EQ(row.index, q.base);
        EXPECT_EQ(row.label, q.label);
      }
    }
    EXPECT_EQ(bases, 1) << q.label;
  }
  // 20 °C is (20 + 17.7778) x 1.8 °F.
  const memory::UnitRow& fahrenheit = h.host().unit_table()[1];
  EXPECT_EQ(fahrenheit.label, "|en|°F");
  EXPECT_NEAR((20 + fahrenheit.offset) * fahrenheit.factor, 68.00004, 1e-9);
  int with_offset = 0;
  for (const memory::UnitRow& row : h.host().unit_table()) {
    if (row.offset != 0) ++with_offset;
  }
  EXPECT_EQ(with_offset, 3);
}

TEST(UnitTableTest,
     RowsWithEqualNumbersStaySeparateAndASecondRunAddsThemAgain) {
  MethodHost h;
  h.Run("__JOV__init_unit_table");
  h.Run("__JOV__init_unit_table");
  const std::vector<memory::UnitRow>& rows = h.host().unit_table();
  // Two runs give 200 rows. The host does not replace rows whose index already exists, and the
  // second copy matches the first position by position.
  ASSERT_EQ(rows.size(), 200u);
  for (size_t i = 0; i < 100; ++i) {
    EXPECT_EQ(rows[i].index, rows[100 + i].index);
    EXPECT_EQ(rows[i].label, rows[100 + i].label);
  }
  auto row = [&](int32_t index) {
    for (const memory::UnitRow& r : rows) {
      if (r.index == index) return r;
    }
    return memory::UnitRow{};
  };
  for (auto [a, b] : {std::pair{15, 17}, {43, 47}, {97, 98}}) {
    EXPECT_EQ(row(a).factor, row(b).factor);
    EXPECT_NE(row(a).label, row(b).label);
  }
}

}  // namespace
}  // namespace torvelin
