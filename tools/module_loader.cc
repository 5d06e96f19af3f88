#include "tools/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "tools/module_trial.h"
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

// The module's file as the system loader maps it: its loadable segments over
// the file's bytes.
class Image {
 public:
  Image(int fd, uint64_t size, const std::vector<Elf64_Phdr>& segments)
      : fd_(fd), size_(size), segments_(segments) {}

  // Reads length bytes at offset of the file; false past its end.
  bool Read(void* out, uint64_t length, uint64_t offset) const {
    return Within(offset, length, size_) &&
           pread(fd_, out, length, static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(length);
  }
  // The file offset of [address, address + length) of the image, when the
  // file-backed part of one loadable segment holds all of it.
  std::optional<uint64_t> Backed(uint64_t address, uint64_t length) const {
    for (const Elf64_Phdr& segment : segments_) {
      if (segment.p_type != PT_LOAD || address < segment.p_vaddr) continue;
      const uint64_t into = address - segment.p_vaddr;
      if (into <= segment.p_filesz && length <= segment.p_filesz - into) {
        return segment.p_offset + into;
      }
    }
    return std::nullopt;
  }
  // How many bytes from address on the file backs in one loadable segment.
  uint64_t Available(uint64_t address) const {
    uint64_t most = 0;
    for (const Elf64_Phdr& segment : segments_) {
      if (segment.p_type != PT_LOAD || address < segment.p_vaddr) continue;
      const uint64_t into = address - segment.p_vaddr;
      if (into <= segment.p_filesz) {
        most = std::max(most, segment.p_filesz - into);
      }
    }
    return most;
  }

 private:
  int fd_;
  uint64_t size_;
  const std::vector<Elf64_Phdr>& segments_;
};

// Calls visit with the words of the file from offset on, count of them, a
// chunk at a time, until visit answers false; false when a read fails.
template <class Visit>
bool ForEachWord(const Image& image, uint64_t offset, uint64_t count,
                 Visit visit) {
  std::array<uint32_t, 1024> chunk;
  for (uint64_t first = 0; first < count; first += chunk.size()) {
    const uint64_t n = std::min<uint64_t>(chunk.size(), count - first);
    if (!image.Read(chunk.data(), n * 4, offset + first * 4)) return false;
    for (uint64_t i = 0; i < n; ++i) {
      if (!visit(first + i, chunk[i])) return true;
    }
  }
  return true;
}

// Calls visit with each entry of the dynamic segment before its DT_NULL;
// false when no DT_NULL ends it within its bytes in the file.
template <class Visit>
bool ForEachDynamic(const Image& image, const Elf64_Phdr& dynamic,
                    Visit visit) {
  std::array<Elf64_Dyn, 128> chunk;
  const uint64_t count = dynamic.p_filesz / sizeof(Elf64_Dyn);
  for (uint64_t first = 0; first < count; first += chunk.size()) {
    const uint64_t n = std::min<uint64_t>(chunk.size(), count - first);
    if (!image.Read(chunk.data(), n * sizeof(Elf64_Dyn),
                    dynamic.p_offset + first * sizeof(Elf64_Dyn))) {
      return false;
    }
    for (uint64_t i = 0; i < n; ++i) {
      if (chunk[i].d_tag == DT_NULL) return true;
      visit(chunk[i]);
    }
  }
  return false;
}

// Reads the words at address of the image, when the file backs them; the
// file offset they were read at, or nullopt.
template <size_t N>
std::optional<uint64_t> ReadWords(const Image& image, uint64_t address,
                                  uint32_t (&words)[N]) {
  const std::optional<uint64_t> at = image.Backed(address, sizeof words);
  if (!at || !image.Read(words, sizeof words, *at)) return std::nullopt;
  return at;
}

// How many symbols a hash table at address says the symbol table holds (its
// chain count), or nullopt when the table is not whole in the file or names
// a symbol past its own count.
std::optional<uint64_t> HashSymbols(const Image& image, uint64_t address) {
  uint32_t header[2];
  const std::optional<uint64_t> at = ReadWords(image, address, header);
  if (!at) return std::nullopt;
  const uint64_t buckets = header[0];
  const uint64_t chains = header[1];
  if (buckets == 0 ||
      !image.Backed(address, sizeof header + 4 * (buckets + chains))) {
    return std::nullopt;
  }
  bool sound = true;
  if (!ForEachWord(image, *at + sizeof header, buckets + chains,
                   [&](uint64_t, uint32_t symbol) {
                     sound = symbol < chains;
                     return sound;
                   }) ||
      !sound) {
    return std::nullopt;
  }
  return chains;
}

// How many symbols a GNU hash table at address covers (past the last
// bucket's chain), or nullopt when the table is not whole in the file.
std::optional<uint64_t> GnuHashSymbols(const Image& image, uint64_t address) {
  uint32_t header[4];
  const std::optional<uint64_t> at = ReadWords(image, address, header);
  if (!at) return std::nullopt;
  const uint64_t buckets = header[0];
  const uint64_t first_symbol = header[1];
  const uint64_t bloom_words = header[2];
  // The loader requires a power of two of filter words.
  if (buckets == 0 || bloom_words == 0 ||
      (bloom_words & (bloom_words - 1)) != 0) {
    return std::nullopt;
  }
  const uint64_t chains_start = sizeof header + 8 * bloom_words + 4 * buckets;
  if (!image.Backed(address, chains_start)) return std::nullopt;
  uint64_t last = 0;
  bool sound = true;
  if (!ForEachWord(image, *at + sizeof header + 8 * bloom_words, buckets,
                   [&](uint64_t, uint32_t symbol) {
                     sound = symbol == 0 || symbol >= first_symbol;
                     last = std::max<uint64_t>(last, symbol);
                     return sound;
                   }) ||
      !sound) {
    return std::nullopt;
  }
  if (last == 0) return first_symbol;
  // The last bucket's chain runs to the word with its low bit set.
  const uint64_t chain_words = (image.Available(address) - chains_start) / 4;
  if (last - first_symbol >= chain_words) return std::nullopt;
  std::optional<uint64_t> end;
  if (!ForEachWord(image, *at + chains_start + 4 * (last - first_symbol),
                   chain_words - (last - first_symbol),
                   [&](uint64_t i, uint32_t hash) {
                     if ((hash & 1) != 0) end = last + i + 1;
                     return !end;
                   })) {
    return std::nullopt;
  }
  return end;
}

// Why the dynamic segment, or a table it names, would make the system loader
// read outside the file before any code of the module runs; the empty text
// when nothing does.
std::string CheckDynamic(const Image& image,
                         const std::vector<Elf64_Phdr>& segments) {
  auto damaged = [](const std::string& what) {
    return "a damaged shared object (" + what + ")";
  };
  const Elf64_Phdr* dynamic = nullptr;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_DYNAMIC) continue;
    if (dynamic != nullptr) return damaged("two dynamic segments");
    dynamic = &segment;
  }
  if (dynamic == nullptr) return damaged("no dynamic segment");
  if (image.Backed(dynamic->p_vaddr, dynamic->p_filesz) != dynamic->p_offset) {
    return damaged("the dynamic segment lies outside its loadable segment");
  }
  // The last entry of each tag counts, as for the loader.
  std::array<std::optional<uint64_t>, DT_NUM> tag;
  std::optional<uint64_t> gnu_hash;
  if (!ForEachDynamic(image, *dynamic, [&](const Elf64_Dyn& entry) {
        if (entry.d_tag >= 0 && entry.d_tag < DT_NUM) {
          tag[entry.d_tag] = entry.d_un.d_val;
        } else if (entry.d_tag == DT_GNU_HASH) {
          gnu_hash = entry.d_un.d_ptr;
        }
      })) {
    return damaged("the dynamic segment does not end with DT_NULL");
  }

  if (!tag[DT_STRTAB] || !tag[DT_STRSZ]) return damaged("no string table");
  const uint64_t strings = *tag[DT_STRSZ];
  const std::optional<uint64_t> strings_at =
      image.Backed(*tag[DT_STRTAB], strings);
  char last = 1;
  // A table that ends with a NUL byte ends every name within it.
  if (!strings_at || strings == 0 ||
      !image.Read(&last, 1, *strings_at + strings - 1) || last != '\0') {
    return damaged("the string table lies outside the file");
  }
  if (!tag[DT_SYMTAB]) return damaged("no symbol table");
  if (!tag[DT_HASH] && !gnu_hash) return damaged("no hash table");
  uint64_t symbols = 0;
  for (const auto& [table, count] : {std::pair{tag[DT_HASH], &HashSymbols},
                                     std::pair{gnu_hash, &GnuHashSymbols}}) {
    if (!table) continue;
    const std::optional<uint64_t> n = count(image, *table);
    if (!n) return damaged("the hash table lies outside the file");
    symbols = std::max(symbols, *n);
  }
  if (!image.Backed(*tag[DT_SYMTAB], symbols * sizeof(Elf64_Sym))) {
    return damaged("the symbol table lies outside the file");
  }

  // The loader takes a relocation table only with its size, and asserts the
  // size of its entries.
  struct Relocations {
    int table;
    int size;
    int entry;  // the tag of the entry size, or DT_NULL
    uint64_t entry_size;
    bool entry_required;
    const char* name;
  };
  constexpr Relocations kRelocations[] = {
      {DT_RELA, DT_RELASZ, DT_RELAENT, sizeof(Elf64_Rela), true, "DT_RELA"},
      {DT_REL, DT_RELSZ, DT_RELENT, sizeof(Elf64_Rel), false, "DT_REL"},
      {DT_RELR, DT_RELRSZ, DT_RELRENT, sizeof(Elf64_Relr), true, "DT_RELR"},
      {DT_JMPREL, DT_PLTRELSZ, DT_NULL, 0, false, "DT_JMPREL"},
  };
  for (const Relocations& r : kRelocations) {
    if (!tag[r.table]) continue;
    const std::string name = r.name;
    if (!tag[r.size]) return damaged(name + " without its size");
    if (!image.Backed(*tag[r.table], *tag[r.size])) {
      return damaged(name + " lies outside its loadable segment");
    }
    if (r.entry != DT_NULL && (r.entry_required || tag[r.entry]) &&
        tag[r.entry] != r.entry_size) {
      return damaged(name + " with entries of another size");
    }
  }
  // This machine's procedure linkage table takes DT_RELA entries only.
  if (tag[DT_PLTREL] && (*tag[DT_PLTREL] != DT_RELA || !tag[DT_JMPREL])) {
    return damaged("DT_PLTREL without DT_RELA entries at DT_JMPREL");
  }

  // Every name the loader reads lies within the string table.
  bool names_within = true;
  ForEachDynamic(image, *dynamic, [&](const Elf64_Dyn& entry) {
    switch (entry.d_tag) {
      case DT_NEEDED:
      case DT_SONAME:
      case DT_RPATH:
      case DT_RUNPATH:
      case DT_AUXILIARY:
      case DT_FILTER:
        names_within = names_within && entry.d_un.d_val < strings;
        break;
      default:
        break;
    }
  });
  if (!names_within) return damaged("a name lies past the string table");
  return "";
}

