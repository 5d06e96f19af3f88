// torvelin-host's dump of the main measured value: its unit follows the
// operating mode and the pressure unit, and the reads show the order of the
// decision, the main-line format last.
#include <sstream>

#include <gtest/gtest.h>

#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// --reads comes before the settings, and each setting gets its own --set.
Json DumpMeasuredValue(const std::vector<std::string>& sets) {
  std::vector<std::string> args = {"--module", TORVELIN_MODULE_PATH, "dump",
                                   "--item", "parMeasuredValue", "--reads"};
  for (const std::string& set : sets) {
    args.push_back("--set");
    args.push_back(set);
  }
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunHost(args, out, err), 0) << err.str();
  return Json::parse(out.str());
}

// With operating mode 0, pressure unit 7 gives a ConstantUnit of "|en|Pa".
TEST(MeasuredValueDumpTest, PressureUnitSevenShowsPascal) {
  const Json doc =
      DumpMeasuredValue({"parOperatingMode=0", "parPressure1Unit=7"});
  ASSERT_EQ(doc["items"].size(), 1u);
  const Json& item = doc["items"][0];
  EXPECT_EQ(item["name"], "parMeasuredValue");
  const Json& attributes = item["attributes"];
  EXPECT_EQ(attributes["object"]["ConstantUnit"], "|en|Pa");
  // The reads show the order of the decision: the main-line content, then the mode, then the
  // pressure unit, with the main-line format last.
  EXPECT_EQ(attributes["reads"],
            Json::array({"parDisplayMainlineContent", "parOperatingMode",
                         "parPressure1Unit", "parDisplayMainlineFormat"}));
  // The display and edit formats are compared as the exact texts the dump shows.
  EXPECT_EQ(attributes["object"]["TypeSpec"]["DisplayFormat"], "6.0f");
  EXPECT_EQ(attributes["object"]["TypeSpec"]["EditFormat"], "%G");
  EXPECT_EQ(attributes["object"]["Handling(1)"], true);
  EXPECT_EQ(attributes["object"]["Handling(0)"], false);
  EXPECT_TRUE(attributes["diagnostics"].empty());
  EXPECT_EQ(item["validity"]["answer"], true);
}

// Neither a blank unit (" ") nor an empty one ("") is replaced before it reaches the dump.
TEST(MeasuredValueDumpTest, BlankAndEmptyUnitsReachTheHostAsTheyAre) {
  struct Case {
    std::vector<std::string> sets;
    const char* unit;
  };
  // Modes 3, 2 with flow type 4, and null give a blank unit, while pressure unit 21 gives an empty
  // one. Percent content with parPercentUnit=empty still gives "|en|%".
  const Case cases[] = {
      {{"parOperatingMode=3"}, " "},
      {{"parOperatingMode=2", "parFlowType=4"}, " "},
      {{"parOperatingMode=0", "parPressure1Unit=21"}, ""},
      {{"parOperatingMode=null"}, " "},
      {{"parDisplayMainlineContent=1", "parPercentUnit=empty"}, "|en|%"},
  };
  for (const Case& k : cases) {
    const Json doc = DumpMeasuredValue(k.sets);
    // The first setting labels the case in a failure message.
    EXPECT_EQ(doc["items"][0]["attributes"]["object"]["ConstantUnit"], k.unit)
        << k.sets[0];
  }
}

}  // namespace
}  // namespace torvelin::tools
