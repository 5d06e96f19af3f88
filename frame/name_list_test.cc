/*
 * Checks NameList lookups over the generated item name lists: every name is found at its own
 * position, matching is whole, exact and case-sensitive, and iteration follows registration order.
 */
#include "frame/name_list.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/item_names.h"

namespace torvelin {
namespace {

// Find(names[i]) equals i only because names within a list are distinct; the walk also covers
// names whose slots collided and had to be probed onward.
template <size_t N>
void ExpectEveryNameFoundAtItsPosition(const NameList<N>& names) {
  for (size_t i = 0; i < N; ++i) {
    EXPECT_EQ(names.Find(names[i]), static_cast<long>(i)) << names[i];
  }
}

TEST(NameListTest, FindsEveryNameOfEveryKindAtItsRegistrationPosition) {
  ExpectEveryNameFoundAtItsPosition(kVariableNames);
  ExpectEveryNameFoundAtItsPosition(kCommandNames);
  ExpectEveryNameFoundAtItsPosition(kMenuNames);
  ExpectEveryNameFoundAtItsPosition(kMethodNames);
  ExpectEveryNameFoundAtItsPosition(kRelationNames);
  ExpectEveryNameFoundAtItsPosition(kItemArrayNames);
  ExpectEveryNameFoundAtItsPosition(kCollectionNames);
  EXPECT_EQ(kVariableNames[0], "unique_device_type_code");
  EXPECT_EQ(kVariableNames[509], "VekDeviceNameShort");
}

TEST(NameListTest, MatchesWholeNamesExactlyAndCaseSensitively) {
  struct Case {
    std::string name;
    long expected;
  };
  const std::string first(kVariableNames[0]);
  const std::string last(kVariableNames[509]);
  const Case cases[] = {
      {first, 0},
      {last, 509},
      {"pressure_damping", kVariableNames.Find("pressure_damping")},
      {"no_such_variable", -1},
      {"", -1},
      {"Pressure_damping", -1},
      {"PRESSURE_DAMPING", -1},
      {"pressure_dampinG", -1},
      {"pressure_dampinh", -1},
      {"pressure_damping ", -1},
      {" pressure_damping", -1},
      {"pressure_dampin", -1},
      {"pressure_damping_", -1},
      {last + "x", -1},
      {last.substr(0, last.size() - 1), -1},
      {std::string("pressure_damping\0", 17), -1},
      {"loop_test", -1},  // a method, not a variable
  };
  ASSERT_GE(cases[2].expected, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(kVariableNames.Find(c.name), c.expected) << "'" << c.name << "'";
  }
  // The same name is found in the method list, so each kind's list is searched on its own.
  EXPECT_GE(kMethodNames.Find("loop_test"), 0);
}

TEST(NameListTest, WalksInRegistrationOrder) {
  size_t i = 0;
  for (std::string_view name : kCommandNames) {
    EXPECT_EQ(name, kCommandNames[i++]);
  }
  EXPECT_EQ(i, kCommandNames.size());
  // The random-access difference of end and begin gives the 31 commands.
  EXPECT_EQ(kCommandNames.end() - kCommandNames.begin(), 31);
}

}  // namespace
}  // namespace torvelin
