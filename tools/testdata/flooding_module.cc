// A module for the trial load's tests that fills the trial's report once the
// loading process has reported its unload. Its load-time code forks a child
// that sleeps, recorded in the pid file (pid_file.h), for the trial's cleanup
// to end. Its unload-time code, which runs at the loading process's end (a
// unique symbol keeps the module loaded past dlclose), writes to the report
// through a descriptor of its own until the pipe has stayed full for a fifth
// of a second: the host no longer reads a report that long.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

#include "pid_file.h"

namespace {

__attribute__((constructor)) void StartSleeper() {
  const pid_t child = fork();
  if (child == 0) {
    sleep(60);
    _exit(0);
  }
  RecordPid(PidFile(), child);
}

__attribute__((destructor)) void FillTheReport() {
  const int fd = open("/proc/self/fd/3", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  char block[4096];
  memset(block, 'x', sizeof block);
  pollfd writable = {fd, POLLOUT, 0};
  for (;;) {
    if (write(fd, block, sizeof block) > 0) continue;
    if (errno != EAGAIN || poll(&writable, 1, 200) <= 0) break;
  }
  close(fd);
}

}  // namespace

// The static local of an inline function of default visibility is a unique
// symbol (STB_GNU_UNIQUE).
__attribute__((visibility("default"))) inline int& Shared() {
  static int value = 0;
  return value;
}
extern "C" __attribute__((visibility("default"))) int TorvelinTestShared() {
  return ++Shared();
}
