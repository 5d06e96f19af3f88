// A sound module for the trial load's tests whose load-time code uses its
// controlling terminal, as a library that sets up the terminal when it loads
// may do: it sets the terminal's attributes (TOSTOP among them, so that a
// process outside the terminal's foreground group that writes to it is
// stopped), writes a line to it and sets the attributes back. Built with
// TORVELIN_READ_TERMINAL, it reads a byte of it instead; built with
// TORVELIN_TAKE_TERMINAL, it makes its own process group the terminal's
// foreground group, as a program that runs in the foreground does, then
// writes its line, and with TORVELIN_THEN_CRASH as well, it then raises
// SIGSEGV. Built with TORVELIN_LIST_DESCRIPTORS, it writes the numbers of
// the descriptors open when it began to load instead. Built with
// TORVELIN_TAKE_TERMINAL_IN_CHILD, it forks a process that makes a group of
// its own the foreground group, writes the line once it has, and sleeps; the
// load returns once that process has tried, or has been stopped for trying.
// Built with TORVELIN_AWAIT_FILE, it creates the file named by
// TORVELIN_AWAITED_FILE with ".loading" added, and waits for that file
// itself, 10 s at most. Without a controlling terminal it does nothing.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char kText[] = "the terminal module is loading\n";

__attribute__((constructor)) void UseTheTerminal() {
#ifdef TORVELIN_LIST_DESCRIPTORS
  // The first 64, before the module opens one of its own.
  char list[256] = "the terminal module sees descriptors";
  int length = sizeof "the terminal module sees descriptors" - 1;
  for (int fd = 0; fd < 64; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0) {
      length += snprintf(list + length, sizeof list - length, " %d", fd);
    }
  }
  list[length++] = '\n';
#endif
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
#if defined(TORVELIN_READ_TERMINAL)
  char byte = 0;
  (void)!read(tty, &byte, 1);
#elif defined(TORVELIN_LIST_DESCRIPTORS)
  (void)!write(tty, list, length);
#elif defined(TORVELIN_TAKE_TERMINAL_IN_CHILD)
  int taken[2];
  if (pipe2(taken, O_CLOEXEC) == 0) {
    const pid_t child = fork();
    if (child == 0) {
      setpgid(0, 0);
      if (tcsetpgrp(tty, getpgrp()) == 0) {
        (void)!write(tty, kText, sizeof kText - 1);
      }
      (void)!write(taken[1], "t", 1);
      sleep(30);
      _exit(0);
    }
    close(taken[1]);
    // Each 10 ms, for 10 s at most: the child's byte, its end (a hang-up) or
    // its stop, one of which comes.
    for (int tries = 0; child > 0 && tries < 1000; ++tries) {
      pollfd said = {taken[0], POLLIN, 0};
      if (poll(&said, 1, 10) > 0) break;
      int status = 0;
      if (waitpid(child, &status, WNOHANG | WUNTRACED) != 0) break;
    }
    close(taken[0]);
  }
#elif defined(TORVELIN_AWAIT_FILE)
  if (const char* awaited = std::getenv("TORVELIN_AWAITED_FILE")) {
    const int loading = open((std::string(awaited) + ".loading").c_str(),
                             O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (loading >= 0) close(loading);
    for (int tries = 0; tries < 1000 && access(awaited, F_OK) != 0; ++tries) {
      usleep(10 * 1000);
    }
  }
#elif defined(TORVELIN_TAKE_TERMINAL)
  tcsetpgrp(tty, getpgrp());
  (void)!write(tty, kText, sizeof kText - 1);
#ifdef TORVELIN_THEN_CRASH
  raise(SIGSEGV);
#endif
#else
  termios before{};
  if (tcgetattr(tty, &before) == 0) {
    termios stopping = before;
    stopping.c_lflag |= TOSTOP;
    tcsetattr(tty, TCSANOW, &stopping);
    (void)!write(tty, kText, sizeof kText - 1);
    tcsetattr(tty, TCSANOW, &before);
  }
#endif
  close(tty);
}

}  // namespace
