// A minimal COM-style ABI: class and interface ids, result codes, reference
// counting, class factories, the two interfaces the component implements and
// the class registry that its registration entry points write to.
#ifndef TORVELIN_HOST_COM_H_
#define TORVELIN_HOST_COM_H_

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model.h"
#include "host/services.h"

namespace torvelin {

// A 128-bit id in the platform's byte layout (Data1 to Data3 little-endian).
struct Guid {
  // Holds the first 8 hex digits as a number, so Bytes gives it low byte first.
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  // Holds the last 16 hex digits in text order; Bytes copies them unchanged.
  std::array<uint8_t, 8> data4{};

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional, any
  // case); nullopt for anything else.
  static std::optional<Guid> Parse(std::string_view text);
  // The braced upper-case form.
  std::string ToString() const;
  // The 16 bytes as the platform stores them.
  std::array<uint8_t, 16> Bytes() const;

  // The defaulted comparisons go field by field, data1 first, and this gives ClassRegistry's maps
  // their key order.
  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;
};

// Parses a literal id; for the component's own constants, which are valid.
Guid MakeGuid(std::string_view text);

using HResult = int32_t;
inline constexpr HResult S_OK = 0;
// S_FALSE is a success code too, because Succeeded accepts every non-negative value.
inline constexpr HResult S_FALSE = 1;
// Each failure code has its top bit set, so it is negative as int32_t; the cast keeps the bit
// pattern.
inline constexpr HResult E_UNEXPECTED = static_cast<HResult>(0x8000FFFF);
inline constexpr HResult E_NOINTERFACE = static_cast<HResult>(0x80004002);
inline constexpr HResult E_POINTER = static_cast<HResult>(0x80004003);
inline constexpr HResult E_FAIL = static_cast<HResult>(0x80004005);
inline constexpr HResult E_INVALIDARG = static_cast<HResult>(0x80070057);
inline constexpr HResult CLASS_E_NOAGGREGATION = static_cast<HResult>(0x80040110);
inline constexpr HResult CLASS_E_CLASSNOTAVAILABLE =
    static_cast<HResult>(0x80040111);
inline constexpr HResult SELFREG_E_CLASS = static_cast<HResult>(0x80040201);

// This is a sign test: S_OK and S_FALSE pass, and every constant above with its top bit set fails.
inline constexpr bool Succeeded(HResult hr) { return hr >= 0; }

// Each of these is defined in com.cc, where it is parsed from its braced text.
extern const Guid IID_IUnknown;
extern const Guid IID_IClassFactory;
extern const Guid IID_IKernelInformation;
extern const Guid IID_IDDDataModel;

// This is the reference-counted base of every interface here: QueryInterface writes the interface
// named by iid through object, and AddRef and Release count its holders.
class IUnknown {
 public:
  virtual HResult QueryInterface(const Guid& iid, void** object) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  // Because the destructor is protected, code outside derived classes cannot delete through an
  // IUnknown pointer, which leaves lifetime to Release.
  virtual ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  // The iid selects which interface of the new object is written through object.
  virtual HResult CreateInstance(IUnknown* outer, const Guid& iid,
                                 void** object) = 0;
  virtual HResult LockServer(bool lock) = 0;
};

// How the host learns to present the device. Errors are raised as HostError.
class IKernelInformation : public IUnknown {
 public:
  virtual std::string DeviceDescription() = 0;
  // Icons come back as host picture references, not as raw data.
  virtual Ref<StdPicture> DeviceIcon() = 0;
  virtual std::string DeviceName() = 0;
  virtual std::string ExternalHelpFile() = 0;
  // Index picks an extension menu entry; GetExtMenuDescription returns that entry's id, name and
  // description through its three reference parameters.
  virtual int32_t ExtMenuEntry(int32_t Index) = 0;
  virtual void GetExtMenuDescription(int32_t Index, int32_t& ApplicationID,
                                     std::string& Name,
                                     std::string& Description) = 0;
  virtual std::string GetLocalVersion() = 0;
  virtual Ref<StdPicture> ManufacturerIcon() = 0;
  virtual std::string ManufacturerName() = 0;
  virtual std::string ServerName() = 0;
  virtual std::string ServerPath() = 0;
  virtual std::string StdMenuEntry(int32_t MenuId) = 0;
};

// How the host builds the device's data model. Name and Obj are passed by
// reference; a request stores the builder's result into the host's Obj.
class IDDDataModel : public IUnknown {
 public:
  using KernelRef = Ref<Kernel>;
  using ModelRef = Ref<ComponentModel>;
  using ObjRef = Ref<HostObject>;

