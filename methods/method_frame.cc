/*
 * Runs one method body's calls to the host. The frame sets up text buffers and long values for the
 * body's declared locals, fetches the method context from the model and wraps the host built-ins
 * that bodies use. Each wrapper makes its call and then calls Check, which runs the abort protocol
 * when the abort check fires and returns true so the body stops. Prompts first put the localized
 * text into the prompt buffer and publish every local as a handle onto the frame's own storage, so
 * the host reads the values as they stand during the call.
 */
#include "methods/method_frame.h"

#include "commands/reference.h"
#include "frame/dispatch.h"

namespace torvelin {
namespace {

// The handle through which the host reads one local while the next
// built-in runs.
class NumberLocal final : public LocalReference {
 public:
  // Reads through the pointer on each call, so the host sees the long as it is at that moment; the
  // frame's storage must outlive the handle.
  explicit NumberLocal(const int32_t* value) : value_(value) {}
  Variant Value() const override { return Variant::Long(*value_); }

 private:
  const int32_t* value_;
};

class TextLocal final : public LocalReference {
 public:
  explicit TextLocal(const Ref<DDTextBuffer>* buffer) : buffer_(buffer) {}
  // Hands over the buffer object the frame holds at the time of the read.
  Variant Value() const override { return Variant::Object(buffer_->shared()); }

