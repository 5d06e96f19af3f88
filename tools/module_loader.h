// Loads the component the way a host does: dlopen, the four exports, the
// class factories, and the two classes by class id.
#ifndef TORVELIN_TOOLS_MODULE_LOADER_H_
#define TORVELIN_TOOLS_MODULE_LOADER_H_

#include <stdexcept>
#include <string>

#include "host/com.h"

namespace torvelin::tools {

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoadedModule {
 public:
  // Loads the module file name (a name without a slash is a file of the
  // current folder); raises LoadError when the name is empty, the file is not
  // a complete shared object of this machine's kind, it does not load or it
  // lacks an export.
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
  void* Create(const Guid& class_id, const Guid& iid);

  void* handle_ = nullptr;
  DllGetClassObjectFn get_class_object_ = nullptr;
  DllCanUnloadNowFn can_unload_now_ = nullptr;
  DllRegisterServerFn register_server_ = nullptr;
  DllUnregisterServerFn unregister_server_ = nullptr;
};

// The module beside the running program, under its server name.
std::string DefaultModulePath();

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_MODULE_LOADER_H_
