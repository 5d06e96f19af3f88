// For the trial load's tests: a test module records the numbers of the
// processes it starts in the file of its own path with ".pid" added, one line
// each, so that a test can see that none of them is left behind.
#ifndef TORVELIN_TOOLS_TESTDATA_PID_FILE_H_
#define TORVELIN_TOOLS_TESTDATA_PID_FILE_H_

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

// The file of the module's own path with suffix added, or "" when the path
// cannot be had. Asked before the module forks.
std::string ModuleFile(const char* suffix) {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFile), &self) == 0 ||
      self.dli_fname == nullptr) {
    return "";
  }
  return std::string(self.dli_fname) + suffix;
}

// The module's pid file: its own path with ".pid" added.
std::string PidFile() { return ModuleFile(".pid"); }

// Adds the line of pid to the pid file; only system calls, so that a forked
// process may call it.
void RecordPid(const std::string& file, pid_t pid) {
  if (file.empty() || pid <= 0) return;
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  const std::string line = std::to_string(pid) + "\n";
  (void)!write(fd, line.data(), line.size());
  close(fd);
}

}  // namespace

#endif  // TORVELIN_TOOLS_TESTDATA_PID_FILE_H_