// Why the file at path is not a complete 64-bit little-endian shared object
// of this machine's kind, or the empty text when it is one. Loading a
// truncated file would fault inside dlopen when it touches a page past the
// file's end, so every header and every loadable segment must lie within the
// file; so must the dynamic segment and every table it names that the
// loader reads before any code of the module runs.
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
  uint64_t loaded_to = 0;  // the end of the last loadable segment's memory
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
    loadable = loadable || segment.p_type == PT_LOAD;
    if (!Within(segment.p_offset, segment.p_filesz, size) ||
        segment.p_filesz > segment.p_memsz) {
      return "a truncated or damaged shared object (a segment lies past the "
             "end of the file)";
    }
    // Loadable segments follow each other in memory, so that each address
    // of the image lies in one of them.
    if (segment.p_type == PT_LOAD) {
      if (segment.p_vaddr < loaded_to ||
          segment.p_memsz > UINT64_MAX - segment.p_vaddr) {
        return "a damaged shared object (loadable segments overlap)";
      }
      loaded_to = segment.p_vaddr + segment.p_memsz;
    }
  }
  if (!loadable) return "a shared object without loadable segments";
  return CheckDynamic(Image(fd, size, segments), segments);
}

std::string Hex(HResult hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(hr));
  return buffer;
}

}  // namespace

