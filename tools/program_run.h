// Runs torvelin-host as a program of its own, for tests that must see what a
// user sees: its exit status or the signal that ended it, everything it
// wrote, and no test program brought down with it.
#ifndef TORVELIN_TOOLS_PROGRAM_RUN_H_
#define TORVELIN_TOOLS_PROGRAM_RUN_H_

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace torvelin::tools {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when a signal ended it
  int signal = 0;   // the signal that ended it
  bool timed_out = false;
  std::string out;
  std::string err;
};

namespace program_run_internal {

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ScratchPath(const char* what) {
  static int counter = 0;
  return "/tmp/torvelin-program-" + std::to_string(getpid()) + "-" +
         std::to_string(counter++) + "." + what;
}

}  // namespace program_run_internal

// Starts the program at path with args, standard input empty, standard
// output and error going to the files out_file and err_file (created or
// emptied); its process, or -1 when it cannot be started.
inline pid_t StartProgram(const std::string& path,
                          const std::vector<std::string>& args,
                          const std::string& out_file,
                          const std::string& err_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words = {path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Runs the program at path with args, standard input empty, standard output
// going to out_path (a scratch file read back into out when empty), and ends
// it with SIGKILL after timeout_seconds.
inline ProgramRun RunProgram(const std::string& path,
                             const std::vector<std::string>& args,
                             int timeout_seconds = 60,
                             const std::string& out_path = "") {
  using namespace program_run_internal;
  ProgramRun run;
  const std::string out_file = out_path.empty() ? ScratchPath("out") : out_path;
  const std::string err_file = ScratchPath("err");
  const pid_t pid = StartProgram(path, args, out_file, err_file);
  if (pid < 0) {
    run.err = "cannot start " + path;
    return run;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int wait_status = 0;
  while (waitpid(pid, &wait_status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      run.timed_out = true;
      // A program that leads a process group of its own (one started by
      // setsid) ends with its group; the number, not yet waited for, is
      // still its own.
      kill(getpgid(pid) == pid ? -pid : pid, SIGKILL);
      waitpid(pid, &wait_status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) run.signal = WTERMSIG(wait_status);
  if (out_path.empty()) {
    run.out = ReadWhole(out_file);
    unlink(out_file.c_str());
  }
  run.err = ReadWhole(err_file);
  unlink(err_file.c_str());
  return run;
}

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_PROGRAM_RUN_H_
