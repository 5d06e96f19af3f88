// The trial load. Before a host loads a module into its own process, the
// program torvelin-module-trial, beside the host's program, loads it once in
// a process of its own, the way the host will: dlopen, the four exports, the
// class factories of both classes asked for and released, then the unload. A
// module that crashes, fails or hangs while it loads or unloads (its own
// load-time code, or the system loader reading a damaged file or a damaged
// dependency) ends or outlasts that process, not the host, and is refused.
#ifndef TORVELIN_TOOLS_MODULE_TRIAL_H_
#define TORVELIN_TOOLS_MODULE_TRIAL_H_

#include <string>

namespace torvelin::tools {

// The trial program's file name, in the folder of the program that runs it.
inline constexpr char kTrialProgram[] = "torvelin-module-trial";
// A trial that has not ended within this many seconds is ended, and its
// module refused.
inline constexpr int kTrialSeconds = 10;
// The trial program writes its report on this descriptor.
inline constexpr int kTrialReportFd = 3;

// Runs the trial load of the module name (as LoadedModule names it) and
// answers when it ended in success; raises LoadError saying why otherwise:
// the trial program could not be started, the load was refused (the trial's
// own message), it crashed, failed or did not end within kTrialSeconds. The
// trial's standard output and error go nowhere, and no process of it is left
// behind.
void TryModule(const std::string& name);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_MODULE_TRIAL_H_
