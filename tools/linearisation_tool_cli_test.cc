// What torvelin-host shows of the linearisation tool's items.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// Puts the module and the dump command in front of the arguments. The check is EXPECT, so a failed
// run still parses whatever the host wrote, and that parse throws if the output is not JSON.
Json Dump(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH, "dump"});
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunHost(args, out, err), 0) << err.str();
  return Json::parse(out.str());
}

// The minimum pressure of 10 is above the maximum of 0, yet the X range comes out ordered, from -1
// up to 11, which is one beyond each end of the pair.
TEST(LinearisationToolCliTest, FallingPressurePairGivesAnOrderedXRange) {
  const Json doc = Dump({"--item", "parLinTypeX_00", "--set", "parLevelType=1",
                         "--set", "parLinearPressureMin=10", "--set",
                         "parLinearPressureMax=0", "--reads"});
  const Json& attributes = doc["items"][0]["attributes"];
  const Json& type = attributes["object"]["TypeSpec"];
  EXPECT_EQ(type["MaxValue(0)"], Json({{"type", "Double"}, {"value", 11.0}}));
  EXPECT_EQ(type["MinValue(0)"], Json({{"type", "Double"}, {"value", -1.0}}));
  // The whole read sequence is compared, in order: 14 reads, ending in parSWLock twice.
  EXPECT_EQ(attributes["reads"],
            Json::array({"parLevelType", "parLinearPressureMax",
                         "parLinearPressureMin", "parLinearPressureMax",
                         "parLinearPressureMin", "parLinearPressureMin",
                         "parLevelType", "parLinearPressureMax",
                         "parLinearPressureMin", "parLinearPressureMax",
                         "parLinearPressureMin", "parLinearPressureMax",
                         "parSWLock", "parSWLock"}));
}

// The table pairs each member name with the variable it refers to. DDLin_StatusCB and
// DDLin_Availability both refer to parStatusCallback_00.
TEST(LinearisationToolCliTest, ToolVariablesListTheirThirtyEightMembers) {
  const std::pair<const char*, const char*> kMembers[] = {
      {"DD_MassUnitUserValue", "parMassUnitUserValue"},
      {"DD_MassUnitScale", "parMassUnitScale"},
      {"DD_MassUnitText", "parMassUnitText"},
      {"DD_MassUnit", "parMassUnit"},
      {"DD_VolumeUnitUserValue", "parVolumeUnitUserValue"},
      {"DD_VolumeUnitScale", "parVolumeUnitScale"},
      {"DD_VolumeUnitText", "parVolumeUnitText"},
      {"DD_VolumeUnit", "parVolumeUnit"},
      {"DD_DistanceUnitUserValue", "parHeightUnitUserValue"},
      {"DD_DistanceUnitScale", "parHeightUnitScale"},
      {"DD_DistanceUnitText", "parHeightUnitText"},
      {"DD_DistanceUnit", "parHeightUnit"},
      {"DD_PressureUnitUserValue", "parPressure1UnitUserValue"},
      {"DD_PressureUnitScale", "parPressure1UnitScale"},
      {"DD_PressureUnitText", "parPressure1UnitText"},
      {"DD_PressureUnit", "parPressure1Unit"},
      {"DD_CombinedMeasurand", "parMeasurandCombined"},
      {"DD_LinearizedMeasurand", "parMeasurandLinearized"},
      {"DD_PressureLevelType", "parLevelType"},
      {"DDLin_TankID", "parLevelTankDescription_LOCAL"},
      {"DDLin_StatusCB", "parStatusCallback_00"},
      {"DDLin_Availability", "parStatusCallback_00"},
      {"DDLin_ProgressCB", "parProgressCallback_00"},
      {"DDLin_TypeX", "parLinTypeX_00"},
      {"DDLin_TypeY", "parLinTypeY_00"},
      {"DDLin_TankList", "parLinTankList_00"},
      {"DDLin_TriggerModified", "parLocalTableModified"},
      {"DD_VekDeviceType", "VekDeviceType"},
      {"DD_VekDeviceVersion", "VekDeviceVersion"},
      {"DD_VekDeviceNameShort", "VekDeviceNameShort"},
      {"DD_VekDeviceNameLong", "VekDeviceNameLong"},
      {"DD_VekDeviceTableID", "parLinTable"},
      {"DD_VekDeviceChannelID", "parVekDeviceChannel1"},
      {"DD_DeviceState", "parActualHighestAlarm"},
      {"DD_Tag", "tag"},
      {"DD_OrderCode", "parDeviceOrderCode"},
      {"DD_DeviceAddress", "polling_address"},
      {"DD_DeviceSerialNumber", "parDeviceSerialNumber"},
  };
  const Json doc = Dump({"--item", "LinearisationVariables_00_00"});
  const Json& object = doc["items"][0]["attributes"]["object"];
  EXPECT_EQ(object["Label"], "Lin-Variables");
  // The expected list is built in table order, because the Members array is compared as a whole.
  // Each entry has a Kind 0 reference and an empty Description and Help.
  Json expected = Json::array();
  for (const auto& [member, variable] : kMembers) {
    expected.push_back({{"Name", member},
                        {"Reference", {{"Name", variable}, {"Kind", 0}}},
                        {"Description", ""},
                        {"Help", ""}});
  }
  // Makes sure the table itself holds 38 entries, as the test name says.
  ASSERT_EQ(expected.size(), 38u);
  EXPECT_EQ(object["Members"], expected);
}

// With parLin2index set to 10031, the reply of transaction 10 names the _1_11 point.
TEST(LinearisationToolCliTest, TransferNumberSelectsItsPoint) {
  const Json doc = Dump({"--item", "read_index_parameter", "--set",
                         "parLin2index=10031", "--reads"});
  const Json& item = doc["items"][0];
  const Json* ten = nullptr;
  // If several transactions have number 10, the last one is kept.
  for (const Json& t : item["attributes"]["object"]["Transactions"]) {
    if (t["Number"] == 10) ten = &t;
  }
  ASSERT_NE(ten, nullptr);
  Json references = Json::array();
  // Only the references of the reply data are compared, not their other members.
  for (const Json& data : (*ten)["Reply"]) references.push_back(data["Reference"]);
  EXPECT_EQ(references,
            Json::array({{{"Name", "response_code"}, {"Kind", 0}},
                         {{"Name", "device_status"}, {"Kind", 0}},
                         {{"Name", "LEInputLevelManual_1_11"}, {"Kind", 0}},
                         {{"Name", "LE_InputVolume_1_11"}, {"Kind", 0}}}));
  // An empty diagnostics array means the dump raised nothing for this item.
  EXPECT_EQ(item["attributes"]["diagnostics"], Json::array());
}

}  // namespace
}  // namespace torvelin::tools
