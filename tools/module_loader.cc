#include "tools/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

namespace torvelin::tools {
namespace {

const char* const kKernelInformationClassId =
    "{A83E752A-389A-487A-BBEF-A7E5FC85F745}";
const char* const kDataModelClassId = "{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}";

template <class Fn>
Fn Symbol(void* handle, const char* name, const std::string& path) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    throw LoadError(path + ": the module does not export " + name);
  }
  return reinterpret_cast<Fn>(symbol);
}

std::string Hex(HResult hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(hr));
  return buffer;
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    throw LoadError("cannot load the module " + path + ": " +
                    (error != nullptr ? error : "unknown error"));
  }
  try {
    get_class_object_ =
        Symbol<DllGetClassObjectFn>(handle_, "DllGetClassObject", path);
    can_unload_now_ = Symbol<DllCanUnloadNowFn>(handle_, "DllCanUnloadNow", path);
    register_server_ =
        Symbol<DllRegisterServerFn>(handle_, "DllRegisterServer", path);
    unregister_server_ =
        Symbol<DllUnregisterServerFn>(handle_, "DllUnregisterServer", path);
  } catch (...) {
    dlclose(handle_);
    throw;
  }
}

LoadedModule::~LoadedModule() {
  // The module stays mapped while any of its objects may be alive.
  if (handle_ != nullptr && can_unload_now_() == S_OK) dlclose(handle_);
}

void* LoadedModule::Create(const Guid& class_id, const Guid& iid) {
  void* factory_pointer = nullptr;
  HResult hr = get_class_object_(&class_id, &IID_IClassFactory, &factory_pointer);
  if (!Succeeded(hr)) {
    throw LoadError("the module refuses the class " + class_id.ToString() +
                    " (" + Hex(hr) + ")");
  }
  auto* factory = static_cast<IClassFactory*>(factory_pointer);
  void* object = nullptr;
  hr = factory->CreateInstance(nullptr, iid, &object);
  factory->Release();
  if (!Succeeded(hr)) {
    throw LoadError("the class " + class_id.ToString() +
                    " cannot be created (" + Hex(hr) + ")");
  }
  return object;
}

IKernelInformation* LoadedModule::CreateKernelInformation() {
  return static_cast<IKernelInformation*>(
      Create(MakeGuid(kKernelInformationClassId), IID_IKernelInformation));
}

IDDDataModel* LoadedModule::CreateDataModel() {
  return static_cast<IDDDataModel*>(
      Create(MakeGuid(kDataModelClassId), IID_IDDDataModel));
}

std::string DefaultModulePath() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "Torvelin.dll";
  return (self.parent_path() / "Torvelin.dll").string();
}

}  // namespace torvelin::tools
