// The trial load. Before a host loads a module into its own process, the
// program torvelin-module-trial, beside the host's program, loads it once in
// a process of its own, the way the host will: dlopen, the four exports, the
// class factories of both classes asked for and released, then the unload. A
// module that crashes, fails or hangs while it loads or unloads (its own
// load-time or unload-time code, or the system loader reading a damaged file
// or a damaged dependency) ends or outlasts that process, not the host, and
// is refused.
//
// The trial program loads the module in a process it forks, which leads a
// process group of its own before any code of the module runs, and holds every
// process that descends from it as a child subreaper: once the loading
// process has ended, or has been killed after kTrialSeconds, the trial
// program reports how it ended, kills whatever processes the module's code
// started, each verified first as its own child, waits up to
// kTrialCleanupSeconds for them to end, gives the terminal's foreground back
// to the group that held it where the loading process's group took it, or a
// group with no process left holds it, and ends itself. Its core size limit is
// 0: no process of the trial writes a core file.
#ifndef TORVELIN_TOOLS_MODULE_TRIAL_H_
#define TORVELIN_TOOLS_MODULE_TRIAL_H_

#include <sys/types.h>

#include <string>

namespace torvelin::tools {

// The trial program's file name, in the folder of the program that runs it.
inline constexpr char kTrialProgram[] = "torvelin-module-trial";
// A load that has not ended within this many seconds is killed, and its
// module refused.
inline constexpr int kTrialSeconds = 10;
// Once the load has ended, the trial program ends what it left behind within
// this many seconds, or reports what it could not end.
inline constexpr int kTrialCleanupSeconds = 2;
// The trial program gives each of its lines after the load, its end and its
// unended line, this many seconds to reach the report: only a report that a
// process of the module filled past any whole one, which the host no longer
// reads, keeps such a line out. Its unstarted line, written before any code
// of the module has run, has no such bound.
inline constexpr int kTrialWriteSeconds = 1;
// The host waits this much longer than kTrialSeconds for the trial program
// itself before it kills the program: time for the end, the cleanup and the
// line after it.
inline constexpr int kTrialGraceSeconds = 5;
static_assert(kTrialCleanupSeconds + 2 * kTrialWriteSeconds <
              kTrialGraceSeconds);
// The trial program writes its report on this descriptor.
inline constexpr int kTrialReportFd = 3;
// The status the loading process ends with once the module is unloaded and
// the process's own end (which runs the unload-time code of a module that
// dlclose left loaded) has returned: one of the trial's own, which a module
// ending the process would not give by chance.
inline constexpr int kUnloadedStatus = 93;

// The report is one line for each thing the trial saw, a tag and its text.
// The loading process writes, in this order:
//   "stage loaded"     the module loaded, both class factories released
//   "stage unloaded"   DllCanUnloadNow asked and the module closed; the
//                      loading process then ends with kUnloadedStatus
// or, in their place, one of:
//   "refused MESSAGE"  the load failed as a load in the host would, with that
//                      load's message; the loading process ends with status 1
//   "unstarted WHY"    a step of its set-up failed; it ends with status 2
// The trial program itself then writes:
//   "end status N", "end signal N", "end timeout"
//                      how the loading process ended, once it has ended or
//                      been killed
//   "unended WHY"      after the end, when a process that descends from the
//                      loading process could not be ended in its time, and
//                      why: the failed kill and its reason ("kill:
//                      Operation not permitted"), kHiddenByProc
//                      (tools/trial_cleanup.h), or processes left once
//                      kTrialCleanupSeconds had passed; the host takes
//                      "unended" alone too
// and ends with status 0; or, when a step of its own set-up fails, writes
// "unstarted WHY" alone and ends with status 2. A report longer than the
// longest whole one is not whole, and the host reads no more of it.
//
// The trial answers for what the module's code does in the loading process
// and in the processes that it starts. Code that acts on other processes or
// on the trial's descriptors is the module's own: the processes that the
// module's code starts hold the report too, and one of them can write a
// whole report before the loading process has ended, or read the trial
// program's end out of the pipe; code that signals or stops the trial
// program or the host, or clears its parent-death signal, can end the host
// or leave processes running. The trial does not guard against that: a
// module that passes it still runs its code in the host's process.
inline constexpr char kStageLoaded[] = "stage loaded";
inline constexpr char kStageUnloaded[] = "stage unloaded";
inline constexpr char kRefusedTag[] = "refused";
inline constexpr char kUnstartedTag[] = "unstarted";
inline constexpr char kEndTag[] = "end";
inline constexpr char kEndTimeout[] = "timeout";
inline constexpr char kUnendedTag[] = "unended";

// How a process ended, as the report's end says it: "status N" or
// "signal N", from its wait status.
std::string Ending(int wait_status);

// Writes line and a newline to the trial's report on fd, whole.
void ReportLine(int fd, const std::string& line);

// Runs the trial load of the module name (as LoadedModule names it) and
// answers when it ended in success: the report whole, both stages in order,
// the loading process ended with kUnloadedStatus, nothing left behind, and
// the trial program ended with status 0. Raises LoadError saying why
// otherwise: the trial could not be started, the load was refused (the
// trial's own message), it crashed, failed or did not end within
// kTrialSeconds, a process it started could not be ended, or its report was
// not whole. The trial's standard output and error go nowhere. While any
// trial of this process runs, SIGCHLD acts as by default in it, whatever it
// was set to, so that each trial is this process's own to wait for; the
// setting is restored when the last trial ends. May be called from several
// threads at once.
void TryModule(const std::string& name);

namespace trial_internal {

// Sends SIGKILL to the trial program pid, through process, its descriptor,
// where the kernel gave one: only the descriptor surely names that program,
// as its number may belong to another process once something else has
// reaped it. By its number only where there is no descriptor.
void Kill(int process, pid_t pid);

}  // namespace trial_internal

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_MODULE_TRIAL_H_
