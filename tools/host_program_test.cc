// torvelin-host run as a program, as a user runs it: input that once made it
// abort, files that would block it or never end, and output that cannot be
// written. Each case must end by itself with a message and a documented exit
// status.
#include <elf.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "tools/json_dump.h"
#include "tools/program_run.h"
#include "tools/quoting.h"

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

TEST_F(HostProgramTest, OutputThatFailsEndsTheRunsAtItsFirstWrite) {
  // Without the first failed write ending it, the command would make every
  // run first, for minutes.
  const ProgramRun run = Host(
      {"run", "ReadTableFromDevice_00", "--repeat", "100000"}, "/dev/full");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torvelin-host: cannot write the output\n");
}

TEST_F(HostProgramTest, ControlCharactersInPrintedTextsAreJsonEscapes) {
  const ProgramRun run =
      Host({"run", "write_operating_mode", "--set",
            "parOperatingMode=\"\x7f\xc2\x9b\x1b\xc2\xa0\""});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(R"("\u007f\u009b\u001b)"
                         "\xc2\xa0\""),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find('\x7f'), std::string::npos);
  EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos);
}

// The built module's bytes, to damage.
class ModuleBytes {
 public:
  explicit ModuleBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  template <class T>
  T Get(size_t at) const {
    T value;
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    return value;
  }
  template <class T>
  void Put(size_t at, const T& value) {
    std::memcpy(bytes_.data() + at, &value, sizeof value);
  }
  // Where the program header of the dynamic segment is.
  size_t DynamicHeader() const {
    const auto header = Get<Elf64_Ehdr>(0);
    for (size_t i = 0; i < header.e_phnum; ++i) {
      const size_t at = header.e_phoff + i * sizeof(Elf64_Phdr);
      if (Get<Elf64_Phdr>(at).p_type == PT_DYNAMIC) return at;
    }
    return 0;
  }
  // Calls edit with every entry of the dynamic segment, DT_NULL included.
  void EditDynamic(const std::function<void(Elf64_Dyn&)>& edit) {
    const auto dynamic = Get<Elf64_Phdr>(DynamicHeader());
    for (size_t i = 0; i < dynamic.p_filesz / sizeof(Elf64_Dyn); ++i) {
      const size_t at = dynamic.p_offset + i * sizeof(Elf64_Dyn);
      auto entry = Get<Elf64_Dyn>(at);
      edit(entry);
      Put(at, entry);
    }
  }
  // The value of the first entry of tag.
  uint64_t Value(int64_t tag) {
    uint64_t value = 0;
    bool found = false;
    EditDynamic([&](Elf64_Dyn& entry) {
      if (entry.d_tag == tag && !found) value = entry.d_un.d_val;
      found = found || entry.d_tag == tag;
    });
    return value;
  }
  // Every entry of tag gets value.
  void Set(int64_t tag, uint64_t value) {
    EditDynamic([&](Elf64_Dyn& entry) {
      if (entry.d_tag == tag) entry.d_un.d_val = value;
    });
  }
  // Every entry of tag becomes one the loader ignores.
  void Drop(int64_t tag) {
    EditDynamic([&](Elf64_Dyn& entry) {
      if (entry.d_tag == tag) entry.d_tag = DT_DEBUG;
    });
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

TEST_F(HostProgramTest, ADamagedModuleIsRefusedBeforeTheLoaderReadsIt) {
  const std::string module =
      program_run_internal::ReadWhole(TORVELIN_MODULE_PATH);
  ASSERT_GT(module.size(), 4096u);
  const struct {
    const char* what;
    std::function<void(ModuleBytes&)> damage;
    const char* message;
  } cases[] = {
      {"its dynamic segment zeroed",
       [](ModuleBytes& m) {
         const auto dynamic = m.Get<Elf64_Phdr>(m.DynamicHeader());
         for (size_t i = 0; i < dynamic.p_filesz; ++i) {
           m.Put(dynamic.p_offset + i, '\0');
         }
       },
       "no string table"},
      {"its string table past the end of the file",
       [&](ModuleBytes& m) { m.Set(DT_STRTAB, module.size() + 0x100000); },
       "the string table lies outside the file"},
      {"no DT_NULL", [](ModuleBytes& m) { m.Drop(DT_NULL); },
       "the dynamic segment does not end with DT_NULL"},
      {"a relocation table longer than its segment",
       [](ModuleBytes& m) { m.Set(DT_RELASZ, uint64_t{1} << 40); },
       "DT_RELA lies outside its loadable segment"},
      {"its procedure linkage relocations past the file",
       [&](ModuleBytes& m) { m.Set(DT_JMPREL, module.size()); },
       "DT_JMPREL lies outside its loadable segment"},
      {"a relocation table without its size",
       [](ModuleBytes& m) { m.Drop(DT_RELRSZ); }, "DT_RELR without its size"},
      {"no hash table",
       [](ModuleBytes& m) {
         m.Drop(DT_GNU_HASH);
         m.Drop(DT_HASH);
       },
       "no hash table"},
      {"a hash table past the file",
       [&](ModuleBytes& m) { m.Set(DT_GNU_HASH, module.size() - 8); },
       "the hash table lies outside the file"},
      {"a needed name past the string table",
       [](ModuleBytes& m) { m.Set(DT_NEEDED, m.Value(DT_STRSZ)); },
       "a name lies past the string table"},
      {"its dynamic segment apart from its loadable segment",
       [](ModuleBytes& m) {
         auto header = m.Get<Elf64_Phdr>(m.DynamicHeader());
         header.p_offset -= 16;
         m.Put(m.DynamicHeader(), header);
       },
       "the dynamic segment lies outside its loadable segment"},
  };
  const std::string path = (folder_ / "Torvelin.dll").string();
  const auto identity = [&] {
    return RunProgram(TORVELIN_HOST_PROGRAM, {"--module", path, "identity"});
  };
  std::ofstream(path, std::ios::binary | std::ios::trunc) << module;
  EXPECT_EQ(identity().status, 0);
  for (const auto& c : cases) {
    ModuleBytes damaged(module);
    c.damage(damaged);
    ASSERT_EQ(damaged.bytes().size(), module.size());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged.bytes();
    const ProgramRun run = identity();
    EXPECT_EQ(run.signal, 0) << c.what;
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(std::string("a damaged shared object (") +
                           c.message + ")"),
              std::string::npos)
        << c.what << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.what;
  }
}

TEST_F(HostProgramTest, AModuleWhoseLoadCrashesFailsOrHangsIsRefused) {
  // Copies the file at from into the test's folder under name, damaged by
  // damage when given; its new path.
  const auto copy = [&](const std::string& from, const std::string& name,
                        const std::function<void(ModuleBytes&)>& damage) {
    ModuleBytes bytes(program_run_internal::ReadWhole(from));
    if (damage) damage(bytes);
    return File(name, bytes.bytes());
  };
  // An address far past the file and past every mapping of the process, so
  // that the loader's read of it faults whatever lies beside the module.
  constexpr uint64_t kPastTheFile = uint64_t{1} << 47;
  const auto initialisers_past_the_file = [](ModuleBytes& m) {
    m.Drop(DT_INIT);
    m.Set(DT_INIT_ARRAY, kPastTheFile);
  };
  const std::string dependency =
      fs::path(TORVELIN_TEST_DEPENDENCY_PATH).filename().string();
  // Each shape passes the file checks; the system loader reads it all the
  // same, and faults.
  const struct {
    const char* what;
    std::function<std::string()> module;  // the path of the module to load
    const char* message;
  } cases[] = {
      {"version needs past the file",
       [&] {
         return copy(TORVELIN_MODULE_PATH, "Torvelin.dll",
                     [](ModuleBytes& m) { m.Set(DT_VERNEED, kPastTheFile); });
       },
       "the module crashed while loading (signal 11)"},
      {"initialisers past the file",
       [&] {
         return copy(TORVELIN_MODULE_PATH, "Torvelin.dll",
                     initialisers_past_the_file);
       },
       "the module crashed while loading (signal 11)"},
      {"finalisers without their size",
       [&] {
         return copy(TORVELIN_MODULE_PATH, "Torvelin.dll",
                     [](ModuleBytes& m) { m.Drop(DT_FINI_ARRAYSZ); });
       },
       "the module crashed while unloading (signal 11)"},
      {"load-time code that faults",
       [&] { return copy(TORVELIN_CRASH_MODULE_PATH, "crash.so", nullptr); },
       "the module crashed while loading (signal 11)"},
      {"load-time code that never returns",
       [&] { return copy(TORVELIN_HANG_MODULE_PATH, "hang.so", nullptr); },
       "the module did not finish loading within 10 s"},
      {"unload-time code that calls exit(1)",
       [] { return std::string(TORVELIN_UNLOAD_EXIT_1_MODULE_PATH); },
       "the module failed while unloading (status 1)"},
      {"unload-time code that calls _exit(1)",
       [] {
         return std::string(TORVELIN_UNLOAD_UNDERSCORE_EXIT_1_MODULE_PATH);
       },
       "the module failed while unloading (status 1)"},
      {"unload-time code that calls _exit(0)",
       [] {
         return std::string(TORVELIN_UNLOAD_UNDERSCORE_EXIT_0_MODULE_PATH);
       },
       "the module failed while unloading (status 0)"},
      {"a damaged dependency beside it",
       [&] {
         copy(TORVELIN_TEST_DEPENDENCY_PATH, dependency,
              initialisers_past_the_file);
         return copy(TORVELIN_DEPENDENT_MODULE_PATH, "dependent.so", nullptr);
       },
       "the module crashed while loading (signal 11)"},
  };
  for (const auto& c : cases) {
    const std::string module = c.module();
    const ProgramRun run =
        RunProgram(TORVELIN_HOST_PROGRAM, {"--module", module, "identity"});
    EXPECT_FALSE(run.timed_out) << c.what;
    EXPECT_EQ(run.signal, 0) << c.what;
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, "torvelin-host: cannot load the module " +
                           QuoteArgument(module) + ": " + c.message + "\n")
        << c.what;
    // Nothing the trial wrote reaches the host's output.
    EXPECT_TRUE(run.out.empty()) << c.what;
  }
  // The trial that never ended is gone with the host.
  std::ifstream pid_file(folder_ / "hang.so.pid");
  pid_t hung = 0;
  ASSERT_TRUE(pid_file >> hung);
  EXPECT_EQ(kill(hung, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  // The built module still loads; with its dependency whole, the dependent
  // module is refused for what it lacks alone.
  EXPECT_EQ(Host({"identity"}).status, 0);
  copy(TORVELIN_TEST_DEPENDENCY_PATH, dependency, nullptr);
  const ProgramRun whole =
      RunProgram(TORVELIN_HOST_PROGRAM,
                 {"--module", (folder_ / "dependent.so").string(), "identity"});
  EXPECT_EQ(whole.status, 1);
  EXPECT_NE(whole.err.find("does not export DllGetClassObject"),
            std::string::npos)
      << whole.err;
}

TEST_F(HostProgramTest, NoProcessThatTheTrialStartedOutlivesIt) {
  // Each module's load-time code starts a process that sleeps a minute and
  // records its number beside the module; the trial ends it, whether it then
  // succeeds, refuses the module, or kills a load that never returned.
  const struct {
    const char* what;
    const char* module;
    const char* message;  // a part of the host's message
  } cases[] = {
      {"a forked sleeper, the trial a success", TORVELIN_SLEEPER_MODULE_PATH,
       "cannot be created"},
      {"a daemon, the module refused", TORVELIN_DAEMON_MODULE_PATH,
       "the module does not export DllGetClassObject"},
      {"a forked sleeper, the load never returning",
       TORVELIN_FORK_HANG_MODULE_PATH,
       "the module did not finish loading within 10 s"},
  };
  for (const auto& c : cases) {
    const std::string module =
        File(fs::path(c.module).filename().string(),
             program_run_internal::ReadWhole(c.module));
    const ProgramRun run =
        RunProgram(TORVELIN_HOST_PROGRAM, {"--module", module, "identity"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos)
        << c.what << ": " << run.err;
    std::ifstream pid_file(module + ".pid");
    pid_t started = 0;
    ASSERT_TRUE(pid_file >> started) << c.what;
    ASSERT_GT(started, 0) << c.what;
    const bool gone = kill(started, 0) == -1 && errno == ESRCH;
    EXPECT_TRUE(gone) << c.what;
    if (!gone) kill(started, SIGKILL);
    // What the module starts when the host itself loads it is its own.
    pid_t own = 0;
    if (pid_file >> own && own > 0) kill(own, SIGKILL);
  }
}

TEST_F(HostProgramTest, AHostStartedWithSigchldIgnoredLoadsAsAnyOther) {
  // SIGCHLD ignored is kept through exec; the kernel would then reap the
  // trial before the host could see how it ended.
  const std::vector<std::string> commands[] = {
      {"--module", TORVELIN_MODULE_PATH, "identity"},
      {"--module", TORVELIN_MODULE_PATH, "dump", "--item", "pressure_damping",
       "--reads"},
      {"--module", TORVELIN_MODULE_PATH, "run", "write_operating_mode", "--set",
       "parOperatingMode=7"},
      {"--module", TORVELIN_CRASH_MODULE_PATH, "identity"},
  };
  for (const auto& args : commands) {
    std::vector<std::string> ignoring = {"--ignore-signal=CHLD",
                                         TORVELIN_HOST_PROGRAM};
    ignoring.insert(ignoring.end(), args.begin(), args.end());
    const ProgramRun run = RunProgram("/usr/bin/env", ignoring);
    const ProgramRun by_default = RunProgram(TORVELIN_HOST_PROGRAM, args);
    EXPECT_EQ(run.status, by_default.status) << args[2] << ": " << run.err;
    EXPECT_EQ(run.err, by_default.err) << args[2];
    // Whole outputs, told apart by their sizes where they differ.
    EXPECT_TRUE(run.out == by_default.out)
        << args[2] << ": " << run.out.size() << " bytes printed, not "
        << by_default.out.size();
    if (args[1] == TORVELIN_CRASH_MODULE_PATH) {
      EXPECT_NE(run.err.find("the module crashed while loading (signal 11)"),
                std::string::npos)
          << run.err;
    }
  }
}

TEST_F(HostProgramTest, ARefusedCrashLeavesNoCoreFile) {
  const std::string pattern =
      program_run_internal::ReadWhole("/proc/sys/kernel/core_pattern");
  if (pattern.empty() || pattern[0] == '|' || pattern[0] == '/') {
    GTEST_SKIP() << "core files are not written in the current folder here: "
                 << pattern;
  }
  // Core files allowed, in the folder the host runs in; a host built with
  // AddressSanitizer would otherwise forbid them in its own process, and so
  // in the trial's.
  const fs::path scratch = folder_ / "scratch";
  fs::create_directories(scratch);
  const ProgramRun run = RunProgram(
      "/bin/sh",
      {"-c",
       "cd \"$1\" && ulimit -c \"$(ulimit -H -c)\" && "
       "ASAN_OPTIONS=disable_coredump=0 exec \"$2\" --module \"$3\" "
       "identity",
       "sh", scratch.string(), TORVELIN_HOST_PROGRAM,
       TORVELIN_CRASH_MODULE_PATH});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("the module crashed while loading (signal 11)"),
            std::string::npos)
      << run.err;
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) {
    ADD_FAILURE() << "left in the folder: " << entry.path().filename();
  }
}

TEST_F(HostProgramTest, TheLongestMessageOfAFailedLoadReachesTheHostWhole) {
  // C1 control characters, each escaped to eight bytes, in the folders of a
  // module whose dependency beside it is no shared object: the loader's
  // reason names the dependency's path, and the message is longer than a
  // kilobyte.
  std::string controls;
  for (int i = 0; i < 120; ++i) controls += "\xc2\x80";
  const fs::path folder = folder_ / controls / controls;
  fs::create_directories(folder);
  const std::string module = (folder / "dependent.so").string();
  fs::copy_file(TORVELIN_DEPENDENT_MODULE_PATH, module);
  const std::string dependency =
      (folder / fs::path(TORVELIN_TEST_DEPENDENCY_PATH).filename()).string();
  std::ofstream(dependency) << std::string(100, 'x');
  const std::string message =
      "cannot load the module " + QuoteArgument(module) + ": " +
      Excerpt(dependency + ": invalid ELF header", 200);
  ASSERT_GT(message.size(), 1024u);
  const ProgramRun run =
      RunProgram(TORVELIN_HOST_PROGRAM, {"--module", module, "identity"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torvelin-host: " + message + "\n");
}

TEST_F(HostProgramTest, AModuleIsNeverLoadedWithoutItsTrial) {
  // A copy of the program in a folder of its own, beside a trial program
  // that is missing, cannot be run, or ends without reporting a load.
  const fs::path host = folder_ / "torvelin-host";
  fs::copy_file(TORVELIN_HOST_PROGRAM, host);
  const fs::path trial = folder_ / "torvelin-module-trial";
  const struct {
    const char* trial;  // the trial program's text, or null for none
    fs::perms mode;
    std::string message;
  } cases[] = {
      {nullptr, fs::perms::none,
       "its trial load cannot be started (" + QuoteText(trial.string(), 200) +
           ": No such file or directory)"},
      {"#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write,
       "its trial load cannot be started (" + QuoteText(trial.string(), 200) +
           ": Permission denied)"},
      {"#!/bin/sh\nexit 0\n", fs::perms::owner_all,
       "the module failed while loading (status 0)"},
  };
  for (const auto& c : cases) {
    fs::remove(trial);
    if (c.trial != nullptr) {
      File(trial.filename().string(), c.trial);
      fs::permissions(trial, c.mode);
    }
    const ProgramRun run = RunProgram(
        host.string(), {"--module", TORVELIN_MODULE_PATH, "identity"});
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, "torvelin-host: cannot load the module " +
                           QuoteArgument(TORVELIN_MODULE_PATH) + ": " +
                           c.message + "\n");
    EXPECT_TRUE(run.out.empty()) << c.message;
  }
}

}  // namespace
}  // namespace torvelin::tools
