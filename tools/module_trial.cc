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
#include <vector>

#include "tools/module_loader.h"
#include "tools/quoting.h"

extern char** environ;

namespace torvelin::tools {
namespace {

// The most of the trial's report that is kept; its own message is one line
// of at most a few hundred bytes.
constexpr size_t kMaxReport = 1024;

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

// How the trial ended.
struct TrialEnd {
  bool timed_out = false;
  bool unseen = false;  // the host could not wait for it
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

// Waits for the trial process pid to end, reading its report from fd, and
// ends it with SIGKILL once kTrialSeconds have passed.
TrialEnd Await(pid_t pid, int fd) {
  TrialEnd end;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(kTrialSeconds);
  // Wakes when the trial writes or closes its report, and when it ends: its
  // end closes the report only if no process the module started keeps it
  // open. Without a descriptor of the process (a kernel before 5.3), it
  // looks every millisecond.
  const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  pollfd watched[2] = {{process.get(), POLLIN, 0}, {fd, POLLIN, 0}};
  for (;;) {
    const pid_t waited = waitpid(pid, &end.wait_status, WNOHANG);
    if (waited == pid) break;
    if (waited < 0 && errno != EINTR) {
      // The process is not this one's to wait for (SIGCHLD ignored): it
      // cannot be told how the trial ended.
      kill(pid, SIGKILL);
      end.unseen = true;
      break;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &end.wait_status, 0) < 0 && errno == EINTR) {
      }
      end.timed_out = true;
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
// of a pipe; the process, or nullopt with the reason in fault.
std::optional<pid_t> Start(const std::string& program, const std::string& name,
                           int report_fd, std::string& fault) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The report first: the write end may be one of the three it replaces.
  posix_spawn_file_actions_adddup2(&actions, report_fd, kTrialReportFd);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, kTrialReportFd + 1);
  // Every signal acts as it does by default, whatever the host set.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<std::string> words = {program, name, std::to_string(getpid())};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes,
                                argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    fault = QuoteText(program, 200) + ": " + std::strerror(error);
    return std::nullopt;
  }
  return pid;
}

// The message of the trial's refusal of the module name, or nullopt when the
// trial ended in success.
std::optional<std::string> Verdict(const TrialEnd& end,
                                   const std::string& name) {
  // The trial reports "loaded" before it unloads the module.
  const bool loaded = end.report == "loaded\n";
  const std::string stage = loaded ? "unloading" : "loading";
  if (end.timed_out) {
    return CannotLoad(name, "the module did not finish " + stage + " within " +
                                std::to_string(kTrialSeconds) + " s");
  }
  if (end.unseen) {
    return CannotLoad(name, "the end of its trial load cannot be seen");
  }
  if (WIFSIGNALED(end.wait_status)) {
    return CannotLoad(name, "the module crashed while " + stage + " (signal " +
                                std::to_string(WTERMSIG(end.wait_status)) +
                                ")");
  }
  const int status = WEXITSTATUS(end.wait_status);
  if (status == 0 && loaded) return std::nullopt;
  // A load that failed without a fault reports the message a load in the
  // host's own process would give: one line of printable text.
  const size_t line_end = end.report.find('\n');
  if (status == 1 && line_end != std::string::npos && line_end > 0 &&
      line_end + 1 == end.report.size() &&
      Printable(std::string_view(end.report).substr(0, line_end))) {
    return end.report.substr(0, line_end);
  }
  return CannotLoad(name, "the module failed while " + stage + " (status " +
                              std::to_string(status) + ")");
}

}  // namespace

void TryModule(const std::string& name) {
  const auto cannot_start = [&name](const std::string& why) {
    return LoadError(
        CannotLoad(name, "its trial load cannot be started (" + why + ")"));
  };
  const std::optional<std::string> program = BesideThisProgram(kTrialProgram);
  if (!program) throw cannot_start("the folder of this program is unknown");
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw cannot_start(std::strerror(errno));
  Descriptor read_end(ends[0]);
  Descriptor write_end(ends[1]);
  fcntl(read_end.get(), F_SETFL, O_NONBLOCK);
  std::string fault;
  const std::optional<pid_t> pid =
      Start(*program, name, write_end.get(), fault);
  write_end.Close();
  if (!pid) throw cannot_start(fault);
  if (const std::optional<std::string> refusal =
          Verdict(Await(*pid, read_end.get()), name)) {
    throw LoadError(*refusal);
  }
}

}  // namespace torvelin::tools
