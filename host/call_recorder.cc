/*
 * Records the host calls a request makes as numbered operations and replays them onto new objects.
 * CallRecorder numbers each object by the address span it occupies, so Owner can turn a member's
 * address into an object number and an offset, and Place keeps a shared reference to each object
 * so no address is reused while recording. CallReplay walks the operations, keeping objects in a
 * numbered array of raw pointers, owning only those a call created or returned and handing them to
 * their keeper through Take or Lent. Run handles the frequent stores and reads inline and sends
 * the rest to noinline helpers, with WithClass and WithValueType turning op.type into a static
 * type.
 */
#include "host/call_recorder.h"

#include <type_traits>

#include "host/services.h"

namespace torvelin {

uint32_t CallRecorder::Place(const HostObject* object, size_t size) {
  // Numbers come from next_id_, which Forget can lower; object_count_ keeps the highest ever
  // reached so the replay's arrays fit every number. After numbers 0 to 9, Forget(5) and two new
  // objects get 5 and 6 while object_count_ stays 10.
  const uint32_t id = next_id_++;
  if (next_id_ > object_count_) object_count_ = next_id_;
  // Keyed by start address with the class's size, so Owner can find the span holding a member;
  // placing an address again after Forget overwrites its entry.
  spans_[reinterpret_cast<uintptr_t>(object)] = {id, size};
  // Holding every object keeps its address from being reused by a later allocation;
  // shared_from_this requires the object to be owned by a shared_ptr already.
  kept_.push_back(object->shared_from_this());
  return id;
}

uint32_t CallRecorder::Root(const HostObject* object, size_t size) {
  return Place(object, size);
}

uint32_t CallRecorder::Created(const HostObject* object, size_t size) {
  return Place(object, size);
}

// Spans numbered kept or above are erased, so their addresses are learned anew with reused
// numbers; kept_ still holds the objects themselves.
void CallRecorder::Forget(uint32_t kept) {
  std::erase_if(spans_,
                [kept](const auto& span) { return span.second.id >= kept; });
  next_id_ = kept;
}

// Null gives kNone; a known address returns its number, and any other object is placed as new.
uint32_t CallRecorder::Learn(const HostObject* object, size_t size) {
  if (object == nullptr) return kNone;
  auto it = spans_.find(reinterpret_cast<uintptr_t>(object));
  if (it != spans_.end()) return it->second.id;
  return Place(object, size);
}

uint32_t CallRecorder::Known(const HostObject* object) {
  if (object == nullptr) return kNone;
  auto it = spans_.find(reinterpret_cast<uintptr_t>(object));
  if (it != spans_.end()) return it->second.id;
  // Fail keeps only the first failure text, so the earliest unknown object is the one reported.
  Fail("a call on an object the record does not know");
  return kNone;
}

bool CallRecorder::Owner(const void* member, uint32_t* target,
                         uint32_t* offset) {
  const auto address = reinterpret_cast<uintptr_t>(member);
  // upper_bound gives the first span starting above the address; the one before it is the last
  // starting at or below it.
  auto it = spans_.upper_bound(address);
  if (it != spans_.begin()) {
    --it;
    // Inside only if below that span's end: a span at 0x1000 of size 0x40 holds 0x1018 at offset
    // 0x18, but not 0x1040.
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
  // The owned reference is moved out, so the keeper now holds it and the replay stops owning it;
  // the raw pointer in objects_ stays.
  if (owned_[id]) return std::move(owned_[id]);
  HostObject* object = objects_[id];
  return object == nullptr ? nullptr : object->shared_from_this();
}

// An object argument that a call takes as const Ref<T>&: the reference the
// replay owns, moved in and back again, or a new share of a borrowed object.
template <class T>
class CallReplay::Lent {
 public:
  // kNone leaves ref_ null; an unset slot with no owned reference does too.
  Lent(CallReplay& replay, uint32_t id) {
    if (id == CallRecorder::kNone) return;
    std::shared_ptr<HostObject>& owned = replay.owned_[id];
    // Ownership moves into ref_ for the call and the slot is remembered, so the destructor can
    // return it.
    if (owned) {
      slot_ = &owned;
      ref_ = Ref<T>(std::static_pointer_cast<T>(std::move(owned)));
    } else if (HostObject* object = replay.objects_[id]) {
      ref_ = Ref<T>(std::static_pointer_cast<T>(object->shared_from_this()));
    }
  }
  ~Lent() {
    // Puts the reference back, so after the call the replay owns the object as it did before.
    if (slot_ != nullptr) *slot_ = std::move(ref_).TakeShared();
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;
  const Ref<T>& ref() const { return ref_; }

 private:
  std::shared_ptr<HostObject>* slot_ = nullptr;
  Ref<T> ref_;
};

namespace {

using Op = CallRecorder::Op;

// Keeps a value that the replay read, as the request uses what it reads.
template <class T>
inline void Use(const T& value) {
  // An empty asm taking the address makes the compiler treat the value as used, so the replayed
  // read is not dropped.
  asm volatile("" : : "r"(&value));
}

template <class T>
T StoredValue(const CallRecorder& record, const Op& op, bool in_extra) {
  // Strings come from the text pool and Variants from the value list, both at op.extra.
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(record.text(op.extra));
  } else if constexpr (std::is_same_v<T, Variant>) {
    return record.values()[op.extra];
  } else if constexpr (std::is_same_v<T, bool>) {
    // Indexed stores use number for the index, so their value is in extra; plain stores take bools
    // and integers from number.
    return (in_extra ? op.extra : static_cast<uint32_t>(op.number)) != 0;
  } else {
    return static_cast<T>(in_extra ? static_cast<int32_t>(op.extra)
                                   : op.number);
  }
}

// Calls f with a null pointer of the value type that op names.
template <class F>
inline void WithValueType(const Op& op, F&& f) {
  // A type byte matching no case calls nothing.
  switch (static_cast<ValueType>(op.type)) {
    case ValueType::kBool:
      f(static_cast<bool*>(nullptr));
      break;
    case ValueType::kInt16:
      f(static_cast<int16_t*>(nullptr));
      break;
    case ValueType::kInt32:
      f(static_cast<int32_t*>(nullptr));
      break;
    case ValueType::kString:
      f(static_cast<std::string*>(nullptr));
      break;
    case ValueType::kVariant:
      f(static_cast<Variant*>(nullptr));
      break;
  }
}

// Calls f with a null pointer of the host class that op names.
template <class F>
inline void WithClass(const Op& op, F&& f) {
  switch (static_cast<HostClass>(op.type)) {
#define TORVELIN_CLASS_CASE(T)   \
  case HostClass::k##T:          \
    f(static_cast<T*>(nullptr)); \
    break;
    // One case per class in TORVELIN_REPLAYED_CLASSES, the same list HostClass is built from, so
    // both stay in step.
    TORVELIN_REPLAYED_CLASSES(TORVELIN_CLASS_CASE)
#undef TORVELIN_CLASS_CASE
    case HostClass::kUnknown:
      break;
  }
}

}  // namespace

// The operations on objects of a class that op names, each in a function
// of its own, so that the loop that replays the operations stays small.
void CallReplay::Create(const Op& op) {
  // A default-constructed object, owned under its result number until a keeper takes it.
  WithClass(op, [&]<class T>(T*) { Own(op.result, std::make_shared<T>()); });
}

void CallReplay::StoreObject(const Op& op) {
  WithClass(op, [&]<class T>(T*) {
    *static_cast<ObjProp<T>*>(Member(op)) =
        Ref<T>(std::static_pointer_cast<T>(Take(op.arg)));
  });
}

void CallReplay::ReadObject(const Op& op) {
  WithClass(op, [&]<class T>(T*) {
    // A read gives the object the property keeps, so the replay only borrows it.
    Borrow(op.result, static_cast<const ObjProp<T>*>(Member(op))->get().get());
  });
}

void CallReplay::Cast(const Op& op) {
  // A null argument leaves the result slot untouched.
  if (op.arg == CallRecorder::kNone) return;
  WithClass(op, [&]<class T>(T*) {
    // A failed dynamic_cast borrows null under the result number.
    Borrow(op.result, dynamic_cast<T*>(objects_[op.arg]));
  });
}

void CallReplay::AddEntry(const Op& op) {
  WithClass(op, [&]<class T>(T*) {
    // The entry is taken from the replay and inserted at the place number gives, without being
    // recorded again.
    static_cast<DDList<T>*>(objects_[op.target])
        ->AddUnrecorded(Ref<T>(std::static_pointer_cast<T>(Take(op.arg))),
                        op.number);
  });
}

void CallReplay::ReadEntry(const Op& op) {
  WithClass(op, [&]<class T>(T*) {
    // The list keeps the entry, so it is only borrowed.
    Borrow(op.result, static_cast<const DDList<T>*>(objects_[op.target])
                          ->items_[op.number]
                          .get());
  });
}

// The calls of members and services.
void CallReplay::Call(const Op& op) {
  // Results that calls return as new references are owned; arguments taken as const Ref& go
  // through Lent, so the replay gets its reference back afterwards.
  switch (op.kind) {
    case CallKind::kTransactionAdd:
      Get<DDTransactionList>(op.target)->AddOrReplace(
          Ref<DDTransaction>(
              std::static_pointer_cast<DDTransaction>(Take(op.arg))),
          op.number);
      break;
    case CallKind::kValueAdd:
      // The recorded value goes straight into the list's values.
      Get<DDValueList>(op.target)->values_.push_back(
          record_.values()[op.extra]);
      break;
    case CallKind::kItem:
      Own(op.result, Get<ItemObject>(op.target)->Item().TakeShared());
      break;
    case CallKind::kView: {
      const DDItem* item = Get<DDItem>(op.target);
      // Each view's result is owned, as the view returns a new reference.
      switch (static_cast<ItemView>(op.type)) {
        case ItemView::kReference:
          Own(op.result, item->Reference().TakeShared());
          break;
        case ItemView::kVariable:
          Own(op.result, item->AsVariable().TakeShared());
          break;
        case ItemView::kMethod:
          Own(op.result, item->AsMethod().TakeShared());
          break;
        case ItemView::kItemArray:
          Own(op.result, item->AsItemArray().TakeShared());
          break;
        case ItemView::kCollection:
          Own(op.result, item->AsCollection().TakeShared());
          break;
        case ItemView::kCommand:
          Own(op.result, item->AsCommand().TakeShared());
          break;
        case ItemView::kMenu:
          Own(op.result, item->AsMenu().TakeShared());
          break;
      }
      break;
    }
    case CallKind::kAddEnumValue:
      Get<DDTypeSpec>(op.target)->AddEnumValue(
          op.number, Ref<DDEnumValue>(
                         std::static_pointer_cast<DDEnumValue>(Take(op.arg))));
      break;
    case CallKind::kAddBitEnumValue:
      Get<DDTypeSpec>(op.target)->AddBitEnumValue(
          op.number,
          Ref<DDBitEnumValue>(
              std::static_pointer_cast<DDBitEnumValue>(Take(op.arg))));
      break;
    case CallKind::kEnumValue:
      Own(op.result,
          Get<DDTypeSpec>(op.target)->EnumValue(op.number).TakeShared());
      break;
    case CallKind::kBitEnumValue:
      Own(op.result,
          Get<DDTypeSpec>(op.target)->BitEnumValue(op.number).TakeShared());
      break;
    case CallKind::kGetVariable: {
      const Lent<DDItemRef> ref(*this, op.arg);
      Own(op.result,
          Get<Kernel>(op.target)->GetVariable(ref.ref()).TakeShared());
      break;
    }
    case CallKind::kGetItemArray: {
      const Lent<DDItemRef> ref(*this, op.arg);
      Own(op.result,
          Get<Kernel>(op.target)->GetItemArray(ref.ref()).TakeShared());
      break;
    }
    case CallKind::kGetCollection: {
      const Lent<DDItemRef> ref(*this, op.arg);
      Own(op.result,
          Get<Kernel>(op.target)->GetCollection(ref.ref()).TakeShared());
      break;
    }
    case CallKind::kArrayElement: {
      const Lent<DDItemArray> array(*this, op.arg);
      Own(op.result, Get<Kernel>(op.target)
                         ->ArrayElement(array.ref(), record_.values()[op.extra])
                         .TakeShared());
      break;
    }
    case CallKind::kCollectionMember: {
      const Lent<DDItemCollection> collection(*this, op.arg);
      Own(op.result,
          Get<Kernel>(op.target)
              ->CollectionMember(collection.ref(), record_.values()[op.extra])
              .TakeShared());
      break;
    }
    case CallKind::kDiagnosticSink:
      Own(op.result,
          Get<ComponentModel>(op.target)->DiagnosticSink().TakeShared());
      break;
    case CallKind::kReport:
      Get<DiagnosticSink>(op.target)->Report(
          std::string(record_.text(op.extra)));
      break;
    default:
      break;
  }
}

// The pointer is taken once; the record does not change during a replay.
void CallReplay::Run(size_t first, size_t last) {
  const Op* const ops = record_.ops().data();
  for (size_t i = first; i < last; ++i) {
    const Op& op = ops[i];
    switch (op.kind) {
      case CallKind::kNew:
        Create(op);
        break;
      case CallKind::kStore:
        // Plain stores take the value from number or from the value and text lists, by the value
        // type.
        WithValueType(op, [&]<class T>(T*) {
          *static_cast<Prop<T>*>(Member(op)) =
              StoredValue<T>(record_, op, false);
        });
        break;
      case CallKind::kRead:
        WithValueType(op, [&]<class T>(T*) {
          // Reads are kept alive by Use only; the value itself goes nowhere.
          Use(static_cast<const Prop<T>*>(Member(op))->get());
        });
        break;
      case CallKind::kObjectStore:
        StoreObject(op);
        break;
      case CallKind::kObjectRead:
        ReadObject(op);
        break;
      case CallKind::kIndexedStore:
        WithValueType(op, [&]<class T>(T*) {
          static_cast<IndexedProp<T>*>(Member(op))
              ->Set(op.number, StoredValue<T>(record_, op, true));
        });
        break;
      case CallKind::kIndexedRead:
        WithValueType(op, [&]<class T>(T*) {
          Use(static_cast<const IndexedProp<T>*>(Member(op))->Get(op.number));
        });
        break;
      case CallKind::kCast:
        Cast(op);
        break;
      case CallKind::kListAdd:
        AddEntry(op);
        break;
      case CallKind::kListEntry:
        ReadEntry(op);
        break;
      case CallKind::kReferenceInit:
        Get<DDItemRef>(op.target)->Init(std::string(record_.text(op.extra)),
                                        op.number);
        break;
      case CallKind::kReferenceRead: {
        const DDItemRef* ref = Get<DDItemRef>(op.target);
        // Number 0 reads the name, any other number the kind.
        if (op.number == 0) {
          Use(ref->Name());
        } else {
          Use(ref->Kind());
        }
        break;
      }
      // Kinds not handled here go to Call, which ignores any it does not list either.
      default:
        Call(op);
        break;
    }
  }
}

}  // namespace torvelin
