/*
 * Tests the run and dump commands end to end through RunHost with the test module, parsing the
 * printed JSON and checking the recorded calls and values. It also tests ParseMethodScript
 * directly, for every script form it accepts and the message it gives for each one it refuses.
 * Scripts are written into a ScratchFolder and passed with --script.
 */
#include "tools/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "settings/unlock_codes.h"
#include "tools/host_cli.h"
#include "tools/method_script_file.h"
#include "tools/scratch_folder.h"

namespace torvelin::tools {
namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Puts --module and the test module's path first, so each test names only its command; both
// streams are captured beside the status.
RunResult Host(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(args, out, err);
  return {status, out.str(), err.str()};
}

// A nested run appears as "run " and its method, so calls and runs can be compared in one vector.
std::vector<std::string> CallNames(const Json& calls) {
  std::vector<std::string> names;
  for (const Json& call : calls) {
    names.push_back(call.contains("call")
                        ? call["call"].get<std::string>()
                        : "run " + call["run"].get<std::string>());
  }
  return names;
}

TEST(RunCommandTest, ASingleParameterReadMakesItsFourCallsAndNothingElse) {
  // Each call is checked by position: the method's name as the context's second argument, 15
  // assigned to the index, a send with transaction 1, and AbortStatus returning 0.
  const RunResult run = Host({"run", "read_display_mainline_format"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  ASSERT_EQ(doc["runs"].size(), 1u);
  const Json& calls = doc["runs"][0]["calls"];
  EXPECT_EQ(
      CallNames(calls),
      (std::vector<std::string>{"ComponentModel.MethodContext", "AssignInteger",
                                "SendCommand", "AbortStatus"}));
  EXPECT_EQ(calls[0]["args"][1], "read_display_mainline_format");
  EXPECT_EQ(calls[1]["args"], Json::parse(R"(["variable_array_index", 15])"));
  EXPECT_EQ(calls[2]["args"], Json::parse("[174]"));
  EXPECT_EQ(calls[2]["transaction"], 1);
  EXPECT_EQ(calls[3]["result"], 0);
  EXPECT_EQ(doc["runs"][0]["unsaved"],
            Json::parse(R"({"variable_array_index": 15})"));
}

TEST(RunCommandTest, TheUnitTableMakesOneHundredAddUnitCalls) {
  const RunResult run = Host({"run", "__JOV__init_unit_table"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  const Json& calls = doc["runs"][0]["calls"];
  // The first argument of every AddUnit call is gathered in order; positions 34 and 35, holding 64
  // and 34, pin that order.
  std::vector<int> indexes;
  for (const Json& call : calls) {
    if (call["call"] == "AddUnit")
      indexes.push_back(call["args"][0].get<int>());
  }
  ASSERT_EQ(indexes.size(), 100u);
  EXPECT_EQ(indexes[34], 64);
  EXPECT_EQ(indexes[35], 34);
}

TEST(RunCommandTest, RepeatedRunsCarryTheSavedValuesOver) {
  // --repeat 27 makes 27 runs on one host, so the values each run saves are what the next run
  // starts from.
  const RunResult run = Host({"run", "GlobalBehavior_Static_Refresh", "--set",
                              "RESETING_LOCAL=0", "--repeat", "27"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  const Json& runs = doc["runs"];
  ASSERT_EQ(runs.size(), 27u);
  std::vector<Json> assigned;
  for (const Json& r : runs) {
    for (const Json& call : r["calls"]) {
      if (call["call"] == "AssignInteger") assigned.push_back(call["args"]);
    }
  }
  ASSERT_EQ(assigned.size(), 27u);
  // As expected here, the first 25 runs count RESETING_LOCAL down from 25 to 1, and the last two
  // assign -2, which is all that the last run saved.
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(assigned[i], Json::array({"RESETING_LOCAL", 25 - i})) << i;
  }
  EXPECT_EQ(assigned[25], Json::array({"__JOV__INVOKEFUNCTIONID", -2}));
  EXPECT_EQ(assigned[26], Json::array({"__JOV__INVOKEFUNCTIONID", -2}));
  EXPECT_EQ(runs[26]["saved"],
            Json::parse(R"({"__JOV__INVOKEFUNCTIONID": -2})"));
}

TEST(RunCommandTest, TheDumpShowsTheLoopTestsLabelAndFlags) {
  const RunResult run = Host({"dump", "--item", "loop_test"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  const Json& object = doc["items"][0]["attributes"]["object"];
  EXPECT_EQ(object["Label"],
            "Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto");
  // The loop test sets no class flag: the host's set stays as it was.
  EXPECT_EQ(object["ClassFlags"], Json::object());
}

TEST(RunCommandTest, AScriptAnswersForTheDeviceAndTheUser) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("refused.json", R"({
    "language": "de",
    "device": [{"command": 38, "reply": {"response_code": 16}}]
  })");
  const RunResult run =
      Host({"run", "__JOV__ResetCCFMethod", "--script", path});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  const Json& calls = doc["runs"][0]["calls"];
  // The second-last call must pass the scripted refusal on, showing both the command and its
  // response code 16.
  const Json& shown = calls[calls.size() - 2];
  EXPECT_EQ(shown["call"], "DisplayResponseStatus");
  EXPECT_EQ(shown["args"], Json::parse("[38, 16]"));
}

TEST(RunCommandTest, ARefusedUnlockWriteEndsTheDownloadWithoutAnotherSend) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("locked.json", R"({
    "device": [{"command": 175, "index": 156, "reply": {"response_code": 7}}]
  })");
  const RunResult run = Host({"run", "__JOV__pre_download", "--script", path,
                              "--set", "parSWLock=500"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json doc = Json::parse(run.out);
  const Json& result = doc["runs"][0];
  std::vector<Json> sends;
  for (const Json& call : result["calls"]) {
    // Only sends carry a transaction, so exactly two entries here means that nothing was sent
    // after the refused one.
    if (call.contains("transaction")) sends.push_back(call["args"]);
  }
  EXPECT_EQ(sends, (std::vector<Json>{Json::parse(R"([174, "status"])"),
                                      Json::parse(R"([175, "status"])")}));
  EXPECT_EQ(result["saved"]["__JOV__abort_process"], 1);
  EXPECT_EQ(result["saved"]["DownloadActive"], 0);
  // The hidden value prints as (hidden), and the unlock code must appear nowhere in out.
  EXPECT_EQ(result["saved"]["parSWLock"], "(hidden)");
  EXPECT_EQ(result["abort_status"], 1);
  // The unlock code is never printed.
  EXPECT_EQ(run.out.find(std::to_string(kUnlockCode2)), std::string::npos);
}

TEST(RunCommandTest, TheScriptSetsUpTheHostsStatusHandling) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("handling.json", R"({
    "handling": {"communication": "ignore", "no_device": "ignore",
                 "response_codes": "abort", "device_status": "ignore"},
    "device": [{"command": 174, "reply": "no device"}]
  })");
  // With no_device set to ignore, the scripted no-device reply leaves abort_status at 0.
  const RunResult run = Host({"run", "read_flow_unit", "--script", path});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Json::parse(run.out)["runs"][0]["abort_status"], 0);
  std::string error;
  EXPECT_FALSE(
      ParseMethodScript(R"({"handling": {"no_device": "retry"}})", error));
  EXPECT_NE(error.find("handling.no_device"), std::string::npos) << error;
}

// Each message is looked for as a substring of err: a syntax error gives its line, and a bad key
// or value gives the path of keys and indexes that leads to it.
TEST(RunCommandTest, RefusesAMalformedScriptNamingTheLineOrTheKey) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\n  \"device\": [\n    {\"command\": 38,}\n  ]\n}", "line 3"},
      {R"({"devices": []})", "unknown key \"devices\""},
      {R"({"device": [{"command": 38, "reply": {"code": 1}}]})",
       "device[0].reply: unknown key \"code\""},
      {R"({"device": [{"command": 38}]})", "device[0]: expected one of"},
      {R"({"device": [{"command": 38, "reply": {"communication": 12}}]})",
       "device[0].reply.communication"},
      {R"({"user": ["maybe"]})", "user[0]"},
      {R"({"user": [{"select": 1.5}]})", "user[0].select"},
  };
  const ScratchFolder scratch;
  for (const auto& c : cases) {
    const std::string path = scratch.File("bad.json", c.text);
    const RunResult run = Host({"run", "loop_test", "--script", path});
    EXPECT_EQ(run.status, 2) << c.text;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

// A NUL byte, a number beyond range, a key given twice in one object and a language that is not
// two ASCII letters each refuse the whole script. An escaped spelling of a key still counts as the
// same key, as the expected message shows.
TEST(RunCommandTest, TakesAScriptWholeOrRefusesIt) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      // Nothing after a NUL byte is ignored.
      {std::string(R"({"device":[]})") + '\0' + "garbage",
       "line 1, column 14: a NUL byte"},
      {std::string("{\n  \"user\": [\"o") + '\0' + "k\"]\n}",
       "line 2, column 14: a NUL byte"},
      // Whole numbers follow the one number rule, however wide.
      {R"({"user": [{"value": 18446744073709551616}]})",
       "line 1, column 40: number out of range at \"18446744073709551616\""},
      {"{\"device\": [{\"command\": 48,\n  \"reply\": {\"values\": "
       "[-9223372036854775809]}}]}",
       "line 2, column 43: number out of range at \"-9223372036854775809\""},
      {R"({"user": [{"select": 99999999999999999999999}]})",
       "number out of range"},
      {R"({"user": [{"select": 9223372036854775808}]})",
       "user[0].select: expected a number from"},
      // A key is given once.
      {R"({"device": [{"command": 999, "command": 174, "reply": {}}]})",
       "line 1, column 38: the key \"command\" is given twice in one object"},
      {"{\"user\": [],\n \"user\": []}",
       "line 2, column 7: the key \"user\" is given twice in one object"},
      {R"({"device": [{"command": 48, "reply": {"values": [], "\u0076alues": []}}]})",
       "the key \"values\" is given twice"},
      // A language is two ASCII letters.
      {R"({"language": "é"})", "language: expected a two-letter"},
      {R"({"language": "d\u0000"})", "language: expected a two-letter"},
      {R"({"language": "d1"})", "language: expected a two-letter"},
  };
  const ScratchFolder scratch;
  for (const auto& c : cases) {
    const std::string path = scratch.File("whole.json", c.text);
    const RunResult run = Host({"run", "loop_test", "--script", path});
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << c.message;
  }
  // Keys of the same name in different objects, and a tag of two letters in
  // either case, are well-formed.
  std::string error;
  // Equal keys in separate objects and a mixed-case tag are accepted, so duplicates are looked for
  // per object and the tag's case does not matter.
  EXPECT_TRUE(ParseMethodScript(R"({"language": "De", "device": [
      {"command": 1, "reply": {}}, {"command": 2, "reply": {}}]})",
                                error))
      << error;
}

