/*
 * Checks Guid's round trip between text, fields and platform bytes, its refusal of malformed text,
 * and a register, find and unregister cycle on the shared ClassRegistry.
 */
#include "host/com.h"

#include <gtest/gtest.h>

namespace torvelin {
namespace {

TEST(GuidTest, ParsesAndPrintsTheBracedForm) {
  const std::string text = "{A83E752A-389A-487A-BBEF-A7E5FC85F745}";
  std::optional<Guid> id = Guid::Parse(text);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->ToString(), text);
  // Lower-case text without braces parses to the same id.
  EXPECT_EQ(Guid::Parse("a83e752a-389a-487a-bbef-a7e5fc85f745"), id);
  // The platform's byte layout: the first three groups little-endian.
  const std::array<uint8_t, 16> bytes = id->Bytes();
  // The expected bytes show data1 0xA83E752A stored low byte first, data2 0x389A likewise, and
  // data4 in text order.
  EXPECT_EQ(bytes[0], 0x2A);
  EXPECT_EQ(bytes[3], 0xA8);
  EXPECT_EQ(bytes[4], 0x9A);
  EXPECT_EQ(bytes[8], 0xBB);
  EXPECT_EQ(bytes[15], 0x45);
}

TEST(GuidTest, RefusesMalformedIds) {
  // The cases are an empty text, a missing closing brace (37 characters), a non-hex G, a plus sign
  // where a dash belongs, and 32 digits without dashes.
  for (const char* text : {"", "{A83E752A-389A-487A-BBEF-A7E5FC85F745",
                           "{A83E752A-389A-487A-BBEF-A7E5FC85F74G}",
                           "{A83E752A+389A-487A-BBEF-A7E5FC85F745}",
                           "A83E752A389A487ABBEFA7E5FC85F745"}) {
    EXPECT_FALSE(Guid::Parse(text)) << text;
  }
}

TEST(ClassRegistryTest, RegistersFindsAndRemovesClasses) {
  ClassRegistry& registry = ClassRegistry::Instance();
  const Guid id = MakeGuid("{00000000-0000-0000-0000-0000000000AB}");
  registry.RegisterClass({id, "Test", "/m/Test.dll", "Apartment", Guid{}});
  ASSERT_TRUE(registry.FindClass(id));
  EXPECT_EQ(registry.FindClass(id)->threading_model, "Apartment");
  // Removes the test entry so the shared registry no longer holds the test id.
  registry.UnregisterClass(id);
  EXPECT_FALSE(registry.FindClass(id));
}

}  // namespace
}  // namespace torvelin
