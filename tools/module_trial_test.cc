// The trial load called in the test's own process, as every program that
// loads modules through the module loader calls it: from several threads,
// and its last-resort kill.
#include "tools/module_trial.h"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tools/module_loader.h"

namespace torvelin::tools {
namespace {

namespace fs = std::filesystem;

// The refusal that TryModule raises for the module at path, or "".
std::string Refusal(const std::string& path) {
  try {
    TryModule(path);
  } catch (const LoadError& error) {
    return error.what();
  }
  return "";
}

TEST(ModuleTrialTest, OverlappingTrialsInTwoThreadsEachSeeHowTheirsEnded) {
  // SIGCHLD ignored, as a host started with it ignored has it: each trial
  // needs it at its default until its own trial program has been waited for.
  // The first trial begins, a second one begins while it runs, and the first
  // ends while the second still runs; each loads for a second.
  const fs::path folder = fs::temp_directory_path() /
                          ("torvelin-trial-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string first = (folder / "first.so").string();
  const std::string second = (folder / "second.so").string();
  for (const std::string& copy : {first, second}) {
    fs::copy_file(TORVELIN_SLOW_MODULE_PATH, copy);
  }
  struct sigaction ignore {};
  struct sigaction saved {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGCHLD, &ignore, &saved), 0);
  std::string first_refusal;
  std::thread first_trial([&] { first_refusal = Refusal(first); });
  // The first module records its loading process once its load has begun.
  pid_t loading = 0;
  for (int i = 0; i < 2000 && loading == 0; ++i) {
    if (!(std::ifstream(first + ".pid") >> loading)) usleep(10000);
  }
  usleep(300000);
  const std::string second_refusal = Refusal(second);
  first_trial.join();
  struct sigaction after {};
  sigaction(SIGCHLD, &saved, &after);
  fs::remove_all(folder);
  EXPECT_GT(loading, 0);
  for (const auto& [path, refusal] :
       {std::pair{first, first_refusal}, std::pair{second, second_refusal}}) {
    EXPECT_NE(refusal.find("the module does not export DllGetClassObject"),
              std::string::npos)
        << path << ": " << refusal;
  }
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(ModuleTrialTest,
     TheLastResortKillNeverSignalsANumberThatADescriptorOutlived) {
  // A descriptor of a process that something else has reaped: its number
  // may belong to another process by now, here a process of the test's own.
  const pid_t reaped = fork();
  if (reaped == 0) _exit(0);
  const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, reaped, 0));
  waitpid(reaped, nullptr, 0);
  if (descriptor < 0) GTEST_SKIP() << "the kernel gives no process descriptors";
  const pid_t other = fork();
  if (other == 0) {
    pause();
    _exit(0);
  }
  trial_internal::Kill(descriptor, other);
  close(descriptor);
  usleep(100000);
  int status = 0;
  EXPECT_EQ(waitpid(other, &status, WNOHANG), 0) << "the other process ended";
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
}

}  // namespace
}  // namespace torvelin::tools
