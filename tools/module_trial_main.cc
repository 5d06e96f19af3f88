// torvelin-module-trial MODULE HOST_PID: the trial load of a module, which a
// host runs before it loads the module into its own process. What it does,
// and the report it writes on descriptor 3, are described in
// tools/module_trial.h.
//
// The program is single-threaded: every process it inherits as a subreaper
// becomes a child of its one thread. Its cleanup neither throws nor uses the
// streams. Where it finds its children in the kernel's list of them, held
// open since its set-up, it opens no descriptor; where it reads files of
// /proc instead, it opens two at a time at most, which its set-up made sure
// of, so that a shortage of descriptors fails the set-up, before the load.
// Where the host has a controlling terminal, it holds the terminal open as
// well from its set-up on, to give its foreground back.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "tools/module_loader.h"
#include "tools/module_trial.h"
#include "tools/trial_cleanup.h"

// Built with AddressSanitizer, the program must still end by the signal of
// a fault, as a host would, and leave leaks to the tests of the component.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
         "detect_leaks=0";
}

namespace torvelin::tools {
namespace {

// Reports that a step of the set-up failed, and why; the status the program
// then ends with.
int ReportUnstarted(const std::string& why) {
  ReportLine(kTrialReportFd, std::string(kUnstartedTag) + " " + why);
  return 2;
}

// Does nothing: SIGALRM only ends a write of the report that outlasted its
// time.
void Interrupt(int) {}

// Writes line, one of this program's own, to the report within
// kTrialWriteSeconds, so that the program goes on to its cleanup even where
// a process of the module filled the pipe past any whole report, which the
// host no longer reads. SIGALRM, caught without SA_RESTART, ends a write that
// outlasts that time; the line, shorter than PIPE_BUF, is written whole or
// not at all.
void ReportOwnLine(const std::string& line) {
  const std::string text = line + "\n";
  const itimerval once = {{0, 0}, {kTrialWriteSeconds, 0}};
  const itimerval off = {};
  setitimer(ITIMER_REAL, &once, nullptr);
  (void)!write(kTrialReportFd, text.data(), text.size());
  setitimer(ITIMER_REAL, &off, nullptr);
}

// The set of SIGTTOU alone: the signal that the kernel sends the group of a
// process that sets its terminal, or writes to it where TOSTOP is set, from
// outside the terminal's foreground group, unless the process blocks or
// ignores it.
sigset_t OutputStop() {
  sigset_t output;
  sigemptyset(&output);
  sigaddset(&output, SIGTTOU);
  return output;
}

// The controlling terminal and the group that held its foreground when the
// trial began. The loading process leads a group of its own, and load-time
// code that makes its group the foreground (tcsetpgrp(fd, getpgrp())), which
// in a host run in the foreground changes nothing, takes the terminal in the
// trial from the group that held it, the host's or, for a host run in the
// background, the shell's; so does a process that the load starts, for a
// group of its own, as it inherits SIGTTOU blocked. Once the load has ended
// and the cleanup has ended what it left behind, the trial program gives it
// back.
class HeldForeground {
 public:
  HeldForeground() = default;
  ~HeldForeground() { Close(); }
  HeldForeground(const HeldForeground&) = delete;
  HeldForeground& operator=(const HeldForeground&) = delete;

  // Opens the terminal and notes its foreground group. Answers the call that
  // failed for want of descriptors, and why, or nullopt: without a terminal,
  // or one without a foreground group, there is nothing to give back.
  std::optional<std::string> Open() {
    // Not blocking: the open waits for no line of a serial terminal.
    terminal_ = open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (terminal_ < 0) {
      if (errno == EMFILE || errno == ENFILE) return Failed("open(/dev/tty)");
      return std::nullopt;
    }
    found_ = tcgetpgrp(terminal_);
    if (found_ <= 0) Close();
    return std::nullopt;
  }

  void Close() {
    if (terminal_ >= 0) close(terminal_);
    terminal_ = -1;
  }

  // Gives the foreground back to the group that held it where the group
  // numbered group, the loading process's, holds it, whatever the cleanup
  // left in it, or a group with no process left: one that a process the
  // load started made its own, and took the foreground for, before the
  // cleanup ended it. Any other group keeps it: a foreground that anything
  // else moved, a shell among them, stays where it is. This program is
  // outside the foreground then, where it blocks SIGTTOU so that its own
  // call does not stop it.
  void GiveBack(pid_t group) const {
    if (terminal_ < 0) return;
    const pid_t holder = tcgetpgrp(terminal_);
    // kill with signal 0 sends nothing; ESRCH says the group is empty.
    const bool ended = holder > 0 && kill(-holder, 0) != 0 && errno == ESRCH;
    if (holder != group && !ended) return;
    const sigset_t output = OutputStop();
    sigset_t before;
    if (sigprocmask(SIG_BLOCK, &output, &before) != 0) return;
    tcsetpgrp(terminal_, found_);
    sigprocmask(SIG_SETMASK, &before, nullptr);
  }

 private:
  int terminal_ = -1;
  pid_t found_ = 0;  // the foreground group when the trial began
};

// Lets a SIGTTOU that the module's code raised while the loading process held
// it blocked take effect: it stops the process, as it may stop the host.
void DeliverHeldOutputStop() {
  const sigset_t output = OutputStop();
  sigprocmask(SIG_UNBLOCK, &output, nullptr);
  sigprocmask(SIG_BLOCK, &output, nullptr);
}

// Waits for the loading process to end, and kills it once kTrialSeconds
// have passed, with SIGCHLD blocked as child_signal holds it; how it ended,
// as the report says it, or nullopt when it cannot be waited for. A killed
// process is left for the cleanup to wait for.
std::optional<std::string> AwaitLoad(pid_t loader,
                                     const sigset_t& child_signal) {
  const auto deadline = Clock::now() + std::chrono::seconds(kTrialSeconds);
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(loader, &status, WNOHANG);
    if (ended == loader) return Ending(status);
    if (ended < 0 && errno != EINTR) return std::nullopt;
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      // Not waited for, its number is still its own.
      kill(loader, SIGKILL);
      return kEndTimeout;
    }
    AwaitChildSignal(child_signal, left);
  }
}

