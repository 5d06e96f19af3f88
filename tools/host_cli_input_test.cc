// The command line against hostile and careless input: damaged modules,
// numbers at the edges of their types, names that are not where they seem,
// and arguments that must not reach the terminal whole.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "frame/item_names.h"
#include "settings/unlock_codes.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"
#include "tools/quoting.h"
#include "tools/scratch_folder.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

// What RunHost returned, together with all it wrote to each stream, so one call lets a test check
// the status and both outputs.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// RunHost writes to in-memory streams here, so nothing reaches the real terminal and every run
// starts with empty outputs.
RunResult RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(args, out, err);
  return {status, out.str(), err.str()};
}

// Puts --module and the built module's path before the given words. Options may stand on either
// side of the command, so placing them first does not change what the command means. The vector is
// taken by value, so the caller's copy is left as it was.
RunResult RunWithModule(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  return RunArgs(args);
}

// Runs in another current folder and comes back.
class InFolder {
 public:
  // previous_ is initialised before the body changes folder, so the destructor returns to the
  // folder in effect at construction. The current folder is process-wide, so every relative name
  // used inside the scope resolves against folder.
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  // Restores the folder on every exit from the scope, including a failed ASSERT that returns early
  // from a test.
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

// Reads at most bytes bytes, and gcount then shrinks the string to what was actually read. For
// example, asking a 10-byte file for 4096 bytes gives back those 10 bytes.
std::string Prefix(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  data.resize(static_cast<size_t>(in.gcount()));
  return data;
}

// Each damaged copy is written under the module's usual name in a scratch folder, so only its
// contents differ from the real module.
TEST(HostCliInputTest, RefusesAModuleFileThatIsNotACompleteSharedObject) {
  ScratchFolder folder;
  const uintmax_t size = fs::file_size(TORVELIN_MODULE_PATH);
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // Asking for the file's own size reads the whole module, so each cut below is a prefix of the
  // real shared object.
  const std::string module = Prefix(TORVELIN_MODULE_PATH, size);
  const Case cases[] = {
      {"the first page", module.substr(0, 4096), "truncated"},
      {"all but the last page", module.substr(0, size - 4096), "truncated"},
      {"the ELF header alone", module.substr(0, 64), "truncated"},
      {"an empty file", "", "not an ELF file"},
      {"a text", "#!/bin/sh\necho hello\n", "not an ELF file"},
  };
  for (const Case& c : cases) {
    const fs::path path = folder.path() / "Torvelin.dll";
    // trunc keeps a longer earlier case from leaving a tail behind a shorter one. The temporary
    // stream closes, and so flushes, at the end of the statement, before RunArgs opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const RunResult run = RunArgs({"--module", path.string(), "identity"});
    // Status 1 rather than 2: the command line is well formed, and only the module fails. out must
    // stay empty, so nothing partial is printed before the failure.
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": "
                                                          << run.err;
    EXPECT_TRUE(run.out.empty()) << c.what;
  }
  // A folder is given where a file is wanted; its message differs from the ones for damaged files.
  const RunResult folder_as_module =
      RunArgs({"--module", folder.path().string(), "identity"});
  EXPECT_EQ(folder_as_module.status, 1);
  EXPECT_NE(folder_as_module.err.find("not a regular file"), std::string::npos);
}

// This module loads but gives nothing from its factory. Both commands that need a device instance
// must fail with status 1 and the same message.
TEST(HostCliInputTest, RefusesAModuleThatGivesNoFactory) {
  for (const char* command : {"identity", "dump"}) {
    const RunResult run =
        RunArgs({"--module", TORVELIN_NULL_FACTORY_MODULE_PATH, command});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.err.find("gives no class factory"), std::string::npos)
        << run.err;
  }
}

