// For the trial load's tests: a program that, once the file named by its
// first argument exists, makes a process group of its own the foreground
// group of its controlling terminal, with SIGTTOU ignored, as a shell does
// for the job it runs in the foreground; then creates the file named by its
// second argument and sleeps a minute, unless it is ended first.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  if (setpgid(0, 0) != 0) return 1;
  signal(SIGTTOU, SIG_IGN);
  for (int tries = 0; access(argv[1], F_OK) != 0; ++tries) {
    if (tries == 2000) return 1;
    usleep(10 * 1000);
  }
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0 || tcsetpgrp(tty, getpgrp()) != 0) return 1;
  const int taken = open(argv[2], O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (taken < 0) return 1;
  close(taken);
  sleep(60);
  return 0;
}
