// What torvelin-host shows of a download hook that a host error ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/host_cli.h"
#include "tools/json_dump.h"
#include "tools/scratch_folder.h"

namespace torvelin::tools {
namespace {

// A read of parSwitchStatus that overflows LongValue: the device's reply
// holds a value that does not fit the variable.
constexpr char kOverflowingSwitch[] = R"({
  "device": [{"command": 174, "index": 159, "reply": {"values": [3000000000.0]}}]
})";

TEST(DownloadHooksCliTest, AHostErrorInPostDownloadStillRestoresTheLock) {
  const ScratchFolder scratch;
  const std::string path =
      scratch.File("overflowing_switch.json", kOverflowingSwitch);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(
      {"--module", TORVELIN_MODULE_PATH, "run", "__JOV__post_download", "--set",
       "DownloadActive=1", "--set", "SWLock_BACKUP=48271", "--script", path},
      out, err);
  EXPECT_EQ(status, 1) << err.str();
  const Json doc = Json::parse(out.str());
  ASSERT_EQ(doc["runs"].size(), 1u);
  const Json& run = doc["runs"][0];
  // The error reaches the host as the context raised it.
  EXPECT_EQ(run["error"], Json::parse(R"({"number": 6,
      "source": "MethodContext.LongValue", "description": "Overflow"})"));

  // After the failed read: DownloadActive read, the saved code written back
  // to the lock parameter, the saved copy cleared, the download ended.
  const Json& calls = run["calls"];
  size_t failed = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].value("call", "") == "LongValue" &&
        calls[i]["args"][0] == "parSwitchStatus") {
      failed = i;
    }
  }
  ASSERT_LT(failed, calls.size());
  EXPECT_FALSE(calls[failed].contains("result"));
  std::vector<Json> after;
  for (size_t i = failed + 1; i < calls.size(); ++i) {
    Json call = calls[i];
    call.erase("transaction");
    call.erase("response_code");
    call.erase("device_status");
    call.erase("reply");
    after.push_back(call);
  }
  EXPECT_EQ(after,
            (std::vector<Json>{
                Json::parse(R"({"call": "LongValue", "args": ["DownloadActive"],
                          "result": 1})"),
                Json::parse(R"({"call": "AssignVariable",
                          "args": ["parSWLock", "SWLock_BACKUP"]})"),
                Json::parse(R"({"call": "AssignInteger",
                          "args": ["variable_array_index", 156]})"),
                Json::parse(R"({"call": "SaveValues", "args": []})"),
                Json::parse(R"json({"call": "SendCommand", "args": [175],
              "index": 156, "request": {"variable_array_index": 156,
                                        "parSWLock": "(hidden)"}})json"),
                Json::parse(R"json({"call": "AssignInteger",
                              "args": ["SWLock_BACKUP", "(hidden)"]})json"),
                Json::parse(R"({"call": "AssignInteger",
                          "args": ["DownloadActive", 0]})"),
                Json::parse(R"({"call": "SaveValues", "args": []})"),
            }));
  EXPECT_EQ(run["saved"]["DownloadActive"], 0);
  EXPECT_EQ(run["saved"]["SWLock_BACKUP"], "(hidden)");
  EXPECT_EQ(run["unsaved"], Json::object());
  // The saved code is never printed.
  EXPECT_EQ(out.str().find("48271"), std::string::npos);
}

}  // namespace
}  // namespace torvelin::tools
