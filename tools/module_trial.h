// The trial load. Before a host loads a module into its own process, the
// program torvelin-module-trial, beside the host's program, loads it once in
// a process of its own, the way the host will: dlopen, the four exports, the
// class factories of both classes asked for and released, then the unload. A
// module that crashes, fails or hangs while it loads or unloads (its own
// load-time code, or the system loader reading a damaged file or a damaged
// dependency) ends or outlasts that process, not the host, and is refused.
//
// The trial program loads the module in a process it forks, and holds every
// process that descends from it as a child subreaper: once the loading
// process has ended, or has been killed after kTrialSeconds, the trial
// program kills whatever processes the module's code started, waits for each
// to end, reports how the loading process ended, and ends itself. Its core
// size limit is 0: no process of the trial writes a core file.
#ifndef TORVELIN_TOOLS_MODULE_TRIAL_H_
#define TORVELIN_TOOLS_MODULE_TRIAL_H_

#include <string>

namespace torvelin::tools {

// The trial program's file name, in the folder of the program that runs it.
inline constexpr char kTrialProgram[] = "torvelin-module-trial";
// A load that has not ended within this many seconds is killed, and its
// module refused.
inline constexpr int kTrialSeconds = 10;
// The host waits this much longer for the trial program itself, which then
// ends what the load left behind, before it kills the trial program.
inline constexpr int kTrialGraceSeconds = 5;
// The trial program writes its report on this descriptor.
inline constexpr int kTrialReportFd = 3;

// The report is one line for each thing the trial saw, a tag and its text:
//   "stage loaded"     the module loaded, both class factories released
//   "stage unloaded"   DllCanUnloadNow asked and the module closed; the
//                      loading process then ends with status 0
//   "refused MESSAGE"  the load failed as a load in the host would, with that
//                      load's message; the loading process ends with status 1
//   "unstarted WHY"    a step of the trial's set-up failed
//   "end status N", "end signal N", "end timeout"
//                      how the loading process ended, written once every
//                      process that descends from it has ended
inline constexpr char kStageLoaded[] = "stage loaded";
inline constexpr char kStageUnloaded[] = "stage unloaded";
inline constexpr char kRefusedTag[] = "refused";
inline constexpr char kUnstartedTag[] = "unstarted";
inline constexpr char kEndTag[] = "end";
inline constexpr char kEndTimeout[] = "timeout";

// How a process ended, as the report's end says it: "status N" or
// "signal N", from its wait status.
std::string Ending(int wait_status);

// Runs the trial load of the module name (as LoadedModule names it) and
// answers when it ended in success; raises LoadError saying why otherwise:
// the trial could not be started, the load was refused (the trial's own
// message), it crashed, failed or did not end within kTrialSeconds. The
// trial's standard output and error go nowhere, and no process of it is left
// behind. While the trial runs, SIGCHLD acts as by default in the calling
// process, whatever it was set to, so that the trial is this process's own to
// wait for.
void TryModule(const std::string& name);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_MODULE_TRIAL_H_
