// The ground of the host's object model: reference-counted host objects, the
// reference that raises the host error on Nothing, properties that know
// whether anybody set them, and the optional trace of every host call.
#ifndef TORVELIN_HOST_OBJECT_H_
#define TORVELIN_HOST_OBJECT_H_

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/call_recorder.h"
#include "host/error.h"
#include "host/variant.h"

namespace torvelin {

class HostObject;

// Walks the members of a host object, for dumps and tests. Unset members are
// not visited.
class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;
  // variant is true for members whose host type is the automation variant
  // (the value keeps its type), false for texts, numbers and Booleans.
  virtual void Scalar(std::string_view member, const Variant& value,
                      bool variant) = 0;
  // object is nullptr for Nothing.
  virtual void Object(std::string_view member, const HostObject* object) = 0;
  // Entries of a list, in list order.
  virtual void Element(const HostObject* object) = 0;
  virtual void ElementValue(const Variant& value) = 0;  // a variant
};

class HostObject : public std::enable_shared_from_this<HostObject> {
 public:
  virtual ~HostObject() = default;
  virtual std::string_view ClassName() const = 0;
  virtual void Describe(MemberVisitor& visitor) const = 0;
  virtual bool IsList() const { return false; }
  // How the host call trace names this object.
  virtual std::string TraceLabel() const { return std::string(ClassName()); }
};

// A reference to a host object. Nothing is the null reference; using it
// raises the host error "Object variable not set" instead of crashing.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: Nothing converts implicitly
  Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : p_(other.shared()) {}  // NOLINT

  T* operator->() const {
    if (!p_) ThrowObjectNotSet();
    return p_.get();
  }
  T& operator*() const {
    if (!p_) ThrowObjectNotSet();
    return *p_;
  }
  bool IsNothing() const { return p_ == nullptr; }
  explicit operator bool() const { return p_ != nullptr; }
  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }
  // The reference itself, moved out.
  std::shared_ptr<T> TakeShared() && { return std::move(p_); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }

 private:
  std::shared_ptr<T> p_;
};

// ---------------------------------------------------------------------------
// Host call trace. When a trace is installed on the calling thread, every
// property store, indexed store and list addition of a host object appends
// one line, so tests can hold a builder to the order of its host calls. A
// silent trace hides the calls from any trace or recorder installed before
// it and keeps nothing: no line is formatted while it is the current one.

// How many traces are installed, on every thread: while none is, a store or
// a read looks for no trace.
extern std::atomic<int> host_traces_installed
    __attribute__((visibility("default")));

class HostTrace {
 public:
  struct Silent {};
  static constexpr Silent kSilent{};

  // A trace of text lines, or, given a recorder, a record of the calls.
  explicit HostTrace(CallRecorder* recorder = nullptr);
  explicit HostTrace(Silent);
  ~HostTrace();
  HostTrace(const HostTrace&) = delete;
  HostTrace& operator=(const HostTrace&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  CallRecorder* recorder() const { return recorder_; }
  // True for a trace of text lines: a store formats its line only then.
  bool takes_text() const { return takes_text_; }
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  // The trace installed on this thread, or nullptr.
  static HostTrace* Current() {
    if (host_traces_installed.load(std::memory_order_relaxed) == 0) {
      return nullptr;
    }
    return CurrentOnThread();
  }
  // The current trace when it takes text lines, or nullptr.
  static HostTrace* CurrentText() {
    HostTrace* trace = Current();
    return trace != nullptr && trace->takes_text_ ? trace : nullptr;
  }

 private:
  static HostTrace* CurrentOnThread();

  std::vector<std::string> lines_;
  CallRecorder* recorder_;
  bool takes_text_;
  HostTrace* previous_;
};

// The recorder of the trace installed on this thread, or nullptr.
inline CallRecorder* ActiveRecorder() {
  HostTrace* trace = HostTrace::Current();
  return trace == nullptr ? nullptr : trace->recorder();
}

// While alive, the calls a host member makes inside itself are not recorded:
// the member is one call of the record.
class PauseRecording {
 public:
  explicit PauseRecording(CallRecorder* recorder) {
    if (recorder != nullptr) trace_.emplace(HostTrace::kSilent);
  }

