// A faulty module for the trial load's tests: its load-time code writes to
// standard output and error, then raises TORVELIN_CRASH_SIGNAL (a fault,
// SIGSEGV, unless given).
#include <signal.h>
#include <unistd.h>

#ifndef TORVELIN_CRASH_SIGNAL
#define TORVELIN_CRASH_SIGNAL SIGSEGV
#endif

namespace {

__attribute__((constructor)) void CrashWhileLoading() {
  constexpr char kText[] = "the crash module is loading\n";
  (void)!write(1, kText, sizeof kText - 1);
  (void)!write(2, kText, sizeof kText - 1);
  raise(TORVELIN_CRASH_SIGNAL);
}

}  // namespace
