// A sound module for the trial load's tests whose load-time code uses its
// controlling terminal, as a library that sets up the terminal when it loads
// may do: it sets the terminal's attributes (TOSTOP among them, so that a
// process outside the terminal's foreground group that writes to it is
// stopped), writes a line to it and sets the attributes back; built with
// TORVELIN_READ_TERMINAL, it reads a byte of it instead. Without a
// controlling terminal it does nothing.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void UseTheTerminal() {
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
#ifdef TORVELIN_READ_TERMINAL
  char byte = 0;
  (void)!read(tty, &byte, 1);
#else
  termios before{};
  if (tcgetattr(tty, &before) == 0) {
    termios stopping = before;
    stopping.c_lflag |= TOSTOP;
    tcsetattr(tty, TCSANOW, &stopping);
    constexpr char kText[] = "the terminal module is loading\n";
    (void)!write(tty, kText, sizeof kText - 1);
    tcsetattr(tty, TCSANOW, &before);
  }
#endif
  close(tty);
}

}  // namespace
