// The method context of the in-memory host: a scripted device and user.
//
// One MethodRun is one method that the host runs through ExecuteMethodBody,
// with the abort methods that run nested inside it. Every context that the
// component asks for during the run (ComponentModel.MethodContext) belongs
// to it: the body's own, then one per abort method. The contexts share the
// run's values, script and record; each has its own status handling, abort
// status and abort-method list.
//
// Values are the device instance's current values (the store that the
// command-line host's --set fills). An assignment changes the store at once,
// so the next reads, sends and the kernel see it; SaveValues makes every
// assignment of the run so far last. At the end of the run each assignment
// that no SaveValues followed is dropped and its variable goes back to the
// value it had before. A reply of the device writes its values into the
// store as the device's own values: they last without SaveValues and replace
// an unsaved assignment of the same variable.
//
// Status handling starts as the script's host set it up (by default: every
// communication-status bit ABORT, no device ABORT, response codes IGNORE,
// device-status bits IGNORE). The transmitter forms (SetXmtr...) apply to
// command 48 only, which no method sends.
//
// A test's script can name a context call of the run that raises a host
// error in its place (and optionally every call after it): the call is
// recorded, marked "injected_error", and the error leaves it.
#ifndef TORVELIN_HOST_MEMORY_METHOD_CONTEXT_H_
#define TORVELIN_HOST_MEMORY_METHOD_CONTEXT_H_

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/memory/method_record.h"
#include "host/memory/method_script.h"
#include "host/services.h"

namespace torvelin::memory {

class MemoryHost;

// The bits of AbortStatus, by cause.
inline constexpr int16_t kAbortByProcessAbort = 1;
inline constexpr int16_t kAbortBySend = 2;
inline constexpr int16_t kAbortByUser = 4;

// The variables whose values are software-lock codes: the record keeps
// their values hidden.
bool IsLockCodeVariable(std::string_view name);

// The section of a language-tagged text for a language ("en", "de", ...):
// the untagged first section is English; a text without that language gives
// its English section. Tags match whatever their case.
std::string LanguageSection(const std::string& text, std::string_view language);

class MethodRun;

class MemoryMethodContext final : public MethodContext,
                                  public UnitConversionTable {
 public:
  MemoryMethodContext(MethodRun* run, MethodRunRecord* record,
                      const StatusHandling& handling)
      : run_(run),
        record_(record),
        comm_abort_bits_(handling.communication_bits),
        device_abort_bits_(handling.device_status_bits),
        response_codes_abort_(handling.response_codes),
        no_device_abort_(handling.no_device) {}

  int16_t IntegerValue(const std::string& name) override;
  int32_t LongValue(const std::string& name) override;
  double FloatValue(const std::string& name) override;
  void AssignInteger(const std::string& name, int16_t value) override;
  void AssignLong(const std::string& name, int32_t value) override;
  void AssignFloat(const std::string& name, double value, bool& ok) override;
  void AssignVariable(const std::string& destination,
                      const std::string& source) override;
  void SaveValues() override;

  void SendCommand(int32_t command) override;
  void SendCommandTrans(int32_t command, int32_t transaction) override;
  void Send(int32_t command, const Ref<DDTextBuffer>& status) override;

  void SetCommStatusHandling(int32_t mask, int32_t action) override;
  void SetDeviceStatusHandling(int32_t mask, int32_t action) override;
  void SetXmtrDeviceStatusHandling(int32_t mask, int32_t action) override;
  void SetAllResponseCodesHandling(int32_t action) override;
  void SetXmtrAllResponseCodesHandling(int32_t action) override;
  void SetNoDeviceHandling(int32_t action) override;

  void Acknowledge(const std::string& prompt,
                   std::span<const int32_t> ids) override;
  void Delay(int32_t seconds, const std::string& prompt,
             std::span<const int32_t> ids) override;
  int32_t SelectFromList(const std::string& prompt,
                         std::span<const int32_t> ids,
                         const std::string& options) override;
  void GetDeviceVariableValue(const std::string& prompt,
                              std::span<const int32_t> ids,
                              const std::string& name) override;
  void DisplayResponseStatus(int32_t command, int32_t code) override;
  void VariableId(const std::string& name, int32_t& id) override;
  std::string LocalizeText(const std::string& text) override;
  void SetLocals(const Ref<OrderedCollection>& locals) override;

  int16_t AbortStatus() override;
  void ProcessAbort() override;
  Ref<DDItemRefList> AbortMethods() override;
  void AddAbortMethod(const std::string& name, bool& ok) override;
  void RemoveAbortMethod(const std::string& name, bool& ok) override;

  void AddUnit(int32_t index, double factor, double offset,
               const std::string& label, const std::string& extra) override;

  int16_t abort_status() const { return abort_status_; }

 private:
  // Appends a call to this context's run in the record.
  RecordedCall& Record(std::string name, std::vector<RecordValue> args);
  int64_t ReadInteger(const std::string& name, const char* call, int64_t lowest,
                      int64_t highest);
  void Assign(const char* call, const std::string& name, Variant value);
  void Transact(RecordedCall& call, int32_t command,
                std::optional<int32_t> transaction,
                const Ref<DDTextBuffer>& status);
  void SetBits(uint8_t& bits, int32_t mask, int32_t action);
  bool Abort(int32_t action);
  // The answer for a prompt; fits tells whether an answer kind fits it.
  // Records the answer under "answer" and sets the abort status on an abort.
  PromptAnswer Answer(RecordedCall& call, bool confirmable,
                      PromptAnswer::Kind kind);
  void ShowIds(RecordedCall& call, const std::string& prompt,
               std::span<const int32_t> ids);

  MethodRun* run_;
  MethodRunRecord* record_;
  int16_t abort_status_ = 0;
  uint8_t comm_abort_bits_;
  uint8_t device_abort_bits_;
  uint8_t xmtr_device_abort_bits_ = 0;
  bool response_codes_abort_;
  bool xmtr_response_codes_abort_ = false;
  bool no_device_abort_;
  std::vector<std::string> abort_methods_;
};

// One run of a method on the in-memory host.
class MethodRun {
 public:
  MethodRun(MemoryHost* host, const MethodScript& script, std::string method,
            bool in_abort);

