// The dump of relations and of validity answers, as a host sees them.
#include <sstream>

#include <gtest/gtest.h>

#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// The first built item of a dump that must succeed.
Json DumpOne(std::vector<std::string> args) {
  // Every call becomes a dump of the built module. EXPECT_EQ records a non-zero status together
  // with standard error but does not stop the function, so the output is parsed either way.
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH, "dump"});
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunHost(args, out, err), 0) << err.str();
  const Json doc = Json::parse(out.str());
  return doc["items"].at(0);
}

// Relation items show each list as pairs of Name and Kind, and the item's kind names the sort of
// relation.
TEST(HostCliValidityTest, DumpShowsTheListsOfRelations) {
  const Json mode = DumpOne({"--item", "parOperationMode_refresh"});
  EXPECT_EQ(mode["kind"], "refresh relation");
  const Json& object = mode["attributes"]["object"];
  // ASSERT stops the test before it indexes into a list of the wrong size.
  ASSERT_EQ(object["RefreshedItems"].size(), 44u);
  EXPECT_EQ(object["RefreshedItems"][0],
            Json({{"Name", "parFlowMode"}, {"Kind", 0}}));
  EXPECT_EQ(object["TriggerItems"],
            Json::array({{{"Name", "parOperatingMode"}, {"Kind", 0}}}));

  const Json height = DumpOne({"--item", "parHeightUnit_relation"});
  EXPECT_EQ(height["kind"], "unit relation");
  EXPECT_EQ(height["attributes"]["object"],
            Json({{"UnitVariable", {{"Name", "parHeightUnit"}, {"Kind", 0}}},
                  {"UnitItems",
                   Json::array({{{"Name", "parLevel100PercentValue"},
                                 {"Kind", 0}}})}}));
}

// --reads adds the variables the validity rule read, in the order it read them.
TEST(HostCliValidityTest, DumpShowsTheValidityAnswerAfterTheRulesReads) {
  const std::vector<std::string> level = {
      "--item", "parHeightUnit",          "--set", "parOperatingMode=1",
      "--set",  "parLevelType=0",         "--set", "parMeasurandLinear=3",
      "--reads"};
  // Each call copies the shared arguments and appends one --set for parLevelAdjustMode, so the
  // answers differ by that value alone.
  auto with = [&](const char* adjust_mode) {
    std::vector<std::string> args = level;
    args.insert(args.end(), {"--set", adjust_mode});
    return DumpOne(args)["validity"];
  };
  const Json wet = with("parLevelAdjustMode=0");
  EXPECT_EQ(wet["answer"], false);
  EXPECT_EQ(wet["reads"],
            Json::array({"parOperatingMode", "parLevelType",
                         "parMeasurandLinear", "parLevelAdjustMode"}));
  EXPECT_EQ(with("parLevelAdjustMode=1")["answer"], true);
  // A null parLevelAdjustMode answers false, as 0 does.
  EXPECT_EQ(with("parLevelAdjustMode=null")["answer"], false);
}

}  // namespace
}  // namespace torvelin::tools
