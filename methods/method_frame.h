// The frame that every method body shares: its arguments, its method
// context, its locals, the status-handling prologue, the prompt sequence
// with the locals handed to the host, reference expressions inside a body,
// the test after each built-in that can fail (AbortCheck) and the abort
// protocol over the run's abort-method list.
//
// A body runs on the caller's thread and performs every effect through its
// context. After each send, prompt, response-status display, variable-id
// request and abort request it reads the context's abort status; when that
// status is set and the body is not itself running as an abort method, the
// methods of the abort-method list run, in order, nested inside the body
// (each with InAbort true), and the body ends. The abort protocol is the only
// way in which one method runs another.
#ifndef TORVELIN_METHODS_METHOD_FRAME_H_
#define TORVELIN_METHODS_METHOD_FRAME_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_def.h"
#include "host/services.h"
#include "rules/condition.h"

namespace torvelin {

using ObjRef = Ref<HostObject>;

// One local of a body, in the order the method declares them. Text buffers
// are created before the context is obtained, numbers get their initial
// values after it.
struct LocalDef {
  enum class Kind : uint8_t {
    kStatus,   // the three-character buffer that Send fills
    kPrompt,   // the buffer a prompt text passes through
    kOptions,  // the buffer the options of a list pass through
    kLong,     // a number with an initial value
    kIds,      // var_id: a Long array of one element, index 0
  };
  std::string_view name;
  Kind kind = Kind::kLong;
  int32_t value = 0;  // the buffer's size, or the number's initial value

  constexpr bool IsText() const {
    return kind == Kind::kStatus || kind == Kind::kPrompt ||
           kind == Kind::kOptions;
  }
};

inline constexpr size_t kMaxLocals = 8;

// One call of a status-handling prologue.
struct HandlingCall {
  enum class Kind : uint8_t {
    kComm,                  // SetCommStatusHandling(mask, action)
    kDevice,                // SetDeviceStatusHandling(mask, action)
    kXmtrDevice,            // SetXmtrDeviceStatusHandling(mask, action)
    kAllResponseCodes,      // SetAllResponseCodesHandling(action)
    kXmtrAllResponseCodes,  // SetXmtrAllResponseCodesHandling(action)
    kNoDevice,              // SetNoDeviceHandling(action)
  };
  Kind kind = Kind::kComm;
  int32_t mask = 0;
  int32_t action = 0;  // DDStatusAction: 0 IGNORE, 1 ABORT
};

inline constexpr int32_t kIgnore = 0;
inline constexpr int32_t kAbort = 1;
inline constexpr int32_t kCommunicationBits = 127;
inline constexpr int32_t kAllBits = 255;

// The device form: a communication error or a missing device sets the abort
// status; device-status bits and response codes never do.
inline constexpr HandlingCall kDeviceForm[] = {
    {HandlingCall::Kind::kComm, kCommunicationBits, kAbort},
    {HandlingCall::Kind::kNoDevice, 0, kAbort},
    {HandlingCall::Kind::kAllResponseCodes, 0, kIgnore},
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
};
// The library form: response codes and device status never set the abort
// status; the body tests the response code itself.
inline constexpr HandlingCall kLibraryForm[] = {
    {HandlingCall::Kind::kAllResponseCodes, 0, kIgnore},
    {HandlingCall::Kind::kXmtrAllResponseCodes, 0, kIgnore},
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kXmtrDevice, kAllBits, kIgnore},
};

// A reference expression array[index].member inside a body, with the
// positions its two steps report.
struct ReferenceSite {
  std::string_view array;
  int16_t index = 0;
  std::string_view member;
  SourcePosition element_at;
  SourcePosition member_at;
};

// AbortCheck's test: the abort status AND NOT InAbort, bitwise on 16 bits
// with True as -1, is not 0.
constexpr bool AbortCheckFires(int16_t status, bool in_abort) {
  const uint16_t not_in_abort = in_abort ? 0x0000 : 0xFFFF;
  return (static_cast<uint16_t>(status) & not_in_abort) != 0;
}

