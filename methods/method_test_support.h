// Test support for method runs: the component on the in-memory host, a
// method run by name or a body of the test's own on the method frame, and
// small builders of scripts.
#ifndef TORVELIN_METHODS_METHOD_TEST_SUPPORT_H_
#define TORVELIN_METHODS_METHOD_TEST_SUPPORT_H_

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "frame/test_support.h"
#include "host/memory/method_context.h"
#include "methods/method_frame.h"

namespace torvelin::testing {

using memory::DeviceAnswer;
using memory::MethodRunRecord;
using memory::MethodRunResult;
using memory::MethodScript;
using memory::PromptAnswer;
using memory::RecordedCall;
using memory::ScriptedSend;

class MethodHost : public ComponentOnHost {
 public:
  MethodRunResult Run(const std::string& method,
                      const MethodScript& script = {}, bool in_abort = false) {
    return host().RunMethod(method, script, in_abort);
  }

  // Runs steps on a method frame with the given locals, as the body of a
  // method named name.
  MethodRunResult RunSteps(std::span<const LocalDef> locals,
                           const std::function<void(MethodFrame&)>& steps,
                           const MethodScript& script = {},
                           bool in_abort = false,
                           const std::string& name = "test_steps") {
    return host().RunMethod(
        name, script, in_abort,
        [&](const Ref<Kernel>& kernel, const Ref<ComponentModel>& model,
            std::string& routed, Ref<HostObject>& obj, bool& flag) {
          MethodFrame frame(kernel, model, routed, obj, flag, locals);
          steps(frame);
        });
  }
};

// A device answer of the given response code (and values).
inline DeviceAnswer Reply(int32_t response_code,
                          std::vector<Variant> values = {},
                          int32_t device_status = 0) {
  DeviceAnswer answer;
  answer.response_code = response_code;
  answer.device_status = device_status;
  answer.values = std::move(values);
  return answer;
}
inline DeviceAnswer CommunicationFailure(int32_t status = 0x88) {
  DeviceAnswer answer;
  answer.outcome = DeviceAnswer::Outcome::kCommunicationFailure;
  answer.communication = status;
  return answer;
}
inline DeviceAnswer NoDevice() {
  DeviceAnswer answer;
  answer.outcome = DeviceAnswer::Outcome::kNoDevice;
  return answer;
}

// The answers to one kind of send; transaction and index -1 match any.
inline ScriptedSend Device(int32_t command, int32_t transaction, int64_t index,
                           std::vector<DeviceAnswer> answers) {
  ScriptedSend send;
  send.command = command;
  if (transaction >= 0) send.transaction = transaction;
  if (index >= 0) send.index = index;
  send.answers = std::move(answers);
  return send;
}

inline PromptAnswer Select(int32_t choice) {
  PromptAnswer answer;
  answer.kind = PromptAnswer::Kind::kSelect;
  answer.choice = choice;
  return answer;
}
inline PromptAnswer UserAbort() {
  PromptAnswer answer;
  answer.kind = PromptAnswer::Kind::kAbort;
  return answer;
}
inline PromptAnswer NewValue(Variant value) {
  PromptAnswer answer;
  answer.kind = PromptAnswer::Kind::kValue;
  answer.value = std::move(value);
  return answer;
}

// The calls of a run of that name, without the nested runs.
inline std::vector<std::string> Texts(const MethodRunRecord& record) {
  return memory::CallTexts(record);
}

// Calls visit on every call of the record in order, nested runs included;
// a nested run is visited itself (run set) before its calls.
inline void ForEachCall(const MethodRunRecord& record,
                        const std::function<void(const RecordedCall&)>& visit) {
  for (const RecordedCall& call : record.calls) {
    visit(call);
    if (call.run) ForEachCall(*call.run, visit);
  }
}

// The calls of the record, nested runs' included (each marked "run NAME"),
// whose name is one of names, as texts.
inline std::vector<std::string> Only(
    const MethodRunRecord& record,
    std::initializer_list<std::string_view> names) {
  std::vector<std::string> out;
  ForEachCall(record, [&](const RecordedCall& call) {
    if (call.run) out.push_back(memory::CallText(call));
    for (std::string_view n : names) {
      if (!call.run && call.name == n) out.push_back(memory::CallText(call));
    }
  });
  return out;
}

// The same without the markers of the nested runs.
inline std::vector<std::string> CallsNamed(
    const MethodRunRecord& record,
    std::initializer_list<std::string_view> names) {
  std::vector<std::string> out = Only(record, names);
  std::erase_if(out,
                [](const std::string& s) { return s.starts_with("run "); });
  return out;
}

// Every send of the record, nested runs' included, as "command.transaction"
// with "@index" when the request carries an index.
inline std::vector<std::string> Sends(const MethodRunRecord& record) {
  std::vector<std::string> out;
  ForEachCall(record, [&](const RecordedCall& call) {
    const memory::RecordValue* transaction = call.Detail("transaction");
    if (transaction == nullptr) return;
    std::string text =
        memory::ValueText(call.args[0]) + "." + memory::ValueText(*transaction);
    if (const memory::RecordValue* index = call.Detail("index")) {
      text += " @" + memory::ValueText(*index);
    }
    out.push_back(text);
  });
  return out;
}

// The values assigned to one variable, nested runs' included, in order.
inline std::vector<std::string> Assigned(const MethodRunRecord& record,
                                         const std::string& variable) {
  std::vector<std::string> out;
  ForEachCall(record, [&](const RecordedCall& call) {
    if (call.name.starts_with("Assign") && call.name != "AssignVariable" &&
        memory::ValueText(call.args[0]) == "\"" + variable + "\"") {
      out.push_back(memory::ValueText(call.args[1]));
    }
  });
  return out;
}

}  // namespace torvelin::testing

#endif  // TORVELIN_METHODS_METHOD_TEST_SUPPORT_H_
