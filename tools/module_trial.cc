#include "tools/module_trial.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/module_loader.h"
#include "tools/quoting.h"

extern char** environ;

namespace torvelin::tools {
namespace {

// The longest whole report: the tags and numbers of its lines, and the
// longest message of a failed load. The host reads no more of a report once
// it is longer, and such a report is not whole.
constexpr size_t kMaxReport = kLongestLoadError + 256;

// A step of the trial's set-up that failed, and why.
class Unstarted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises Unstarted for the call that failed with error (an errno value).
void Check(int error, const char* call) {
  if (error != 0)
    throw Unstarted(std::string(call) + ": " + std::strerror(error));
}

// A descriptor, closed when destroyed.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// While any trial of this process runs, SIGCHLD acts as by default in it. A
// process that ignores SIGCHLD (as one started with it ignored does: exec
// keeps it so) has its children reaped by the kernel, and could not see how
// a trial ended. The first trial sets it so and the last one restores it, so
// that a trial ending in one thread cannot restore it while another thread's
// trial still runs.
class ChildSignalByDefault {
 public:
  ChildSignalByDefault() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (trials_ == 0) {
      struct sigaction saved {};
      if (sigaction(SIGCHLD, nullptr, &saved) != 0) Check(errno, "sigaction");
      if (saved.sa_handler == SIG_IGN || (saved.sa_flags & SA_NOCLDWAIT) != 0) {
        struct sigaction by_default {};
        by_default.sa_handler = SIG_DFL;
        sigemptyset(&by_default.sa_mask);
        if (sigaction(SIGCHLD, &by_default, nullptr) != 0) {
          Check(errno, "sigaction");
        }
        saved_ = saved;
        changed_ = true;
      }
    }
    ++trials_;
  }
  ~ChildSignalByDefault() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (--trials_ == 0 && changed_) {
      sigaction(SIGCHLD, &saved_, nullptr);
      changed_ = false;
    }
  }
  ChildSignalByDefault(const ChildSignalByDefault&) = delete;
  ChildSignalByDefault& operator=(const ChildSignalByDefault&) = delete;

 private:
  static inline std::mutex mutex_;
  static inline int trials_ = 0;  // the trials of this process running
  static inline struct sigaction saved_ {};
  static inline bool changed_ = false;
};

// How the trial program ended, and its report.
struct TrialEnd {
  bool killed = false;   // it outlasted the host's wait, and was killed
  bool unended = false;  // killed, it did not end either
  bool unseen = false;   // another part of this process reaped it
  int wait_status = 0;
  std::string report;
};

