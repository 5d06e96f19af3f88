// For the trial load's tests: a library that, preloaded, makes the kernel's
// list of a task's children (/proc/.../children) impossible to open, as on a
// kernel built without it, so that the trial program finds its children in
// every process's stat file instead. Every other file opens as it would.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>

namespace {

using OpenFn = int (*)(const char*, int, ...);

bool IsChildrenList(const char* path) {
  constexpr char kList[] = "/children";
  const size_t length = strlen(path);
  return length >= sizeof kList - 1 &&
         strcmp(path + length - (sizeof kList - 1), kList) == 0;
}

int OpenOrRefuse(const char* call, const char* path, int flags, va_list args) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    mode = static_cast<mode_t>(va_arg(args, int));
  }
  if (IsChildrenList(path)) {
    errno = ENOENT;
    return -1;
  }
  const auto next = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, call));
  if (next == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return next(path, flags, mode);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int open(const char* path,
                                                            int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int fd = OpenOrRefuse("open", path, flags, args);
  va_end(args);
  return fd;
}

extern "C" __attribute__((visibility("default"))) int open64(const char* path,
                                                              int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int fd = OpenOrRefuse("open64", path, flags, args);
  va_end(args);
  return fd;
}
