/*
 * Runs a device method against in-memory host values and a test script, keeping a nested record of
 * the calls it makes. MethodRun owns one run: OpenContext hands out MemoryMethodContext objects,
 * and the run tracks which record is open, feeds scripted device replies and prompt answers in
 * order, and holds assigned variables as pending until SaveValues. Each context call first goes
 * through Record, which appends the call and may throw an injected error. The call then reads or
 * assigns variables, simulates a send, or answers a prompt. Sends and prompts only set abort bits.
 * Finish restores unsaved variables and returns the record, the saved and unsaved values and the
 * first context's abort status.
 */
#include "host/memory/method_context.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "host/memory/memory_host.h"

namespace torvelin::memory {
namespace {

// Error number thrown by ReadInteger when the rounded value falls outside the range the caller
// asked for.
constexpr int32_t kErrOverflow = 6;
// First status byte reported to a status buffer when the scripted answer is that no device
// responded.
constexpr int32_t kNoDeviceStatusByte = 0x80;
// Clears the top bit of a communication byte before it is tested against comm_abort_bits_.
constexpr int32_t kCommunicationBits = 0x7F;
// Command number whose replies are judged by the xmtr_ handling settings instead of the ordinary
// ones.
constexpr int32_t kTransmitterStatusCommand = 48;

RecordValue Int(int64_t v) { return RecordValue::Number(v); }
RecordValue Str(const std::string& s) { return RecordValue::Text(s); }

// Turns a prompt's id list into a list value for the record, keeping its order.
RecordValue Ids(std::span<const int32_t> ids) {
  std::vector<RecordValue> out;
  for (int32_t id : ids) out.push_back(Int(id));
  return RecordValue::List(std::move(out));
}

// The value as a user sees it in a prompt.
std::string DisplayText(const Variant& v) {
  // Strings are returned as they are and an empty variant gives "". Any other value is shown
  // through ValueText.
  RecordValue value = RecordValue::Of(v);
  if (v.type() == VariantType::kString) return v.AsString();
  if (v.IsEmpty()) return "";
  return ValueText(value);
}

}  // namespace

// Values of these two names are hidden in records through Shown, and they appear as "(hidden)" in
// prompt text.
bool IsLockCodeVariable(std::string_view name) {
  return name == "parSWLock" || name == "SWLock_BACKUP";
}

// Splits text into tagged sections and returns the one for the language. If there is none, it
// returns the English section, else the whole text. Example: "Hi|fr|Salut|de|Hallo" gives "Hallo"
// for "de" and "Hi" for "es". "|fr|Salut" asked for "es" has no English section, so the whole
// text, tag included, is returned.
std::string LanguageSection(const std::string& text,
                            std::string_view language) {
  // Sections start at "|xx|"; text before the first tag is English.
  struct Section {
    std::string_view tag;
    size_t begin;
    size_t end;
  };
  std::vector<Section> sections;
  std::string_view view(text);
  size_t begin = 0;
  std::string_view tag = "en";
  // Stopping at i + 3 < size keeps view[i + 3] in range, so a tag needs all four of its
  // characters.
  for (size_t i = 0; i + 3 < view.size(); ++i) {
    if (view[i] != '|' || view[i + 3] != '|' ||
        !std::isalpha(static_cast<unsigned char>(view[i + 1])) ||
        !std::isalpha(static_cast<unsigned char>(view[i + 2]))) {
      continue;
    }
    // A text that starts with a tag has no untagged section.
    if (i > 0) sections.push_back({tag, begin, i});
    tag = view.substr(i + 1, 2);
    begin = i + 4;
    // Jumping past the closing bar stops it from opening a second tag. In "|fr|de|x" the text
    // "de|x" is then content, not a "de" tag.
    i += 3;
  }
  // The last section runs to the end of the text, so sections is never empty.
  sections.push_back({tag, begin, view.size()});
  // A tag names its language whatever its case ("FR", "fr" and "Fr" alike).
  const auto same_tag = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) {
                        return std::tolower(x) == std::tolower(y);
                      });
  };
  // When a tag appears twice, the first section with it wins.
  for (const Section& s : sections) {
    if (same_tag(s.tag, language)) {
      return text.substr(s.begin, s.end - s.begin);
    }
  }
  for (const Section& s : sections) {
    if (same_tag(s.tag, "en")) return text.substr(s.begin, s.end - s.begin);
  }
  return text;
}

