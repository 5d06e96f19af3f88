// Loads the component the way a host does: dlopen, the four exports, the
// class factories, and the two classes by class id.
#ifndef TORVELIN_TOOLS_MODULE_LOADER_H_
#define TORVELIN_TOOLS_MODULE_LOADER_H_

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/com.h"
#include "tools/quoting.h"

namespace torvelin::tools {

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoadedModule {
 public:
  // Loads the module file name (a name without a slash is a file of the
  // current folder); raises LoadError when the name is empty, the file is not
  // a complete shared object of this machine's kind, its trial load in a
  // program of its own (tools/module_trial.h) did not end in success, it
  // does not load or it lacks an export.
  explicit LoadedModule(const std::string& name);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // New objects of the component's two classes, through their class
  // factories; the caller owns one reference. Raise LoadError on failure.
  IKernelInformation* CreateKernelInformation();
  IDDDataModel* CreateDataModel();

  DllGetClassObjectFn get_class_object() const { return get_class_object_; }
  DllCanUnloadNowFn can_unload_now() const { return can_unload_now_; }
  DllRegisterServerFn register_server() const { return register_server_; }
  DllUnregisterServerFn unregister_server() const { return unregister_server_; }

 private:
  friend int RunTrial(const std::string& name, int report_fd,
                      void (*after_step)());
  struct Untried {};
  // Loads the module without checking or trying it first.
  LoadedModule(const std::string& name, Untried);

  // The class factory of class_id; the caller owns one reference.
  IClassFactory* Factory(const Guid& class_id);
  void* Create(const Guid& class_id, const Guid& iid);

  void* handle_ = nullptr;
  DllGetClassObjectFn get_class_object_ = nullptr;
  DllCanUnloadNowFn can_unload_now_ = nullptr;
  DllRegisterServerFn register_server_ = nullptr;
  DllUnregisterServerFn unregister_server_ = nullptr;
};

// The module beside the running program, under its server name.
std::string DefaultModulePath();

// The path of file in the folder of the running program, or nullopt when
// the program's own path cannot be had.
std::optional<std::string> BesideThisProgram(const std::string& file);

// The loader's reason for a failed load is cut to this many characters in
// its message.
inline constexpr size_t kReasonCharacters = 200;
// Every message that refuses a module begins so.
inline constexpr std::string_view kCannotLoad = "cannot load the module ";
// The longest message of a failed load: kCannotLoad, the name quoted, ": "
// and the loader's reason cut; a message of a missing export or of a refused
// class is shorter.
inline constexpr size_t kLongestLoadError =
    kCannotLoad.size() + (2 + kQuotedCharacters * kMostEscapedBytes + 4) + 2 +
    (kReasonCharacters * kMostEscapedBytes + 3);

// The message that refuses the module name: "cannot load the module", the
// name quoted, and why.
std::string CannotLoad(const std::string& name, const std::string& why);

// The file path dlopen is given for the module name: a name without a slash
// is a file of the current folder. Raises LoadError for the empty name.
std::string ModuleFilePath(const std::string& name);

// The trial program's work in its loading process: loads the module name as
// the host does, without its checks, asks for the class factories of both
// classes, releases them and unloads it. Writes the loading process's lines
// of the report on report_fd and answers the status that the process then
// ends with, both as tools/module_trial.h describes them. Calls after_step
// once the load has ended, whether it succeeded or not, and once the unload
// has, each time before the line that reports it.
int RunTrial(const std::string& name, int report_fd, void (*after_step)());

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_MODULE_LOADER_H_
