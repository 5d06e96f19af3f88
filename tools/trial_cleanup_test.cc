// The trial program's cleanup: its lookup of its children, handed a /proc
// folder of the test's own (the kernel's list, every stat file where the
// kernel keeps no list, and the status files where /proc is of an outer pid
// namespace), why it says processes were left when its time ran out, and
// that it keeps to its deadline and signals only its own children.
#include "tools/trial_cleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tools/module_trial.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

// A folder for a /proc of the test's own. Where ChildList reads files of it,
// it makes sure of spare descriptors by copying the report's, so the
// report's descriptor is opened too where the test was started without it.
fs::path ProcFolder() {
  if (fcntl(kTrialReportFd, F_GETFD) < 0) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && fd != kTrialReportFd) {
      dup2(fd, kTrialReportFd);
      close(fd);
    }
  }
  return fs::temp_directory_path() /
         ("torvelin-proc-" + std::to_string(getpid()));
}

// Makes folder hold files, each path and its text, and nothing else.
void WriteFiles(const fs::path& folder,
                const std::map<std::string, std::string>& files) {
  fs::remove_all(folder);
  for (const auto& [file, text] : files) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << text;
  }
}

TEST(ChildListTest, FindsTheChildrenThatTheFilesOfProcName) {
  // The trial program's own status file, whose NSpid line gives its number
  // in /proc's namespace and, where /proc is of an outer one, in its own.
  const std::string here = "Name:\ttrial\nNSpid:\t7\n";
  const std::string outer = "Name:\ttrial\nNSpid:\t300\t7\n";
  const struct {
    const char* what;
    std::map<std::string, std::string> files;
    std::set<pid_t> children;
    std::string reason;
  } cases[] = {
      {"the kernel's list",
       {{"thread-self/status", here}, {"thread-self/children", "21 22 "}},
       {21, 22},
       ""},
      {"the stat files, where the kernel keeps no list",
       {{"thread-self/status", here},
        {"8/stat", "8 (plain) S 7 8 8 0 -1 4194560 0\n"},
        // A name that holds ") S 7 ": the parent follows the last ")".
        {"9/stat", "9 (a) S 7 9 ) S 1 9 9 0 -1 4194560 0\n"},
        // A name that holds ")", a newline and " S 1 ".
        {"10/stat", "10 (x) S 1 \n) S 1 ) S 7 10 10 0 -1 4194560 0\n"},
        // A parent of 0, the trial program's number next.
        {"11/stat", "11 (init) S 0 7 7 0 -1 4194560 0\n"},
        {"12/stat", "12 (near) S 70 7 7 0 -1 4194560 0\n"},
        {"13/stat", "13 (cut S 7 13 13 0"},
        // Folders that are not processes.
        {"013/stat", "13 (zero) S 7 13 13 0 -1 4194560 0\n"},
        {"sys/stat", "14 (sys) S 7 14 14 0 -1 4194560 0\n"}},
       {8, 10},
       ""},
      {"the kernel's list, /proc of an outer pid namespace",
       {{"thread-self/status", outer},
        {"thread-self/children", "301 302 303\n"},
        {"301/status", "Name:\ta\nNSpid:\t301\t8\n"},
        // 302 is hidden; 303 is of the outer namespace only.
        {"303/status", "Name:\tb\nNSpid:\t303\n"}},
       {8},
       kHiddenByProc},
      {"the stat files, /proc of an outer pid namespace",
       {{"thread-self/status", outer},
        {"301/stat", "301 (a) S 300 301 301 0 -1 4194560 0\n"},
        {"301/status", "Name:\ta\nNSpid:\t301\t8\n"},
        {"302/stat", "302 (b) S 300 302 302 0 -1 4194560 0\n"},
        {"304/stat", "304 (c) S 7 304 304 0 -1 4194560 0\n"},
        {"304/status", "Name:\tc\nNSpid:\t304\t9\n"}},
       {8},
       kHiddenByProc},
  };
  const fs::path folder = ProcFolder();
  for (const auto& c : cases) {
    WriteFiles(folder, c.files);
    ChildList children(folder.string());
    EXPECT_EQ(children.Open(), std::nullopt) << c.what;
    std::string reason;
    const std::vector<pid_t> read = children.Read(reason);
    EXPECT_EQ(std::set<pid_t>(read.begin(), read.end()), c.children) << c.what;
    EXPECT_EQ(read.size(), c.children.size()) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
  fs::remove_all(folder);
}

// The test process as the trial program is: a child subreaper with SIGCHLD
// blocked; each test ends its processes.
class EndDescendantsTest : public ::testing::Test {
 protected:
  EndDescendantsTest() {
    sigemptyset(&child_signal_);
    sigaddset(&child_signal_, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child_signal_, &saved_mask_);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  ~EndDescendantsTest() override {
    // While a child of this process runs, it is of the test's one chain, and
    // the number of the chain's group is still the group's own.
    pid_t reaped = 0;
    do {
      reaped = waitpid(-1, nullptr, WNOHANG | __WALL);
    } while (reaped > 0);
    if (reaped == 0) {
      for (const pid_t group : groups_) kill(-group, SIGKILL);
    }
    while (waitpid(-1, nullptr, __WALL) > 0 || errno == EINTR) {
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    sigprocmask(SIG_SETMASK, &saved_mask_, nullptr);
  }

  // Starts a chain of length sleeping processes, each the child of the one
  // before, in a process group of their own; returns once it is whole, with
  // the number of its last process in last where given.
  void StartChain(int length, pid_t* last = nullptr) {
    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
      setpgid(0, 0);
      close(ready[0]);
      for (int made = 1;; ++made) {
        const pid_t next = made < length ? fork() : -1;
        if (next > 0) break;
        if (next < 0) {  // the last
          const pid_t self = getpid();
          (void)!write(ready[1], &self, sizeof self);
          break;
        }
      }
      close(ready[1]);
      sleep(60);
      _exit(0);
    }
    setpgid(first, first);
    groups_.push_back(first);
    close(ready[1]);
    pid_t self = 0;
    while (read(ready[0], &self, sizeof self) < 0 && errno == EINTR) {
    }
    close(ready[0]);
    if (last != nullptr) *last = self;
  }

  // True while pid runs: it has not ended, nor waits as a zombie for its
  // parent.
  static bool Runs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text, '\0');
    const size_t name_end = text.rfind(')');
    return name_end != std::string::npos && name_end + 2 < text.size() &&
           text[name_end + 2] != 'Z' && text[name_end + 2] != 'X';
  }

  sigset_t child_signal_;

 private:
  sigset_t saved_mask_;
  std::vector<pid_t> groups_;
};

