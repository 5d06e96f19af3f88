// What torvelin-host shows of the flow unit under each flow type.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// Runs the dump command for one item, with --reads and the given --set values. It expects exit
// status 0 and exactly one item of that name, and returns that item's JSON.
Json DumpItem(const std::string& item, const std::vector<std::string>& sets) {
  std::vector<std::string> args = {"--module", TORVELIN_MODULE_PATH, "dump",
                                   "--item", item, "--reads"};
  for (const std::string& set : sets) {
    args.push_back("--set");
    args.push_back(set);
  }
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunHost(args, out, err), 0) << err.str();
  const Json doc = Json::parse(out.str());
  EXPECT_EQ(doc["items"].size(), 1u);
  EXPECT_EQ(doc["items"][0]["name"], item);
  return doc["items"][0];
}

// Each row gives the expected number of enumeration rows and the last row's text for one flow
// type. Types 4 and null give no rows, while empty counts as 0 and matches type 0.
TEST(FlowUnitsCliTest, FlowUnitShowsTheRowsOfTheFlowTypeSet) {
  const struct {
    std::string set;
    size_t rows;
    std::string last;
  } cases[] = {
      {"parFlowType=0", 18, "|en|ton/d"},
      {"parFlowType=1", 36, "|en|bbl/d"},
      {"parFlowType=2", 5, "|en|Nm³/d"},
      {"parFlowType=3", 9, "|en|SCFD"},
      {"parFlowType=4", 0, ""},
      {"parFlowType=null", 0, ""},
      {"parFlowType=empty", 18, "|en|ton/d"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.set);
    const Json item = DumpItem("parFlowUnit", {k.set});
    const Json& type = item["attributes"]["object"]["TypeSpec"];
    // The highest enumeration value stays 35 whatever the flow type, even when no rows are listed.
    EXPECT_EQ(type["HighestEnumValue"], 35);
    const Json rows = type.value("EnumValues", Json::array());
    ASSERT_EQ(rows.size(), k.rows);
    if (k.rows > 0) {
      EXPECT_EQ(rows[0]["Description"],
                "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|"
                "LIMITI UTENTE");
      // Rows are numbered from 0, so the last row's Value is one less than the row count: 17 for
      // 18 rows.
      EXPECT_EQ(rows.back()["Value"], k.rows - 1);
      EXPECT_EQ(rows.back()["Description"], k.last);
    }
    const Json& reads = item["attributes"]["reads"];
    // Building the unit list must ask for parFlowType exactly once.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), Json("parFlowType")), 1);
  }
}

TEST(FlowUnitsCliTest, FlowValuesShowTheUnitOfTheFlowUnitInFlowMode) {
  // In operating mode 2 with flow type 3 and flow unit 5, the flow value takes that unit and the
  // display format chosen by parDisplayMainlineFormat.
  const Json flow = DumpItem("parFlowAfterSuppression",
                             {"parOperatingMode=2", "parFlowType=3",
                              "parFlowUnit=5", "parDisplayMainlineFormat=6"});
  EXPECT_EQ(flow["attributes"]["object"]["ConstantUnit"], "|en|SCFS");
  EXPECT_EQ(flow["attributes"]["object"]["TypeSpec"]["DisplayFormat"], "7.6f");
  const Json level = DumpItem("parFlowAfterSuppression",
                              {"parOperatingMode=1", "parFlowType=3",
                               "parFlowUnit=5"});
  // With operating mode 1 the same flow settings leave the constant unit empty.
  EXPECT_EQ(level["attributes"]["object"]["ConstantUnit"], "");
}

}  // namespace
}  // namespace torvelin::tools
