#include "tools/trial_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "tools/module_trial.h"

namespace torvelin::tools {
namespace {

// The numbers of text: each run of decimal digits that makes a number above
// 0 that a pid_t holds.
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

// Reads the file that fd has open from its start, its first most bytes at
// most; false, with errno, when a read fails.
bool ReadFrom(int fd, std::string& text, size_t most = 1 << 20) {
  text.clear();
  char buffer[4096];
  while (text.size() < most) {
    const size_t want = std::min(sizeof buffer, most - text.size());
    const ssize_t n = pread(fd, buffer, want, static_cast<off_t>(text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

// The file at path, its first most bytes at most; false, with errno, when
// it cannot be opened or read.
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

// The parent of a process, from its stat file: "PID (NAME) STATE PARENT
// ...", where the name may hold any byte, ")" and the newline included, and
// nothing after it holds ")"; nullopt when the text is not of that form.
std::optional<pid_t> StatParent(std::string_view stat) {
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string_view::npos) return std::nullopt;
  // ") S PARENT ": a state of one character, then the parent's number.
  std::string_view rest = stat.substr(name_end + 1);
  if (rest.size() < 4 || rest[0] != ' ' || rest[2] != ' ') return std::nullopt;
  rest.remove_prefix(3);
  pid_t parent = 0;
  const auto [next, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), parent);
  if (error != std::errc() || next == rest.data() + rest.size() ||
      *next != ' ') {
    return std::nullopt;
  }
  return parent;
}

// True where errno, from opening or reading a file of a process in /proc,
// says that /proc does not show that process to this one: the file is
// missing (hidepid=2, or the process has gone) or refused (hidepid=1).
bool NotShown() {
  return errno == ENOENT || errno == ESRCH || errno == EACCES || errno == EPERM;
}

// True when pid is a child of this process that it has not waited for:
// waitid answers only for a process's own children, in its own pid
// namespace, and the number of one not waited for is still its own.
bool OwnChild(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT | __WALL) == 0;
}

}  // namespace

const std::string kNotEndedInTime = "its processes were not all ended within " +
                                    std::to_string(kTrialCleanupSeconds) + " s";

std::string Failed(std::string_view call) {
  const int error = errno;
  return std::string(call) + ": " + std::strerror(error);
}

ChildList::ChildList(std::string proc) : proc_(std::move(proc)) {}

ChildList::~ChildList() { Close(); }

std::optional<std::string> ChildList::Open() {
  const auto short_of_descriptors = [] {
    return errno == EMFILE || errno == ENFILE;
  };
  const std::string status_path = proc_ + "/thread-self/status";
  std::string status;
  if (!ReadFile(status_path, status, 64 * 1024)) {
    if (short_of_descriptors()) return Failed("open(" + status_path + ")");
    fault_ = Failed(status_path);
    return std::nullopt;
  }
  const std::vector<pid_t> pids = NamespacePids(status);
  if (!pids.empty()) {
    self_ = pids.front();
    depth_ = pids.size() - 1;
  } else {
    // A kernel that does not say: /proc is this process's namespace's when
    // it names this process by its own number.
    char link[32] = {};
    if (readlink((proc_ + "/self").c_str(), link, sizeof link - 1) < 0 ||
        std::to_string(getpid()) != link) {
      fault_ = proc_ + " is of another pid namespace";
    }
    self_ = getpid();
  }
  const std::string list_path = proc_ + "/thread-self/children";
  list_ = open(list_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (list_ < 0 && short_of_descriptors()) {
    return Failed("open(" + list_path + ")");
  }
  // Reading stat or status files takes descriptors: a shortage of them
  // shows now, before the load.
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

void ChildList::Close() {
  if (list_ >= 0) close(list_);
  list_ = -1;
}

std::vector<pid_t> ChildList::Read(std::string& reason) const {
  if (!fault_.empty()) {
    reason = fault_;
    return {};
  }
  std::vector<pid_t> listed = list_ >= 0 ? Listed(reason) : Scanned(reason);
  if (depth_ == 0) return listed;
  std::vector<pid_t> own;
  for (const pid_t pid : listed) {
    std::string status;
    const std::string path = proc_ + "/" + std::to_string(pid) + "/status";
    if (!ReadFile(path, status, 64 * 1024)) {
      // A child stays in /proc until this process has waited for it, so the
      // file of one listed is missing or refused only where /proc hides it.
      reason = NotShown() ? kHiddenByProc : Failed(path);
      continue;
    }
    const std::vector<pid_t> pids = NamespacePids(status);
    if (pids.size() > depth_) own.push_back(pids[depth_]);
  }
  return own;
}

std::vector<pid_t> ChildList::Listed(std::string& reason) const {
  std::string text;
  if (!ReadFrom(list_, text)) {
    reason = Failed(proc_ + "/thread-self/children");
    return {};
  }
  return Numbers(text);
}

std::vector<pid_t> ChildList::Scanned(std::string& reason) const {
  std::vector<pid_t> children;
  DIR* proc = opendir(proc_.c_str());
  if (proc == nullptr) {
    reason = Failed(proc_);
    return children;
  }
  while (const dirent* entry = readdir(proc)) {
    const std::vector<pid_t> number = Numbers(entry->d_name);
    if (number.size() != 1 || std::to_string(number[0]) != entry->d_name) {
      continue;
    }
    const std::string path = proc_ + "/" + entry->d_name + "/stat";
    std::string stat;
    if (!ReadFile(path, stat, 1024)) {
      // A process that has gone, or one that /proc does not show: any
      // process's, not known to be a child. Where a child runs and none is
      // found, EndDescendants says that /proc hides it.
      if (!NotShown()) reason = Failed(path);
      continue;
    }
    if (StatParent(stat) == self_) children.push_back(number[0]);
  }
  closedir(proc);
  return children;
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
    if (left <= Clock::duration::zero()) {
      if (!reason.empty()) return reason;
      // A child still runs: either the last look found one to signal, and
      // more generations are left (each becomes a child only once its
      // parent has ended), or it found none, as /proc does not show it.
      return signalled ? kNotEndedInTime : kHiddenByProc;
    }
    // Until a child ends; a child not listed yet (an orphan on its way to
    // this process) or not signalled is looked for again soon.
    AwaitChildSignal(child_signal,
                     signalled ? left
                               : std::min<Clock::duration>(
                                     left, std::chrono::milliseconds(10)));
  }
}

}  // namespace torvelin::tools
