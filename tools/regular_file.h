// Opening a file that the user names, for reading, only when it is a regular
// file: a FIFO would block the host for ever, a device such as /dev/zero
// would never end, and a folder has nothing to read.
#ifndef TORVELIN_TOOLS_REGULAR_FILE_H_
#define TORVELIN_TOOLS_REGULAR_FILE_H_

#include <cstddef>
#include <optional>
#include <string>

namespace torvelin::tools {

// An open descriptor of the regular file at path, closed when destroyed.
// Anything else is refused before it is opened (a FIFO is never opened, so
// opening cannot block) and checked again once open.
class RegularFile {
 public:
  // fd() is negative and fault() says why when the file cannot be had.
  explicit RegularFile(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  int fd() const { return fd_; }
  const std::string& fault() const { return fault_; }
  // The file's size in bytes when it was opened.
  size_t size() const { return size_; }

 private:
  int fd_ = -1;
  size_t size_ = 0;
  std::string fault_;
};

// The whole text of the regular file at path when it holds at most
// max_bytes; nullopt with the reason in fault otherwise. Never reads more
// than max_bytes + 1 bytes.
std::optional<std::string> ReadRegularFile(const std::string& path,
                                           size_t max_bytes,
                                           std::string& fault);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_REGULAR_FILE_H_
