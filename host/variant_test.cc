/*
 * Checks that each factory keeps its automation type code and prints as DebugString should, and
 * that NumericEquals compares across types while operator== does not.
 */
#include "host/variant.h"

#include <gtest/gtest.h>

namespace torvelin {
namespace {

TEST(VariantTest, KeepsTheAutomationTypeOfEveryValue) {
  struct Case {
    Variant value;
    VariantType type;
    std::string debug;
  };
  // The values sit at range edges: Byte 255, Integer -32768, and Long 65535 (beyond 16 bits). They
  // show that no value is narrowed or sign-flipped on its way into int64_t.
  const Case cases[] = {
      {Variant(), VariantType::kEmpty, "Empty"},
      {Variant::Null(), VariantType::kNull, "Null"},
      {Variant::Boolean(true), VariantType::kBoolean, "Boolean -1"},
      {Variant::Boolean(false), VariantType::kBoolean, "Boolean 0"},
      {Variant::Byte(255), VariantType::kByte, "Byte 255"},
      {Variant::Integer(-32768), VariantType::kInteger, "Integer -32768"},
      {Variant::Long(65535), VariantType::kLong, "Long 65535"},
      {Variant::Single(1.5f), VariantType::kSingle, "Single 1.5"},
      {Variant::Double(1e9), VariantType::kDouble, "Double 1000000000"},
      {Variant::String("s"), VariantType::kString, "String \"s\""},
      {Variant::Object(nullptr), VariantType::kObject, "Object Nothing"},
  };
  for (const Case& c : cases) {
    // The expected text doubles as the failure message, naming the case that failed.
    EXPECT_EQ(c.value.type(), c.type) << c.debug;
    EXPECT_EQ(c.value.DebugString(), c.debug);
  }
}

TEST(VariantTest, ComparesNumbersAsNumbersWhateverTheirType) {
  EXPECT_TRUE(Variant::Integer(5).NumericEquals(5));
  EXPECT_TRUE(Variant::Long(5).NumericEquals(5));
  EXPECT_TRUE(Variant::Double(5.0).NumericEquals(5));
  EXPECT_TRUE(Variant::Byte(5).NumericEquals(5));
  EXPECT_TRUE(Variant::Boolean(true).NumericEquals(-1));
  // Empty counts as 0; Null and texts never equal a number.
  EXPECT_TRUE(Variant().NumericEquals(0));
  EXPECT_FALSE(Variant::Null().NumericEquals(0));
  EXPECT_FALSE(Variant::String("5").NumericEquals(5));
  // The typed comparison tells the types apart.
  EXPECT_FALSE(Variant::Integer(5) == Variant::Long(5));
  EXPECT_TRUE(Variant::Integer(5) == Variant::Integer(5));
}

}  // namespace
}  // namespace torvelin