int Supervise(const char* name) {
  // The host made its pipe non-blocking; the trial writes its report whole.
  const int flags = fcntl(kTrialReportFd, F_GETFL);
  if (flags < 0 || fcntl(kTrialReportFd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return ReportUnstarted(Failed("fcntl"));
  }
  // No process of the trial writes a core file.
  const rlimit no_core = {0, 0};
  if (setrlimit(RLIMIT_CORE, &no_core) != 0) {
    return ReportUnstarted(Failed("setrlimit"));
  }
  // Each process that descends from the loading process and loses its
  // parent becomes this one's child, and cannot leave the trial.
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    return ReportUnstarted(Failed("prctl(PR_SET_CHILD_SUBREAPER)"));
  }
  // The terminal first, so that the children's list makes sure of its
  // descriptors with the terminal's held.
  HeldForeground foreground;
  if (const std::optional<std::string> why = foreground.Open()) {
    return ReportUnstarted(*why);
  }
  ChildList children;
  if (const std::optional<std::string> why = children.Open()) {
    return ReportUnstarted(*why);
  }
  struct sigaction interrupt {};
  interrupt.sa_handler = Interrupt;
  sigemptyset(&interrupt.sa_mask);
  struct sigaction by_default {};
  if (sigaction(SIGALRM, &interrupt, &by_default) != 0) {
    return ReportUnstarted(Failed("sigaction"));
  }
  sigset_t child_signal;
  sigset_t unblocked;
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  if (sigprocmask(SIG_BLOCK, &child_signal, &unblocked) != 0) {
    return ReportUnstarted(Failed("sigprocmask"));
  }
  const pid_t self = getpid();
  const pid_t loader = fork();
  if (loader < 0) return ReportUnstarted(Failed("fork"));
  if (loader == 0) {
    children.Close();
    foreground.Close();
    // The loading process leads a process group of its own, so that the
    // module's code signalling its group (kill(0, ...), a process number left
    // at 0) reaches only the loading process and what it started, not the
    // host and the group that started it. A signal that ends a process ends
    // the load as any other does; one that stops it (kill(0, SIGSTOP))
    // leaves the load unfinished, and the trial refuses it once its 10 s have
    // passed. This program stays in the host's group, so that a terminal's
    // interrupt ends it with the host while the host's group holds the
    // terminal's foreground; the loading process then ends by its
    // parent-death signal. While the loading process's group holds it, the
    // interrupt ends the load alone.
    if (setpgid(0, 0) != 0) _exit(ReportUnstarted(Failed("setpgid")));
    // The module loads with every signal as this program was started, but
    // SIGTTOU, which the loading process blocks. Its group is outside the
    // terminal's foreground group, which holds a host run in the foreground:
    // setting the terminal, or writing to it where TOSTOP is set, would stop
    // it there, where in the host it goes on; the kernel lets a process that
    // blocks SIGTTOU do both. A SIGTTOU that the module's code raises is held
    // pending, and delivered once the load has ended and once the unload
    // has, before each is reported: it stops the loading process, and the
    // trial refuses it once its 10 s have passed, as it refuses any stop.
    // One raised by unload-time code at the process's end is still pending
    // when the process ends, and is lost. The processes that the load starts
    // inherit SIGTTOU blocked. SIGTTIN stays at its default: a read of the
    // terminal stops the loading process, and the trial refuses it after
    // 10 s, as such a read would hold the host.
    sigset_t loading = unblocked;
    sigaddset(&loading, SIGTTOU);
    if (sigprocmask(SIG_SETMASK, &loading, nullptr) != 0) {
      _exit(ReportUnstarted(Failed("sigprocmask")));
    }
    if (sigaction(SIGALRM, &by_default, nullptr) != 0) {
      _exit(ReportUnstarted(Failed("sigaction")));
    }
    // The loading process ends with this program, whatever ends it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
      _exit(ReportUnstarted(Failed("prctl(PR_SET_PDEATHSIG)")));
    }
    if (getppid() != self) _exit(2);
    // The process's end runs the unload-time code that dlclose left.
    std::exit(RunTrial(name, kTrialReportFd, DeliverHeldOutputStop));
  }
  const std::optional<std::string> end = AwaitLoad(loader, child_signal);
  if (end) ReportOwnLine(std::string(kEndTag) + " " + *end);
  const std::optional<std::string> left =
      EndDescendants(children, child_signal,
                     Clock::now() + std::chrono::seconds(kTrialCleanupSeconds));
  // However the load ended, once what it left behind has been ended, so that
  // none of its processes takes the foreground again, and before the host
  // goes on.
  foreground.GiveBack(loader);
  if (left) ReportOwnLine(kUnendedTag + (" " + *left));
  return end ? 0 : 2;
}

}  // namespace
}  // namespace torvelin::tools

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // The trial ends with the host that started it, whatever ends the host.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
    return torvelin::tools::ReportUnstarted(
        torvelin::tools::Failed("prctl(PR_SET_PDEATHSIG)"));
  }
  if (std::to_string(getppid()) != argv[2]) return 2;
  return torvelin::tools::Supervise(argv[1]);
}
