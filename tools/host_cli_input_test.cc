// The command line against hostile and careless input: damaged modules,
// numbers at the edges of their types, names that are not where they seem,
// and arguments that must not reach the terminal whole.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "settings/unlock_codes.h"
#include "tools/host_cli.h"
#include "tools/quoting.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

RunResult RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunHost(args, out, err);
  return {status, out.str(), err.str()};
}

RunResult RunWithModule(std::vector<std::string> args) {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  return RunArgs(args);
}

// A folder of its own, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = fs::temp_directory_path() /
            ("torvelin-cli-" + std::to_string(getpid()) + "-" +
             std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Runs in another current folder and comes back.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

std::string Prefix(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  data.resize(static_cast<size_t>(in.gcount()));
  return data;
}

TEST(HostCliInputTest, RefusesAModuleFileThatIsNotACompleteSharedObject) {
  ScratchFolder folder;
  const uintmax_t size = fs::file_size(TORVELIN_MODULE_PATH);
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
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
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const RunResult run = RunArgs({"--module", path.string(), "identity"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": "
                                                          << run.err;
    EXPECT_TRUE(run.out.empty()) << c.what;
  }
  const RunResult folder_as_module =
      RunArgs({"--module", folder.path().string(), "identity"});
  EXPECT_EQ(folder_as_module.status, 1);
  EXPECT_NE(folder_as_module.err.find("not a regular file"), std::string::npos);
}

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
  const RunResult empty = RunArgs({"--module", "", "identity"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("name is empty"), std::string::npos) << empty.err;

  // A bare name is a file of the current folder, never one found on the
  // library path (where the test program finds the real module).
  ScratchFolder folder;
  {
    InFolder in(folder.path());
    const RunResult missing = RunArgs({"--module", "Torvelin.dll", "identity"});
    EXPECT_EQ(missing.status, 1) << "loaded a module from elsewhere";
    EXPECT_NE(missing.err.find("\"Torvelin.dll\""), std::string::npos)
        << missing.err;
  }
  fs::copy_file(TORVELIN_MODULE_PATH, folder.path() / "Torvelin.dll");
  InFolder in(folder.path());
  const RunResult found = RunArgs({"--module", "Torvelin.dll", "identity"});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find(fs::canonical(folder.path()).string()),
            std::string::npos);
}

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
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseValue(text), expected) << "'" << text << "'";
  }
}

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
    const RunResult run = RunWithModule(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(code), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  }
  // A huge argument gives a short line.
  const RunResult huge = RunWithModule({std::string(1 << 20, 'a')});
  EXPECT_EQ(huge.status, 2);
  EXPECT_LT(huge.err.size(), 200u);
  const RunResult huge_module = RunArgs({"--module", std::string(1 << 20, 'm'), "identity"});
  EXPECT_EQ(huge_module.status, 1);
  EXPECT_LT(huge_module.err.size(), 300u);
}

}  // namespace
}  // namespace torvelin::tools
