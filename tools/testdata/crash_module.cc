// A faulty module for the trial load's tests: its load-time code writes to
// standard output and error, then faults.
#include <signal.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void FaultWhileLoading() {
  constexpr char kText[] = "the crash module is loading\n";
  (void)!write(1, kText, sizeof kText - 1);
  (void)!write(2, kText, sizeof kText - 1);
  raise(SIGSEGV);
}

}  // namespace
