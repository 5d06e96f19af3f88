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
// the descriptors open when it began to load instead. Without a controlling
// terminal it does nothing.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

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