TEST(HostCliInputTest, TakesModuleNamesAsFilePaths) {
  // An empty name is refused with its own message rather than passed on to the loader.
  const RunResult empty = RunArgs({"--module", "", "identity"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("name is empty"), std::string::npos) << empty.err;

  // A bare name is a file of the current folder, never one found on the
  // library path (where the test program finds the real module).
  ScratchFolder folder;
  {
    // Inside this scope the scratch folder is empty, so a bare name can only resolve as a path in
    // it. A success here would mean the module was found elsewhere. The message quotes the name
    // exactly as given.
    InFolder in(folder.path());
    const RunResult missing = RunArgs({"--module", "Torvelin.dll", "identity"});
    EXPECT_EQ(missing.status, 1) << "loaded a module from elsewhere";
    EXPECT_NE(missing.err.find("\"Torvelin.dll\""), std::string::npos)
        << missing.err;
  }
  // After the copy, the same bare name finds the file. identity prints the module's location, and
  // canonical resolves links in the scratch path so the printed path can match.
  fs::copy_file(TORVELIN_MODULE_PATH, folder.path() / "Torvelin.dll");
  InFolder in(folder.path());
  const RunResult found = RunArgs({"--module", "Torvelin.dll", "identity"});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find(fs::canonical(folder.path()).string()),
            std::string::npos);
}

// kRefused is an empty optional, the result ParseValue gives for anything it refuses. The edges
// are 32767 against 32768, which mark the end of 16 bits and the start of Long, and 2147483647 and
// INT32_MIN for 32 bits. "-0" is Integer 0. "1e309" overflows a double to infinity and is refused
// as not finite. "99999999999999999999.0" is accepted because its fraction makes it a Double.
TEST(HostCliInputTest, ParsesNumbersByOneRule) {
  const std::optional<Variant> kRefused;
  const std::pair<const char*, std::optional<Variant>> cases[] = {
      // Whole numbers: Integer in 16 bits, Long in 32, refused beyond.
      {"0", Variant::Integer(0)},
      {"-0", Variant::Integer(0)},
      {"32767", Variant::Integer(32767)},
      {"32768", Variant::Long(32768)},
      {"-32769", Variant::Long(-32769)},
      {"2147483647", Variant::Long(2147483647)},
      {"-2147483648", Variant::Long(INT32_MIN)},
      {"2147483648", kRefused},
      {"-2147483649", kRefused},
      {"9223372036854775807", kRefused},
      {"99999999999999999999", kRefused},
      {"007", Variant::Integer(7)},
      // Fractions and exponents: a finite Double.
      {"1.5", Variant::Double(1.5)},
      {"-.5", Variant::Double(-0.5)},
      {"5.", Variant::Double(5)},
      {"1e3", Variant::Double(1000)},
      {"2E-2", Variant::Double(0.02)},
      {"4.9e-324", Variant::Double(4.9e-324)},
      {"1.7976931348623157e308", Variant::Double(1.7976931348623157e308)},
      {"1e309", kRefused},
      {"-1e309", kRefused},
      {"99999999999999999999.0", Variant::Double(1e20)},
      // Blanks, signs and spellings that are not numbers.
      {" 12", kRefused},
      {"12 ", kRefused},
      {" 1.5", kRefused},
      {"1.5 ", kRefused},
      {"\t7", kRefused},
      {"+5", kRefused},
      {"--5", kRefused},
      {"-", kRefused},
      {".", kRefused},
      {"e5", kRefused},
      {"1e", kRefused},
      {"1e+", kRefused},
      {"0x10", kRefused},
      {"inf", kRefused},
      {"nan", kRefused},
      {"1,5", kRefused},
  };
  // Comparing optionals: two empty ones are equal, and a present value must match in kind as well
  // as number. So "32768" parsed as an Integer would fail here even though the number is the same.
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseValue(text), expected) << "'" << text << "'";
  }
}

