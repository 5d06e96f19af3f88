// torvelin-host shows the bounds of the densities as the density unit
// chooses them, each with its automation type.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// Builds an expected bound in VariantJson's shape, an object with "type" and "value". An Integer
// bound gets a whole-number value, so Bound("Integer", -15) gives {"type": "Integer", "value":
// -15}.
Json Bound(const char* type, double value) {
  if (std::string(type) == "Integer") {
    return Json({{"type", type}, {"value", static_cast<int>(value)}});
  }
  return Json({{"type", type}, {"value", value}});
}

// For each density unit, dumps the four density items with that unit set and checks the bounds and
// the reads of each.
TEST(LevelDensityDumpTest, DensityBoundsByDensityUnit) {
  struct Case {
    const char* unit;
    const char* type;
    double max;
  };
  // Each min is the negative of max. The values 5, 9, -1 and null share unit 1's bound of 15000 as
  // Integer, while empty shares unit 0's bound of 15.
  const Case cases[] = {
      {"0", "Integer", 15},       {"1", "Integer", 15000},
      {"2", "Integer", 15},       {"3", "Double", 0.542},
      {"4", "Double", 936.419},   {"5", "Integer", 15000},
      {"9", "Integer", 15000},    {"-1", "Integer", 15000},
      {"null", "Integer", 15000}, {"empty", "Integer", 15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("parDensityUnit=") + k.unit);
    std::ostringstream out;
    std::ostringstream err;
    // The host's error output is streamed into the failure message, so a failed run shows why.
    ASSERT_EQ(RunHost({"--module", TORVELIN_MODULE_PATH, "dump", "--item",
                       "parLevelAdjustDensity", "--item",
                       "parLevelMeasurementDensity", "--item",
                       "parVirtualLevelAdjustDensity", "--item",
                       "parReadOnlyLevelAdjustDensity", "--set",
                       std::string("parDensityUnit=") + k.unit, "--reads"},
                      out, err),
              0)
        << err.str();
    const Json doc = Json::parse(out.str());
    // There is one item for each --item given.
    ASSERT_EQ(doc["items"].size(), 4u);
    for (const Json& item : doc["items"]) {
      SCOPED_TRACE(item["name"].get<std::string>());
      const Json& type = item["attributes"]["object"]["TypeSpec"];
      const Json& reads = item["attributes"]["reads"];
      if (item["name"] == "parReadOnlyLevelAdjustDensity") {
        // Its own bounds, whatever the unit, which it does not read.
        EXPECT_EQ(type["MinValue(0)"], Bound("Double", -1e9));
        EXPECT_EQ(type["MaxValue(0)"], Bound("Double", 1e9));
        EXPECT_EQ(std::count(reads.begin(), reads.end(), "parDensityUnit"), 0);
        continue;
      }
      // For unit 3, for example, this expects Double bounds of -0.542 and 0.542.
      EXPECT_EQ(type["MinValue(0)"], Bound(k.type, -k.max));
      EXPECT_EQ(type["MaxValue(0)"], Bound(k.type, k.max));
      // The unit is read once for each bound, after the validity's reads.
      ASSERT_GE(reads.size(), 2u);
      // The unit must come last in the reads, and exactly twice.
      EXPECT_EQ(reads[reads.size() - 2], "parDensityUnit");
      EXPECT_EQ(reads[reads.size() - 1], "parDensityUnit");
      EXPECT_EQ(std::count(reads.begin(), reads.end(), "parDensityUnit"), 2);
    }
  }
}

}  // namespace
}  // namespace torvelin::tools