// ---------------------------------------------------------------------------
// The run.

MethodRun::MethodRun(MemoryHost* host, const MethodScript& script,
                     std::string method, bool in_abort)
    : host_(host), script_(script), answers_taken_(script.sends.size(), 0) {
  root_.method = std::move(method);
  root_.in_abort = in_abort;
}

// Pops the open stack down to this record so that later RecordService calls land in it. If the
// record is not on the stack, the stack is emptied and the record becomes its only entry.
void MethodRun::Enter(MethodRunRecord* record) {
  while (!open_.empty() && open_.back() != record) open_.pop_back();
  if (open_.empty()) open_.push_back(record);
}

// The first context records into root_. Each later one, opened while a context already exists,
// gets a new abort-run record. That record is attached as a "run" entry under the record open at
// that moment and pushed as the open record.
Ref<MethodContext> MethodRun::OpenContext(const Ref<HostObject>& obj,
                                          const std::string& name) {
  MethodRunRecord* record = &root_;
  if (!contexts_.empty()) {
    // An abort method's run, nested at this point of the record.
    auto nested = std::make_shared<MethodRunRecord>();
    nested->method = name;
    nested->in_abort = true;
    RecordedCall entry;
    entry.name = "run";
    entry.run = nested;
    MethodRunRecord* parent = open_.empty() ? &root_ : open_.back();
    parent->calls.push_back(std::move(entry));
    // The record is owned by the shared pointer in the parent's "run" entry, so this raw pointer
    // stays valid when the parent's calls vector grows.
    open_.push_back(nested.get());
    record = nested.get();
  } else {
    open_.push_back(record);
  }
  RecordedCall call;
  call.name = "ComponentModel.MethodContext";
  call.args = {Str(obj.IsNothing() ? "Nothing" : obj->TraceLabel()), Str(name)};
  record->calls.push_back(std::move(call));
  // Each context writes to its own record and starts from the script's status handling settings.
  Ref<MemoryMethodContext> context =
      New<MemoryMethodContext>(this, record, script_.handling);
  contexts_.push_back(context);
  return context;
}

// position is zero-based across the calls of all contexts in this run. With injected call 2 and
// and_every_later false, calls 0 and 1 pass, call 2 throws and calls from 3 on pass. With
// and_every_later, every call from 2 on throws.
void MethodRun::CountContextCall(RecordedCall& call) {
  const size_t position = context_calls_++;
  const std::optional<InjectedError>& injected = script_.injected_error;
  if (!injected || position < injected->call ||
      (position > injected->call && !injected->and_every_later)) {
    return;
  }
  // The call is already in the record, so the injected failure is visible there before the throw.
  call.details.emplace_back("injected_error",
                            RecordValue::Of(Variant::Boolean(true)));
  throw HostError(kErrInjected, "MethodContext." + call.name,
                  "error injected at context call " + std::to_string(position));
}

// Appends to the record on top of the open stack. An abort-protocol call first cuts the stack to
// its bottom entry, so it is recorded at the outermost level.
void MethodRun::RecordService(RecordedCall call, bool of_abort_protocol) {
  if (open_.empty()) open_.push_back(&root_);
  if (of_abort_protocol) open_.resize(1);
  open_.back()->calls.push_back(std::move(call));
}

RecordValue MethodRun::Shown(const std::string& name,
                             const Variant& value) const {
  // Marks the value hidden for lock code variables so their value never shows in the record.
  return RecordValue::Of(value, IsLockCodeVariable(name));
}

bool MethodRun::Known(const std::string& name) const {
  // A name counts as a variable only if the host registry finds it with the variable kind.
  return !host_->registry()->Find(name, Code(DDItemKind::VARIABLE)).IsNothing();
}

Variant MethodRun::Read(const std::string& name) const {
  return host_->Value(name);
}

// pending_ keeps only the value from before the first unsaved assignment of each name. With x = 1,
// assigning 2 then 3 leaves (x, 1) pending and 3 in the host.
void MethodRun::Assign(const std::string& name, Variant value) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const auto& p) { return p.first == name; });
  if (it == pending_.end()) pending_.emplace_back(name, host_->Value(name));
  host_->SetValue(name, std::move(value));
}

