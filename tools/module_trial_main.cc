// torvelin-module-trial MODULE HOST_PID: the trial load of a module, which a
// host runs before it loads the module into its own process
// (tools/module_trial.h). The module's code runs only in a loading process
// that this program forks: it loads the module as the host does, asks for
// both class factories, releases them and unloads it, reporting each stage on
// descriptor 3, and ends with kUnloadedStatus once its own end has run the
// rest of the module's unload-time code; a fault of the module or of the
// system loader ends it by its signal. This program waits for it, kills it
// after kTrialSeconds, reports how it ended, then kills every process that
// descends from it, each verified first as its own child, and waits for them
// to end, for at most kTrialCleanupSeconds; it reports what it could not end,
// and ends with status 0. A step of its set-up that fails is reported as
// "unstarted", and the program ends with status 2.
//
// The program is single-threaded: every process it inherits as a subreaper
// becomes a child of its one thread. Its cleanup neither throws nor uses the
// streams, and needs no descriptor beyond those its set-up opened, so that it
// runs whatever the descriptor limit left it.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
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

using Clock = std::chrono::steady_clock;

// The call that failed, with errno's reason.
std::string Failed(std::string_view call) {
  const int error = errno;
  return std::string(call) + ": " + std::strerror(error);
}

// Reports that a step of the set-up failed, and why; the status the program
// then ends with.
int ReportUnstarted(const std::string& why) {
  ReportLine(kTrialReportFd, std::string(kUnstartedTag) + " " + why);
  return 2;
}

// The numbers of text, a list of decimal numbers apart by blanks.
std::vector<pid_t> Numbers(std::string_view text) {
  std::vector<pid_t> numbers;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    pid_t number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc() && number > 0) numbers.push_back(number);
    at = std::find_if(next + (next == at ? 1 : 0), end,
                      [](char c) { return c >= '0' && c <= '9'; });
  }
  return numbers;
}

// Reads the whole file that fd has open from its start, up to most bytes;
// false, with errno, when a read fails.
bool ReadFrom(int fd, std::string& text, size_t most = 1 << 20) {
  text.clear();
  char buffer[4096];
  while (text.size() < most) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.append(buffer, n);
  }
  return true;
}

// The file at path, up to most bytes; false, with errno, when it cannot be
// opened or read.
bool ReadFile(const std::string& path, std::string& text, size_t most) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool read = ReadFrom(fd, text, most);
  const int error = errno;
  close(fd);
  errno = error;
  return read;
}

// The numbers of a process in each pid namespace from /proc's to its own, as
// the "NSpid:" line of its status file in /proc gives them; empty when the
// file has no such line.
std::vector<pid_t> NamespacePids(std::string_view status) {
  constexpr std::string_view kField = "\nNSpid:";
  const size_t at = status.find(kField);
  if (at == std::string_view::npos) return {};
  status.remove_prefix(at + kField.size());
  return Numbers(status.substr(0, status.find('\n')));
}

// The processes whose parent is this process, as /proc shows them, by their
// numbers in this process's own pid namespace. Each number is only a
// candidate: a process may have ended and its number gone to another since,
// and a /proc of another pid namespace numbers every process otherwise, so a
// number is signalled only once waitid has answered for it as this
// process's own child.
//
// The kernel lists a task's children (/proc/thread-self/children), and the
// list is held open from the set-up on. Where the kernel has no such list,
// every process's stat file is read for its parent. Where /proc is of an
// outer pid namespace, each child's number is read from its status file.
class ChildList {
 public:
  ChildList() = default;
  ~ChildList() { Close(); }
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  // Finds this process in /proc and opens the kernel's list. Answers the
  // call that failed for want of descriptors, and why, or nullopt; any other
  // failure is reported by Read.
  std::optional<std::string> Open() {
    std::string status;
    if (!ReadFile("/proc/thread-self/status", status, 64 * 1024)) {
      if (Short()) return Failed("open(/proc/thread-self/status)");
      fault_ = Failed("/proc/thread-self/status");
      return std::nullopt;
    }
    const std::vector<pid_t> pids = NamespacePids(status);
    if (!pids.empty()) {
      self_ = pids.front();
      depth_ = pids.size() - 1;
    } else {
      // A kernel that does not say: /proc is this process's namespace's
      // when it names this process by its own number.
      char link[32] = {};
      if (readlink("/proc/self", link, sizeof link - 1) < 0 ||
          std::to_string(getpid()) != link) {
        fault_ = "/proc is of another pid namespace";
      }
      self_ = getpid();
    }
    list_ = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (list_ < 0 && Short()) return Failed("open(/proc/thread-self/children)");
    // Reading stat or status files takes two descriptors at a time: a
    // shortage of them shows now, before the load.
    if (list_ < 0 || depth_ > 0) {
      const int spare[2] = {dup(kTrialReportFd), dup(kTrialReportFd)};
      const std::string why = Failed("dup");
      for (const int fd : spare) {
        if (fd >= 0) close(fd);
      }
      if (spare[0] < 0 || spare[1] < 0) return why;
    }
    return std::nullopt;
  }

  void Close() {
    if (list_ >= 0) close(list_);
    list_ = -1;
  }

