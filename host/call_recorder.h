// A record of the host calls a request makes, and their replay. While a
// HostTrace with a recorder is installed, every object creation, property
// store and read, indexed store and read, cast, list addition and entry
// read, row addition, reference initialisation, item view and service call
// appends one typed operation to a flat array, naming its objects by
// number. Replaying the array makes the same calls on new objects, with no
// dispatch, no definition and no rule: the floor under what the component
// adds to its host calls. The replay dispatches each operation by a switch
// over its kind, keeps the objects in a plain array of raw pointers, and
// holds a reference only to the objects that a call created or gave, as the
// request does.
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

// The host classes a replay can create, cast to, store in an object
// property or add to a list.
#define TORVELIN_REPLAYED_CLASSES(X) \
  X(DDItemRef)                       \
  X(DDItemRefList)                   \
  X(DDOutputClassList)               \
  X(DDDataItemList)                  \
  X(DDResponseCodeList)              \
  X(DDMenuItemList)                  \
  X(DDArrayElementList)              \
  X(DDRelationItemList)              \
  X(DDMemberList)                    \
  X(DDTransactionList)               \
  X(DDValueList)                     \
  X(OrderedCollection)               \
  X(DDVariableClassFlags)            \
  X(DDMethodClassFlags)              \
  X(DDEnumValue)                     \
  X(DDOutputClass)                   \
  X(DDBitEnumStatus)                 \
  X(DDBitEnumValue)                  \
  X(DDTypeSpec)                      \
  X(DDVariable)                      \
  X(DDDataItem)                      \
  X(DDTransaction)                   \
  X(DDResponseCode)                  \
  X(DDHartCommand)                   \
  X(DDMenuItem)                      \
  X(DDMenu)                          \
  X(DDMethod)                        \
  X(DDRefreshRelation)               \
  X(DDUnitRelation)                  \
  X(DDArrayElement)                  \
  X(DDItemArray)                     \
  X(DDMember)                        \
  X(DDItemCollection)                \
  X(DDTextBuffer)

enum class HostClass : uint8_t {
  kUnknown,
#define TORVELIN_HOST_CLASS_ENUM(T) k##T,
  TORVELIN_REPLAYED_CLASSES(TORVELIN_HOST_CLASS_ENUM)
#undef TORVELIN_HOST_CLASS_ENUM
};

// The type of a property's value.
enum class ValueType : uint8_t { kBool, kInt16, kInt32, kString, kVariant };

// The generic item views (DDItem.Reference, DDItem.AsVariable, ...).
enum class ItemView : uint8_t {
  kReference,
  kVariable,
  kMethod,
  kItemArray,
  kCollection,
  kCommand,
  kMenu,
};

enum class CallKind : uint8_t {
  kNew,               // type: HostClass; result
  kStore,             // a property store; type: ValueType; target, offset
  kRead,              // a property read; type: ValueType; target, offset
  kObjectStore,       // an object property store; type: HostClass; arg
  kObjectRead,        // an object property read; type: HostClass; result
  kIndexedStore,      // type: ValueType; number: the index; extra: the value
  kIndexedRead,       // type: ValueType; number: the index
  kCast,              // type: HostClass; arg; result
  kListAdd,           // type: the element's HostClass; arg; number: Before
  kListEntry,         // type: the element's HostClass; number: the place;
                      // result
  kTransactionAdd,    // arg; number: Before
  kValueAdd,          // extra: the value
  kReferenceInit,     // extra: the name; number: the kind
  kReferenceRead,     // number: 0 for the name, 1 for the kind
  kItem,              // ItemObject.Item(); result
  kView,              // type: ItemView; result
  kAddEnumValue,      // number: the row's value; arg: the row
  kAddBitEnumValue,   // number: the row's value; arg: the row
  kEnumValue,         // number: the row's value; result
  kBitEnumValue,      // number: the row's value; result
  kGetVariable,       // arg: the reference; result
  kGetItemArray,      // arg: the reference; result
  kGetCollection,     // arg: the reference; result
  kArrayElement,      // arg: the array; extra: the index; result
  kCollectionMember,  // arg: the collection; extra: the member; result
  kDiagnosticSink,    // result
  kReport,            // extra: the text
};

class CallRecorder {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Op {
    CallKind kind = CallKind::kNew;
    uint8_t type = 0;         // the class, value type or view, by kind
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
  // The number of an object a call uses, which the record must know; kNone
  // for Nothing, and kNone with the record failed for an object the replay
  // would not have.
  uint32_t Known(const HostObject* object);
  // A new object created by New<T>(); its number.
  uint32_t Created(const HostObject* object, size_t size);
  // Forgets every object numbered kept or above, so that the numbers are
  // used again: the objects of one request, once it ended.
  void Forget(uint32_t kept);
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
  // The numbers a replay needs, and the next number to give.
  uint32_t object_count() const { return object_count_; }
  uint32_t next_number() const { return next_id_; }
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
  uint32_t object_count_ = 0;
  std::string failure_;
};

// The objects of one replay, by number: a raw pointer each. An object that a
// call created or gave is also held (owned) until the replay hands it to the
// object that keeps it or the request ends; an object that a read or a cast
// gives is only borrowed, as in the request.
class CallReplay {
 public:
  explicit CallReplay(const CallRecorder& record)
      : record_(record),
        objects_(record.object_count(), nullptr),
        owned_(record.object_count()) {}

  void Borrow(uint32_t id, HostObject* object) {
    if (id != CallRecorder::kNone) objects_[id] = object;
  }
  void Own(uint32_t id, std::shared_ptr<HostObject> object) {
    if (id == CallRecorder::kNone) return;
    objects_[id] = object.get();
    owned_[id] = std::move(object);
  }
  // Forgets an object (the end of its request).
  void Clear(uint32_t id) {
    objects_[id] = nullptr;
    owned_[id].reset();
  }

  // Replays operations [first, last).
  void Run(size_t first, size_t last);

 private:
  template <class T>
  class Lent;

  template <class T = HostObject>
  T* Get(uint32_t id) const {
    return static_cast<T*>(objects_[id]);
  }
  void* Member(const CallRecorder::Op& op) const {
    return reinterpret_cast<char*>(objects_[op.target]) + op.offset;
  }
  // A reference to hand to a keeper: the owned one when the replay holds
  // it, else a new share of the object.
  std::shared_ptr<HostObject> Take(uint32_t id);
  // The replays of the operations other than plain stores and reads.
  [[gnu::noinline]] void Create(const CallRecorder::Op& op);
  [[gnu::noinline]] void StoreObject(const CallRecorder::Op& op);
  [[gnu::noinline]] void ReadObject(const CallRecorder::Op& op);
  [[gnu::noinline]] void Cast(const CallRecorder::Op& op);
  [[gnu::noinline]] void AddEntry(const CallRecorder::Op& op);
  [[gnu::noinline]] void ReadEntry(const CallRecorder::Op& op);
  [[gnu::noinline]] void Call(const CallRecorder::Op& op);

  const CallRecorder& record_;
  std::vector<HostObject*> objects_;
  std::vector<std::shared_ptr<HostObject>> owned_;
};

}  // namespace torvelin

#endif  // TORVELIN_HOST_CALL_RECORDER_H_
