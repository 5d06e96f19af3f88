// The trial program's cleanup (tools/module_trial.h): how it finds the
// processes it holds as a child subreaper, its children as /proc shows them,
// and how it ends them.
#ifndef TORVELIN_TOOLS_TRIAL_CLEANUP_H_
#define TORVELIN_TOOLS_TRIAL_CLEANUP_H_

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvelin::tools {

// Why a process of the trial was not found: /proc does not show it to the
// trial program (a /proc mounted with hidepid, and a process that ran a
// set-id program or made itself undumpable).
inline constexpr char kHiddenByProc[] = "/proc hides it from the trial";

// Why processes were left once the cleanup's time had passed while it was
// still ending them: it ends one generation at a time, as each becomes its
// child.
extern const std::string kNotEndedInTime;

// The call that failed, with errno's reason.
std::string Failed(std::string_view call);

// The processes whose parent is this process, as /proc shows them, by their
// numbers in this process's own pid namespace. Each number is only a
// candidate: a process may have ended and its number gone to another since,
// and a /proc of another pid namespace numbers every process otherwise, so a
// number is signalled only once waitid has answered for it as this
// process's own child.
//
// The kernel lists a task's children (thread-self/children), and the list is
// held open from Open on. Where the kernel has no such list, every process's
// stat file is read for its parent. Where /proc is of an outer pid
// namespace, each child's number is read from its status file.
class ChildList {
 public:
  // The children that the /proc mounted at proc shows.
  explicit ChildList(std::string proc = "/proc");
  ~ChildList();
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  // Finds this process in /proc and opens the kernel's list. Answers the
  // call that failed for want of descriptors, and why, or nullopt; any other
  // failure is reported by Read. Where Read will open files of /proc (the
  // stat files: two descriptors at a time, the folder and a file; the status
  // files: one), makes sure that two descriptors can be opened.
  std::optional<std::string> Open();

  void Close();

  // The candidates now; when some may be missing, why in reason. Opens the
  // files of /proc that it reads, one or two at a time, where it reads any.
  std::vector<pid_t> Read(std::string& reason) const;

 private:
  std::vector<pid_t> Listed(std::string& reason) const;
  std::vector<pid_t> Scanned(std::string& reason) const;

  std::string proc_;   // where /proc is mounted
  int list_ = -1;      // the kernel's list of this thread's children, or -1
  pid_t self_ = 0;     // this process's number in /proc's pid namespace
  size_t depth_ = 0;   // how many pid namespaces its own lies below /proc's
  std::string fault_;  // why /proc cannot show this process's children
};

using Clock = std::chrono::steady_clock;

// Waits up to wait for a SIGCHLD, held pending by child_signal.
void AwaitChildSignal(const sigset_t& child_signal, Clock::duration wait);

// Kills every process that descends from this one, a child subreaper with
// SIGCHLD blocked as child_signal holds it, and waits for each to end, until
// deadline. As each such process loses its parent, it becomes this one's
// child, found in children. Signals only a process that waitid answers for
// as this process's own child. Answers nullopt once none is left;
// otherwise why one is left: the failed kill and its reason, or the reason
// that children gives; failing those, kNotEndedInTime where its last look
// found a child to signal, and kHiddenByProc where it found none.
std::optional<std::string> EndDescendants(const ChildList& children,
                                          const sigset_t& child_signal,
                                          Clock::time_point deadline);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_TRIAL_CLEANUP_H_