// The cases show the quoting rules. Whatever follows the first '=' becomes "...". Quote and
// backslash get a backslash. Control bytes, C1 characters and bytes that are not UTF-8 become
// \xNN, while valid letters stay. Past 60 characters, the first 60 are kept and "..." follows the
// closing quote. The last case is 61 characters in 63 bytes, and it is cut after the first ä: the
// limit counts characters and never splits one.
TEST(HostCliInputTest, QuotesArgumentsShortEscapedAndWithoutValues) {
  const std::pair<std::string, std::string> cases[] = {
      {"frobnicate", "\"frobnicate\""},
      {"parSWLock=33110", "\"parSWLock=...\""},
      {"a=b=c", "\"a=...\""},
      {"=1", "\"=...\""},
      {"\x1b[31mred", "\"\\x1b[31mred\""},
      {"tab\there", "\"tab\\x09here\""},
      {"quote\"back\\", "\"quote\\\"back\\\\\""},
      {"Meßkreis", "\"Meßkreis\""},
      {"bad\xff\xfe", "\"bad\\xff\\xfe\""},
      {"c1\xc2\x85", "\"c1\\xc2\\x85\""},
      {"overlong\xc0\xaf", "\"overlong\\xc0\\xaf\""},
      {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
      {std::string(61, 'x'), "\"" + std::string(60, 'x') + "\"..."},
      {std::string(59, 'x') + "ää", "\"" + std::string(59, 'x') + "ä\"..."},
  };
  for (const auto& [argument, quoted] : cases) {
    EXPECT_EQ(QuoteArgument(argument), quoted) << argument;
  }
}

TEST(HostCliInputTest, MessagesQuoteArgumentsAndNeverShowValues) {
  // code must never appear in any message, even when the argument carrying it is malformed,
  // misplaced or names no variable.
  const std::string code = std::to_string(kUnlockCode2);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      // --set forgotten: the argument is unknown, and its value is not shown.
      {{"dump", "parSWLock=" + code}, "unknown argument \"parSWLock=...\""},
      {{"dump", "--set", "parSWLock=" + code + "x"},
       "malformed --set for \"parSWLock\""},
      {{"dump", "--set", "parSWLock= " + code}, "malformed --set for \"parSWLock\""},
      {{"dump", "--set", "parSWLock=99999999999"},
       "malformed --set for \"parSWLock\""},
      {{"dump", "--set", "no_such=" + code}, "names no variable: \"no_such\""},
      {{"dump", "--item", "\x1b]0;title\x07"}, "no item named \"\\x1b]0;title\\x07\""},
  };
  for (const Case& c : cases) {
    // Every case is a fault of the command line, so the status is 2, even for faults found only
    // once the module is loaded, such as an unknown variable or item.
    const RunResult run = RunWithModule(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(code), std::string::npos) << run.err;
    // Control bytes in arguments are escaped, so no raw escape byte reaches err.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  }
  // A huge argument gives a short line.
  const RunResult huge = RunWithModule({std::string(1 << 20, 'a')});
  EXPECT_EQ(huge.status, 2);
  EXPECT_LT(huge.err.size(), 200u);
  // A huge module name fails at loading, which is status 1, and the message stays short once the
  // name is cut.
  const RunResult huge_module = RunArgs({"--module", std::string(1 << 20, 'm'), "identity"});
  EXPECT_EQ(huge_module.status, 1);
  EXPECT_LT(huge_module.err.size(), 300u);
}

// Each group lists forms of one command that must print byte-for-byte the same output as its first
// form.
TEST(HostCliInputTest, TakesOptionsOnEitherSideOfTheCommandAndOnlyItsOwn) {
  // The same options before, among and after the words of the command.
  const std::vector<std::vector<std::string>> same[] = {
      {{"dump", "--item", "pressure_damping", "--set", "parSWLock=213",
        "--reads"},
       {"--set", "parSWLock=213", "--reads", "dump", "--item",
        "pressure_damping"}},
      {{"run", "write_operating_mode", "--set", "parOperatingMode=7"},
       {"--set", "parOperatingMode=7", "run", "write_operating_mode"},
       {"run", "--set", "parOperatingMode=7", "write_operating_mode"}},
  };
  for (const auto& forms : same) {
    const RunResult first = RunWithModule(forms[0]);
    // ASSERT stops the test here, because comparing against the output of a failed first form
    // would mean nothing.
    ASSERT_EQ(first.status, 0) << first.err;
    for (const auto& form : forms) {
      const RunResult run = RunWithModule(form);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, first.out) << form[0];
    }
  }
  // The value given before the command reaches the device.
  const Json record = Json::parse(
      RunWithModule({"--set", "parOperatingMode=7", "run", "write_operating_mode"})
          .out);
  // The value set before the word run appears as 7 in the request of the first run's third call,
  // so it did reach the device.
  EXPECT_EQ(record["runs"][0]["calls"][2]["request"]["parOperatingMode"], 7);

  // An option that belongs to another command is refused by name rather than ignored, and extra
  // words after the command are unknown arguments. Each case gives status 2 and prints nothing on
  // out.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--item", "nosuch", "run", "loop_test"}, "--item is not an option of run"},
      {{"--reads", "run", "loop_test"}, "--reads is not an option of run"},
      {{"dump", "--script", "x.json"}, "--script is not an option of dump"},
      {{"--repeat", "2", "dump"}, "--repeat is not an option of dump"},
      {{"identity", "--set", "tag=\"x\""}, "--set is not an option of identity"},
      {{"run", "loop_test", "return_to_normal"}, "unknown argument \"return_to_normal\""},
      {{"dump", "identity"}, "unknown argument \"identity\""},
      {{"run", "-x"}, "unknown argument \"-x\""},
  };
  for (const auto& [args, message] : refused) {
    const RunResult run = RunWithModule(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << message;
  }
}

