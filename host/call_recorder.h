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
#include <string_view>
#include <utility>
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
    uint32_t extra = kNone;   // a value or text argument: its place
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
  // A new object created by New<T>(); its number.
  uint32_t Created(const HostObject* object, size_t size);
  // The object whose storage holds a member, and the member's place in it.
  // Returns false (and marks the record failed) for a member of an object
  // the record does not know.
  bool Owner(const void* member, uint32_t* target, uint32_t* offset);

  // Value and text arguments, kept beside the operations.
  uint32_t Value(Variant value) {
    values_.push_back(std::move(value));
    return static_cast<uint32_t>(values_.size() - 1);
  }
  uint32_t Text(std::string_view text) {
    texts_.push_back({text_pool_.size(), text.size()});
    text_pool_.append(text);
    return static_cast<uint32_t>(texts_.size() - 1);
  }

  void Add(const Op& op) { ops_.push_back(op); }

  const std::vector<Op>& ops() const { return ops_; }
  const std::vector<Variant>& values() const { return values_; }
  std::string_view text(uint32_t i) const {
    return std::string_view(text_pool_).substr(texts_[i].first,
                                               texts_[i].second);
  }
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
  std::vector<Variant> values_;
  // Texts one after another in one pool, as they are read when replayed.
  std::string text_pool_;
  std::vector<std::pair<size_t, size_t>> texts_;
  std::map<uintptr_t, Span> spans_;
  // Every object seen stays alive while recording, so no address is reused.
  std::vector<std::shared_ptr<const HostObject>> kept_;
  uint32_t next_id_ = 0;
  std::string failure_;
};

// The objects of one replay, by number. An object a call creates is held
// (owned) until the replay hands it to the object that keeps it or the
// request ends; an object a read gives is only borrowed.
class CallReplay {
 public:
  explicit CallReplay(const CallRecorder& record)
      : record_(record), slots_(record.object_count()) {}

  template <class T = HostObject>
  T* Get(uint32_t id) const {
    return id == CallRecorder::kNone ? nullptr
                                     : static_cast<T*>(slots_[id].object);
  }
  void Borrow(uint32_t id, HostObject* object) {
    if (id != CallRecorder::kNone) slots_[id].object = object;
  }
  void Own(uint32_t id, std::shared_ptr<HostObject> object) {
    if (id == CallRecorder::kNone) return;
    slots_[id].object = object.get();
    slots_[id].owned = std::move(object);
  }
  // A reference to hand to a keeper: the owned one when the slot holds it,
  // else a new share of the object.
  std::shared_ptr<HostObject> Take(uint32_t id);
  // A reference for an argument: a share of the object.
  std::shared_ptr<HostObject> Share(uint32_t id) const;
  // Forgets an object (the end of its request).
  void Clear(uint32_t id) {
    slots_[id].object = nullptr;
    slots_[id].owned.reset();
  }

  void* Member(const CallRecorder::Op& op) const {
    return reinterpret_cast<char*>(slots_[op.target].object) + op.offset;
  }
  const Variant& Value(const CallRecorder::Op& op) const {
    return record_.values()[op.extra];
  }
  std::string_view Text(const CallRecorder::Op& op) const {
    return record_.text(op.extra);
  }

  // Replays operations [first, last).
  void Run(size_t first, size_t last) {
    const std::vector<CallRecorder::Op>& ops = record_.ops();
    for (size_t i = first; i < last; ++i) ops[i].replay(*this, ops[i]);
  }

 private:
  struct Slot {
    HostObject* object = nullptr;
    std::shared_ptr<HostObject> owned;
  };
  const CallRecorder& record_;
  std::vector<Slot> slots_;
};

}  // namespace torvelin

#endif  // TORVELIN_HOST_CALL_RECORDER_H_
