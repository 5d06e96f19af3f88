// Modules for the trial load's tests whose load-time code starts processes
// that outlive it, each recorded in the module's pid file (pid_file.h). The
// shape is chosen when the module is compiled (TORVELIN_FORKING_SHAPE):
//   kSleeper     forks a child that sleeps, and returns;
//   kDaemon      starts a daemon (forks, the child starts a session of its
//                own and forks again, then ends), and returns;
//   kHang        forks a child that sleeps, and never returns;
//   kOddName     forks a child that names itself "helper\nd" and sleeps;
//   kUndumpable  forks a child that makes itself undumpable (so that a /proc
//                mounted with hidepid hides it) and sleeps;
//   kPrivileged  forks a child that runs the program of the module's path
//                with ".program" added (a setuid program, in the tests).
// Built with TORVELIN_FAULT_AFTER_FORK, the load-time code then faults.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pid_file.h"

namespace {

enum class Shape {
  kSleeper,
  kDaemon,
  kHang,
  kOddName,
  kUndumpable,
  kPrivileged
};
constexpr Shape kShape = Shape::TORVELIN_FORKING_SHAPE;

// A started process: sleeps a minute, then ends.
[[noreturn]] void Sleep() {
  sleep(60);
  _exit(0);
}

// The child of every shape but the daemon.
[[noreturn]] void Child(const std::string& program) {
  if (kShape == Shape::kOddName) prctl(PR_SET_NAME, "helper\nd");
  if (kShape == Shape::kUndumpable) prctl(PR_SET_DUMPABLE, 0);
  if (kShape == Shape::kPrivileged) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  }
  Sleep();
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
  const std::string program = ModuleFile(".program");
  const pid_t child = fork();
  if (child == 0) Child(program);
  RecordPid(pid_file, child);
#ifdef TORVELIN_FAULT_AFTER_FORK
  raise(SIGSEGV);
#endif
  while (kShape == Shape::kHang) pause();
}

}  // namespace
