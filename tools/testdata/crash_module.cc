// A faulty module for the trial load's tests: its load-time code writes to
// standard output and error, then makes TORVELIN_CRASH_CALL, a call that
// signals its own process, alone or with its process group: raise(SIGSEGV),
// a fault, unless given.
#include <signal.h>
#include <unistd.h>

#ifndef TORVELIN_CRASH_CALL
#define TORVELIN_CRASH_CALL raise(SIGSEGV)
#endif

namespace {

__attribute__((constructor)) void CrashWhileLoading() {
  constexpr char kText[] = "the crash module is loading\n";
  (void)!write(1, kText, sizeof kText - 1);
  (void)!write(2, kText, sizeof kText - 1);
  TORVELIN_CRASH_CALL;
}

}  // namespace