TEST(RunCommandTest, RefusesAnUnknownMethodAndABadCommandLine) {
  const RunResult unknown = Host({"run", "no_such_method"});
  // The unknown name is quoted in the message, and the name of a variable is refused like an
  // unknown method.
  EXPECT_NE(unknown.status, 0);
  EXPECT_NE(unknown.err.find("no method named \"no_such_method\""),
            std::string::npos);
  EXPECT_NE(Host({"run", "tag"}).status, 0);  // a variable, not a method
  EXPECT_EQ(Host({"run"}).status, 2);
  // An empty method name is refused wherever --repeat stands, with status 2 and nothing on out.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"run", ""},
        std::vector<std::string>{"run", "", "loop_test"},
        std::vector<std::string>{"--repeat", "2", "run", "", "loop_test"}}) {
    const RunResult empty = Host(args);
    EXPECT_EQ(empty.status, 2) << args.size();
    EXPECT_NE(empty.err.find("run needs a method name"), std::string::npos);
    EXPECT_TRUE(empty.out.empty());
  }
  // A repeat of zero, an unknown --set variable and a script file that is missing each give status
  // 2.
  EXPECT_EQ(Host({"run", "loop_test", "--repeat", "0"}).status, 2);
  EXPECT_EQ(Host({"run", "loop_test", "--set", "no_such_variable=1"}).status,
            2);
  EXPECT_EQ(Host({"run", "loop_test", "--script", "/no/such/file"}).status, 2);
}

