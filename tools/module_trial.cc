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

// The most of the trial's report that is kept: the tags and numbers of its
// lines, and the longest message of a failed load.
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

// While it lives, SIGCHLD acts as by default in this process. A process that
// ignores SIGCHLD (as one started with it ignored does: exec keeps it so) has
// its children reaped by the kernel, and could not see how the trial ended.
class ChildSignalByDefault {
 public:
  ChildSignalByDefault() {
    if (sigaction(SIGCHLD, nullptr, &saved_) != 0) Check(errno, "sigaction");
    if (saved_.sa_handler != SIG_IGN && (saved_.sa_flags & SA_NOCLDWAIT) == 0) {
      return;
    }
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    if (sigaction(SIGCHLD, &by_default, nullptr) != 0)
      Check(errno, "sigaction");
    changed_ = true;
  }
  ~ChildSignalByDefault() {
    if (changed_) sigaction(SIGCHLD, &saved_, nullptr);
  }
  ChildSignalByDefault(const ChildSignalByDefault&) = delete;
  ChildSignalByDefault& operator=(const ChildSignalByDefault&) = delete;

 private:
  struct sigaction saved_ {};
  bool changed_ = false;
};

// How the trial program ended, and its report.
struct TrialEnd {
  bool killed = false;  // it outlasted the host's wait, and was killed
  bool unseen = false;  // another part of this process reaped it
  int wait_status = 0;
  std::string report;
};

// Reads what the report holds now into report, up to kMaxReport bytes and
// the rest dropped; false once it is at its end.
bool ReadReport(int fd, std::string& report) {
  char buffer[512];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      const size_t room = kMaxReport - std::min(kMaxReport, report.size());
      report.append(buffer, std::min(static_cast<size_t>(n), room));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more for now, or the end.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

// Sends SIGKILL to the process pid, through process, its descriptor, when
// there is one.
void Kill(int process, pid_t pid) {
  if (process >= 0 &&
      syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0) == 0) {
    return;
  }
  kill(pid, SIGKILL);
}

// Waits for the trial program pid to end, reading its report from fd. The
// program ends the load itself after kTrialSeconds; it is killed once
// kTrialGraceSeconds more have passed.
TrialEnd Await(pid_t pid, int fd) {
  TrialEnd end;
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::seconds(kTrialSeconds + kTrialGraceSeconds);
  // Wakes when the trial writes or closes its report, and when it ends.
  // Without a descriptor of the process (a kernel before 5.3), it looks
  // every millisecond.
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
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      // Not yet waited for, its number is still its own.
      Kill(process.get(), pid);
      while (waitpid(pid, &end.wait_status, 0) < 0 && errno == EINTR) {
      }
      end.killed = true;
      break;
    }
    const int timeout = process.get() >= 0 ? static_cast<int>(left.count()) : 1;
    if (poll(watched, 2, timeout) > 0 && watched[1].revents != 0 &&
        !ReadReport(fd, end.report)) {
      watched[1].fd = -1;  // at its end: no longer watched
    }
  }
  ReadReport(fd, end.report);
  return end;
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
  // Every signal acts as it does by default, whatever the host set.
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
    throw Unstarted(QuoteText(program, 200) + ": " + std::strerror(error));
  }
  return pid;
}

// The trial's report, read line by line.
struct Report {
  bool loaded = false;    // "stage loaded"
  bool unloaded = false;  // "stage unloaded", after it
  std::optional<std::string> refused;
  std::optional<std::string> unstarted;
  std::optional<std::string> end;
  // Every line complete, known and given once, none after the end, and the
  // end one of its forms.
  bool sound = true;
};

Report Parse(std::string_view text) {
  Report report;
  const auto is_ending = [](std::string_view end) {
    if (end == kEndTimeout) return true;
    for (const std::string_view kind : {"status ", "signal "}) {
      if (end.substr(0, kind.size()) == kind) {
        const std::string_view number = end.substr(kind.size());
        return !number.empty() && number.size() <= 3 &&
               number.find_first_not_of("0123456789") == std::string::npos;
      }
    }
    return false;
  };
  while (!text.empty() && report.sound) {
    const size_t line_end = text.find('\n');
    if (line_end == std::string_view::npos || report.end) {
      report.sound = false;
      break;
    }
    const std::string_view line = text.substr(0, line_end);
    text.remove_prefix(line_end + 1);
    const size_t space = line.find(' ');
    const std::string_view tag = line.substr(0, space);
    std::optional<std::string>* slot = tag == kRefusedTag ? &report.refused
                                       : tag == kUnstartedTag
                                           ? &report.unstarted
                                       : tag == kEndTag ? &report.end
                                                        : nullptr;
    if (line == kStageLoaded && !report.loaded) {
      report.loaded = true;
    } else if (line == kStageUnloaded && report.loaded && !report.unloaded) {
      report.unloaded = true;
    } else if (slot != nullptr && !slot->has_value() &&
               space != std::string_view::npos) {
      *slot = std::string(line.substr(space + 1));
      report.sound = slot != &report.end || is_ending(**slot);
    } else {
      report.sound = false;
    }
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
  if (end.killed) return late;
  if (end.unseen) {
    return CannotLoad(name, "the end of its trial load cannot be seen");
  }
  if (report.sound && report.unstarted && Printable(*report.unstarted)) {
    return CannotLoad(
        name, "its trial load cannot be started (" + *report.unstarted + ")");
  }
  // How the loading process ended, as the trial program reports once it has
  // ended every process of the trial; otherwise how the program itself ended.
  const bool reported = report.sound && report.end &&
                        WIFEXITED(end.wait_status) &&
                        WEXITSTATUS(end.wait_status) == 0;
  const std::string ending = reported ? *report.end : Ending(end.wait_status);
  if (ending == kEndTimeout) return late;
  if (ending == "status 0" && report.unloaded) return std::nullopt;
  // A load that failed without a fault reports the message a load in the
  // host's own process would give: one line of printable text.
  if (ending == "status 1" && report.refused && !report.loaded &&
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

}  // namespace torvelin::tools
