/*
 * Builds the host error and its two thrown forms, keeps a per-thread stack of installed traces,
 * and turns each stored value type into its trace text.
 */
#include "host/object.h"

#include "host/error.h"

namespace torvelin {

HostError::HostError(int32_t number, std::string source,
                     std::string description)
    : std::runtime_error(source + ": " + description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

void ThrowObjectNotSet() {
  throw HostError(kErrObjectNotSet, kHostErrorSource, "Object variable not set");
}

void ThrowSubscriptOutOfRange(const std::string& member) {
  throw HostError(kErrSubscriptOutOfRange, kHostErrorSource,
                  "Subscript out of range: " + member);
}

// Counted across all threads, so HostTrace::Current skips the thread-local read while the count is
// zero.
std::atomic<int> host_traces_installed{0};

namespace {
thread_local HostTrace* current_trace = nullptr;
}  // namespace

// Each constructor pushes itself by saving the current trace in previous_, and the destructor pops
// it back, so traces must end in the reverse order of their creation. A trace given a recorder
// takes no text lines.
HostTrace::HostTrace(CallRecorder* recorder)
    : recorder_(recorder),
      takes_text_(recorder == nullptr),
      previous_(current_trace) {
  current_trace = this;
  host_traces_installed.fetch_add(1, std::memory_order_relaxed);
}
HostTrace::HostTrace(Silent)
    : recorder_(nullptr), takes_text_(false), previous_(current_trace) {
  current_trace = this;
  host_traces_installed.fetch_add(1, std::memory_order_relaxed);
}
HostTrace::~HostTrace() {
  current_trace = previous_;
  host_traces_installed.fetch_sub(1, std::memory_order_relaxed);
}
HostTrace* HostTrace::CurrentOnThread() { return current_trace; }

std::string TraceText(const Variant& v) { return v.DebugString(); }
std::string TraceText(const std::string& v) { return "\"" + v + "\""; }
std::string TraceText(bool v) { return v ? "True" : "False"; }
std::string TraceText(int16_t v) { return std::to_string(v); }
std::string TraceText(int32_t v) { return std::to_string(v); }
// A null object is written as Nothing; any other object by its TraceLabel.
std::string TraceText(const HostObject* object) {
  if (object == nullptr) return "Nothing";
  return object->TraceLabel();
}

}  // namespace torvelin
