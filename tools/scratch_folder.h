// A folder of a test's own in the temporary folder, named after the test's
// process and a count, and removed with everything in it: test programs run
// at once, and the tests of one program, write no file of one another's.
#ifndef TORVELIN_TOOLS_SCRATCH_FOLDER_H_
#define TORVELIN_TOOLS_SCRATCH_FOLDER_H_

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace torvelin::tools {

class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("torvelin-test-" + std::to_string(getpid()) + "-" +
               std::to_string(counter_++))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes text, every byte of it, to the file name in the folder; its path.
  std::string File(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file.string();
  }

 private:
  static inline std::atomic<int> counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_SCRATCH_FOLDER_H_