TEST(HostCliInputTest, RefusesAnEmptyScriptNameAndRepeatCountsBesideTheNumberRule) {
  // An empty --script name is refused by the command line itself, before any file is opened.
  const RunResult empty = RunWithModule({"run", "loop_test", "--script", ""});
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("script's name is empty"), std::string::npos)
      << empty.err;
  // --repeat has its own rule, not ParseValue's: digits only, from 1 to 100000. Blanks, signs,
  // hex, exponents, fractions, 0, the empty text and words are refused. 4294967297 is 2^32 + 1,
  // which would read as 1 if the count were taken modulo 2^32.
  for (const char* count : {" 5", "5 ", "+5", "0x5", "1e1", "5.0", "-1", "0",
                            "100001", "", "five", "4294967297"}) {
    const RunResult run = RunWithModule({"run", "loop_test", "--repeat", count});
    EXPECT_EQ(run.status, 2) << "'" << count << "'";
    EXPECT_NE(run.err.find("--repeat needs a whole number"), std::string::npos)
        << run.err;
  }
  // Leading zeros are allowed: "007" gives seven entries in runs.
  for (const auto& [count, runs] : {std::pair{"1", 1u}, std::pair{"007", 7u}}) {
    const RunResult run = RunWithModule({"run", "loop_test", "--repeat", count});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["runs"].size(), runs);
  }
}

