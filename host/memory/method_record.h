// The record of one method run on the in-memory host: every call that the
// body made on its method context and on the host's services, in order, with
// its arguments, its result and what the host did (a send's transaction and
// reply, a prompt's answer), the nested run of each abort method, and what
// the run left behind.
#ifndef TORVELIN_HOST_MEMORY_METHOD_RECORD_H_
#define TORVELIN_HOST_MEMORY_METHOD_RECORD_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/error.h"
#include "host/variant.h"

namespace torvelin::memory {

// A value in the record: a scalar, a list, or a list of named values. A
// hidden value (a software-lock code) keeps its value for the tests but is
// never shown.
struct RecordValue {
  enum class Kind : uint8_t { kScalar, kList, kMap };
  Kind kind = Kind::kScalar;
  Variant scalar;
  bool hidden = false;
  std::vector<RecordValue> list;
  // The named values of a map, each with its name.
  std::vector<RecordValue> map;
  std::string name;

  static RecordValue Of(Variant value, bool hidden = false);
  static RecordValue Text(std::string text);
  static RecordValue Number(int64_t number);
  static RecordValue List(std::vector<RecordValue> entries);
  static RecordValue Map(
      std::vector<std::pair<std::string, RecordValue>> entries);
};

using NamedValues = std::vector<std::pair<std::string, RecordValue>>;

struct MethodRunRecord;

// One call, or the nested run of an abort method (run set, name "run").
struct RecordedCall {
  // A built-in of the context ("SendCommand"), or a service and its member
  // ("ComponentModel.MethodContext", "Kernel.GetMethod").
  std::string name;
  std::vector<RecordValue> args;
  std::optional<RecordValue> result;
  // What the host did, by name, in order.
  NamedValues details;
  std::shared_ptr<MethodRunRecord> run;

  // The detail of that name, or nullptr.
  const RecordValue* Detail(std::string_view key) const;
};

struct MethodRunRecord {
  std::string method;
  // The InAbort of the run: as the host passed it for the method it ran,
  // true for every nested run (the component runs another method only as an
  // abort method).
  bool in_abort = false;
  std::vector<RecordedCall> calls;
};

struct MethodRunResult {
  MethodRunRecord record;
  // The diagnostic lines the component reported during the run.
  std::vector<std::string> diagnostics;
  // The variables that SaveValues made lasting, with their values at the end.
  NamedValues saved;
  // The assignments that no SaveValues followed, with the value dropped at
  // the end of the run; each such variable is back at its value before.
  NamedValues unsaved;
  // AbortStatus of the run's own context at the end.
  int16_t abort_status = 0;
  // The host error that ended the body, if one did.
  std::optional<HostError> error;
};

// A compact text of a call for tests and messages: Name(arg, ...) with texts
// in double quotes, " -> result" when there is one; "run NAME" for a nested
// run. Hidden values show as "(hidden)".
std::string CallText(const RecordedCall& call);
std::string ValueText(const RecordValue& value);

// The texts of a run's own calls, in order (nested runs as "run NAME").
std::vector<std::string> CallTexts(const MethodRunRecord& record);
// The names of every call, nested runs' calls included, in order.
std::vector<std::string> AllCallNames(const MethodRunRecord& record);

}  // namespace torvelin::memory

#endif  // TORVELIN_HOST_MEMORY_METHOD_RECORD_H_
