// For the trial load's tests: a program that, installed setuid root, makes
// itself root in its real, effective and saved user ids, so that the user
// who started it can no longer signal it, and sleeps a minute.
#include <unistd.h>

int main() {
  if (setresuid(0, 0, 0) != 0) return 1;
  sleep(60);
  return 0;
}
