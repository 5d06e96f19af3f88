#include "tools/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/quoting.h"
#include "tools/regular_file.h"

namespace torvelin::tools {
namespace {

const char* const kKernelInformationClassId =
    "{A83E752A-389A-487A-BBEF-A7E5FC85F745}";
const char* const kDataModelClassId = "{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}";

template <class Fn>
Fn Symbol(void* handle, const char* name, const std::string& path) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    throw LoadError(QuoteArgument(path) + ": the module does not export " +
                    name);
  }
  return reinterpret_cast<Fn>(symbol);
}

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#else
#error "the module check knows no ELF machine for this processor"
#endif

bool Within(uint64_t offset, uint64_t size, uint64_t file_size) {
  return offset <= file_size && size <= file_size - offset;
}

// Why the file at path is not a complete 64-bit little-endian shared object
// of this machine's kind, or the empty text when it is one. Loading a
// truncated file would fault inside dlopen when it touches a page past the
// file's end, so every header and every loadable segment must lie within the
// file.
std::string CheckSharedObject(const std::string& path) {
  const RegularFile file(path);
  if (file.fd() < 0) return file.fault();
  const int fd = file.fd();
  const uint64_t size = file.size();
  auto read_at = [&](void* out, uint64_t length, uint64_t offset) {
    return Within(offset, length, size) &&
           pread(fd, out, length, static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(length);
  };
  Elf64_Ehdr header{};
  if (!read_at(&header, sizeof header, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    return "not an ELF file";
  }
  if (header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_machine != kMachine) {
    return "an ELF file for another kind of machine";
  }
  if (header.e_type != ET_DYN) return "not a shared object";
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
      !Within(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr),
              size)) {
    return "a truncated or damaged shared object (program headers)";
  }
  if (header.e_shnum != 0 &&
      (header.e_shentsize != sizeof(Elf64_Shdr) ||
       !Within(header.e_shoff, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr),
               size))) {
    return "a truncated or damaged shared object (section headers)";
  }
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!read_at(segments.data(), segments.size() * sizeof(Elf64_Phdr),
               header.e_phoff)) {
    return "a truncated or damaged shared object (program headers)";
  }
  bool loadable = false;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
    loadable = loadable || segment.p_type == PT_LOAD;
    if (!Within(segment.p_offset, segment.p_filesz, size) ||
        segment.p_filesz > segment.p_memsz) {
      return "a truncated or damaged shared object (a segment lies past the "
             "end of the file)";
    }
  }
  if (!loadable) return "a shared object without loadable segments";
  return "";
}

std::string Hex(HResult hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(hr));
  return buffer;
}

}  // namespace

std::string ModuleFilePath(const std::string& name) {
  if (name.empty()) throw LoadError("the module's name is empty");
  // A name without a slash names a file in the current folder: dlopen would
  // search the library path for it instead.
  if (name.find('/') == std::string::npos) return "./" + name;
  return name;
}

LoadedModule::LoadedModule(const std::string& name) {
  const std::string path = ModuleFilePath(name);
  const std::string quoted = QuoteArgument(name);
  if (const std::string fault = CheckSharedObject(path); !fault.empty()) {
    throw LoadError("cannot load the module " + quoted + ": " + fault);
  }
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    std::string reason = error != nullptr ? error : "unknown error";
    // The loader names the file first; the message names it quoted.
    if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
    throw LoadError("cannot load the module " + quoted + ": " +
                    EscapeText(reason, 200));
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
  if (factory_pointer == nullptr) {
    throw LoadError("the module gives no class factory for the class " +
                    class_id.ToString());
  }
  auto* factory = static_cast<IClassFactory*>(factory_pointer);
  void* object = nullptr;
  hr = factory->CreateInstance(nullptr, iid, &object);
  factory->Release();
  if (!Succeeded(hr)) {
    throw LoadError("the class " + class_id.ToString() +
                    " cannot be created (" + Hex(hr) + ")");
  }
  if (object == nullptr) {
    throw LoadError("the class " + class_id.ToString() +
                    " was created as no object");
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