std::string CannotLoad(const std::string& name, const std::string& why) {
  return std::string(kCannotLoad) + QuoteArgument(name) + ": " + why;
}

std::string ModuleFilePath(const std::string& name) {
  if (name.empty()) throw LoadError("the module's name is empty");
  // A name without a slash names a file in the current folder: dlopen would
  // search the library path for it instead.
  if (name.find('/') == std::string::npos) return "./" + name;
  return name;
}

namespace {

// The module name, once its file passed the checks and its trial load
// ended in success; raises LoadError otherwise.
const std::string& Vetted(const std::string& name) {
  if (const std::string fault = CheckSharedObject(ModuleFilePath(name));
      !fault.empty()) {
    throw LoadError(CannotLoad(name, fault));
  }
  // Whatever the module or the system loader does while the module loads
  // and unloads, it does first in a process of its own.
  TryModule(name);
  return name;
}

}  // namespace

LoadedModule::LoadedModule(const std::string& name)
    : LoadedModule(Vetted(name), Untried{}) {}

LoadedModule::LoadedModule(const std::string& name, Untried) {
  const std::string path = ModuleFilePath(name);
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    std::string reason = error != nullptr ? error : "unknown error";
    // The loader names the file first; the message names it quoted.
    if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
    throw LoadError(CannotLoad(name, Excerpt(reason, kReasonCharacters)));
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

IClassFactory* LoadedModule::Factory(const Guid& class_id) {
  void* factory = nullptr;
  const HResult hr = get_class_object_(&class_id, &IID_IClassFactory, &factory);
  if (!Succeeded(hr)) {
    throw LoadError("the module refuses the class " + class_id.ToString() +
                    " (" + Hex(hr) + ")");
  }
  if (factory == nullptr) {
    throw LoadError("the module gives no class factory for the class " +
                    class_id.ToString());
  }
  return static_cast<IClassFactory*>(factory);
}

void* LoadedModule::Create(const Guid& class_id, const Guid& iid) {
  IClassFactory* factory = Factory(class_id);
  void* object = nullptr;
  const HResult hr = factory->CreateInstance(nullptr, iid, &object);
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

int RunTrial(const std::string& name, int report_fd, void (*after_step)()) {
  try {
    {
      LoadedModule module(name, LoadedModule::Untried{});
      for (const char* class_id :
           {kKernelInformationClassId, kDataModelClassId}) {
        module.Factory(MakeGuid(class_id))->Release();
      }
      after_step();
      ReportLine(report_fd, kStageLoaded);
    }  // the unload
    after_step();
    ReportLine(report_fd, kStageUnloaded);
    return kUnloadedStatus;
  } catch (const LoadError& error) {
    after_step();
    ReportLine(report_fd, std::string(kRefusedTag) + " " + error.what());
    return 1;
  }
}

std::optional<std::string> BesideThisProgram(const std::string& file) {
  std::error_code error;
  const std::filesystem::path self =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return (self.parent_path() / file).string();
}

std::string DefaultModulePath() {
  return BesideThisProgram("Torvelin.dll").value_or("Torvelin.dll");
}

}  // namespace torvelin::tools