// Saved names move to saved_ once each, and pending is cleared so Finish no longer restores them.
void MethodRun::Save() {
  for (const auto& [name, before] : pending_) {
    if (std::find(saved_.begin(), saved_.end(), name) == saved_.end()) {
      saved_.push_back(name);
    }
  }
  pending_.clear();
}

void MethodRun::WriteFromDevice(const std::string& name, Variant value) {
  // A value written by the device stops being pending, so Finish keeps it even though it was never
  // saved.
  std::erase_if(pending_, [&](const auto& p) { return p.first == name; });
  host_->SetValue(name, std::move(value));
}

// A send matches on its command, then on its transaction and index if it names them, and the most
// specific match wins. Transaction scores 1, index scores 2, and ties keep the earlier send.
// Example: sends A(cmd 3), B(cmd 3, trans 0) and C(cmd 3, index 5) against cmd 3, trans 0, index 5
// score 0, 1 and 2, so C answers.
DeviceAnswer MethodRun::Reply(int32_t command, int32_t transaction,
                              const std::optional<Variant>& index) {
  int best = -1;
  size_t best_at = 0;
  for (size_t i = 0; i < script_.sends.size(); ++i) {
    const ScriptedSend& s = script_.sends[i];
    if (s.command != command) continue;
    if (s.transaction && *s.transaction != transaction) continue;
    // A send that names an index matches only when the request has an index that is numerically
    // equal to it.
    if (s.index &&
        !(index && index->NumericEquals(static_cast<double>(*s.index)))) {
      continue;
    }
    const int score = (s.transaction ? 1 : 0) + (s.index ? 2 : 0);
    if (score > best) {
      best = score;
      best_at = i;
    }
  }
  // Without a match, or when the matching send has no answers, a default-constructed answer is
  // returned.
  if (best < 0 || script_.sends[best_at].answers.empty()) return DeviceAnswer{};
  const std::vector<DeviceAnswer>& answers = script_.sends[best_at].answers;
  size_t& taken = answers_taken_[best_at];
  // Answers are used in order and the last one then repeats. With two answers, calls get answer 0,
  // 1, 1, 1 and so on.
  const DeviceAnswer& answer = answers[std::min(taken, answers.size() - 1)];
  ++taken;
  return answer;
}

// Scripted prompt answers are used strictly in order. The next one is taken if it is an abort or
// of the asked kind, and otherwise it stays for a later prompt. Without a fitting answer, a
// confirmable prompt gets Ok and any other prompt gets Abort. scripted tells the caller which case
// happened.
PromptAnswer MethodRun::NextAnswer(bool confirmable, PromptAnswer::Kind kind,
                                   bool& scripted) {
  scripted = false;
  if (next_prompt_ < script_.prompts.size()) {
    const PromptAnswer& next = script_.prompts[next_prompt_];
    const bool fits =
        next.kind == PromptAnswer::Kind::kAbort || next.kind == kind;
    if (fits) {
      ++next_prompt_;
      scripted = true;
      return next;
    }
  }
  PromptAnswer answer;
  answer.kind =
      confirmable ? PromptAnswer::Kind::kOk : PromptAnswer::Kind::kAbort;
  return answer;
}

MethodRunResult MethodRun::Finish(std::optional<HostError> error,
                                  std::vector<std::string> diagnostics) {
  MethodRunResult result;
  // Unsaved assignments are dropped, the latest first, so that each
  // variable returns to its value before the run's first unsaved
  // assignment.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    // Records each unsaved value as it stands before the rollback.
    result.unsaved.emplace_back(it->first,
                                Shown(it->first, host_->Value(it->first)));
    host_->SetValue(it->first, it->second);
  }
  // Puts the unsaved list back in order of first assignment.
  std::reverse(result.unsaved.begin(), result.unsaved.end());
  pending_.clear();
  // Saved values are read after the rollback. Example: assign x = 2, save, assign x = 3. Then
  // unsaved lists x as 3, x is restored to 2, and saved lists x as 2.
  for (const std::string& name : saved_) {
    result.saved.emplace_back(name, Shown(name, host_->Value(name)));
  }
  // Only the first context's abort status is reported; nested abort runs do not add to it.
  if (!contexts_.empty())
    result.abort_status = contexts_.front()->abort_status();
  result.record = std::move(root_);
  result.diagnostics = std::move(diagnostics);
  result.error = std::move(error);
  return result;
}

// ---------------------------------------------------------------------------
// The context.

