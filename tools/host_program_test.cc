// torvelin-host run as a program, as a user runs it: input that once made it
// abort, files that would block it or never end, and output that cannot be
// written. Each case must end by itself with a message and a documented exit
// status.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tools/json_dump.h"
#include "tools/program_run.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

ProgramRun Host(std::vector<std::string> args, const std::string& out_path = "") {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  return RunProgram(TORVELIN_HOST_PROGRAM, args, 60, out_path);
}

class HostProgramTest : public ::testing::Test {
 protected:
  HostProgramTest()
      : folder_(fs::temp_directory_path() /
                ("torvelin-program-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  ~HostProgramTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string File(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path.string();
  }
  fs::path folder_;
};

TEST_F(HostProgramTest, ANumberBeyondTheDoubleRangeIsAMalformedScript) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"user":[{"value":1e400}]})", "line 1"},
      {R"({"device":[{"command":174,"reply":{"values":[1e400]}}]})", "line 1"},
      {R"({"x":-1e999})", "line 1"},
      {"{\n  \"user\": [\n    {\"value\": 2e308}\n  ]\n}", "line 3"},
  };
  for (const auto& [text, line] : cases) {
    const ProgramRun run =
        Host({"run", "loop_test", "--script", File("big.json", text)});
    EXPECT_EQ(run.signal, 0) << text << "\n" << run.err;
    EXPECT_EQ(run.status, 2) << text;
    EXPECT_NE(run.err.find("number out of range"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST_F(HostProgramTest, ACurrentValueThatIsNotUtf8PrintsReplaced) {
  const ProgramRun run = Host(
      {"run", "write_operating_mode", "--set", "parOperatingMode=\"\xff\""});
  EXPECT_EQ(run.signal, 0) << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(Json::accept(run.out));
  EXPECT_EQ(Json::parse(run.out)["runs"][0]["calls"][2]["request"]
                               ["parOperatingMode"],
            "\xef\xbf\xbd");
}

TEST_F(HostProgramTest, NeverWaitsOnAFifoNorReadsADeviceToItsEnd) {
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"run", "loop_test", "--script", fifo}, 2},
      {{"run", "loop_test", "--script", "/dev/zero"}, 2},
      {{"--module", fifo, "identity"}, 1},
      {{"--module", "/dev/zero", "identity"}, 1},
  };
  for (const auto& [args, status] : cases) {
    const ProgramRun run = RunProgram(TORVELIN_HOST_PROGRAM, args, 20);
    EXPECT_FALSE(run.timed_out) << args[args.size() - 2];
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
  }
}

TEST_F(HostProgramTest, OutputThatCannotBeWrittenIsNoSuccess) {
  const ProgramRun run = Host({"identity"}, "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write the output"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace torvelin::tools
