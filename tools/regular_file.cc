/*
 * Opens a path the user names only when it is a regular file, checking with stat before opening
 * and with fstat after. RegularFile owns the descriptor, and ReadRegularFile reads through it up
 * to a byte limit, turning each refusal into a fault text.
 */
#include "tools/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace torvelin::tools {

RegularFile::RegularFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    fault_ = std::strerror(errno);
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    fault_ = "not a regular file";
    return;
  }
  // Not blocking, in case the name was turned into a FIFO meanwhile.
  const int fd =
      open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    fault_ = std::strerror(errno);
    return;
  }
  // The second check covers a name replaced between stat and open, and the size is taken from this
  // same fstat.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    fault_ = "not a regular file";
    close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<size_t>(info.st_size);
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> ReadRegularFile(const std::string& path,
                                           size_t max_bytes,
                                           std::string& fault) {
  RegularFile file(path);
  if (file.fd() < 0) {
    fault = file.fault();
    return std::nullopt;
  }
  const auto too_large = [&] {
    fault = "larger than " + std::to_string(max_bytes) + " bytes";
    return std::nullopt;
  };
  // The size at open only refuses early; the read loop decides for a file that grows.
  if (file.size() > max_bytes) return too_large();
  // The file may grow while it is read: one byte past the limit tells.
  std::string text;
  char chunk[65536];
  while (text.size() <= max_bytes) {
    // No more than max_bytes + 1 bytes are asked for in total: with max_bytes 10, an 11-byte file
    // stops at 11 and is refused.
    const size_t want = std::min(sizeof chunk, max_bytes + 1 - text.size());
    const ssize_t got = read(file.fd(), chunk, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      fault = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(chunk, static_cast<size_t>(got));
  }
  if (text.size() > max_bytes) return too_large();
  return text;
}

}  // namespace torvelin::tools
