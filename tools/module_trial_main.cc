// torvelin-module-trial MODULE HOST_PID: the trial load of a module, which a
// host runs before it loads the module into its own process
// (tools/module_trial.h). Loads the module as the host does, asks for both
// class factories, releases them and unloads it; reports "loaded" or the
// load's failure on descriptor 3 and ends with status 0 or 1. A fault of the
// module or of the system loader ends it by its signal.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include "tools/module_loader.h"
#include "tools/module_trial.h"

// Built with AddressSanitizer, the program must still end by the signal of
// a fault, as a host would, and leave leaks to the tests of the component.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
         "detect_leaks=0";
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // The trial ends with the host that started it, whatever ends the host.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (std::to_string(getppid()) != argv[2]) return 2;
  return torvelin::tools::RunTrial(argv[1], torvelin::tools::kTrialReportFd);
}
