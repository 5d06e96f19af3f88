// Reference counting and the live-object count of the component's COM-style
// objects. DllCanUnloadNow answers by the count.
#ifndef TORVELIN_FRAME_COM_OBJECT_H_
#define TORVELIN_FRAME_COM_OBJECT_H_

#include <atomic>
#include <cstdint>

#include "host/com.h"

namespace torvelin {

// Objects of the component alive now, class factories included, plus the
// locks that hosts hold through IClassFactory::LockServer.
std::atomic<int32_t>& LiveObjectCount();

// The reference count of one object; the object deletes itself when its last
// reference is released. Counts itself among the live objects.
template <class Interface>
class ComObject : public Interface {
 public:
  ComObject() { ++LiveObjectCount(); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  uint32_t AddRef() override { return ++references_; }
  uint32_t Release() override {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ~ComObject() override { --LiveObjectCount(); }

  // Answers QueryInterface for IUnknown, the interface itself and the extra
  // ids given.
  HResult Answer(const Guid& iid, void** object,
                 std::initializer_list<Guid> extra) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    bool known = iid == IID_IUnknown;
    for (const Guid& id : extra) known = known || iid == id;
    if (!known) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }

 private:
  std::atomic<uint32_t> references_{1};
};

}  // namespace torvelin

#endif  // TORVELIN_FRAME_COM_OBJECT_H_