RecordedCall& MemoryMethodContext::Record(std::string name,
                                          std::vector<RecordValue> args) {
  run_->Enter(record_);
  RecordedCall call;
  call.name = std::move(name);
  call.args = std::move(args);
  record_->calls.push_back(std::move(call));
  // Counting after the push puts the call in the record even when it throws an injected error.
  run_->CountContextCall(record_->calls.back());
  return record_->calls.back();
}

int64_t MemoryMethodContext::ReadInteger(const std::string& name,
                                         const char* call, int64_t lowest,
                                         int64_t highest) {
  RecordedCall& record = Record(call, {Str(name)});
  const Variant value = run_->Read(name);
  // Numbers are rounded to the nearest integer, halves to even; anything
  // else reads as 0.
  const double number = value.AsNumber().value_or(0.0);
  const double rounded = std::nearbyint(number);
  // The negated test also rejects NaN, since every comparison with NaN is false. Example: 2.5
  // becomes 2 and 3.5 becomes 4, while 40000 overflows IntegerValue.
  if (!(rounded >= static_cast<double>(lowest) &&
        rounded <= static_cast<double>(highest))) {
    throw HostError(kErrOverflow, "MethodContext." + std::string(call),
                    "Overflow");
  }
  const int64_t result = static_cast<int64_t>(rounded);
  // Both integer reads record their result as a Long, whatever their own range.
  record.result =
      run_->Shown(name, Variant::Long(static_cast<int32_t>(result)));
  return result;
}

int16_t MemoryMethodContext::IntegerValue(const std::string& name) {
  return static_cast<int16_t>(
      ReadInteger(name, "IntegerValue", INT16_MIN, INT16_MAX));
}

int32_t MemoryMethodContext::LongValue(const std::string& name) {
  return static_cast<int32_t>(
      ReadInteger(name, "LongValue", INT32_MIN, INT32_MAX));
}

double MemoryMethodContext::FloatValue(const std::string& name) {
  RecordedCall& record = Record("FloatValue", {Str(name)});
  const double value = run_->Read(name).AsNumber().value_or(0.0);
  record.result = run_->Shown(name, Variant::Double(value));
  return value;
}

// A name that is not a known variable is recorded and counted, flagged assigned false, and leaves
// host values unchanged.
void MemoryMethodContext::Assign(const char* call, const std::string& name,
                                 Variant value) {
  RecordedCall& record = Record(call, {Str(name), run_->Shown(name, value)});
  if (!run_->Known(name)) {
    record.details.emplace_back("assigned",
                                RecordValue::Of(Variant::Boolean(false)));
    return;
  }
  run_->Assign(name, std::move(value));
}

void MemoryMethodContext::AssignInteger(const std::string& name,
                                        int16_t value) {
  Assign("AssignInteger", name, Variant::Integer(value));
}

void MemoryMethodContext::AssignLong(const std::string& name, int32_t value) {
  Assign("AssignLong", name, Variant::Long(value));
}

void MemoryMethodContext::AssignFloat(const std::string& name, double value,
                                      bool& ok) {
  // ok is taken before Assign, which may throw an injected error before the result below is set.
  ok = run_->Known(name);
  Assign("AssignFloat", name, Variant::Double(value));
  // The last call of record_ is this AssignFloat call, since nothing between its Record and here
  // appends a call.
  record_->calls.back().result = RecordValue::Of(Variant::Boolean(ok));
}

void MemoryMethodContext::AssignVariable(const std::string& destination,
                                         const std::string& source) {
  RecordedCall& record =
      Record("AssignVariable", {Str(destination), Str(source)});
  // The copy happens only when both names are known variables; otherwise neither value changes.
  if (!run_->Known(destination) || !run_->Known(source)) {
    record.details.emplace_back("assigned",
                                RecordValue::Of(Variant::Boolean(false)));
    return;
  }
  run_->Assign(destination, run_->Read(source));
}

void MemoryMethodContext::SaveValues() {
  Record("SaveValues", {});
  run_->Save();
}

// ---------------------------------------------------------------------------
// Sends.

