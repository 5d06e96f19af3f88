// Modules for the trial load's tests that end the process while they unload:
// their unload-time code calls TORVELIN_UNLOAD_EXIT (exit, _exit or raise)
// with TORVELIN_UNLOAD_STATUS, both chosen when the module is compiled. Built
// with the empty module's entry points, they load as a sound module does.
// Built with TORVELIN_STAY_LOADED, the module holds a unique symbol, which
// dlclose leaves loaded: its unload-time code runs at the process's end.
// Built with TORVELIN_CARRY_ON, its load-time code forks and the child, a
// copy of the loading process, carries on with the load and the unload and
// reports each stage; the loading process waits for it, then carries on
// too, and its unload-time code alone ends it. Built with
// TORVELIN_END_WHILE_LOADING, its load-time code ends the process instead.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#ifdef TORVELIN_CARRY_ON
pid_t loading = 0;

__attribute__((constructor)) void ForkAndCarryOn() {
  loading = getpid();
  const pid_t copy = fork();
  if (copy > 0) waitpid(copy, nullptr, 0);
}
#endif

#ifdef TORVELIN_END_WHILE_LOADING
__attribute__((constructor)) void EndWhileLoading() {
  TORVELIN_UNLOAD_EXIT(TORVELIN_UNLOAD_STATUS);
}
#else
__attribute__((destructor)) void EndWhileUnloading() {
#ifdef TORVELIN_CARRY_ON
  if (getpid() != loading) return;
#endif
  TORVELIN_UNLOAD_EXIT(TORVELIN_UNLOAD_STATUS);
}
#endif

}  // namespace

#ifdef TORVELIN_STAY_LOADED
// The static local of an inline function of default visibility is a unique
// symbol (STB_GNU_UNIQUE).
__attribute__((visibility("default"))) inline int& Shared() {
  static int value = 0;
  return value;
}
extern "C" __attribute__((visibility("default"))) int TorvelinTestShared() {
  return ++Shared();
}
#endif
