// Modules for the trial load's tests whose load-time code starts processes
// that outlive it, each recorded in the module's pid file (pid_file.h). The
// shape is chosen when the module is compiled (TORVELIN_FORKING_SHAPE):
//   kSleeper     forks a child that sleeps, and returns;
//   kDaemon      starts a daemon (forks, the child starts a session of its
//                own and forks again, then ends), and returns;
//   kHang        forks a child that sleeps, and never returns;
//   kOddName     forks a child that names itself "x) S 1 \nd) S 1", a name
//                that holds ")", a newline and a parent, and sleeps;
//   kUndumpable  forks a child that makes itself undumpable (so that a /proc
//                mounted with hidepid hides it) and sleeps;
//   kPrivileged  forks a child that runs the program of the module's path
//                with ".program" added (a setuid program, in the tests), and
//                returns once this process can no longer signal the child.
// Each returns once its child has taken its shape (named, undumpable, or
// running that program). Built with TORVELIN_FAULT_AFTER_FORK, the load-time
// code then faults. Built with TORVELIN_TAKE_FOREGROUND_FIRST, it first makes
// its process group the foreground group of its controlling terminal, if it
// has one, so that the child it starts stays in the group that holds it.
#include <errno.h>
#include <fcntl.h>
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

// The child of every shape but the daemon: it takes its shape, then closes
// ready (exec closes it), so that the load returns only once it has.
[[noreturn]] void Child(const std::string& program, int ready) {
  if (kShape == Shape::kOddName) prctl(PR_SET_NAME, "x) S 1 \nd) S 1");
  if (kShape == Shape::kUndumpable) prctl(PR_SET_DUMPABLE, 0);
  if (kShape == Shape::kPrivileged) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  }
  close(ready);
  Sleep();
}

// Returns once this process can no longer signal child, which has made
// itself root, or after five seconds.
void AwaitPrivileged(pid_t child) {
  for (int i = 0; i < 5000 && !(kill(child, 0) == -1 && errno == EPERM); ++i) {
    usleep(1000);
  }
}

__attribute__((constructor)) void StartProcesses() {
#ifdef TORVELIN_TAKE_FOREGROUND_FIRST
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    tcsetpgrp(tty, getpgrp());
    close(tty);
  }
#endif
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
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    Child(program, ready[1]);
  }
  close(ready[1]);
  RecordPid(pid_file, child);
  char byte = 0;
  while (child > 0 && read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  close(ready[0]);
  if (kShape == Shape::kPrivileged) AwaitPrivileged(child);
#ifdef TORVELIN_FAULT_AFTER_FORK
  raise(SIGSEGV);
#endif
  while (kShape == Shape::kHang) pause();
}

}  // namespace
