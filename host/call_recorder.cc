#include "host/call_recorder.h"

#include "host/object.h"

namespace torvelin {

uint32_t CallRecorder::Place(const HostObject* object, size_t size) {
  const uint32_t id = next_id_++;
  spans_[reinterpret_cast<uintptr_t>(object)] = {id, size};
  kept_.push_back(object->shared_from_this());
  return id;
}

uint32_t CallRecorder::Root(const HostObject* object, size_t size) {
  return Place(object, size);
}

uint32_t CallRecorder::Created(const HostObject* object, size_t size) {
  return Place(object, size);
}

uint32_t CallRecorder::Learn(const HostObject* object, size_t size) {
  if (object == nullptr) return kNone;
  auto it = spans_.find(reinterpret_cast<uintptr_t>(object));
  if (it != spans_.end()) return it->second.id;
  return Place(object, size);
}

bool CallRecorder::Owner(const void* member, uint32_t* target,
                         uint32_t* offset) {
  const auto address = reinterpret_cast<uintptr_t>(member);
  auto it = spans_.upper_bound(address);
  if (it != spans_.begin()) {
    --it;
    if (address < it->first + it->second.size) {
      *target = it->second.id;
      *offset = static_cast<uint32_t>(address - it->first);
      return true;
    }
  }
  Fail("a member of an object the record does not know");
  return false;
}

std::shared_ptr<HostObject> CallReplay::Take(uint32_t id) {
  if (id == CallRecorder::kNone) return nullptr;
  Slot& slot = slots_[id];
  if (slot.owned) return std::move(slot.owned);
  return slot.object == nullptr ? nullptr : slot.object->shared_from_this();
}

std::shared_ptr<HostObject> CallReplay::Share(uint32_t id) const {
  if (id == CallRecorder::kNone) return nullptr;
  const Slot& slot = slots_[id];
  if (slot.owned) return slot.owned;
  return slot.object == nullptr ? nullptr : slot.object->shared_from_this();
}

}  // namespace torvelin