class MethodFrame {
 public:
  // The frame in its order: keep the arguments, create the text buffers in
  // declaration order, obtain the context (also the unit table), give the
  // numbers their initial values.
  MethodFrame(const Ref<Kernel>& kernel, const Ref<ComponentModel>& model,
              std::string& name, ObjRef& obj, bool& in_abort,
              std::span<const LocalDef> locals);

  // The method context; raises the host error when the host gave none.
  MethodContext* operator->() const { return context_.operator->(); }
  UnitConversionTable& units() const;

  int32_t& Long(size_t local) { return longs_[local]; }
  const Ref<DDTextBuffer>& Text(size_t local) const { return texts_[local]; }
  // The response code in character 0 of a status buffer.
  int32_t ResponseCode(size_t status_local) const {
    return texts_[status_local]->Char(0);
  }

  // The status-handling calls of a prologue, in order.
  void SetStatusHandling(std::span<const HandlingCall> calls);

  // AbortCheck. True when the abort protocol ran: the body must end at
  // once.
  [[nodiscard]] bool Check();

  // The built-ins that a check follows, each with its check.
  [[nodiscard]] bool SendCommand(int32_t command);
  [[nodiscard]] bool SendCommandTrans(int32_t command, int32_t transaction);
  [[nodiscard]] bool Send(int32_t command, size_t status_local);
  [[nodiscard]] bool DisplayResponseStatus(int32_t command, int32_t code);
  [[nodiscard]] bool ProcessAbort();

  // The prompt sequence in steps: the text (and a list's options) localised
  // into the prompt buffers, then what the body does between, then the
  // locals handed to the host, then the built-in with the buffers' texts and
  // its check.
  void Localize(std::string_view text);
  void LocalizeOptions(std::string_view options);
  void PublishLocals();
  const std::string& PromptText() const { return texts_[prompt_]->Text(); }
  const std::string& OptionsText() const { return texts_[options_]->Text(); }
  // var_id, for a prompt whose "%0" shows a variable's value.
  std::span<const int32_t> VarIds() const { return {&longs_[ids_], 1}; }
  int32_t& VarId() { return longs_[ids_]; }

  // Whole prompt sequences with nothing between text and prompt, Ids 0.
  [[nodiscard]] bool Acknowledge(std::string_view text);
  [[nodiscard]] bool Delay(int32_t seconds, std::string_view text);

  // Evaluates a condition, each operand read afresh through
  // MethodContext.IntegerValue (or LongValue), in the order written.
  bool Holds(const Condition& condition);
  bool HoldsLong(const Condition& condition);

  // The variable name that a reference expression yields, resolved anew:
  // "!Nothing!" when it does not resolve (reported as the site says).
  std::string VariableName(const ReferenceSite& site) const;

  bool in_abort() const { return in_abort_; }

 private:
  void RunAbortProtocol();

  const Ref<Kernel>& kernel_;
  const Ref<ComponentModel>& model_;
  ObjRef& obj_;
  bool& in_abort_;
  std::span<const LocalDef> locals_;
  std::array<Ref<DDTextBuffer>, kMaxLocals> texts_;
  std::array<int32_t, kMaxLocals> longs_{};
  size_t prompt_ = 0;
  size_t options_ = 0;
  size_t ids_ = 0;
  Ref<MethodContext> context_;
  UnitConversionTable* units_ = nullptr;
};

// One method body: its name, its steps and its locals.
struct MethodBodyDef {
  std::string_view name;
  void (*run)(MethodFrame& frame);
  std::span<const LocalDef> locals = {};
};

// The bodies, one function a family.
std::span<const MethodBodyDef> LoopTestBodies();       // loop_test_methods.cc
std::span<const MethodBodyDef> ParameterBodies();      // parameter_methods.cc
std::span<const MethodBodyDef> ResetBodies();          // reset_methods.cc
std::span<const MethodBodyDef> UnitTableBodies();      // unit_table.cc
std::span<const MethodBodyDef> CopyBodies();           // copy_methods.cc
std::span<const MethodBodyDef> TableTransferBodies();  // table_transfer.cc
std::span<const MethodBodyDef> TransferHookBodies();   // transfer_hooks.cc

// The body of a method, or nullptr.
const MethodBodyDef* FindMethodBody(std::string_view name);

}  // namespace torvelin

#endif  // TORVELIN_METHODS_METHOD_FRAME_H_
