// torvelin-host run as a program, as a user runs it: input that once made it
// abort, files that would block it or never end, and output that cannot be
// written. Each case must end by itself with a message and a documented exit
// status.
#include <elf.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/json_dump.h"
#include "tools/module_trial.h"
#include "tools/program_run.h"
#include "tools/quoting.h"
#include "tools/scratch_folder.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

ProgramRun Host(std::vector<std::string> args, const std::string& out_path = "") {
  args.insert(args.begin(), {"--module", TORVELIN_MODULE_PATH});
  return RunProgram(TORVELIN_HOST_PROGRAM, args, 60, out_path);
}

class HostProgramTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name, const std::string& text) {
    return scratch_.File(name, text);
  }
  const ScratchFolder scratch_;
  const fs::path& folder_ = scratch_.path();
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

// The command that runs a program beside a sleeper of its own process group,
// and that ends with the program's status, or with status 3 and a line on
// standard error where the sleeper did not outlive the program. The shell
// ends the sleeper, its own child, once it has seen it still there.
const std::vector<std::string> kBesideASleeper = {
    "/bin/sh", "-c",
    "sleep 60 & \"$@\"; status=$?; if kill -0 $!; then kill $!; else "
    "echo the process beside the host was killed >&2; status=3; fi; "
    "exit $status",
    "sh"};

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
      // The trial program catches SIGALRM for its own lines; the module
      // loads with it at its default, as in the host.
      {"load-time code that raises SIGALRM",
       [] { return TORVELIN_ALARM_MODULE_PATH; },
       "the module crashed while loading (signal 14)"},
      {"load-time code that never returns",
       [&] { return copy(TORVELIN_HANG_MODULE_PATH, "hang.so", nullptr); },
       "the module did not finish loading within 10 s"},
      // A process number left at 0 signals the whole process group: the
      // loading process's own, not the host's.
      {"load-time code that calls kill(0, SIGTERM)",
       [] { return TORVELIN_GROUP_ZERO_MODULE_PATH; },
       "the module crashed while loading (signal 15)"},
      {"load-time code that calls killpg(getpgrp(), SIGHUP)",
       [] { return TORVELIN_OWN_GROUP_MODULE_PATH; },
       "the module crashed while loading (signal 1)"},
      {"load-time code that ends the process with the trial's own status",
       [] { return TORVELIN_UNLOAD_UNDERSCORE_EXIT_93_LOADING_MODULE_PATH; },
       "the module failed while loading (status 93)"},
      {"a damaged dependency beside it",
       [&] {
         copy(TORVELIN_TEST_DEPENDENCY_PATH, dependency,
              initialisers_past_the_file);
         return copy(TORVELIN_DEPENDENT_MODULE_PATH, "dependent.so", nullptr);
       },
       "the module crashed while loading (signal 11)"},
  };
  // Modules whose unload-time code ends the process: each also as a module
  // that dlclose leaves loaded, whose unload-time code runs at the loading
  // process's end, and as a module whose load-time code forks a copy of the
  // loading process that carries on with the load and reports its stages.
  const struct {
    const char* what;
    const char* module;
    const char* message;
  } unload_cases[] = {
      {"exit(1)", TORVELIN_UNLOAD_EXIT_1_MODULE_PATH,
       "the module failed while unloading (status 1)"},
      {"_exit(1)", TORVELIN_UNLOAD_UNDERSCORE_EXIT_1_MODULE_PATH,
       "the module failed while unloading (status 1)"},
      {"_exit(0)", TORVELIN_UNLOAD_UNDERSCORE_EXIT_0_MODULE_PATH,
       "the module failed while unloading (status 0)"},
      {"a fault", TORVELIN_UNLOAD_RAISE_SIGSEGV_MODULE_PATH,
       "the module crashed while unloading (signal 11)"},
      {"_exit with the trial's own status",
       TORVELIN_UNLOAD_UNDERSCORE_EXIT_93_MODULE_PATH,
       "the module failed while unloading (status 93)"},
      {"exit(1), left loaded", TORVELIN_UNLOAD_EXIT_1_STAYING_MODULE_PATH,
       "the module failed while unloading (status 1)"},
      {"_exit(1), left loaded",
       TORVELIN_UNLOAD_UNDERSCORE_EXIT_1_STAYING_MODULE_PATH,
       "the module failed while unloading (status 1)"},
      {"_exit(0), left loaded",
       TORVELIN_UNLOAD_UNDERSCORE_EXIT_0_STAYING_MODULE_PATH,
       "the module failed while unloading (status 0)"},
      {"a fault, left loaded",
       TORVELIN_UNLOAD_RAISE_SIGSEGV_STAYING_MODULE_PATH,
       "the module crashed while unloading (signal 11)"},
      {"_exit(1), a copy carrying on",
       TORVELIN_UNLOAD_UNDERSCORE_EXIT_1_FORKED_MODULE_PATH,
       "the module failed while unloading (status 1)"},
      {"a fault, a copy carrying on",
       TORVELIN_UNLOAD_RAISE_SIGSEGV_FORKED_MODULE_PATH,
       "the module crashed while unloading (signal 11)"},
  };
  // The host runs in a session of its own, beside a process of the test's
  // own in its process group, which must outlive it: a module that reached
  // the host's group fails its row, and ends neither the test nor its runner.
  const auto expect_refused = [](const std::string& module,
                                 const std::string& message,
                                 const std::string& what) {
    std::vector<std::string> args = {"--wait"};
    args.insert(args.end(), kBesideASleeper.begin(), kBesideASleeper.end());
    args.insert(args.end(),
                {TORVELIN_HOST_PROGRAM, "--module", module, "identity"});
    const ProgramRun run = RunProgram("/usr/bin/setsid", args);
    EXPECT_FALSE(run.timed_out) << what;
    EXPECT_EQ(run.signal, 0) << what;
    EXPECT_EQ(run.status, 1) << what;
    EXPECT_EQ(run.err, "torvelin-host: cannot load the module " +
                           QuoteArgument(module) + ": " + message + "\n")
        << what;
    // Nothing the trial wrote reaches the host's output.
    EXPECT_TRUE(run.out.empty()) << what;
  };
  for (const auto& c : cases) expect_refused(c.module(), c.message, c.what);
  for (const auto& c : unload_cases) {
    expect_refused(c.module, c.message,
                   std::string("unload-time code: ") + c.what);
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

// The command that runs a program as the user and group numbered id, without
// supplementary groups.
std::vector<std::string> AsUser(const std::string& id) {
  return {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id,
          "--clear-groups"};
}

// True where the host can be run by the command as (AsUser's).
bool RunsTheHost(std::vector<std::string> as) {
  as.insert(as.end(), {TORVELIN_HOST_PROGRAM, "--help"});
  return RunProgram(as.front(), {as.begin() + 1, as.end()}).status == 0;
}

// True where setuid programs in folder take effect: where it is mounted
// nosuid, says so as a skipped case named what.
bool AllowsSetuid(const fs::path& folder, const std::string& what) {
  struct statvfs mount {};
  if (statvfs(folder.c_str(), &mount) == 0 && (mount.f_flag & ST_NOSUID) == 0) {
    return true;
  }
  std::cout << "[ SKIPPED  ] " << what << ": " << folder
            << " is mounted nosuid\n";
  return false;
}

// Copies program to path as a setuid program; false where it cannot be made
// one.
bool InstallSetuid(const char* program, const std::string& path) {
  fs::copy_file(program, path);
  return chmod(path.c_str(), 04755) == 0;
}

// While it lives, this process is a child subreaper: each process that
// descends from it and loses its parent becomes its child, which it alone
// may wait for, so that the process's number is surely its own until then.
class ChildSubreaper {
 public:
  ChildSubreaper() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~ChildSubreaper() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
  ChildSubreaper(const ChildSubreaper&) = delete;
  ChildSubreaper& operator=(const ChildSubreaper&) = delete;
};

// True when pid is a child of this process that still runs.
bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

// Kills pid and waits for it where it is a child of this process that it has
// not waited for, ended or not; any other number it leaves alone.
void EndOwnChild(pid_t pid) {
  siginfo_t info{};
  if (pid <= 0 || waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    return;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The command that runs the host with the kernel's list of a task's children
// hidden from it and from its trial program, which then reads every
// process's stat file instead.
const std::vector<std::string> kWithoutChildrenList = {
    "/usr/bin/env", std::string("LD_PRELOAD=") + TORVELIN_NO_CHILDREN_LIST_PATH,
    // AddressSanitizer's runtime would otherwise refuse to come second.
    "ASAN_OPTIONS=verify_asan_link_order=0"};

TEST_F(HostProgramTest, LoadTimeCodeUsesTheTerminalInItsTrialAsInTheHost) {
  // The host runs under a terminal of the test's own: script gives it a
  // pseudo-terminal as its controlling terminal, with the shell it starts,
  // and the host that the shell runs (but in the background), in its
  // foreground process group, and copies what is written to the terminal to
  // its own output. The loading process leads a group of its own, outside
  // the foreground. The shell takes the paths from its environment, and
  // once the host has ended it writes its own group and the terminal's
  // foreground group, from its stat file, to a file, with the number of the
  // row's foreground taker where the row starts one.
  const std::string late = "the module did not finish loading within 10 s";
  const std::string privileged = (folder_ / "privileged.so").string();
  const struct {
    const char* what;
    std::string module;
    std::string message;  // what the host writes to its standard error
    size_t lines;         // the lines the module writes to the terminal
    // The host runs in the background of a shell with job control, which
    // holds the foreground.
    bool background = false;
    // The host runs with the kernel's list of a task's children hidden
    // (kWithoutChildrenList), and this many descriptors at most, the
    // descriptors that the test inherited closed first.
    int descriptor_limit = 0;
    // The descriptors that the module lists first, in its trial, where it
    // lists them.
    const char* listed = nullptr;
    // Before the host, the shell starts the foreground taker, which leads a
    // group of its own and takes the foreground once the module has begun
    // to load, and must hold it after the trial; the module's load waits
    // until it has.
    bool taker = false;
    // The host runs as nobody, beside processes of the test's user, root,
    // whose groups the trial cannot signal: the taker's, or the privileged
    // sleeper's below. The row runs only where the test runs as root and
    // nobody can run the host.
    bool as_nobody = false;
    // The module is a copy of this build of it, at module in the test's
    // folder, beside a setuid copy of the privileged sleeper, which its
    // load-time code starts in the loading process's group; the row ends the
    // sleeper afterwards, and runs only where the folder allows setuid
    // programs.
    const char* copy_of = nullptr;
  } cases[] = {
      // The trial passes, and the host loads the module itself, which writes
      // its line again; the empty module's factory then creates nothing.
      {"load-time code that sets the terminal and writes to it",
       TORVELIN_TERMINAL_MODULE_PATH,
       "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot be created "
       "(0x80004005)",
       2},
      // A read stops the loading process, as it would hold the host.
      {"load-time code that reads the terminal",
       TORVELIN_TERMINAL_READ_MODULE_PATH,
       "cannot load the module " +
           QuoteArgument(TORVELIN_TERMINAL_READ_MODULE_PATH) + ": " + late,
       0},
      // A raised SIGTTOU stops the loading process, as it would stop the
      // host.
      {"load-time code that raises SIGTTOU", TORVELIN_OUTPUT_STOP_MODULE_PATH,
       "cannot load the module " +
           QuoteArgument(TORVELIN_OUTPUT_STOP_MODULE_PATH) + ": " + late,
       0},
      // The loading process's group takes the foreground, which the trial
      // gives back once the load has ended; in the host, which holds it, the
      // same code changes nothing.
      {"load-time code that takes the terminal's foreground",
       TORVELIN_TERMINAL_TAKE_MODULE_PATH,
       "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot be created "
       "(0x80004005)",
       2},
      // Taken, then a crash, in a host run in the background: the trial
      // gives the foreground back to the shell that held it, and the host
      // never loads the module itself.
      {"load-time code that takes the foreground from the shell, then "
       "crashes",
       TORVELIN_TERMINAL_TAKE_CRASH_MODULE_PATH,
       "cannot load the module " +
           QuoteArgument(TORVELIN_TERMINAL_TAKE_CRASH_MODULE_PATH) +
           ": the module crashed while loading (signal 11)",
       1, true},
      // The trial program holds the terminal open from its set-up on, before
      // it makes sure of the two descriptors that reading /proc takes: six
      // are one too few, and the set-up fails, not the cleanup.
      {"a trial program short of descriptors under a terminal",
       TORVELIN_MODULE_PATH,
       "cannot load the module " + QuoteArgument(TORVELIN_MODULE_PATH) +
           ": its trial load cannot be started (dup: Too many open files)",
       0, false, 6},
      // The loading process holds none of the trial program's descriptors,
      // the terminal's and the children's list: the module loads with the
      // three standard ones and the report.
      {"load-time code that lists the descriptors it loads with",
       TORVELIN_TERMINAL_LIST_MODULE_PATH,
       "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot be created "
       "(0x80004005)",
       0, false, 0, "0 1 2 3"},
      // A process of the module's own takes the foreground for its own
      // group, writes its line, and the cleanup ends it: the trial gives the
      // foreground back from the group with no process left, which would
      // otherwise keep it from the shell. In the host the same process is
      // stopped for trying, and writes nothing; once the host has ended, its
      // group, stopped and orphaned, is ended by the kernel's hang-up.
      {.what = "load-time code that starts a process that takes the "
               "foreground",
       .module = TORVELIN_TERMINAL_TAKE_IN_CHILD_MODULE_PATH,
       .message = "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot "
                  "be created (0x80004005)",
       .lines = 1},
      // Another process takes the foreground while the module loads: a group
      // other than the loading process's that still has a process keeps it,
      // one that the trial may signal or not.
      {.what = "a process beside the host that takes the foreground during "
               "the trial",
       .module = TORVELIN_TERMINAL_AWAIT_MODULE_PATH,
       .message = "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot "
                  "be created (0x80004005)",
       .lines = 0,
       .taker = true},
      {.what = "a process of another user beside the host that takes the "
               "foreground during the trial",
       .module = TORVELIN_TERMINAL_AWAIT_MODULE_PATH,
       .message = "the class {A83E752A-389A-487A-BBEF-A7E5FC85F745} cannot "
                  "be created (0x80004005)",
       .lines = 0,
       .taker = true,
       .as_nobody = true},
      // The loading process's group takes the foreground and starts a
      // process that makes itself root and stays in that group: the cleanup
      // cannot end it and gives up, and the trial gives the foreground back
      // from the loading process's group all the same, whatever is left in
      // it.
      {.what = "load-time code that takes the foreground and starts a "
               "process that the trial cannot end in its group",
       .module = privileged,
       .message = "cannot load the module " + QuoteArgument(privileged) +
                  ": a process that its trial load started cannot be ended "
                  "(kill: Operation not permitted)",
       .lines = 0,
       .as_nobody = true,
       .copy_of = TORVELIN_PRIVILEGED_FOREGROUND_MODULE_PATH},
  };
  const std::vector<std::string> nobody = AsUser("65534");
  const bool nobody_runs_the_host = geteuid() == 0 && RunsTheHost(nobody);
  // The module, run by nobody, writes beside the taker's file, and records
  // the privileged sleeper's number beside its copy.
  if (nobody_runs_the_host) fs::permissions(folder_, fs::perms::all);
  const bool allows_setuid =
      nobody_runs_the_host &&
      AllowsSetuid(folder_, "a setuid program under a terminal");
  int row = 0;
  for (const auto& c : cases) {
    if (c.as_nobody && !nobody_runs_the_host) continue;
    if (c.copy_of != nullptr) {
      if (!allows_setuid) continue;
      fs::copy_file(c.copy_of, c.module);
      ASSERT_TRUE(InstallSetuid(TORVELIN_PRIVILEGED_SLEEPER_PATH,
                                c.module + ".program"))
          << c.what;
    }
    // Files of the row's own.
    const std::string suffix = "-" + std::to_string(++row);
    const std::string out = (folder_ / ("out" + suffix)).string();
    const std::string err = (folder_ / ("err" + suffix)).string();
    const std::string groups = (folder_ / ("groups" + suffix)).string();
    std::vector<std::string> args = {
        "SHELL=/bin/sh",
        std::string("HOST_PROGRAM=") + TORVELIN_HOST_PROGRAM,
        "MODULE=" + c.module,
        "OUT=" + out,
        "ERR=" + err,
        "GROUPS_FILE=" + groups,
        std::string("TAKER=") + TORVELIN_FOREGROUND_TAKER_PATH,
        "TORVELIN_AWAITED_FILE=" + (folder_ / ("taken" + suffix)).string()};
    std::string host =
        "\"$HOST_PROGRAM\" --module \"$MODULE\" identity >\"$OUT\" "
        "2>\"$ERR\"";
    if (c.descriptor_limit > 0) {
      args.insert(args.end(), kWithoutChildrenList.begin() + 1,
                  kWithoutChildrenList.end());
      host =
          "exec 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&-; "
          "/usr/bin/prlimit --nofile=" +
          std::to_string(c.descriptor_limit) + " " + host;
    }
    if (c.as_nobody) {
      std::string as;
      for (const std::string& word : nobody) as += word + " ";
      host = as + host;
    }
    if (c.taker) {
      host =
          "\"$TAKER\" \"$TORVELIN_AWAITED_FILE.loading\" "
          "\"$TORVELIN_AWAITED_FILE\" & taker=$!; " +
          host;
    }
    args.insert(args.end(),
                {"/usr/bin/script", "-qec",
                 (c.background ? "set -m; " + host + " & wait $!" : host) +
                     "; status=$?; "
                     "read -r _ _ _ _ group _ _ foreground _ </proc/$$/stat; "
                     "echo \"$group $foreground $taker\" >\"$GROUPS_FILE\"; "
                     "if [ -n \"$taker\" ]; then kill $taker; fi; "
                     "exit $status",
                 "/dev/null"});
    // The sleeper that the trial cannot end becomes this process's child
    // once the trial program has ended, to be ended as its own.
    std::optional<ChildSubreaper> subreaper;
    if (c.copy_of != nullptr) subreaper.emplace();
    const ProgramRun run = RunProgram("/usr/bin/env", args);
    if (c.copy_of != nullptr) {
      std::ifstream pid_file(c.module + ".pid");
      pid_t sleeper = 0;
      EXPECT_TRUE(pid_file >> sleeper) << c.what;
      EndOwnChild(sleeper);
      subreaper.reset();
    }
    EXPECT_FALSE(run.timed_out) << c.what;
    EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
    EXPECT_EQ(program_run_internal::ReadWhole(err),
              "torvelin-host: " + c.message + "\n")
        << c.what;
    EXPECT_EQ(program_run_internal::ReadWhole(out), "") << c.what;
    size_t lines = 0;
    for (size_t at = run.out.find("the terminal module is loading");
         at != std::string::npos;
         at = run.out.find("the terminal module is loading", at + 1)) {
      ++lines;
    }
    EXPECT_EQ(lines, c.lines) << c.what << ": " << run.out;
    if (c.listed != nullptr) {
      // The first list is the trial's: the host loads the module after it.
      const std::string mark = "the terminal module sees descriptors";
      const size_t first = run.out.find(mark);
      EXPECT_NE(first, std::string::npos) << c.what;
      EXPECT_EQ(run.out.find(mark + " " + c.listed + "\r\n"), first)
          << c.what << ": " << run.out;
    }
    // The shell's group holds the terminal's foreground again, or the
    // taker's still.
    std::istringstream numbers(program_run_internal::ReadWhole(groups));
    pid_t group = 0;
    pid_t foreground = -1;
    EXPECT_TRUE(numbers >> group >> foreground) << c.what;
    pid_t taker = 0;
    if (c.taker) {
      EXPECT_TRUE(numbers >> taker) << c.what;
    }
    EXPECT_EQ(foreground, c.taker ? taker : group) << c.what;
  }
}

// A module whose load-time code starts a process that sleeps a minute and
// records its number beside the module, and how the host is run.
struct StartedProcessCase {
  const char* what;
  const char* module;
  std::vector<std::string> wrapper;  // the command the host is run by
  std::string message;               // a part of the host's message
  // The started process is one the trial cannot end.
  bool remains = false;
  // The number it records is one of this process's pid namespace.
  bool numbered_here = true;
  // A program installed setuid beside the copy of the module, as the file
  // of its name with ".program" added, or none.
  const char* program = nullptr;
};

// The test process holds what the trial leaves, and what the host's own load
// starts, as a child subreaper: once the trial program and the host have
// ended, each such process is a child of the test's, which alone may wait
// for it, so that its number is surely its own until the test has waited.
class StartedProcessTest : public HostProgramTest {
 protected:
  // Runs the host on a copy of the case's module, and checks its message and
  // that the started process is gone, or remains where the case says so;
  // then ends what remains of the module's processes.
  void Expect(const StartedProcessCase& c) {
    // A copy and a pid file of the row's own.
    const std::string module = File(
        std::to_string(++rows_) + "-" + fs::path(c.module).filename().string(),
        program_run_internal::ReadWhole(c.module));
    if (c.program != nullptr) {
      ASSERT_TRUE(InstallSetuid(c.program, module + ".program")) << c.what;
    }
    std::vector<std::string> command = c.wrapper;
    for (const std::string& word :
         {std::string(TORVELIN_HOST_PROGRAM), std::string("--module"), module,
          std::string("identity")}) {
      command.push_back(word);
    }
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = RunProgram(
        command.front(),
        std::vector<std::string>(command.begin() + 1, command.end()));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(run.timed_out) << c.what;
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos)
        << c.what << ": " << run.err;
    if (c.remains) {
      // The cleanup tries for its 2 s (EndDescendantsTest holds it to its
      // deadline), and the host returns once the trial program has ended:
      // well before its own kill of the program at 15 s, which a host
      // waiting for the report's end, held open by the process that
      // remains, would wait for.
      EXPECT_GE(took, std::chrono::seconds(2)) << c.what;
      EXPECT_LT(took, std::chrono::seconds(12)) << c.what;
    }
    // The process that the trial's load started, then any that the host's
    // own load started, which are the module's own.
    std::vector<pid_t> recorded;
    std::ifstream pid_file(module + ".pid");
    for (pid_t pid = 0; pid_file >> pid;) recorded.push_back(pid);
    ASSERT_FALSE(recorded.empty()) << c.what;
    ASSERT_GT(recorded.front(), 0) << c.what;
    if (!c.numbered_here) return;  // they ended with their namespace
    EXPECT_EQ(Running(recorded.front()), c.remains) << c.what;
    // Each that is still this process's child; the trial ended any other.
    for (const pid_t pid : recorded) EndOwnChild(pid);
  }

 private:
  const ChildSubreaper subreaper_;
  int rows_ = 0;
};

TEST_F(StartedProcessTest, NoProcessThatTheTrialStartedOutlivesIt) {
  // The trial ends the started process, whether it then succeeds, refuses
  // the module, or kills a load that never returned, whatever the process
  // calls itself, where the kernel keeps no list of a task's children, and
  // with no descriptor to spare: six are the three standard ones, the
  // report, the list of children that the trial program holds open and one
  // more, as the module's own code needs two free ones under
  // UndefinedBehaviorSanitizer, which opens a pipe to check a dynamic type.
  const StartedProcessCase cases[] = {
      {"a forked sleeper, the trial a success", TORVELIN_SLEEPER_MODULE_PATH,
       {}, "cannot be created"},
      {"a daemon, the module refused", TORVELIN_DAEMON_MODULE_PATH, {},
       "the module does not export DllGetClassObject"},
      {"a forked sleeper, the load never returning",
       TORVELIN_FORK_HANG_MODULE_PATH, {},
       "the module did not finish loading within 10 s"},
      {"a sleeper named with `)`, a newline and ` S 1 `",
       TORVELIN_ODDNAME_MODULE_PATH, {}, "cannot be created"},
      {"a sleeper so named, found in the stat files",
       TORVELIN_ODDNAME_MODULE_PATH, kWithoutChildrenList, "cannot be created"},
      // The trial program's own lines cannot reach a report that is full,
      // and that the host no longer reads: it ends the sleeper all the same.
      {"a sleeper, the report filled at the loading process's end",
       TORVELIN_FLOODING_MODULE_PATH, {},
       "its trial load ended without a whole report"},
      {"a sleeper, six descriptors at most", TORVELIN_SLEEPER_MODULE_PATH,
       {"/bin/sh", "-c", "ulimit -n 6 && exec \"$@\"", "sh"},
       "cannot be created"},
  };
  for (const auto& c : cases) Expect(c);
}

TEST_F(StartedProcessTest, NoProcessOfTheTrialOutlivesItWhereProcIsNarrowed) {
  // The host run as nobody in a /proc that hides other users' processes and
  // undumpable ones, or refuses their files, in a pid namespace whose /proc is
  // its parent's (where each number that /proc gives names another process, or
  // none), and as nobody beside a setuid program that makes itself root, which
  // nobody cannot signal. Where the trial program finds its children only
  // through files of /proc (in a /proc of an outer pid namespace, or where the
  // kernel keeps no list of them), a /proc that hides an undumpable child hides
  // it from the trial: the child remains, and the refusal says why.
  if (geteuid() != 0) {
    GTEST_SKIP() << "mounting /proc, a pid namespace and a setuid program "
                    "need root";
  }
  const std::vector<std::string> nobody = AsUser("65534");
  if (!RunsTheHost(nobody)) {
    GTEST_SKIP() << "nobody cannot run " << TORVELIN_HOST_PROGRAM;
  }
  // The pid files are written by nobody.
  fs::permissions(folder_, fs::perms::all);
  // The host run as nobody in a /proc mounted with hidepid=level: with 2,
  // /proc leaves out other users' processes and undumpable ones; with 1, it
  // lists them and refuses their files. Each also in a pid namespace of the
  // host's own, and with the stat files read.
  struct Narrowed {
    std::vector<std::string> here, outer, scanned;
  };
  const auto narrowed = [&](int level) {
    const std::vector<std::string> mounted = {
        "/usr/bin/unshare", "--mount", "/bin/sh", "-c",
        "mount -t proc -o hidepid=" + std::to_string(level) +
            " proc /proc && exec \"$@\"",
        "sh"};
    Narrowed run{mounted, mounted, {}};
    run.here.insert(run.here.end(), nobody.begin(), nobody.end());
    run.outer.insert(run.outer.end(), {"/usr/bin/unshare", "--pid", "--fork"});
    run.outer.insert(run.outer.end(), nobody.begin(), nobody.end());
    run.scanned = run.here;
    run.scanned.insert(run.scanned.end(), kWithoutChildrenList.begin(),
                       kWithoutChildrenList.end());
    return run;
  };
  std::vector<std::string> in_a_pid_namespace = {"/usr/bin/unshare", "--pid",
                                                 "--fork"};
  in_a_pid_namespace.insert(in_a_pid_namespace.end(), kBesideASleeper.begin(),
                            kBesideASleeper.end());
  const Narrowed hidden = narrowed(2);
  const Narrowed refused = narrowed(1);
  const std::string hides =
      "a process that its trial load started cannot be ended (/proc hides it "
      "from the trial)\n";
  std::vector<StartedProcessCase> cases = {
      {"an undumpable sleeper, /proc with hidepid=2",
       TORVELIN_UNDUMPABLE_MODULE_PATH, hidden.here, "cannot be created"},
      {"an undumpable sleeper, then a fault while loading, /proc with "
       "hidepid=2",
       TORVELIN_UNDUMPABLE_FAULT_MODULE_PATH, hidden.here,
       "the module crashed while loading (signal 11)"},
      {"an undumpable sleeper, /proc with hidepid=2 of an outer pid "
       "namespace",
       TORVELIN_UNDUMPABLE_MODULE_PATH, hidden.outer, hides, true, false},
      {"an undumpable sleeper, /proc with hidepid=2, the stat files read",
       TORVELIN_UNDUMPABLE_MODULE_PATH, hidden.scanned, hides, true},
      // Its status or stat file refused, not missing: hidden all the same,
      // and no other process named.
      {"an undumpable sleeper, /proc with hidepid=1 of an outer pid "
       "namespace",
       TORVELIN_UNDUMPABLE_MODULE_PATH, refused.outer, hides, true, false},
      {"an undumpable sleeper, /proc with hidepid=1, the stat files read",
       TORVELIN_UNDUMPABLE_MODULE_PATH, refused.scanned, hides, true},
      // A process beside the host in its namespace, which must survive.
      {"a sleeper in a pid namespace without its own /proc",
       TORVELIN_SLEEPER_MODULE_PATH, in_a_pid_namespace, "cannot be created",
       false, false},
  };
  if (AllowsSetuid(folder_, "a setuid program")) {
    cases.push_back({"a child that made itself root",
                     TORVELIN_PRIVILEGED_MODULE_PATH, nobody,
                     "a process that its trial load started cannot be ended "
                     "(kill: Operation not permitted)\n",
                     true, true, TORVELIN_PRIVILEGED_SLEEPER_PATH});
  }
  for (const auto& c : cases) Expect(c);
}

TEST_F(HostProgramTest, AHostKilledDuringATrialLeavesNoProcessOfIt) {
  // What the killed host leaves becomes this process's child, to wait for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const std::string module = File(
      "hang.so", program_run_internal::ReadWhole(TORVELIN_HANG_MODULE_PATH));
  const pid_t host =
      StartProgram(TORVELIN_HOST_PROGRAM, {"--module", module, "identity"},
                   "/dev/null", "/dev/null");
  ASSERT_GT(host, 0);
  // The loading process records its number once the load has begun.
  pid_t loader = 0;
  for (int i = 0; i < 2000 && loader == 0; ++i) {
    if (!(std::ifstream(module + ".pid") >> loader)) usleep(10000);
  }
  const std::string status = program_run_internal::ReadWhole(
      "/proc/" + std::to_string(loader) + "/status");
  const size_t parent_at = status.find("\nPPid:\t");
  const pid_t trial =
      parent_at == std::string::npos ? 0 : std::atoi(&status[parent_at + 7]);
  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  std::set<pid_t> ended;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (ended.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    const pid_t pid = waitpid(-1, nullptr, WNOHANG);
    if (pid > 0) {
      ended.insert(pid);
    } else {
      usleep(10000);
    }
  }
  EXPECT_GT(loader, 0);
  EXPECT_GT(trial, 0);
  EXPECT_TRUE(ended.count(trial)) << "the trial program outlived the host";
  EXPECT_TRUE(ended.count(loader)) << "the loading process outlived the host";
  for (const pid_t pid : {trial, loader}) {
    if (pid > 0 && ended.count(pid) == 0) kill(pid, SIGKILL);
  }
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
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

TEST_F(HostProgramTest, AShortageOfDescriptorsOrProcessesForTheTrialIsNamed) {
  const std::string refused = "torvelin-host: cannot load the module " +
                              QuoteArgument(TORVELIN_MODULE_PATH) +
                              ": its trial load cannot be started (";
  struct Shortage {
    const char* what;
    std::vector<std::string> wrapper;  // the command the host is run by
    std::string reason;
  };
  std::vector<Shortage> cases = {
      // Standard input closed and four descriptors at most: the report's
      // pipe fits, but the trial program needs descriptors beyond the three
      // standard ones and its report. Those that the test inherited are
      // closed first.
      {"four descriptors at most",
       {"/bin/sh", "-c",
        "exec 0<&- 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&- && ulimit -n 4 && "
        "exec \"$@\"",
        "sh"},
       "posix_spawn: Too many open files"}};
  // One process at most for a user of its own, numbered after the test's
  // process, so that no other test runs as it: the host is that process,
  // and the trial program cannot be started. The limit binds only a user
  // without privileges.
  const std::vector<std::string> user =
      AsUser(std::to_string(1000000 + getpid()));
  if (geteuid() == 0 && RunsTheHost(user)) {
    // The leak check of a host built with AddressSanitizer starts a thread
    // at its end, which the limit refuses: it is left off.
    std::vector<std::string> one_process = {"/usr/bin/prlimit", "--nproc=1",
                                            "/usr/bin/env",
                                            "ASAN_OPTIONS=detect_leaks=0"};
    one_process.insert(one_process.end(), user.begin(), user.end());
    cases.push_back({"one process at most", one_process,
                     "posix_spawn: Resource temporarily unavailable"});
  } else {
    std::cout << "[ SKIPPED  ] a process limit: it binds only a user without "
                 "privileges, which needs root to become\n";
  }
  for (const auto& c : cases) {
    std::vector<std::string> args(c.wrapper.begin() + 1, c.wrapper.end());
    args.insert(args.end(), {TORVELIN_HOST_PROGRAM, "--module",
                             TORVELIN_MODULE_PATH, "identity"});
    const ProgramRun run = RunProgram(c.wrapper.front(), args);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, refused + c.reason + ")\n") << c.what;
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
  // that is missing, cannot be run, or reports on its descriptor 3 what it
  // is given; only a whole report of an unload lets the module load.
  const fs::path host = folder_ / "torvelin-host";
  fs::copy_file(TORVELIN_HOST_PROGRAM, host);
  const fs::path trial = folder_ / "torvelin-module-trial";
  // A trial program that writes report, then runs then.
  const auto reporting = [](const std::string& report,
                            const std::string& then = "exit 0") {
    return "#!/bin/sh\nprintf '" + report + "' >&3\n" + then + "\n";
  };
  const std::string stages = "stage loaded\\nstage unloaded\\n";
  const std::string end = "end status " + std::to_string(kUnloadedStatus);
  const std::string not_whole = "its trial load ended without a whole report";
  const struct {
    std::optional<std::string> trial;  // the trial program's text, if any
    fs::perms mode;
    std::string message;  // empty where the module loads
  } cases[] = {
      {std::nullopt, fs::perms::none,
       "its trial load cannot be started (" + QuoteText(trial.string(), 200) +
           ": No such file or directory)"},
      {"#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write,
       "its trial load cannot be started (" + QuoteText(trial.string(), 200) +
           ": Permission denied)"},
      {"#!/bin/sh\nexit 0\n", fs::perms::owner_all, not_whole},
      // Reports the host must refuse.
      {reporting(stages), fs::perms::owner_all, not_whole},  // no end
      // A line after the end, one that would be sound before it: the
      // trial's own status came before the unload was reported.
      {reporting("stage loaded\\n" + end + "\\nstage unloaded\\n"),
       fs::perms::owner_all, "the module failed while unloading (status 93)"},
      {reporting(stages + "stage unloaded\\n" + end + "\\n"),
       fs::perms::owner_all, not_whole},  // a repeated stage
      {reporting(stages + end + "\\n" + end + "\\n"), fs::perms::owner_all,
       not_whole},  // a repeated end
      {reporting(stages + "note all well\\n" + end + "\\n"),
       fs::perms::owner_all, not_whole},  // an unknown tag
      {reporting(stages + end), fs::perms::owner_all,
       not_whole},  // an incomplete last line
      {reporting(stages + end + " and more\\n"), fs::perms::owner_all,
       not_whole},  // an end of an unknown form
      {reporting(stages + end + "\\n", "exit 1"), fs::perms::owner_all,
       not_whole},  // the trial program ending with another status
      {reporting(stages + end + "\\nrefused after all\\n"),
       fs::perms::owner_all,
       not_whole},  // a line of another form after a whole report
      // A whole report, then 64 MiB, from a write end of its own that
      // blocks: the host reads no more once the report is longer than any
      // whole one, so the write never finishes (the program would then mark
      // it beside itself), and the host kills the program after 15 s.
      {reporting(stages + end + "\\n",
                 "head -c 67108864 /dev/zero >/proc/self/fd/3 && "
                 ": >\"$0.all-read\""),
       fs::perms::owner_all, not_whole},
      {reporting("unstarted prctl(PR_SET_CHILD_SUBREAPER): Invalid "
                 "argument\\n",
                 "exit 2"),
       fs::perms::owner_all,
       "its trial load cannot be started (prctl(PR_SET_CHILD_SUBREAPER): "
       "Invalid argument)"},
      {reporting(stages + "end status 0\\n"), fs::perms::owner_all,
       "the module failed while unloading (status 0)"},
      {reporting(stages + end + "\\nunended kill: Operation not permitted\\n"),
       fs::perms::owner_all,
       "a process that its trial load started cannot be ended (kill: "
       "Operation not permitted)"},
      // The end reported, then the host's wait outlasted: what remains is
      // said, not a load that did not finish.
      {reporting(stages + end + "\\n", "exec sleep 30"), fs::perms::owner_all,
       "a process that its trial load started cannot be ended"},
      // A whole report of an unload.
      {reporting(stages + end + "\\n"), fs::perms::owner_all, ""},
  };
  for (const auto& c : cases) {
    fs::remove(trial);
    if (c.trial) {
      File(trial.filename().string(), *c.trial);
      fs::permissions(trial, c.mode);
    }
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = RunProgram(
        host.string(), {"--module", TORVELIN_MODULE_PATH, "identity"});
    const std::string what = c.trial.value_or("no trial program");
    // The host waits 15 s for the trial program, kills it and waits one
    // second more, whatever the program writes to the report: well before
    // the 30 s of the row whose program sleeps.
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::seconds(25))
        << what;
    if (c.message.empty()) {
      EXPECT_EQ(run.status, 0) << what << run.err;
      EXPECT_TRUE(Json::accept(run.out)) << what;
      continue;
    }
    EXPECT_EQ(run.status, 1) << what;
    EXPECT_EQ(run.err, "torvelin-host: cannot load the module " +
                           QuoteArgument(TORVELIN_MODULE_PATH) + ": " +
                           c.message + "\n")
        << what;
    EXPECT_TRUE(run.out.empty()) << what;
  }
  EXPECT_FALSE(fs::exists(trial.string() + ".all-read"))
      << "the host read on past the longest whole report";
}

}  // namespace
}  // namespace torvelin::tools