void MemoryMethodContext::Transact(RecordedCall& call, int32_t command,
                                   std::optional<int32_t> transaction,
                                   const Ref<DDTextBuffer>& status) {
  MemoryHost* host = run_->host_;
  Ref<DDHartCommand> cmd = host->Command(command);
  if (cmd.IsNothing()) {
    throw HostError(kErrInvalidProcedureCall, "MethodContext.SendCommand",
                    "no command " + std::to_string(command));
  }
  // A plain send runs the command's first transaction.
  Ref<DDTransaction> trans;
  if (!cmd->Transactions.get().IsNothing()) {
    for (const Ref<DDTransaction>& t : cmd->Transactions->items()) {
      // Without a transaction number the first transaction is used; with one, the first
      // transaction with that Number is used.
      if (!transaction || t->Number.get() == *transaction) {
        trans = t;
        break;
      }
    }
  }
  if (trans.IsNothing()) {
    throw HostError(kErrInvalidProcedureCall, "MethodContext.SendCommandTrans",
                    "command " + std::to_string(command) +
                        " has no transaction " +
                        std::to_string(transaction.value_or(0)));
  }
  call.details.emplace_back("transaction", Int(trans->Number.get()));

  // The request as the host sends it, and the value of its index variable.
  NamedValues request;
  std::optional<Variant> index;
  if (!trans->Request.get().IsNothing()) {
    for (const Ref<DDDataItem>& item : trans->Request->items()) {
      if (item->Reference.get().IsNothing()) continue;
      const std::string& name = item->Reference->Name();
      const Variant value = run_->Read(name);
      // The first request item flagged as index supplies the value Reply uses to match scripted
      // sends.
      if (item->Index.get() && !index) index = value;
      request.emplace_back(name, run_->Shown(name, value));
    }
  }
  if (index) call.details.emplace_back("index", RecordValue::Of(*index));
  call.details.emplace_back("request", RecordValue::Map(std::move(request)));

  const DeviceAnswer answer = run_->Reply(command, trans->Number.get(), index);
  int32_t first_status = 0;
  int32_t second_status = 0;
  bool abort = false;
  switch (answer.outcome) {
    case DeviceAnswer::Outcome::kReply: {
      first_status = answer.response_code;
      second_status = answer.device_status;
      call.details.emplace_back("response_code", Int(answer.response_code));
      call.details.emplace_back("device_status", Int(answer.device_status));
      // The status bytes, then the variables after them, in wire order.
      NamedValues reply;
      // position counts every reply item, constants included. Positions 0 and 1 are the two status
      // bytes, and scripted values fill only non-constant items from position 2 on. Example: items
      // [code var, status var, CONSTANT, x, y] with values {a, b} give the code var the response
      // code, the status var the device status, x = a and y = b.
      size_t position = 0;
      size_t next_value = 0;
      if (!trans->Reply.get().IsNothing()) {
        for (const Ref<DDDataItem>& item : trans->Reply->items()) {
          const bool constant =
              item->Type.get() == Code(DDDataItemType::CONSTANT);
          const size_t at = position++;
          if (constant) continue;
          const bool has_name = !item->Reference.get().IsNothing();
          if (at < 2) {
            if (has_name) {
              run_->WriteFromDevice(
                  item->Reference->Name(),
                  Variant::Integer(static_cast<int16_t>(
                      at == 0 ? answer.response_code : answer.device_status)));
            }
            continue;
          }
          // When the scripted values run out, the remaining items are left unchanged; surplus
          // values are ignored.
          if (next_value >= answer.values.size()) break;
          const Variant& value = answer.values[next_value++];
          if (!has_name) {
            reply.emplace_back("(no variable)", RecordValue::Of(value));
            continue;
          }
          const std::string& name = item->Reference->Name();
          reply.emplace_back(name, run_->Shown(name, value));
          run_->WriteFromDevice(name, value);
        }
      }
      call.details.emplace_back("reply", RecordValue::Map(std::move(reply)));
      const bool transmitter = command == kTransmitterStatusCommand;
      const bool codes_abort =
          transmitter ? xmtr_response_codes_abort_ : response_codes_abort_;
      const uint8_t status_bits =
          transmitter ? xmtr_device_abort_bits_ : device_abort_bits_;
      // Example: device_abort_bits_ 0x10 and a device status of 0x12 share bit 0x10, so the send
      // aborts. A nonzero response code aborts only when code handling is set to abort.
      abort = (answer.response_code != 0 && codes_abort) ||
              (answer.device_status & status_bits) != 0;
      break;
    }
    case DeviceAnswer::Outcome::kCommunicationFailure:
      first_status = answer.communication;
      call.details.emplace_back("communication", Int(answer.communication));
      // Bit 7 marks the byte as communication status; bits 0 to 6 tell
      // the error.
      abort =
          (answer.communication & kCommunicationBits & comm_abort_bits_) != 0;
      break;
    case DeviceAnswer::Outcome::kNoDevice:
      first_status = kNoDeviceStatusByte;
      call.details.emplace_back("no_device",
                                RecordValue::Of(Variant::Boolean(true)));
      abort = no_device_abort_;
      break;
  }
  // The buffer is cleared, then holds the first status, the second status and a 0. The second
  // status stays 0 unless the device replied.
  if (!status.IsNothing()) {
    status->SetText("");
    status->SetChar(0, first_status);
    status->SetChar(1, second_status);
    status->SetChar(2, 0);
  }
  // The send still returns normally; the abort shows only in abort_status_ and in the record.
  if (abort) {
    abort_status_ |= kAbortBySend;
    call.details.emplace_back("abort", RecordValue::Of(Variant::Boolean(true)));
  }
}

