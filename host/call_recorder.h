// A record of the host calls a request makes, and their replay. While a
// HostTrace with a recorder is installed, every object creation, property
// store and read of an object property, indexed store, list addition, row
// addition, reference initialisation, item view and service call appends one
// operation to a flat array, naming its objects by number. Replaying the
// array makes the same calls on new objects, with no dispatch, no definition
// and no rule: the floor under what the component adds to its host calls.
#ifndef TORVELIN_HOST_CALL_RECORDER_H_
#define TORVELIN_HOST_CALL_RECORDER_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/variant.h"

namespace torvelin {

class HostObject;
class CallReplay;

class CallRecorder {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Op {
    void (*replay)(CallReplay& replay, const Op& op) = nullptr;
    uint32_t target = kNone;  // the object the call is made on
    uint32_t offset = 0;      // a member's place in the target
    uint32_t arg = kNone;     // an object argument
    uint32_t result = kNone;  // the object the call gives
    int32_t number = 0;       // an integer argument
    Variant value = {};       // a value argument
    std::string text = {};    // a text argument
  };

  CallRecorder() = default;
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;

  // An object the replay provides itself (the request's object, the host's
  // services); its number.
  uint32_t Root(const HostObject* object, size_t size);
  // The number of an object, learning it (with the size of its class) when
  // it is new to the record; kNone for Nothing.
  uint32_t Learn(const HostObject* object, size_t size);
  // The object whose storage holds a member, and the member's place in it.
  // Returns false (and marks the record failed) for a member of an object
  // the record does not know.
  bool Owner(const void* member, uint32_t* target, uint32_t* offset);

  void Add(Op op) { ops_.push_back(std::move(op)); }
  // A new object created by New<T>(); its number.
  uint32_t Created(const HostObject* object, size_t size);

  const std::vector<Op>& ops() const { return ops_; }
  uint32_t object_count() const { return next_id_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  void Fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
  }

 private:
  struct Span {
    uint32_t id;
    size_t size;
  };
  uint32_t Place(const HostObject* object, size_t size);

  std::vector<Op> ops_;
  std::map<uintptr_t, Span> spans_;
  // Every object seen stays alive while recording, so no address is reused.
  std::vector<std::shared_ptr<const HostObject>> kept_;
  uint32_t next_id_ = 0;
  std::string failure_;
};

// The objects of one replay, by number.
class CallReplay {
 public:
  explicit CallReplay(uint32_t object_count) : objects_(object_count) {}
  void Set(uint32_t id, std::shared_ptr<HostObject> object) {
    if (id != CallRecorder::kNone) objects_[id] = std::move(object);
  }
  const std::shared_ptr<HostObject>& Get(uint32_t id) const {
    static const std::shared_ptr<HostObject> kNothing;
    return id == CallRecorder::kNone ? kNothing : objects_[id];
  }
  template <class T>
  std::shared_ptr<T> As(uint32_t id) const {
    return std::static_pointer_cast<T>(Get(id));
  }
  void* Member(const CallRecorder::Op& op) const {
    return reinterpret_cast<char*>(objects_[op.target].get()) + op.offset;
  }
  // Replays ops [first, last).
  void Run(const std::vector<CallRecorder::Op>& ops, size_t first,
           size_t last) {
    for (size_t i = first; i < last; ++i) ops[i].replay(*this, ops[i]);
  }

 private:
  std::vector<std::shared_ptr<HostObject>> objects_;
};

}  // namespace torvelin

#endif  // TORVELIN_HOST_CALL_RECORDER_H_
