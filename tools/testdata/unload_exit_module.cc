// Modules for the trial load's tests that end the process while they unload:
// their unload-time code calls TORVELIN_UNLOAD_EXIT (exit or _exit) with
// TORVELIN_UNLOAD_STATUS, both chosen when the module is compiled. Built with
// the empty module's entry points, they load as a sound module does.
#include <stdlib.h>
#include <unistd.h>

namespace {

__attribute__((destructor)) void EndWhileUnloading() {
  TORVELIN_UNLOAD_EXIT(TORVELIN_UNLOAD_STATUS);
}

}  // namespace