void MemoryMethodContext::SendCommand(int32_t command) {
  RecordedCall& call = Record("SendCommand", {Int(command)});
  Transact(call, command, std::nullopt, nullptr);
}

void MemoryMethodContext::SendCommandTrans(int32_t command,
                                           int32_t transaction) {
  RecordedCall& call =
      Record("SendCommandTrans", {Int(command), Int(transaction)});
  Transact(call, command, transaction, nullptr);
}

void MemoryMethodContext::Send(int32_t command,
                               const Ref<DDTextBuffer>& status) {
  RecordedCall& call = Record("Send", {Int(command), Str("status")});
  Transact(call, command, std::nullopt, status);
}

// ---------------------------------------------------------------------------
// Status handling.

bool MemoryMethodContext::Abort(int32_t action) {
  // Only 0 and 1 are accepted as actions, and 1 means abort.
  if (action != 0 && action != 1) {
    throw HostError(kErrInvalidProcedureCall, "MethodContext",
                    "status action " + std::to_string(action) +
                        " is neither 0 (IGNORE) nor 1 (ABORT)");
  }
  return action == 1;
}

// Only the low 8 bits of mask count. Example: bits 0x03, mask 0x102 and action 0 give m = 0x02, so
// bits becomes 0x01.
void MemoryMethodContext::SetBits(uint8_t& bits, int32_t mask, int32_t action) {
  const uint8_t m = static_cast<uint8_t>(mask & 0xFF);
  bits = Abort(action) ? (bits | m) : (bits & ~m);
}

void MemoryMethodContext::SetCommStatusHandling(int32_t mask, int32_t action) {
  Record("SetCommStatusHandling", {Int(mask), Int(action)});
  SetBits(comm_abort_bits_, mask, action);
}

void MemoryMethodContext::SetDeviceStatusHandling(int32_t mask,
                                                  int32_t action) {
  Record("SetDeviceStatusHandling", {Int(mask), Int(action)});
  SetBits(device_abort_bits_, mask, action);
}

void MemoryMethodContext::SetXmtrDeviceStatusHandling(int32_t mask,
                                                      int32_t action) {
  Record("SetXmtrDeviceStatusHandling", {Int(mask), Int(action)});
  SetBits(xmtr_device_abort_bits_, mask, action);
}

// A single flag covers all nonzero response codes; there is no per-code setting.
void MemoryMethodContext::SetAllResponseCodesHandling(int32_t action) {
  Record("SetAllResponseCodesHandling", {Int(action)});
  response_codes_abort_ = Abort(action);
}

void MemoryMethodContext::SetXmtrAllResponseCodesHandling(int32_t action) {
  Record("SetXmtrAllResponseCodesHandling", {Int(action)});
  xmtr_response_codes_abort_ = Abort(action);
}

void MemoryMethodContext::SetNoDeviceHandling(int32_t action) {
  Record("SetNoDeviceHandling", {Int(action)});
  no_device_abort_ = Abort(action);
}

// ---------------------------------------------------------------------------
// Dialogue.