TEST(HostCliInputTest, ReadsOnlyRegularScriptsOfBoundedSize) {
  ScratchFolder folder;
  // Writes bytes into the scratch folder and returns the path. The temporary stream is closed by
  // the time the path is returned.
  auto file = [&](const std::string& name, const std::string& bytes) {
    const fs::path path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  };
  struct Case {
    std::string path;
    std::string message;
  };
  // Device files are refused even though /dev/null reads as empty. large.json is 2 + 1048575
  // bytes, one byte over kMaxScriptBytes. A missing file reports the system's own message.
  const Case refused[] = {
      {folder.path().string(), "not a regular file"},
      {"/dev/null", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {file("large.json", "{}" + std::string(kMaxScriptBytes - 1, ' ')),
       "larger than 1048576 bytes"},
      {(folder.path() / "missing.json").string(), "No such file"},
  };
  for (const Case& c : refused) {
    const RunResult run = RunWithModule({"run", "loop_test", "--script", c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  // Exactly kMaxScriptBytes bytes (2 + 1048574) is accepted, so the limit is inclusive.
  const std::string largest =
      file("largest.json", "{}" + std::string(kMaxScriptBytes - 2, ' '));
  EXPECT_EQ(RunWithModule({"run", "loop_test", "--script", largest}).status, 0);
}

// Each script is malformed at a place whose plain report would be long or carry raw bytes: a bad
// byte after a million blanks, control bytes inside a string, a 100000-character bare word or
// string, a number out of range, and bytes outside ASCII. The report must name a line and stay
// under 400 bytes.
TEST(HostCliInputTest, MessagesAboutAScriptQuoteItShortAndEscaped) {
  ScratchFolder folder;
  const std::string text_of_a_megabyte(1000000, ' ');
  const std::string cases[] = {
      text_of_a_megabyte + "\xff",
      "{\"language\": \"\x1b]0;title\x07\"}",
      "{\"user\": [" + std::string(100000, 'x') + "]}",
      "{\"user\": [\"" + std::string(100000, 'y') + "\x1b\"]}",
      "{\"user\": [" + std::string(100000, '7') + "e99999]}",
      "\xc2\x85\x1b[2J",
  };
  for (const std::string& text : cases) {
    const fs::path path = folder.path() / "hostile.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const RunResult run =
        RunWithModule({"run", "loop_test", "--script", path.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("malformed script"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(": line "), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 400);
    // Nothing that a terminal would act on, and nothing that is not UTF-8.
    for (char c : run.err) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f))
          << "byte " << int{byte} << " in " << run.err;
    }
  }
}

// Every quoted excerpt follows one rule: the first 60 characters in quotes, then "..." after the
// closing quote.
TEST(HostCliInputTest, EveryMessageThatQuotesACutExcerptMarksTheCut) {
  ScratchFolder folder;
  const std::string x61(61, 'x');
  const std::string x60 = "\"" + std::string(60, 'x') + "\"...";
  // Only the last component is 61 characters long, but the message quotes the whole path, so the
  // cut falls within the folder's path.
  const std::string long_path = (folder.path() / x61).string();
  auto script = [&](const std::string& text) {
    const fs::path path = folder.path() / "cut.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return RunWithModule({"run", "loop_test", "--script", path.string()}).err;
  };
  // Keeps only what RunGuarded writes to err; its status is checked in a later test.
  auto guarded = [](const std::function<int()>& body) {
    std::ostringstream err;
    RunGuarded(err, body);
    return err.str();
  };
  // Seventy digits, long enough to be cut, both with an exponent out of range and as a whole
  // number too wide.
  const std::string digits(70, '7');
  const struct {
    const char* what;
    std::string err;
    std::string excerpt;
  } cases[] = {
      {"an unknown argument", RunArgs({x61}).err, x60},
      {"an unknown item", RunWithModule({"dump", "--item", x61}).err, x60},
      {"an unknown variable", RunWithModule({"dump", "--set", x61 + "=1"}).err,
       x60},
      {"a malformed --set", RunArgs({"dump", "--set", x61 + "=+1"}).err, x60},
      {"an unknown method", RunWithModule({"run", x61}).err, x60},
      {"a module that is no file", RunArgs({"--module", x61, "identity"}).err,
       x60},
      {"a script that is no file",
       RunWithModule({"run", "loop_test", "--script", long_path}).err,
       "\"" + long_path.substr(0, 60) + "\"..."},
      {"a token of a syntax fault", script("{\"user\": [\"" + x61),
       "\"\\\"" + std::string(59, 'x') + "\"..."},
      {"a number out of range", script("{\"user\": [" + digits + "e999]}"),
       "\"" + digits.substr(0, 60) + "\"..."},
      {"a whole number out of range", script("{\"user\": [" + digits + "]}"),
       "\"" + digits.substr(0, 60) + "\"..."},
      {"a key given twice", script("{\"" + x61 + "\": 1, \"" + x61 + "\": 1}"),
       x60},
      {"an unknown key", script("{\"" + x61 + "\": 1}"), x60},
      {"an unknown key of a reply",
       script(R"({"device": [{"command": 1, "reply": {")" + x61 +
              R"(": 1}}]})"),
       x60},
      {"an unknown key of an answer",
       script("{\"user\": [{\"" + x61 + "\": 1}]}"), x60},
      {"a host error's source and description", guarded([&]() -> int {
         // Host errors follow a separate limit. The expected line shows the source and the
         // description each cut at 200 characters with "...", followed by the error number in
         // parentheses.
         throw HostError(5, std::string(201, 's'), std::string(201, 'd'));
       }),
       std::string(200, 's') + "...: " + std::string(200, 'd') +
           "... (error 5)"},
      {"an exception's account", guarded([&]() -> int {
         // An exception's own text is likewise cut at 200 characters, and the message ends at the
         // newline after "...".
         throw std::runtime_error(std::string(201, 'e'));
       }),
       std::string(200, 'e') + "...\n"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(c.err.find(c.excerpt), std::string::npos)
        << c.what << ": " << c.err;
  }
}