  // ComponentModel.MethodContext: the first context is the method's own,
  // every later one an abort method's, nested in the record.
  Ref<MethodContext> OpenContext(const Ref<HostObject>& obj,
                                 const std::string& name);

  // A call on a host service. The abort protocol's registry lookups and
  // method requests belong to the method's own run; the other service
  // calls to the innermost run that is open.
  void RecordService(RecordedCall call, bool of_abort_protocol);

  // Drops the unsaved assignments and gives the record.
  MethodRunResult Finish(std::optional<HostError> error,
                         std::vector<std::string> diagnostics);

 private:
  friend class MemoryMethodContext;

  // Makes record the innermost open run (closing the nested runs above it).
  void Enter(MethodRunRecord* record);
  // Counts a context call of the run; raises the script's injected error in
  // its place when the call is one that fails.
  void CountContextCall(RecordedCall& call);
  RecordValue Shown(const std::string& name, const Variant& value) const;
  bool Known(const std::string& name) const;
  Variant Read(const std::string& name) const;
  void Assign(const std::string& name, Variant value);
  void Save();
  void WriteFromDevice(const std::string& name, Variant value);
  // The scripted answer to a send, or the default (success, no values).
  DeviceAnswer Reply(int32_t command, int32_t transaction,
                     const std::optional<Variant>& index);
  // The next prompt answer: taken when it fits; else "ok" for a
  // confirmable prompt and an abort for the others.
  PromptAnswer NextAnswer(bool confirmable, PromptAnswer::Kind kind,
                          bool& scripted);

  MemoryHost* host_;
  const MethodScript& script_;
  MethodRunRecord root_;
  std::vector<MethodRunRecord*> open_;
  std::vector<Ref<MemoryMethodContext>> contexts_;
  // Variables assigned and not saved since, with their value before.
  std::vector<std::pair<std::string, Variant>> pending_;
  std::vector<std::string> saved_;
  std::vector<size_t> answers_taken_;  // per scripted send
  size_t next_prompt_ = 0;
  size_t context_calls_ = 0;
};

}  // namespace torvelin::memory

#endif  // TORVELIN_HOST_MEMORY_METHOD_CONTEXT_H_