 private:
  std::optional<HostTrace> trace_;
};

// The replayed class of a host class (model.h names each); kUnknown for a
// class a replay cannot make.
constexpr HostClass HostClassOf(const HostObject*) {
  return HostClass::kUnknown;
}
template <class T>
constexpr uint8_t ClassCode() {
  return static_cast<uint8_t>(HostClassOf(static_cast<const T*>(nullptr)));
}

// True when a replay can make and use objects of class T; otherwise fails
// the record, which then cannot be replayed.
template <class T>
bool Replayable(CallRecorder& recorder) {
  if (ClassCode<T>() != static_cast<uint8_t>(HostClass::kUnknown)) return true;
  recorder.Fail("a call on an object of a class the replay cannot make: " +
                std::string(typeid(T).name()));
  return false;
}

// Creates a new, independent host object ("New" of the automation world).
// What its constructor does is part of the one recorded creation.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
  if constexpr (sizeof...(Args) == 0) {
    if (CallRecorder* recorder = ActiveRecorder()) {
      std::shared_ptr<T> object;
      {
        PauseRecording pause(recorder);
        object = std::make_shared<T>();
      }
      if (Replayable<T>(*recorder)) {
        CallRecorder::Op op;
        op.kind = CallKind::kNew;
        op.type = ClassCode<T>();
        op.result = recorder->Created(object.get(), sizeof(T));
        recorder->Add(op);
      }
      return Ref<T>(std::move(object));
    }
  }
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Views a reference as another class of the same object; Nothing when the
// object is not of that class.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) {
  Ref<T> cast(std::dynamic_pointer_cast<T>(ref.shared()));
  if (CallRecorder* recorder = ActiveRecorder()) {
    if (Replayable<T>(*recorder)) {
      CallRecorder::Op op;
      op.kind = CallKind::kCast;
      op.type = ClassCode<T>();
      op.arg = recorder->Known(ref.get());
      op.result = recorder->Learn(cast.get(), sizeof(T));
      recorder->Add(op);
    }
  }
  return cast;
}

// A host call that gives an object (or nothing, for Result void), recorded
// as one operation on self with an optional object argument; the calls it
// makes inside itself are not recorded. op carries the kind and the other
// arguments.
template <class Result, class Call>
auto RecordCall(CallRecorder::Op op, const HostObject* self,
                const HostObject* arg, Call&& call) {
  CallRecorder* recorder = ActiveRecorder();
  if (recorder == nullptr) return call();
  op.target = recorder->Known(self);
  op.arg = recorder->Known(arg);
  if constexpr (std::is_void_v<Result>) {
    {
      PauseRecording pause(recorder);
      call();
    }
    recorder->Add(op);
  } else {
    decltype(call()) result;
    {
      PauseRecording pause(recorder);
      result = call();
    }
    op.result = recorder->Learn(result.get(), sizeof(Result));
    recorder->Add(op);
    return result;
  }
}

std::string TraceText(const Variant& v);
std::string TraceText(const std::string& v);
std::string TraceText(bool v);
std::string TraceText(int16_t v);
std::string TraceText(int32_t v);
std::string TraceText(const HostObject* object);
template <class T>
std::string TraceText(const Ref<T>& ref) {
  return TraceText(static_cast<const HostObject*>(ref.get()));
}

// The value type of a property of type T.
template <class T>
constexpr uint8_t ValueCode() {
  if constexpr (std::is_same_v<T, bool>) {
    return static_cast<uint8_t>(ValueType::kBool);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return static_cast<uint8_t>(ValueType::kInt16);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return static_cast<uint8_t>(ValueType::kInt32);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return static_cast<uint8_t>(ValueType::kString);
  } else {
    static_assert(std::is_same_v<T, Variant>, "a property type to replay");
    return static_cast<uint8_t>(ValueType::kVariant);
  }
}

// Stored values travel as they are cheapest to replay: whole numbers and
// Booleans in the operation, texts and variants beside it.
template <class T>
void RecordValue(CallRecorder& recorder, const T& value, CallRecorder::Op& op,
                 bool in_extra) {
  if constexpr (std::is_same_v<T, std::string>) {
    op.extra = recorder.Text(value);
  } else if constexpr (std::is_same_v<T, Variant>) {
    op.extra = recorder.Value(value);
  } else if (in_extra) {
    op.extra = static_cast<uint32_t>(static_cast<int32_t>(value));
  } else {
    op.number = static_cast<int32_t>(value);
  }
}

// A store or read of a member, recorded: the member's owner and place, and
// the value or the object.
inline void RecordMember(CallRecorder& recorder, const void* member,
                         CallRecorder::Op op) {
  if (!recorder.Owner(member, &op.target, &op.offset)) return;
  recorder.Add(op);
}

// ---------------------------------------------------------------------------
// Properties. A property nobody has set is unset, distinguishable from one set
// to the empty text; reading an unset property gives the type's default.

template <class T>
class Prop {
 public:
  explicit Prop(const char* name) : name_(name) {}
  Prop(const char* name, T initial) : name_(name), value_(std::move(initial)) {}

  Prop& operator=(T value) {
    if (HostTrace* trace = HostTrace::Current()) {
      if (CallRecorder* recorder = trace->recorder()) {
        CallRecorder::Op op;
        op.kind = CallKind::kStore;
        op.type = ValueCode<T>();
        RecordValue(*recorder, value, op, false);
        RecordMember(*recorder, this, op);
      } else if (trace->takes_text()) {
        trace->Add(std::string(name_) + " := " + TraceText(value));
      }
    }
    value_ = std::move(value);
    return *this;
  }
  // Reading: the value, or the default of T when unset.
  const T& get() const {
    if (CallRecorder* recorder = ActiveRecorder()) {
      CallRecorder::Op op;
      op.kind = CallKind::kRead;
      op.type = ValueCode<T>();
      RecordMember(*recorder, this, op);
    }
    static const T kDefault{};
    return value_ ? *value_ : kDefault;
  }
  operator const T&() const { return get(); }  // NOLINT
  auto operator->() const { return &get(); }
  bool is_set() const { return value_.has_value(); }
  const std::optional<T>& raw() const { return value_; }
  const char* name() const { return name_; }
  void Reset() { value_.reset(); }

