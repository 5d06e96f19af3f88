// torvelin-host on the lock, reset, alarm and display variables: what the
// dump shows for the settings a user gives with --set.
#include <sstream>

#include <gtest/gtest.h>

#include "settings/unlock_codes.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

// Puts the module and the dump command in front of the arguments. Because the check is EXPECT, the
// output is still parsed after a failed run.
Json Dump(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH, "dump"});
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(args, out, err);
  EXPECT_EQ(status, 0) << err.str();
  return Json::parse(out.str());
}

// Switch status 0 and empty leave the lock writable, while 1, 2 and null do not.
TEST(LockAndAlarmDumpTest, SoftwareLockIsWritableOnlyWithTheSwitchOff) {
  struct Case {
    std::string switch_status;
    bool writable;
  };
  for (const Case& k : {Case{"0", true}, Case{"1", false}, Case{"2", false},
                        Case{"empty", true}, Case{"null", false}}) {
    // An open software lock changes nothing about entering the lock itself.
    for (const uint16_t lock : {uint16_t{0}, kUnlockCode1}) {
      // Both the switch status and the lock value are set, but only the switch status decides the
      // result.
      const Json doc =
          Dump({"--item", "parSWLock", "--set", "parSwitchStatus=" + k.switch_status,
                "--set", "parSWLock=" + std::to_string(lock), "--reads"});
      const Json& item = doc["items"][0];
      EXPECT_EQ(item["name"], "parSWLock");
      const Json& object = item["attributes"]["object"];
      // Handling(1) stays true in every case, and only Handling(0) follows the switch.
      EXPECT_EQ(object["Handling(1)"], true) << k.switch_status;
      EXPECT_EQ(object["Handling(0)"], k.writable) << k.switch_status;
      // The lock's own value is not read, only the switch status.
      EXPECT_EQ(item["attributes"]["reads"], Json::array({"parSwitchStatus"}));
      EXPECT_EQ(item["validity"]["answer"], "untouched");
    }
  }
}

// Each action list is compared as a whole array, so both the order and the count of its entries
// must match.
TEST(LockAndAlarmDumpTest, ResetAlarmAndDisplayListsInTheirFinishedOrder) {
  const Json doc =
      Dump({"--item", "parResetInputValue", "--item", "parActualHighestAlarm",
            "--item", "parAutomaticMainLineFormat", "--item", "parDisplayHidden"});
  const Json& items = doc["items"];
  ASSERT_EQ(items.size(), 4u);
  // All the actions in these lists are references of Kind 4.
  auto method = [](const char* name) { return Json({{"Name", name}, {"Kind", 4}}); };
  EXPECT_EQ(items[0]["attributes"]["object"]["PostWriteActions"],
            Json::array({method("read_command50"),
                         method("read_display_mainline_format"),
                         method("GlobalBehavior_InvokeRefreshAfterReset")}));
  const Json& alarm = items[1]["attributes"]["object"];
  EXPECT_EQ(alarm["PostReadActions"],
            Json::array({method("GlobalBehavior_Reseting")}));
  // The alarm has 72 enumeration values, the highest of which is 801.
  EXPECT_EQ(alarm["TypeSpec"]["HighestEnumValue"], 801);
  EXPECT_EQ(alarm["TypeSpec"]["EnumValues"].size(), 72u);
  EXPECT_EQ(items[2]["attributes"]["object"]["PostEditActions"],
            Json::array({method("write_automatic_mainline_format"),
                         method("read_display_mainline_format")}));
  // The item's Validity attribute and the answer of its validity are both false.
  EXPECT_EQ(items[3]["attributes"]["object"]["Validity"], false);
  EXPECT_EQ(items[3]["validity"]["answer"], false);
}

}  // namespace
}  // namespace torvelin::tools