PromptAnswer MemoryMethodContext::Answer(RecordedCall& call, bool confirmable,
                                         PromptAnswer::Kind kind) {
  bool scripted = false;
  PromptAnswer answer = run_->NextAnswer(confirmable, kind, scripted);
  switch (answer.kind) {
    case PromptAnswer::Kind::kOk:
      call.details.emplace_back("answer", Str("ok"));
      break;
    case PromptAnswer::Kind::kSelect:
      call.details.emplace_back("answer", Int(answer.choice));
      break;
    case PromptAnswer::Kind::kValue:
      call.details.emplace_back("answer", RecordValue::Of(answer.value));
      break;
    case PromptAnswer::Kind::kAbort:
      call.details.emplace_back(
          "answer",
          Str(scripted ? "abort" : "abort (the script has no answer)"));
      abort_status_ |= kAbortByUser;
      break;
  }
  return answer;
}

void MemoryMethodContext::ShowIds(RecordedCall& call, const std::string& prompt,
                                  std::span<const int32_t> ids) {
  // Only the first id is used, and only when the prompt contains "%0"; otherwise no "shown" detail
  // is added.
  const size_t at = prompt.find("%0");
  if (ids.empty() || at == std::string::npos) return;
  Ref<DDItem> item = run_->host_->ItemById(ids[0]);
  // An id the host does not know shows as "?".
  std::string value = "?";
  if (!item.IsNothing()) {
    const std::string& name = item->Reference()->Name();
    value = IsLockCodeVariable(name) ? "(hidden)"
                                     : DisplayText(run_->host_->Value(name));
  }
  std::string shown = prompt;
  for (size_t pos = shown.find("%0"); pos != std::string::npos;
       pos = shown.find("%0", pos + value.size())) {
    shown.replace(pos, 2, value);
  }
  call.details.emplace_back("shown", Str(shown));
}

void MemoryMethodContext::Acknowledge(const std::string& prompt,
                                      std::span<const int32_t> ids) {
  RecordedCall& call = Record("Acknowledge", {Str(prompt), Ids(ids)});
  ShowIds(call, prompt, ids);
  // Acknowledge is confirmable, so an unscripted answer is Ok and does not abort.
  Answer(call, true, PromptAnswer::Kind::kOk);
}

void MemoryMethodContext::Delay(int32_t seconds, const std::string& prompt,
                                std::span<const int32_t> ids) {
  // The host does not wait.
  RecordedCall& call = Record("Delay", {Int(seconds), Str(prompt), Ids(ids)});
  ShowIds(call, prompt, ids);
  // Delay is confirmable in the same way, so a missing scripted answer does not abort it.
  Answer(call, true, PromptAnswer::Kind::kOk);
}

int32_t MemoryMethodContext::SelectFromList(const std::string& prompt,
                                            std::span<const int32_t> ids,
                                            const std::string& options) {
  RecordedCall& call =
      Record("SelectFromList", {Str(prompt), Ids(ids), Str(options)});
  ShowIds(call, prompt, ids);
  // Not confirmable, so a script without a fitting answer aborts the list.
  const PromptAnswer answer = Answer(call, false, PromptAnswer::Kind::kSelect);
  // An aborted list answers -1.
  const int32_t choice =
      answer.kind == PromptAnswer::Kind::kSelect ? answer.choice : -1;
  // A scripted abort also gives -1.
  call.result = Int(choice);
  return choice;
}

void MemoryMethodContext::GetDeviceVariableValue(const std::string& prompt,
                                                 std::span<const int32_t> ids,
                                                 const std::string& name) {
  RecordedCall& call =
      Record("GetDeviceVariableValue", {Str(prompt), Ids(ids), Str(name)});
  ShowIds(call, prompt, ids);
  const PromptAnswer answer = Answer(call, false, PromptAnswer::Kind::kValue);
  // An abort leaves the variable unchanged.
  if (answer.kind != PromptAnswer::Kind::kValue) return;
  // The last detail is the answer that Answer just added, so a lock code's entered value is
  // hidden.
  if (IsLockCodeVariable(name)) call.details.back().second.hidden = true;
  // The edit is an assignment of the run; a name of no variable takes none.
  if (run_->Known(name)) {
    run_->Assign(name, answer.value);
  } else {
    call.details.emplace_back("assigned",
                              RecordValue::Of(Variant::Boolean(false)));
  }
}