TEST(RunCommandTest, ParsesEveryFormOfTheScript) {
  std::string error;
  // One script with every form: a send with a transaction and an index, replies given as values,
  // the no-device text or a communication code, and prompts given as ok, abort, a selection or a
  // value.
  const std::optional<memory::MethodScript> script = ParseMethodScript(R"({
    "language": "fr",
    "device": [
      {"command": 174, "transaction": 10, "index": 10020,
       "replies": [{"values": [1, 70000, 2.5, "x"]}, "no device",
                   {"communication": 136}]}
    ],
    "user": ["ok", "abort", {"select": 3}, {"value": -4}]
  })",
                                                                       error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->language, "fr");
  const memory::ScriptedSend& send = script->sends.at(0);
  EXPECT_EQ(send.transaction, 10);
  EXPECT_EQ(send.index, 10020);
  ASSERT_EQ(send.answers.size(), 3u);
  // Reply values keep their width: 1 becomes an Integer, 70000 a Long and 2.5 a Double.
  EXPECT_EQ(send.answers[0].values,
            (std::vector<Variant>{Variant::Integer(1), Variant::Long(70000),
                                  Variant::Double(2.5), Variant::String("x")}));
  EXPECT_EQ(send.answers[1].outcome, memory::DeviceAnswer::Outcome::kNoDevice);
  EXPECT_EQ(send.answers[2].communication, 136);
  ASSERT_EQ(script->prompts.size(), 4u);
  EXPECT_EQ(script->prompts[2].choice, 3);
  EXPECT_EQ(script->prompts[3].value, Variant::Integer(-4));
}

}  // namespace
}  // namespace torvelin::tools