TEST(HostCliInputTest, PrintedTextsEscapeEveryControlCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b", R"("\u001b")"},
      {"\x7f", R"("\u007f")"},
      {"\xc2\x80", R"("\u0080")"},
      {"\xc2\x9f", R"("\u009f")"},
      {"a\xc2\x9b"
       "b",
       R"("a\u009bb")"},
      // What is not a control stays as it is: a no-break space, a letter, a
      // character whose UTF-8 holds the bytes 0x7F or 0xC2 nowhere.
      {"\xc2\xa0", "\"\xc2\xa0\""},
      {"\xc3\xa9", "\"\xc3\xa9\""},
      {"\xe2\x80\x9c", "\"\xe2\x80\x9c\""},
      // Bytes that are not UTF-8 are replaced first, never escaped as C1.
      {"\xc2", "\"\xef\xbf\xbd\""},
  };
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(JsonText(Json(text), -1), printed) << printed;
    // The same text used as an object key must be printed the same way, so keys get no weaker
    // escaping than values.
    EXPECT_EQ(JsonText(Json::object({{text, 1}}), -1), "{" + printed + ":1}");
  }
}

// A stream buffer of a full disk: every write fails.
class FullBuffer final : public std::streambuf {
 protected:
  // Returning eof and reporting zero bytes written makes the ostream set badbit on its first
  // write.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(HostCliInputTest, OutputThatFailsIsOneMessageAndStatusOne) {
  // --help is included, so even usage text that cannot be written gives status 1.
  const std::vector<std::string> commands[] = {{"--help"},
                                               {"identity"},
                                               {"dump", "--item", "tag"},
                                               {"run", "loop_test"}};
  for (std::vector<std::string> args : commands) {
    // Each iteration changes its own copy of args, so args[2] is the command word that follows the
    // inserted module path.
    args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    // err must hold exactly one line, so the failure is reported once, not again for each later
    // write.
    EXPECT_EQ(RunHost(args, out, err), 1) << args[2];
    EXPECT_EQ(err.str(), "torvelin-host: cannot write the output\n");
  }
}

