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

}  // namespace

extern "C" __attribute__((visibility("default"))) int open(const char* path,
                                                           int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (IsChildrenList(path)) {
    errno = ENOENT;
    return -1;
  }
  const auto next = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "open"));
  if (next == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return next(path, flags, mode);
}

// The same for callers of the 64-bit name, which this machine's C library
// keeps as the same call.
extern "C" __attribute__((visibility("default"), alias("open"))) int open64(
    const char* path, int flags, ...);