// Reads what the report holds now into report, but never more than one
// byte past kMaxReport in all; false once it is at its end or that long, so
// that a process that floods the report cannot keep the host reading.
bool ReadReport(int fd, std::string& report) {
  char buffer[512];
  while (report.size() <= kMaxReport) {
    const size_t want = std::min(sizeof buffer, kMaxReport + 1 - report.size());
    const ssize_t n = read(fd, buffer, want);
    if (n > 0) {
      report.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more for now, or the end.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
  return false;
}

// Waits for the trial program pid to end, reading its report from fd. The
// program ends the load and its cleanup itself within kTrialSeconds and
// kTrialCleanupSeconds; it is killed once kTrialGraceSeconds have passed
// after kTrialSeconds, and waited for a second more.
TrialEnd Await(pid_t pid, int fd) {
  using Clock = std::chrono::steady_clock;
  TrialEnd end;
  auto deadline =
      Clock::now() + std::chrono::seconds(kTrialSeconds + kTrialGraceSeconds);
  // Wakes when the trial writes or closes its report, and when it ends.
  // Without a descriptor of the process (a kernel before 5.3, or no
  // descriptor to spare), it looks every millisecond.
  const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  pollfd watched[2] = {{process.get(), POLLIN, 0}, {fd, POLLIN, 0}};
  for (;;) {
    const pid_t waited = waitpid(pid, &end.wait_status, WNOHANG);
    if (waited == pid) break;
    if (waited < 0 && errno != EINTR) {
      // Another part of this process waited for it (a handler of SIGCHLD
      // that waits for every child): it has ended, and how is not known.
      end.unseen = true;
      break;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      if (end.killed) {
        end.unended = true;
        break;
      }
      trial_internal::Kill(process.get(), pid);
      end.killed = true;
      deadline = Clock::now() + std::chrono::seconds(1);
      continue;
    }
    const int timeout = process.get() >= 0 ? static_cast<int>(left.count()) : 1;
    if (poll(watched, 2, timeout) > 0 && watched[1].revents != 0 &&
        !ReadReport(fd, end.report)) {
      watched[1].fd = -1;  // at its end or too long: no longer watched
    }
  }
  ReadReport(fd, end.report);
  return end;
}

// True where error, from posix_spawn, says that the program's file cannot be
// run: missing, not executable, or not a program.
bool FileAtFault(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case ENOEXEC:
    case ELOOP:
    case ENAMETOOLONG:
    case ETXTBSY:
    case EISDIR:
    case ELIBBAD:
      return true;
    default:
      return false;
  }
}

// Starts the trial program on the module name, its report on the write end
// of a pipe; its process. Raises Unstarted when it cannot be started.
pid_t Start(const std::string& program, const std::string& name,
            int report_fd) {
  struct Actions {
    Actions() { Check(posix_spawn_file_actions_init(&value), "posix_spawn"); }
    ~Actions() { posix_spawn_file_actions_destroy(&value); }
    posix_spawn_file_actions_t value;
  } actions;
  // The program needs descriptors beyond the report, and posix_spawn
  // refuses to close those above the report (EBADF) where the limit leaves
  // none: a shortage, said as such.
  if (getdtablesize() <= kTrialReportFd + 1) Check(EMFILE, "posix_spawn");
  // The report first: the write end may be one of the three it replaces.
  Check(posix_spawn_file_actions_adddup2(&actions.value, report_fd,
                                         kTrialReportFd),
        "posix_spawn");
  for (const auto& [fd, mode] : {std::pair{0, O_RDONLY}, std::pair{1, O_WRONLY},
                                 std::pair{2, O_WRONLY}}) {
    Check(posix_spawn_file_actions_addopen(&actions.value, fd, "/dev/null",
                                           mode, 0),
          "posix_spawn");
  }
  Check(posix_spawn_file_actions_addclosefrom_np(&actions.value,
                                                 kTrialReportFd + 1),
        "posix_spawn");
  // Every signal acts as it does by default, whatever the host set, but the
  // two that the C library keeps for itself, which posix_spawn leaves
  // ignored.
  struct Attributes {
    Attributes() { Check(posix_spawnattr_init(&value), "posix_spawn"); }
    ~Attributes() { posix_spawnattr_destroy(&value); }
    posix_spawnattr_t value;
  } attributes;
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  Check(posix_spawnattr_setsigdefault(&attributes.value, &all), "posix_spawn");
  Check(posix_spawnattr_setsigmask(&attributes.value, &none), "posix_spawn");
  Check(posix_spawnattr_setflags(
            &attributes.value, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK),
        "posix_spawn");
  std::vector<std::string> words = {program, name, std::to_string(getpid())};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, program.c_str(), &actions.value,
                                &attributes.value, argv.data(), environ);
  if (error != 0) {
    // The program's file is named where it is at fault; otherwise the call
    // failed (no process to spare, no memory).
    throw Unstarted((FileAtFault(error) ? QuoteText(program, 200)
                                        : std::string("posix_spawn")) +
                    ": " + std::strerror(error));
  }
  return pid;
}

// The trial's report, read line by line.
struct Report {
  // The loading process's lines.
  bool loaded = false;    // "stage loaded"
  bool unloaded = false;  // "stage unloaded"
  std::optional<std::string> refused;
  std::optional<std::string> unstarted;
  // The trial program's own lines.
  std::optional<std::string> end;  // its one end, when of a known form
  std::optional<std::string> unended;
  // Every line complete and known, and the loading process's lines and the
  // unended line given once and in their order: the loading process's lines,
  // then the end lines, then at most the unended line.
  bool sound = true;
};

// True for the text of an end: "timeout", "status N" or "signal N".
bool IsEnding(std::string_view end) {
  if (end == kEndTimeout) return true;
  for (const std::string_view kind : {"status ", "signal "}) {
    if (end.substr(0, kind.size()) == kind) {
      const std::string_view number = end.substr(kind.size());
      return !number.empty() && number.size() <= 3 &&
             number.find_first_not_of("0123456789") == std::string::npos;
    }
  }
  return false;
}

