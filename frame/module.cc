/*
 * Implements the module's four exports. DllGetClassObject picks a class factory by class id and
 * returns the interface asked of it; each factory creates KernelInformation or DDDataModel
 * objects. DllCanUnloadNow reads LiveObjectCount, which LockServer raises on each lock and lowers
 * on each accepted unlock. DllRegisterServer and DllUnregisterServer write the type library and
 * both classes from kClasses to the ClassRegistry, using the module path built from
 * KernelInformation's answers.
 */
#include "frame/module.h"

#include "frame/data_model.h"
#include "frame/kernel_information.h"
#include "resources/resources.h"

namespace torvelin {
namespace {

// Creates objects of one class for the host.
template <class Class>
class ClassFactory final : public ComObject<IClassFactory> {
 public:
  // A factory answers only for IClassFactory through Answer.
  HResult QueryInterface(const Guid& iid, void** object) override {
    return Answer(iid, object, {IID_IClassFactory});
  }
  HResult CreateInstance(IUnknown* outer, const Guid& iid,
                         void** object) override {
    // The out pointer is cleared before any refusal, so every failure after this line leaves it
    // null.
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    // The object is created before its interface is checked, so an unknown iid still constructs
    // one object and releases it again.
    Class* created = new Class();
    const HResult hr = created->QueryInterface(iid, object);
    created->Release();  // the reference QueryInterface took stays, if any
    return hr;
  }
  // A lock keeps the module loaded; an unlock releases one lock taken
  // before. An unlock without a lock changes nothing.
  HResult LockServer(bool lock) override {
    std::atomic<int32_t>& locks = ServerLocks();
    if (lock) {
      // A lock also raises LiveObjectCount, so DllCanUnloadNow reports S_FALSE while it is held.
      ++locks;
      ++LiveObjectCount();
      return S_OK;
    }
    // compare_exchange_weak reloads held when it fails, so the count is decremented only from a
    // positive value. With one lock held and two unlocks racing, one succeeds and the other sees 0
    // and returns E_UNEXPECTED.
    int32_t held = locks.load();
    do {
      if (held <= 0) return E_UNEXPECTED;
    } while (!locks.compare_exchange_weak(held, held - 1));
    // LiveObjectCount falls only after a lock has actually been released, so a refused unlock
    // cannot drive it down.
    --LiveObjectCount();
    return S_OK;
  }

 private:
  // The locks taken through any class factory of the module.
  static std::atomic<int32_t>& ServerLocks() {
    static std::atomic<int32_t> locks{0};
    return locks;
  }
};

struct ClassDescription {
  std::string_view class_id;
  std::string_view name;
};

// Registration and unregistration walk this table; DllGetClassObject compares the same two ids
// separately.
constexpr ClassDescription kClasses[] = {
    {resources::kKernelInformationClassId, "Torvelin.KernelInformation"},
    {resources::kDataModelClassId, "Torvelin.DDDataModel"},
};

std::string ModulePath() {
  // The folder the module was loaded from, and the name it reports.
  KernelInformation* info = new KernelInformation();
  // The path joins the folder ServerPath reports with the name ServerName reports, not the file
  // name dladdr found.
  std::string path = info->ServerPath() + "/" + info->ServerName();
  info->Release();
  return path;
}

}  // namespace
}  // namespace torvelin

using namespace torvelin;

extern "C" HResult DllGetClassObject(const Guid* class_id, const Guid* iid,
                                     void** object) {
  // Null arguments are refused before the out pointer is written.
  if (class_id == nullptr || iid == nullptr || object == nullptr)
    return E_POINTER;
  *object = nullptr;
  IClassFactory* factory = nullptr;
  if (*class_id == MakeGuid(resources::kKernelInformationClassId)) {
    factory = new ClassFactory<KernelInformation>();
  } else if (*class_id == MakeGuid(resources::kDataModelClassId)) {
    factory = new ClassFactory<DDDataModel>();
  } else {
    return CLASS_E_CLASSNOTAVAILABLE;
  }
  // On success the caller keeps the reference that QueryInterface took; on failure the factory is
  // left with none.
  const HResult hr = factory->QueryInterface(*iid, object);
  factory->Release();
  return hr;
}

extern "C" HResult DllCanUnloadNow() {
  // S_FALSE while any counted object or lock remains.
  return LiveObjectCount().load() == 0 ? S_OK : S_FALSE;
}

extern "C" HResult DllRegisterServer() {
  const std::string path = ModulePath();
  const Guid library = MakeGuid(resources::kTypeLibraryId);
  ClassRegistry& registry = ClassRegistry::Instance();
  // The type library is registered first, and each class then names it along with the "Apartment"
  // threading model.
  registry.RegisterTypeLibrary(
      {library, std::string(resources::kTypeLibrary.name),
       std::string(resources::kTypeLibrary.version), path});
  for (const auto& c : kClasses) {
    registry.RegisterClass({MakeGuid(c.class_id), std::string(c.name), path,
                            "Apartment", library});
  }
  return S_OK;
}

extern "C" HResult DllUnregisterServer() {
  ClassRegistry& registry = ClassRegistry::Instance();
  // Classes are removed before the type library, in reverse of the registration order.
  for (const auto& c : kClasses) registry.UnregisterClass(MakeGuid(c.class_id));
  registry.UnregisterTypeLibrary(MakeGuid(resources::kTypeLibraryId));
  return S_OK;
}
