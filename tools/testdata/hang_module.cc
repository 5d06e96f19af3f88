// A faulty module for the trial load's tests: its load-time code never
// returns. It first records the number of its process (pid_file.h), so that a
// test can see that no such process is left behind.
#include <unistd.h>

#include "pid_file.h"

namespace {

__attribute__((constructor)) void NeverReturn() {
  RecordPid(PidFile(), getpid());
  for (;;) pause();
}

}  // namespace
