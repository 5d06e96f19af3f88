// Modules for the trial load's tests whose load-time code starts processes
// that outlive it, each recorded in the module's pid file (pid_file.h). The
// shape is chosen when the module is compiled (TORVELIN_FORKING_SHAPE):
//   kSleeper  forks a child that sleeps, and returns;
//   kDaemon   starts a daemon (forks, the child starts a session of its own
//             and forks again, then ends), and returns;
//   kHang     forks a child that sleeps, and never returns.
#include <sys/wait.h>
#include <unistd.h>

#include "pid_file.h"

namespace {

enum class Shape { kSleeper, kDaemon, kHang };
constexpr Shape kShape = Shape::TORVELIN_FORKING_SHAPE;

// A started process: sleeps a minute, then ends.
[[noreturn]] void Sleep() {
  sleep(60);
  _exit(0);
}

__attribute__((constructor)) void StartProcesses() {
  const std::string pid_file = PidFile();
  if (kShape == Shape::kDaemon) {
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      const pid_t daemon = fork();
      if (daemon == 0) Sleep();
      RecordPid(pid_file, daemon);
      _exit(0);
    }
    if (child > 0) waitpid(child, nullptr, 0);
    return;
  }
  const pid_t child = fork();
  if (child == 0) Sleep();
  RecordPid(pid_file, child);
  while (kShape == Shape::kHang) pause();
}

}  // namespace
