// A faulty module for the trial load's tests: its load-time code never
// returns. It first writes the number of its process to the file of its own
// path with ".pid" added, so that a test can see that no such process is
// left behind.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

__attribute__((constructor)) void NeverReturn() {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&NeverReturn), &self) != 0 &&
      self.dli_fname != nullptr) {
    if (std::FILE* file =
            std::fopen((std::string(self.dli_fname) + ".pid").c_str(), "w")) {
      std::fprintf(file, "%d\n", static_cast<int>(getpid()));
      std::fclose(file);
    }
  }
  for (;;) pause();
}

}  // namespace