  // Each Compute call gets the kernel, the model, the item's name and the host object, with name
  // and object passed by reference so the callee can rebind them.
  virtual ObjRef ComputeArrayAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                   std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeCmdAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                 std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeCollectionAttrs(KernelRef Kernel,
                                        ModelRef ComponentModel,
                                        std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeEditDisplayAttrs(KernelRef Kernel,
                                         ModelRef ComponentModel,
                                         std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeMenuAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                  std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeMethodAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                    std::string& Name, ObjRef& Obj) = 0;
  // The two validity calls answer with a bool instead of an object.
  virtual bool ComputeMethodValidity(KernelRef Kernel, ModelRef ComponentModel,
                                     std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeRefreshSpecifier(KernelRef Kernel,
                                         ModelRef ComponentModel,
                                         std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeUnitSpecifier(KernelRef Kernel,
                                      ModelRef ComponentModel,
                                      std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeVarAttrs(KernelRef Kernel, ModelRef ComponentModel,
                                 std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeVarType(KernelRef Kernel, ModelRef ComponentModel,
                                std::string& Name, ObjRef& Obj) = 0;
  virtual bool ComputeVarValidity(KernelRef Kernel, ModelRef ComponentModel,
                                  std::string& Name, ObjRef& Obj) = 0;
  virtual ObjRef ComputeWriteAsOneSpecifier(KernelRef Kernel,
                                            ModelRef ComponentModel,
                                            std::string& Name,
                                            ObjRef& Obj) = 0;
  // InAbort is passed by reference, so a method body can change it and the caller sees the change.
  virtual void ExecuteMethodBody(KernelRef Kernel, ModelRef ComponentModel,
                                 std::string& Name, ObjRef& Obj,
                                 bool& InAbort) = 0;
  // Returns the builder's compiler attributes as a host collection.
  virtual Ref<OrderedCollection> GetCompilerAttrs() = 0;
  // Every Init call receives the model plus the two shared lists; MemoryHost::RegisterAll calls
  // all eight of them in a fixed order.
  virtual void InitArrays(ModelRef ComponentModel,
                          Ref<DDItemRefList> CommandList,
                          Ref<DDItemRefList> RelationList) = 0;
  virtual void InitCommands(ModelRef ComponentModel,
                            Ref<DDItemRefList> CommandList,
                            Ref<DDItemRefList> RelationList) = 0;
  virtual void InitCollections(ModelRef ComponentModel,
                               Ref<DDItemRefList> CommandList,
                               Ref<DDItemRefList> RelationList) = 0;
  virtual void InitEditDisplays(ModelRef ComponentModel,
                                Ref<DDItemRefList> CommandList,
                                Ref<DDItemRefList> RelationList) = 0;
  virtual void InitMenus(ModelRef ComponentModel,
                         Ref<DDItemRefList> CommandList,
                         Ref<DDItemRefList> RelationList) = 0;
  virtual void InitMethods(ModelRef ComponentModel,
                           Ref<DDItemRefList> CommandList,
                           Ref<DDItemRefList> RelationList) = 0;
  virtual void InitRelations(ModelRef ComponentModel,
                             Ref<DDItemRefList> CommandList,
                             Ref<DDItemRefList> RelationList) = 0;
  virtual void InitVariables(ModelRef ComponentModel,
                             Ref<DDItemRefList> CommandList,
                             Ref<DDItemRefList> RelationList) = 0;
};

// The platform's registry of in-process classes and type libraries, as
// DllRegisterServer and DllUnregisterServer write them.
struct ClassEntry {
  // This is the key in ClassRegistry's classes_ map; a second entry with the same id replaces the
  // first.
  Guid class_id;
  std::string name;
  std::string module_path;
  std::string threading_model;
  // An id, so it can be looked up with FindTypeLibrary; the test registers Guid{} here.
  Guid type_library;
};

struct TypeLibraryEntry {
  // This is the key in libraries_; registering the same id again replaces the entry.
  Guid library_id;
  std::string name;
  std::string version;
  std::string module_path;
};

// A process-wide singleton reached only through Instance; its state is the two maps below.
class ClassRegistry {
 public:
  static ClassRegistry& Instance();

  void RegisterClass(const ClassEntry& entry);
  void UnregisterClass(const Guid& class_id);
  std::optional<ClassEntry> FindClass(const Guid& class_id) const;
  void RegisterTypeLibrary(const TypeLibraryEntry& entry);
  void UnregisterTypeLibrary(const Guid& library_id);
  std::optional<TypeLibraryEntry> FindTypeLibrary(const Guid& library_id) const;

 private:
  // It is mutable so the const Find methods can lock it, and this one mutex guards both maps.
  mutable std::mutex mutex_;
  // The map is ordered by Guid's defaulted <=>.
  std::map<Guid, ClassEntry> classes_;
  std::map<Guid, TypeLibraryEntry> libraries_;
};

// The signatures of the module's four exports.
using DllGetClassObjectFn = HResult (*)(const Guid* class_id, const Guid* iid,
                                        void** object);
using DllCanUnloadNowFn = HResult (*)();
using DllRegisterServerFn = HResult (*)();
using DllUnregisterServerFn = HResult (*)();

}  // namespace torvelin

#endif  // TORVELIN_HOST_COM_H_