  // The candidates now; when some may be missing, why in reason.
  std::vector<pid_t> Read(std::string& reason) const {
    if (!fault_.empty()) {
      reason = fault_;
      return {};
    }
    std::vector<pid_t> listed = list_ >= 0 ? Listed(reason) : Scanned(reason);
    if (depth_ == 0) return listed;
    std::vector<pid_t> own;
    for (const pid_t pid : listed) {
      std::string status;
      const std::string path = "/proc/" + std::to_string(pid) + "/status";
      if (!ReadFile(path, status, 64 * 1024)) {
        if (errno != ENOENT && errno != ESRCH) reason = Failed(path);
        continue;
      }
      const std::vector<pid_t> pids = NamespacePids(status);
      if (pids.size() > depth_) own.push_back(pids[depth_]);
    }
    return own;
  }

 private:
  static bool Short() { return errno == EMFILE || errno == ENFILE; }

  // The kernel's list.
  std::vector<pid_t> Listed(std::string& reason) const {
    std::string text;
    if (!ReadFrom(list_, text)) {
      reason = Failed("/proc/thread-self/children");
      return {};
    }
    return Numbers(text);
  }

  // Every process of /proc whose parent is this one, from its stat file:
  // "PID (NAME) STATE PARENT ...", where the name may hold any byte, ")" and
  // the newline included, and nothing after it holds ")".
  std::vector<pid_t> Scanned(std::string& reason) const {
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
      reason = Failed("/proc");
      return children;
    }
    while (const dirent* entry = readdir(proc)) {
      const std::vector<pid_t> number = Numbers(entry->d_name);
      if (number.size() != 1 || std::to_string(number[0]) != entry->d_name) {
        continue;
      }
      const std::string path = std::string("/proc/") + entry->d_name + "/stat";
      std::string stat;
      if (!ReadFile(path, stat, 1024)) {
        if (errno != ENOENT && errno != ESRCH) reason = Failed(path);
        continue;
      }
      const size_t name_end = stat.rfind(')');
      if (name_end == std::string::npos) continue;
      // " STATE PARENT": the parent is the first number after the name.
      const std::vector<pid_t> fields =
          Numbers(std::string_view(stat).substr(name_end + 1, 32));
      if (!fields.empty() && fields.front() == self_) {
        children.push_back(number[0]);
      }
    }
    closedir(proc);
    return children;
  }

  int list_ = -1;      // the kernel's list of this thread's children, or -1
  pid_t self_ = 0;     // this process's number in /proc's pid namespace
  size_t depth_ = 0;   // how many pid namespaces its own lies below /proc's
  std::string fault_;  // why /proc cannot show this process's children
};

// True when pid is a child of this process that it has not waited for:
// waitid answers only for a process's own children, in its own pid
// namespace, and the number of one not waited for is still its own.
bool OwnChild(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT | __WALL) == 0;
}

// Waits up to wait for a SIGCHLD, held pending by child_signal.
void AwaitChildSignal(const sigset_t& child_signal, Clock::duration wait) {
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
  if (nanoseconds <= 0) return;
  const timespec timeout = {static_cast<time_t>(nanoseconds / 1000000000),
                            static_cast<long>(nanoseconds % 1000000000)};
  sigtimedwait(&child_signal, nullptr, &timeout);
}

// Kills every process that descends from this one and waits for each to
// end, until deadline. As a child subreaper, this process inherits every
// such process whose parent has ended, so each in turn becomes its child.
// Answers nullopt once none is left; otherwise why one is left, or the
// empty text when that is not known.
std::optional<std::string> EndDescendants(const ChildList& children,
                                          const sigset_t& child_signal,
                                          Clock::time_point deadline) {
  for (;;) {
    pid_t ended = 0;
    do {
      int status = 0;
      ended = waitpid(-1, &status, WNOHANG | __WALL);
    } while (ended > 0 || (ended < 0 && errno == EINTR));
    if (ended < 0) return std::nullopt;  // no child left
    // A child still runs.
    std::string reason;
    bool signalled = false;
    for (const pid_t child : children.Read(reason)) {
      if (!OwnChild(child)) continue;
      if (kill(child, SIGKILL) == 0) {
        signalled = true;
      } else {
        reason = Failed("kill");
      }
    }
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return reason;
    // Until a child ends; a child not listed yet (an orphan on its way to
    // this process) or not signalled is looked for again soon.
    AwaitChildSignal(child_signal,
                     signalled ? left
                               : std::min<Clock::duration>(
                                     left, std::chrono::milliseconds(10)));
  }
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
  ChildList children;
  if (const std::optional<std::string> why = children.Open()) {
    return ReportUnstarted(*why);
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
    // The loading process ends with this program, whatever ends it.
    if (sigprocmask(SIG_SETMASK, &unblocked, nullptr) != 0) {
      _exit(ReportUnstarted(Failed("sigprocmask")));
    }
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
      _exit(ReportUnstarted(Failed("prctl(PR_SET_PDEATHSIG)")));
    }
    if (getppid() != self) _exit(2);
    // The process's end runs the unload-time code that dlclose left.
    std::exit(RunTrial(name, kTrialReportFd));
  }
  const std::optional<std::string> end = AwaitLoad(loader, child_signal);
  if (end) ReportLine(kTrialReportFd, std::string(kEndTag) + " " + *end);
  const std::optional<std::string> left =
      EndDescendants(children, child_signal,
                     Clock::now() + std::chrono::seconds(kTrialCleanupSeconds));
  if (left) {
    ReportLine(kTrialReportFd, left->empty() ? std::string(kUnendedTag)
                                             : kUnendedTag + (" " + *left));
  }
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
