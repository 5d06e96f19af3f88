// What the scripted device and the scripted user of the in-memory host answer
// during a method run. The command-line host reads a script from a file; the
// tests build one directly.
#ifndef TORVELIN_HOST_MEMORY_METHOD_SCRIPT_H_
#define TORVELIN_HOST_MEMORY_METHOD_SCRIPT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/variant.h"

namespace torvelin::memory {

// One answer of the device to a send.
struct DeviceAnswer {
  enum class Outcome : uint8_t {
    kReply,                 // the device answered
    kCommunicationFailure,  // the reply was lost or garbled
    kNoDevice,              // nothing answered
  };
  Outcome outcome = Outcome::kReply;
  int32_t response_code = 0;  // 0 to 255
  int32_t device_status = 0;  // 0 to 255
  // The communication-status byte of a failed reply: bit 7 set, and among
  // bits 0 to 6 the errors (0x40 parity, 0x20 overrun, 0x10 framing, 0x08
  // checksum, 0x02 buffer overflow); status handling looks at bits 0 to 6.
  int32_t communication = 0;
  // The values of the reply's variables after the two status bytes, in wire
  // order (constants skipped); a shorter list leaves the later variables as
  // they are.
  std::vector<Variant> values;
};

// The answers to one kind of send: a command, optionally only one of its
// transactions and only one value of the index variable that the request
// carries (variable_array_index, parLin2index). The most specific entry that
// matches a send answers it; its answers are taken in order, and the last one
// repeats.
struct ScriptedSend {
  int32_t command = 0;
  std::optional<int32_t> transaction;
  std::optional<int64_t> index;
  std::vector<DeviceAnswer> answers;
};

// One answer of the user. The prompts take the answers in order: a list
// takes a choice, a variable edit a value, an acknowledgement or a delay an
// "ok", and any prompt an abort. An acknowledgement or a delay whose next
// answer is neither "ok" nor an abort is confirmed without taking it; a list
// or an edit with no fitting answer left counts as a user abort.
struct PromptAnswer {
  enum class Kind : uint8_t { kOk, kSelect, kValue, kAbort };
  Kind kind = Kind::kOk;
  int32_t choice = 0;  // kSelect: the zero-based entry
  Variant value;       // kValue: the new value of the edited variable
};

// How the host has set up status handling when a run starts, before a body
// changes it: which communication-status bits (0 to 6) and device-status
// bits set the abort status, and whether a missing device or a non-zero
// response code does.
struct StatusHandling {
  uint8_t communication_bits = 0x7F;
  bool no_device = true;
  bool response_codes = false;
  uint8_t device_status_bits = 0;
};

// A host error raised in place of a call on a method context, for tests of
// what a body does when the host fails. Only tests set it; the script file
// has no key for it.
struct InjectedError {
  // The position of the call among every call that the run's method
  // contexts receive, the body's and its abort methods', from 0.
  size_t call = 0;
  // Every later call raises the error as well.
  bool and_every_later = false;
};

// The number of an injected host error.
inline constexpr int32_t kErrInjected = 0x0000A002;

struct MethodScript {
  StatusHandling handling;
  // The user's language: the section of language-tagged texts that
  // LocalizeText gives ("en" is the untagged first section).
  std::string language = "en";
  std::vector<ScriptedSend> sends;
  std::vector<PromptAnswer> prompts;
  std::optional<InjectedError> injected_error;
};

}  // namespace torvelin::memory

#endif  // TORVELIN_HOST_MEMORY_METHOD_SCRIPT_H_