 private:
  const Ref<DDTextBuffer>* buffer_;
};

}  // namespace

MethodFrame::MethodFrame(const Ref<Kernel>& kernel,
                         const Ref<ComponentModel>& model, std::string& name,
                         ObjRef& obj, bool& in_abort,
                         std::span<const LocalDef> locals)
    : kernel_(kernel),
      model_(model),
      obj_(obj),
      in_abort_(in_abort),
      locals_(locals) {
  // Text locals get a buffer sized by their declared value; numeric locals live in longs_.
  for (size_t i = 0; i < locals_.size(); ++i) {
    const LocalDef& local = locals_[i];
    if (!local.IsText()) continue;
    texts_[i] = New<DDTextBuffer>();
    texts_[i]->SetSize(local.value);
  }
  // units_ stays null when the context is not a unit conversion table, and units() then throws
  // rather than return a null reference.
  context_ = model_->MethodContext(obj_, name);
  units_ = dynamic_cast<UnitConversionTable*>(context_.get());
  for (size_t i = 0; i < locals_.size(); ++i) {
    const LocalDef& local = locals_[i];
    // Remembers which local serves as prompt, options and id list; if a kind appears twice, the
    // later index wins. Id lists start at 0, longs start at their declared value, and a status
    // local needs no setup here.
    switch (local.kind) {
      case LocalDef::Kind::kPrompt:
        prompt_ = i;
        break;
      case LocalDef::Kind::kOptions:
        options_ = i;
        break;
      case LocalDef::Kind::kIds:
        ids_ = i;
        longs_[i] = 0;
        break;
      case LocalDef::Kind::kLong:
        longs_[i] = local.value;
        break;
      case LocalDef::Kind::kStatus:
        break;
    }
  }
}

UnitConversionTable& MethodFrame::units() const {
  if (units_ == nullptr) ThrowObjectNotSet();
  return *units_;
}

void MethodFrame::SetStatusHandling(std::span<const HandlingCall> calls) {
  for (const HandlingCall& call : calls) {
    switch (call.kind) {
      case HandlingCall::Kind::kComm:
        context_->SetCommStatusHandling(call.mask, call.action);
        break;
      case HandlingCall::Kind::kDevice:
        context_->SetDeviceStatusHandling(call.mask, call.action);
        break;
      case HandlingCall::Kind::kXmtrDevice:
        context_->SetXmtrDeviceStatusHandling(call.mask, call.action);
        break;
      case HandlingCall::Kind::kAllResponseCodes:
        context_->SetAllResponseCodesHandling(call.action);
        break;
      case HandlingCall::Kind::kXmtrAllResponseCodes:
        context_->SetXmtrAllResponseCodesHandling(call.action);
        break;
      case HandlingCall::Kind::kNoDevice:
        context_->SetNoDeviceHandling(call.action);
        break;
    }
  }
}

// False means carry on; true means the abort methods have run and the body must stop.
bool MethodFrame::Check() {
  if (!AbortCheckFires(context_->AbortStatus(), in_abort_)) return false;
  RunAbortProtocol();
  return true;
}

void MethodFrame::RunAbortProtocol() {
  // First walk: each abort method runs to its end, in list order, with this
  // body's Obj and InAbort true.
  const Ref<DDItemRefList> methods = context_->AbortMethods();
  for (int32_t i = 0; i < methods->Count(); ++i) {
    const Ref<DDItemRef>& entry = methods->Item(i);
    const Ref<DDMethod> method =
        model_->ItemRegistry()->Lookup(entry)->AsMethod();
    (void)method;
    std::string abort_method = entry->Name();
    // The callee may change this flag, but its value is not read afterwards.
    bool nested_in_abort = true;
    DispatchExecuteMethodBody(kernel_, model_, abort_method, obj_,
                              nested_in_abort);
  }
  // Second walk: the host is asked for each listed method once.
  const Ref<DDItemRefList> again = context_->AbortMethods();
  // The list is read again after the nested runs.
  for (int32_t i = 0; i < again->Count(); ++i) {
    kernel_->GetMethod(again->Item(i));
  }
}

bool MethodFrame::SendCommand(int32_t command) {
  context_->SendCommand(command);
  return Check();
}

bool MethodFrame::SendCommandTrans(int32_t command, int32_t transaction) {
  context_->SendCommandTrans(command, transaction);
  return Check();
}

// status_local must be the index of a text local; that local's buffer is passed with the send.
bool MethodFrame::Send(int32_t command, size_t status_local) {
  context_->Send(command, texts_[status_local]);
  return Check();
}

bool MethodFrame::DisplayResponseStatus(int32_t command, int32_t code) {
  context_->DisplayResponseStatus(command, code);
  return Check();
}

bool MethodFrame::ProcessAbort() {
  context_->ProcessAbort();
  return Check();
}

// prompt_ must index a text local; the options buffer works the same way.
void MethodFrame::Localize(std::string_view text) {
  texts_[prompt_]->SetText(context_->LocalizeText(std::string(text)));
}

void MethodFrame::LocalizeOptions(std::string_view options) {
  texts_[options_]->SetText(context_->LocalizeText(std::string(options)));
}

void MethodFrame::PublishLocals() {
  // Bodies without locals hand none to the host.
  if (locals_.empty()) return;
  Ref<OrderedCollection> collection = New<OrderedCollection>();
  // Handles point at the texts_ and longs_ entries rather than at copies, so the host reads values
  // changed after publishing.
  for (size_t i = 0; i < locals_.size(); ++i) {
    std::shared_ptr<HostObject> handle;
    if (locals_[i].IsText()) {
      handle = std::make_shared<TextLocal>(&texts_[i]);
    } else {
      handle = std::make_shared<NumberLocal>(&longs_[i]);
    }
    collection->Add(std::string(locals_[i].name),
                    Variant::Object(std::move(handle)));
  }
  context_->SetLocals(collection);
}

// The text must be localized into the buffer and the locals published before the host shows the
// prompt.
bool MethodFrame::Acknowledge(std::string_view text) {
  Localize(text);
  PublishLocals();
  context_->Acknowledge(PromptText(), {});
  return Check();
}

bool MethodFrame::Delay(int32_t seconds, std::string_view text) {
  Localize(text);
  PublishLocals();
  context_->Delay(seconds, PromptText(), {});
  return Check();
}

// Names in the condition read integers from the context; HoldsLong reads them as longs.
bool MethodFrame::Holds(const Condition& condition) {
  return condition.Evaluate([this](std::string_view name) {
    return Variant::Integer(context_->IntegerValue(std::string(name)));
  });
}

bool MethodFrame::HoldsLong(const Condition& condition) {
  return condition.Evaluate([this](std::string_view name) {
    return Variant::Long(context_->LongValue(std::string(name)));
  });
}

// Resolves the array element, then the member. element_at and member_at are the positions a
// failing step reports, as the loop test's diagnostics show.
std::string MethodFrame::VariableName(const ReferenceSite& site) const {
  ReferenceResolver resolver(kernel_, model_);
  return resolver.MethodVariableName(site.array, site.index, site.member,
                                     site.element_at, site.member_at);
}

}  // namespace torvelin
