/*
 * Tests the host command line in-process. RunWith puts the built module's path in front of the
 * arguments and calls RunHost with string streams, so each test checks the exit status, standard
 * output parsed as JSON, and standard error text. The cases cover parsing of --set values, the
 * identity dump, refusal of bad arguments, and how a value set for parSWLock changes what the dump
 * reports for one item.
 */
#include "tools/host_cli.h"

#include <sstream>

#include <gtest/gtest.h>

#include "settings/unlock_codes.h"
#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Inserting --module first means every case loads the same built module, so callers pass only the
// command and its options.
RunResult RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(HostCliTest, ParsesTheValuesOfSet) {
  // Each row pairs a text with the Variant that ParseValue should give, where nullopt marks a
  // refusal. -32768 still parses as Integer while 70000 parses as Long, and anything with a
  // fraction or an exponent parses as Double.
  const std::pair<const char*, std::optional<Variant>> cases[] = {
      {"12", Variant::Integer(12)},
      {"-32768", Variant::Integer(-32768)},
      {"70000", Variant::Long(70000)},
      {"1.5", Variant::Double(1.5)},
      {"-2e3", Variant::Double(-2000)},
      {"\"text\"", Variant::String("text")},
      {"\"\"", Variant::String("")},
      {"empty", Variant()},
      {"null", Variant::Null()},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1x", std::nullopt},
      {"99999999999", std::nullopt},  // wider than 32 bits
      {"\"open", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    // Streaming the text into the failure message names the row that failed.
    EXPECT_EQ(ParseValue(text), expected) << text;
  }
}

TEST(HostCliTest, PrintsTheIdentity) {
  const RunResult run = RunWith({"identity"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  EXPECT_EQ(doc["DeviceName"], "Varelto S / xQV 5x / V01.00");
  EXPECT_EQ(doc["GetLocalVersion"], " 1.4.188.39");
  EXPECT_EQ(doc["StdMenuEntry"]["5"], "menuObserveTrend");
  EXPECT_EQ(doc["StdMenuEntry"]["13"], "");
  EXPECT_EQ(doc["DeviceIcon"]["Width"], 48);
}

TEST(HostCliTest, RefusesBadInputWithAMessageAndAnExitStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // Usage errors exit with status 2; each row checks the status and that standard error contains
  // the expected part of the message.
  const Case cases[] = {
      {{}, 2, "no command"},
      {{"frobnicate"}, 2, "unknown argument"},
      {{"dump", "--set", "parSWLock"}, 2, "malformed --set"},
      {{"dump", "--set", "parSWLock=12abc"}, 2, "malformed --set"},
      {{"dump", "--set"}, 2, "needs a value"},
      {{"dump", "--item", "no_such_item"}, 2, "no item named"},
      {{"dump", "--set", "no_such=1", "--item", "tag"}, 2, "names no variable"},
      {{"identity", "--reads"}, 2, "--reads is not an option of identity"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunWith(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // A malformed value is not repeated: it may be a lock code.
  const RunResult run = RunWith({"dump", "--set", "parSWLock=4242x"});
  EXPECT_EQ(run.err.find("4242"), std::string::npos);

  std::ostringstream out;
  std::ostringstream err;
  // A module path that cannot be loaded gives status 1, which keeps a load failure apart from the
  // usage status 2.
  EXPECT_EQ(RunHost({"--module", "/no/such/Torvelin.dll", "identity"}, out, err),
            1);
  EXPECT_NE(err.str().find("cannot load the module"), std::string::npos);
  // --help succeeds, and its text on standard output mentions --reads.
  EXPECT_EQ(RunHost({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--reads"), std::string::npos);
}

TEST(HostCliTest, DumpShowsPressureDampingWritableOnlyWithAnUnlockCode) {
  // The two unlock codes make Handling(0) true, while 0 and 1 leave it false; Handling(1) is true
  // for all four rows.
  const std::pair<int32_t, bool> cases[] = {
      {kUnlockCode1, true}, {kUnlockCode2, true}, {0, false}, {1, false}};
  for (const auto& [lock, writable] : cases) {
    const RunResult run = RunWith({"dump", "--item", "pressure_damping", "--set",
                             "parSWLock=" + std::to_string(lock), "--reads"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json doc = Json::parse(run.out);
    const Json& item = doc["items"][0];
    EXPECT_EQ(item["name"], "pressure_damping");
    const Json& object = item["attributes"]["object"];
    EXPECT_EQ(object["Handling(1)"], true);
    EXPECT_EQ(object["Handling(0)"], writable) << "lock " << lock;
    EXPECT_EQ(object["TypeSpec"]["MaxValue(0)"],
              Json({{"type", "Integer"}, {"value", 999}}));
    // The reads list keeps repeats, so parSWLock appears once for each of its two reads.
    EXPECT_EQ(item["attributes"]["reads"],
              Json::array({"parSWLock", "parSWLock"}));
    EXPECT_EQ(item["validity"]["answer"], "untouched");
    // The registration, command and relation counts do not depend on the lock value, and every row
    // checks them.
    EXPECT_EQ(doc["registration"]["variable"].size(), 510u);
    EXPECT_EQ(doc["CommandList"].size(), 31u);
    EXPECT_EQ(doc["RelationList"][0],
              Json({{"Name", "parTemperatureUnit_relation"}, {"Kind", 6}}));
  }
}

}  // namespace
}  // namespace torvelin::tools