void MemoryMethodContext::DisplayResponseStatus(int32_t command, int32_t code) {
  RecordedCall& call =
      Record("DisplayResponseStatus", {Int(command), Int(code)});
  std::string text;
  Ref<DDHartCommand> cmd = run_->host_->Command(command);
  if (!cmd.IsNothing() && !cmd->ResponseCodes.get().IsNothing()) {
    for (const Ref<DDResponseCode>& rc : cmd->ResponseCodes->items()) {
      // A code listed twice takes the last description; an unknown code shows an empty text.
      if (rc->Code.get() == code) text = rc->Description.get();
    }
  }
  call.details.emplace_back("shown",
                            Str(LanguageSection(text, run_->script_.language)));
}

void MemoryMethodContext::VariableId(const std::string& name, int32_t& id) {
  RecordedCall& call = Record("VariableId", {Str(name)});
  // The id is recorded as the host returns it, without a check for a missing name.
  id = run_->host_->ItemId(name, DDItemKind::VARIABLE);
  call.result = Int(id);
}

std::string MemoryMethodContext::LocalizeText(const std::string& text) {
  RecordedCall& call = Record("LocalizeText", {Str(text)});
  // Uses the same language rule as DisplayResponseStatus, with the script's language.
  std::string section = LanguageSection(text, run_->script_.language);
  call.result = Str(section);
  return section;
}

// References are resolved to their values before text buffers are read. A reference to a buffer
// therefore records the buffer's text. Only the record changes; no variable is written.
void MemoryMethodContext::SetLocals(const Ref<OrderedCollection>& locals) {
  NamedValues values;
  if (!locals.IsNothing()) {
    for (const auto& [key, value] : locals->entries()) {
      Variant v = value;
      if (auto handle =
              std::dynamic_pointer_cast<LocalReference>(v.AsObject())) {
        v = handle->Value();
      }
      if (auto buffer = std::dynamic_pointer_cast<DDTextBuffer>(v.AsObject())) {
        v = Variant::String(buffer->Text());
      }
      values.emplace_back(key, RecordValue::Of(std::move(v)));
    }
  }
  Record("SetLocals", {RecordValue::Map(std::move(values))});
}

// ---------------------------------------------------------------------------
// Abort.

int16_t MemoryMethodContext::AbortStatus() {
  // This context only ORs bits into abort_status_, so the value accumulates every abort cause seen
  // so far.
  RecordedCall& call = Record("AbortStatus", {});
  call.result = Int(abort_status_);
  return abort_status_;
}

void MemoryMethodContext::ProcessAbort() {
  Record("ProcessAbort", {});
  abort_status_ |= kAbortByProcessAbort;
}

// Builds a new list on each call, in the order the methods were added, duplicates included.
Ref<DDItemRefList> MemoryMethodContext::AbortMethods() {
  RecordedCall& call = Record("AbortMethods", {});
  Ref<DDItemRefList> list = New<DDItemRefList>();
  std::vector<RecordValue> names;
  for (const std::string& name : abort_methods_) {
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(name, Code(DDItemKind::METHOD));
    list->Add(ref);
    names.push_back(Str(name));
  }
  call.result = RecordValue::List(std::move(names));
  return list;
}

void MemoryMethodContext::AddAbortMethod(const std::string& name, bool& ok) {
  RecordedCall& call = Record("AddAbortMethod", {Str(name)});
  // Only a registered method can be added.
  ok = run_->host_->ItemId(name, DDItemKind::METHOD) != 0;
  if (ok) abort_methods_.push_back(name);
  call.result = RecordValue::Of(Variant::Boolean(ok));
}

void MemoryMethodContext::RemoveAbortMethod(const std::string& name, bool& ok) {
  RecordedCall& call = Record("RemoveAbortMethod", {Str(name)});
  // Only the first occurrence of the name is removed.
  auto it = std::find(abort_methods_.begin(), abort_methods_.end(), name);
  ok = it != abort_methods_.end();
  if (ok) abort_methods_.erase(it);
  call.result = RecordValue::Of(Variant::Boolean(ok));
}

void MemoryMethodContext::AddUnit(int32_t index, double factor, double offset,
                                  const std::string& label,
                                  const std::string& extra) {
  Record("AddUnit",
         {Int(index), RecordValue::Of(Variant::Double(factor)),
          RecordValue::Of(Variant::Double(offset)), Str(label), Str(extra)});
  // The unit row is passed to the host as given, with no check of its index or values.
  run_->host_->AddUnitRow({index, factor, offset, label, extra});
}

}  // namespace torvelin::memory