TEST_F(EndDescendantsTest, EndsEveryGenerationWithinItsTime) {
  StartChain(5);
  ChildList children;
  ASSERT_EQ(children.Open(), std::nullopt);
  EXPECT_EQ(EndDescendants(children, child_signal_,
                           Clock::now() + std::chrono::seconds(2)),
            std::nullopt);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG | __WALL), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(EndDescendantsTest, SaysWhyProcessesWereLeftWhenItsTimeRanOut) {
  // Its time already passed: it signals what /proc shows once, and says why
  // the rest is left.
  StartChain(5);
  ChildList children;
  ASSERT_EQ(children.Open(), std::nullopt);
  EXPECT_EQ(EndDescendants(children, child_signal_, Clock::now()),
            kNotEndedInTime);
  EXPECT_EQ(kNotEndedInTime, "its processes were not all ended within 2 s");
  // A /proc that shows no child of this process's.
  const fs::path folder = ProcFolder();
  WriteFiles(folder,
             {{"thread-self/status",
               "Name:\ttest\nNSpid:\t" + std::to_string(getpid()) + "\n"},
              {"thread-self/children", ""}});
  ChildList hiding(folder.string());
  ASSERT_EQ(hiding.Open(), std::nullopt);
  EXPECT_EQ(EndDescendants(hiding, child_signal_, Clock::now()), kHiddenByProc);
  fs::remove_all(folder);
}

TEST_F(EndDescendantsTest, KeepsToItsDeadlineAndSignalsOnlyItsOwnChildren) {
  // A chain of two: the first, this process's child, is one that the /proc
  // handed to the cleanup does not show, so the cleanup cannot end it; that
  // /proc lists the second as this process's child, though another process
  // started it.
  pid_t grandchild = 0;
  StartChain(2, &grandchild);
  ASSERT_GT(grandchild, 0);
  const fs::path folder = ProcFolder();
  WriteFiles(folder,
             {{"thread-self/status",
               "Name:\ttest\nNSpid:\t" + std::to_string(getpid()) + "\n"},
              {"thread-self/children", std::to_string(grandchild) + "\n"}});
  ChildList misleading(folder.string());
  ASSERT_EQ(misleading.Open(), std::nullopt);
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(500);
  EXPECT_EQ(EndDescendants(misleading, child_signal_, deadline), kHiddenByProc);
  const Clock::time_point returned = Clock::now();
  // Not before its deadline while a child remains, and soon after it.
  EXPECT_GE(returned, deadline);
  EXPECT_LT(returned, deadline + std::chrono::seconds(1));
  EXPECT_TRUE(Runs(grandchild)) << "a process not its child was signalled";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace torvelin::tools