 private:
  const char* name_;
  std::optional<T> value_;
};

// An object property: Prop of a Ref, whose -> reaches the object itself.
template <class T>
class ObjProp {
 public:
  explicit ObjProp(const char* name) : name_(name) {}
  ObjProp& operator=(Ref<T> value) {
    if (HostTrace* trace = HostTrace::Current()) {
      if (CallRecorder* recorder = trace->recorder()) {
        if (Replayable<T>(*recorder)) {
          CallRecorder::Op op;
          op.kind = CallKind::kObjectStore;
          op.type = ClassCode<T>();
          op.arg = recorder->Known(value.get());
          RecordMember(*recorder, this, op);
        }
      } else if (trace->takes_text()) {
        trace->Add(std::string(name_) + " := " + TraceText(value));
      }
    }
    value_ = std::move(value);
    set_ = true;
    return *this;
  }
  const Ref<T>& get() const {
    if (CallRecorder* recorder = ActiveRecorder()) {
      if (Replayable<T>(*recorder)) {
        CallRecorder::Op op;
        op.kind = CallKind::kObjectRead;
        op.type = ClassCode<T>();
        op.result = recorder->Learn(value_.get(), sizeof(T));
        RecordMember(*recorder, this, op);
      }
    }
    return value_;
  }
  operator const Ref<T>&() const { return get(); }  // NOLINT
  T* operator->() const { return get().operator->(); }
  bool is_set() const { return set_; }
  const char* name() const { return name_; }
  // Fills the property without tracing it: parts the host creates itself.
  void Init(Ref<T> value) { value_ = std::move(value); }

 private:
  const char* name_;
  Ref<T> value_;
  bool set_ = false;
};

// An indexed property such as Flag(Index) or Handling(Index).
template <class T>
class IndexedProp {
 public:
  IndexedProp(const char* name, int32_t lowest, int32_t highest)
      : name_(name), lowest_(lowest), highest_(highest) {}

  void Set(int32_t index, T value) {
    CheckIndex(index);
    if (HostTrace* trace = HostTrace::Current()) {
      if (CallRecorder* recorder = trace->recorder()) {
        CallRecorder::Op op;
        op.kind = CallKind::kIndexedStore;
        op.type = ValueCode<T>();
        op.number = index;
        RecordValue(*recorder, value, op, true);
        RecordMember(*recorder, this, op);
      } else if (trace->takes_text()) {
        trace->Add(std::string(name_) + "(" + std::to_string(index) +
                   ") := " + TraceText(value));
      }
    }
    values_[index] = std::move(value);
  }
  T Get(int32_t index) const {
    CheckIndex(index);
    if (CallRecorder* recorder = ActiveRecorder()) {
      CallRecorder::Op op;
      op.kind = CallKind::kIndexedRead;
      op.type = ValueCode<T>();
      op.number = index;
      RecordMember(*recorder, this, op);
    }
    auto it = values_.find(index);
    return it == values_.end() ? T{} : it->second;
  }
  bool IsSet(int32_t index) const { return values_.count(index) != 0; }
  const std::map<int32_t, T>& values() const { return values_; }
  const char* name() const { return name_; }

 private:
  void CheckIndex(int32_t index) const {
    if (index < lowest_ || index > highest_) ThrowSubscriptOutOfRange(name_);
  }
  const char* name_;
  int32_t lowest_;
  int32_t highest_;
  std::map<int32_t, T> values_;
};

// Helpers for Describe implementations: visit a member only when set.
template <class T>
void Visit(MemberVisitor& v, std::string_view member, const IndexedProp<T>& p) {
  for (const auto& [index, value] : p.values()) {
    const std::string name =
        std::string(member) + "(" + std::to_string(index) + ")";
    if constexpr (std::is_same_v<T, bool>) {
      v.Scalar(name, Variant::Boolean(value), false);
    } else {
      v.Scalar(name, value, true);
    }
  }
}
template <class T>
void Visit(MemberVisitor& v, std::string_view member, const Prop<T>& p) {
  if (!p.is_set()) return;
  if constexpr (std::is_same_v<T, Variant>) {
    v.Scalar(member, p.get(), true);
  } else if constexpr (std::is_same_v<T, std::string>) {
    v.Scalar(member, Variant::String(p.get()), false);
  } else if constexpr (std::is_same_v<T, bool>) {
    v.Scalar(member, Variant::Boolean(p.get()), false);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    v.Scalar(member, Variant::Integer(p.get()), false);
  } else {
    v.Scalar(member, Variant::Long(static_cast<int32_t>(p.get())), false);
  }
}
template <class T>
void Visit(MemberVisitor& v, std::string_view member, const ObjProp<T>& p) {
  if (!p.is_set() && p.get().IsNothing()) return;
  v.Object(member, p.get().get());
}

}  // namespace torvelin

#endif  // TORVELIN_HOST_OBJECT_H_
