// torvelin-module-trial MODULE HOST_PID: the trial load of a module, which a
// host runs before it loads the module into its own process
// (tools/module_trial.h). The module's code runs only in a loading process
// that this program forks: it loads the module as the host does, asks for
// both class factories, releases them and unloads it, reporting each stage on
// descriptor 3; a fault of the module or of the system loader ends it by its
// signal. This program waits for it, ends it after kTrialSeconds, then ends
// every process that descends from it, reports how the load ended and ends
// with status 0. A step of its set-up that fails is reported as "unstarted",
// and the program ends with status 2.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/module_loader.h"
#include "tools/module_trial.h"

// Built with AddressSanitizer, the program must still end by the signal of
// a fault, as a host would, and leave leaks to the tests of the component.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
         "detect_leaks=0";
}

namespace torvelin::tools {
namespace {

// Reports that the step call of the set-up failed, with errno's reason;
// the status the program then ends with.
int Unstarted(const char* call) {
  ReportLine(kTrialReportFd, std::string(kUnstartedTag) + " " + call + ": " +
                                 std::strerror(errno));
  return 2;
}

// The processes whose parent is this process, as /proc lists them.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  const pid_t self = getpid();
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    std::ifstream file(std::string("/proc/") + entry->d_name + "/stat");
    std::string stat;
    std::getline(file, stat);
    // "PID (NAME) STATE PARENT ...", where the name may hold any character.
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) continue;
    std::istringstream fields(stat.substr(name_end + 1));
    std::string state;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == self) {
      children.push_back(static_cast<pid_t>(pid));
    }
  }
  closedir(proc);
  return children;
}

// Kills every process that descends from this one and waits for each to
// end. As a child subreaper, this process inherits every such process whose
// parent has ended, so each in turn becomes its child.
void EndDescendants() {
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(-1, &status, WNOHANG | __WALL);
    if (ended > 0 || (ended < 0 && errno == EINTR)) continue;
    if (ended < 0) return;  // no child left
    // A child still runs. Each listed is this process's own, not waited for,
    // so its number is still its own.
    const std::vector<pid_t> children = Children();
    for (const pid_t child : children) kill(child, SIGKILL);
    if (children.empty()) {
      usleep(1000);
      continue;
    }
    while (waitpid(-1, &status, __WALL) < 0 && errno == EINTR) {
    }
  }
}

// Waits for the loading process to end, and kills it once kTrialSeconds
// have passed, with SIGCHLD blocked as child_signal holds it; how it ended,
// as the report says it, or nullopt when it cannot be waited for.
std::optional<std::string> AwaitLoad(pid_t loader,
                                     const sigset_t& child_signal) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(kTrialSeconds);
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(loader, &status, WNOHANG);
    if (ended == loader) return Ending(status);
    if (ended < 0 && errno != EINTR) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(loader, SIGKILL);
      while (waitpid(loader, &status, 0) < 0 && errno == EINTR) {
      }
      return kEndTimeout;
    }
    const timespec wait = {static_cast<time_t>(left.count() / 1000000000),
                           static_cast<long>(left.count() % 1000000000)};
    sigtimedwait(&child_signal, nullptr, &wait);
  }
}

int Supervise(const char* name) {
  // The host made its pipe non-blocking; the trial writes its report whole.
  const int flags = fcntl(kTrialReportFd, F_GETFL);
  if (flags < 0 || fcntl(kTrialReportFd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Unstarted("fcntl");
  }
  // No process of the trial writes a core file.
  const rlimit no_core = {0, 0};
  if (setrlimit(RLIMIT_CORE, &no_core) != 0) return Unstarted("setrlimit");
  // Each process that descends from the loading process and loses its
  // parent becomes this one's child, and cannot leave the trial.
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    return Unstarted("prctl(PR_SET_CHILD_SUBREAPER)");
  }
  sigset_t child_signal;
  sigset_t unblocked;
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  if (sigprocmask(SIG_BLOCK, &child_signal, &unblocked) != 0) {
    return Unstarted("sigprocmask");
  }
  const pid_t self = getpid();
  const pid_t loader = fork();
  if (loader < 0) return Unstarted("fork");
  if (loader == 0) {
    // The loading process ends with this program, whatever ends it.
    if (sigprocmask(SIG_SETMASK, &unblocked, nullptr) != 0) {
      _exit(Unstarted("sigprocmask"));
    }
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
      _exit(Unstarted("prctl(PR_SET_PDEATHSIG)"));
    }
    if (getppid() != self) _exit(2);
    std::exit(RunTrial(name, kTrialReportFd));
  }
  const std::optional<std::string> end = AwaitLoad(loader, child_signal);
  EndDescendants();
  if (!end) return 2;
  ReportLine(kTrialReportFd, std::string(kEndTag) + " " + *end);
  return 0;
}

}  // namespace
}  // namespace torvelin::tools

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // The trial ends with the host that started it, whatever ends the host.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
    return torvelin::tools::Unstarted("prctl(PR_SET_PDEATHSIG)");
  }
  if (std::to_string(getppid()) != argv[2]) return 2;
  return torvelin::tools::Supervise(argv[1]);
}