Report Parse(std::string_view text) {
  Report report;
  int ends = 0;  // how many end lines it holds
  while (!text.empty()) {
    const size_t line_end = text.find('\n');
    if (line_end == std::string_view::npos) {
      report.sound = false;  // an incomplete last line
      break;
    }
    const std::string_view line = text.substr(0, line_end);
    text.remove_prefix(line_end + 1);
    const size_t space = line.find(' ');
    const std::string_view tag = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? "" : line.substr(space + 1);
    const bool first = !report.loaded && !report.unloaded && !report.refused &&
                       !report.unstarted && ends == 0;
    bool in_order = false;
    if (tag == kEndTag) {
      // A report has one end: of two, neither is trusted.
      in_order = true;
      report.end.reset();
      if (++ends == 1 && IsEnding(rest)) report.end = std::string(rest);
    } else if (ends > 0) {
      in_order = tag == kUnendedTag && !report.unended;
      if (in_order) report.unended = std::string(rest);
    } else if (line == kStageLoaded) {
      in_order = first;
      report.loaded = true;
    } else if (line == kStageUnloaded) {
      in_order = report.loaded && !report.unloaded;
      report.unloaded = true;
    } else if (space != std::string_view::npos &&
               (tag == kRefusedTag || tag == kUnstartedTag)) {
      std::optional<std::string>& slot =
          tag == kRefusedTag ? report.refused : report.unstarted;
      in_order = first;
      if (!slot) slot = std::string(rest);
    }
    report.sound = report.sound && in_order;
  }
  return report;
}

// The message of the trial's refusal of the module name, or nullopt when the
// trial ended in success.
std::optional<std::string> Verdict(const TrialEnd& end,
                                   const std::string& name) {
  const Report report = Parse(end.report);
  const std::string stage = report.loaded ? "unloading" : "loading";
  const std::string late =
      CannotLoad(name, "the module did not finish " + stage + " within " +
                           std::to_string(kTrialSeconds) + " s");
  const std::string not_whole =
      CannotLoad(name, "its trial load ended without a whole report");
  if (end.unseen) {
    return CannotLoad(name, "the end of its trial load cannot be seen");
  }
  // A report longer than any whole one, which the host stopped reading.
  if (end.report.size() > kMaxReport) return not_whole;
  if (report.sound && report.unstarted && Printable(*report.unstarted)) {
    return CannotLoad(
        name, "its trial load cannot be started (" + *report.unstarted + ")");
  }
  // A process the trial program could not end, as it reports; or the
  // program itself, once it had reported how the load ended, or when it did
  // not end even when killed.
  if (report.unended || end.unended || (end.killed && report.end)) {
    std::string why = "a process that its trial load started cannot be ended";
    if (report.unended && !report.unended->empty() &&
        Printable(*report.unended)) {
      why += " (" + *report.unended + ")";
    }
    return CannotLoad(name, why);
  }
  if (end.killed) return late;
  // How the loading process ended, as the trial program says it once, and
  // only from a trial program that then ended with status 0.
  if (!report.end || !WIFEXITED(end.wait_status) ||
      WEXITSTATUS(end.wait_status) != 0) {
    return not_whole;
  }
  const std::string& ending = *report.end;
  if (ending == kEndTimeout) return late;
  // The trial's own status after the unload; before it, the module's code
  // ended the process, as with any other status.
  if (ending == "status " + std::to_string(kUnloadedStatus) &&
      report.unloaded) {
    if (report.sound) return std::nullopt;
    return not_whole;
  }
  // A load that failed without a fault reports the message a load in the
  // host's own process would give: one line of printable text.
  if (ending == "status 1" && report.sound && report.refused &&
      !report.refused->empty() && Printable(*report.refused)) {
    return *report.refused;
  }
  const bool crashed = ending.rfind("signal ", 0) == 0;
  return CannotLoad(name, std::string("the module ") +
                              (crashed ? "crashed" : "failed") + " while " +
                              stage + " (" + ending + ")");
}

}  // namespace

std::string Ending(int wait_status) {
  return WIFSIGNALED(wait_status)
             ? "signal " + std::to_string(WTERMSIG(wait_status))
             : "status " + std::to_string(WEXITSTATUS(wait_status));
}

void ReportLine(int fd, const std::string& line) {
  const std::string text = line + "\n";
  for (size_t at = 0; at < text.size();) {
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += static_cast<size_t>(n);
  }
}

void TryModule(const std::string& name) {
  std::optional<std::string> refusal;
  try {
    const std::optional<std::string> program = BesideThisProgram(kTrialProgram);
    if (!program) throw Unstarted("the folder of this program is unknown");
    const ChildSignalByDefault child_signal;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) Check(errno, "pipe2");
    Descriptor read_end(ends[0]);
    Descriptor write_end(ends[1]);
    const pid_t pid = Start(*program, name, write_end.get());
    write_end.Close();
    refusal = Verdict(Await(pid, read_end.get()), name);
  } catch (const Unstarted& error) {
    throw LoadError(CannotLoad(name, "its trial load cannot be started (" +
                                         std::string(error.what()) + ")"));
  }
  if (refusal) throw LoadError(*refusal);
}

namespace trial_internal {

void Kill(int process, pid_t pid) {
  if (process >= 0) {
    syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0);
  } else {
    kill(pid, SIGKILL);
  }
}

}  // namespace trial_internal

}  // namespace torvelin::tools