TEST(HostCliInputTest, EveryMethodAndTheDumpPrintTextsThatAreNotUtf8AsUtf8) {
  // Every variable holds a text with bytes that are not UTF-8.
  std::vector<std::string> sets;
  // Every variable is set to a text holding bytes that are not UTF-8 plus an escape byte.
  for (std::string_view name : kVariableNames) {
    sets.push_back("--set");
    sets.push_back(std::string(name) + "=\"\xff\xc0\xaf\x1b\"");
  }
  auto check = [&](std::vector<std::string> args) {
    args.insert(args.end(), sets.begin(), sets.end());
    const RunResult run = RunWithModule(args);
    // A method may fail on such values, but whether it does or not, out must still parse as JSON.
    EXPECT_TRUE(run.status == 0 || run.status == 1) << args[1] << run.err;
    // The parser refuses a text that is not UTF-8 or holds a raw control.
    EXPECT_TRUE(Json::accept(run.out)) << args[1];
    return run;
  };
  const RunResult dump = check({"dump"});
  // The escape byte must not reach dump's output raw.
  EXPECT_EQ(dump.out.find("\x1b"), std::string::npos);
  size_t replaced = 0;
  for (std::string_view method : kMethodNames) {
    const RunResult run = check({"run", std::string(method)});
    // Counts the methods whose output shows U+FFFD. At least one must, so bad bytes are replaced
    // rather than dropped.
    if (run.out.find("\xef\xbf\xbd") != std::string::npos) ++replaced;
  }
  // The methods that print a current value show its bad bytes replaced.
  EXPECT_GT(replaced, 0u);
  const Json record = Json::parse(
      RunWithModule({"run", "write_operating_mode", "--set",
                     "parOperatingMode=\"\xff\""})
          .out);
  // The request records the value set on the command line with its bad byte replaced by U+FFFD.
  EXPECT_EQ(record["runs"][0]["calls"][2]["request"]["parOperatingMode"],
            "\xef\xbf\xbd");
}

TEST(HostCliInputTest, RepeatedRunsPrintOneDocumentAsTheWholeWouldPrint) {
  ScratchFolder folder;
  const fs::path script = folder.path() / "overflow.json";
  // The reply value lies above the largest 32-bit signed integer. The runs that read it are
  // expected to fail with error number 6, and the output must still be one document.
  std::ofstream(script) << R"({"device": [{"command": 174, "index": 159,
                                          "reply": {"values": [3000000000.0]}}]})";
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"run", "GlobalBehavior_Static_Refresh", "--set", "RESETING_LOCAL=0",
        "--repeat", "3"},
       0},
      {{"run", "__JOV__init_download", "--script", script.string(), "--repeat",
        "2"},
       1},
  };
  for (const auto& [args, status] : cases) {
    const RunResult run = RunWithModule(args);
    // The first case succeeds with status 0. The second fails with status 1, yet still prints the
    // record of every run.
    EXPECT_EQ(run.status, status) << run.err;
    const Json doc = Json::parse(run.out);
    EXPECT_EQ(doc["method"], args[1]);
    // The repeat count is always the last argument of a case, so runs must hold that many entries.
    EXPECT_EQ(doc["runs"].size(), std::stoul(args.back()));
    // Reprinting the parsed document gives the same bytes, so the repeated runs are printed as one
    // document, not as several documents joined together.
    EXPECT_EQ(run.out, JsonText(doc) + "\n");
    if (status == 1) {
      for (const Json& r : doc["runs"]) EXPECT_EQ(r["error"]["number"], 6);
    }
  }
}

TEST(HostCliInputTest, AnyExceptionBecomesAMessageAndStatusOne) {
  // A standard exception whose text holds control and invalid bytes, a bad_alloc, and a thrown int
  // that is no exception at all. Each must give status 1 and one escaped message.
  const std::function<int()> bodies[] = {
      [] () -> int { throw std::runtime_error("bad \x1b[2J\xff"); },
      [] () -> int { throw std::bad_alloc(); },
      [] () -> int { throw 7; },
  };
  for (const auto& body : bodies) {
    std::ostringstream err;
    EXPECT_EQ(RunGuarded(err, body), 1);
    // rfind from position 0 finds the text only at the start, so this checks that err begins with
    // the program's prefix.
    EXPECT_EQ(err.str().rfind("torvelin-host: ", 0), 0u) << err.str();
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(err.str().find('\xff'), std::string::npos);
  }
}

}  // namespace
}  // namespace torvelin::tools
