// A faulty module for the trial load's tests: its load-time code never
// returns, or, built with TORVELIN_LOAD_SECONDS, returns after that many
// seconds. It first records the number of its process (pid_file.h), so that
// a test can see that no such process is left behind, or that the load has
// begun.
#include <unistd.h>

#include "pid_file.h"

namespace {

__attribute__((constructor)) void HoldTheLoad() {
  RecordPid(PidFile(), getpid());
#ifdef TORVELIN_LOAD_SECONDS
  sleep(TORVELIN_LOAD_SECONDS);
#else
  for (;;) pause();
#endif
}

}  // namespace
