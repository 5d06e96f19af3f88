#include "host/memory/memory_host.h"

namespace torvelin::memory {
namespace {

using Op = CallRecorder::Op;

// The replay of a kernel call that resolves an item reference.
template <class Result, Ref<Result> (Kernel::*Call)(const Ref<DDItemRef>&)>
void ReplayResolve(CallReplay& replay, const Op& op) {
  const Ref<DDItemRef> ref(
      std::static_pointer_cast<DDItemRef>(replay.Share(op.arg)));
  replay.Own(op.result, (replay.Get<Kernel>(op.target)->*Call)(ref).TakeShared());
}

template <class Result, Ref<Result> (Kernel::*Call)(const Ref<DDItemRef>&)>
Op ResolveOp() {
  Op op;
  op.replay = &ReplayResolve<Result, Call>;
  return op;
}

}  // namespace

// ---------------------------------------------------------------------------
// Registry, sink, component model.

void MemoryRegistry::Register(const Ref<DDItem>& item) {
  Ref<DDItemRef> ref = item->Reference();
  index_[{ref->Kind(), ref->Name()}] = items_.size();
  items_.push_back(item);
}

Ref<DDItem> MemoryRegistry::Lookup(const Ref<DDItemRef>& ref) {
  return Find(ref->Name(), ref->Kind());
}

Ref<DDItem> MemoryRegistry::Find(const std::string& name, int32_t kind) const {
  auto it = index_.find({kind, name});
  return it == index_.end() ? Ref<DDItem>() : items_[it->second];
}

Ref<DDItem> MemoryRegistry::FindAny(const std::string& name) const {
  for (const auto& [key, at] : index_) {
    if (key.second == name) return items_[at];
  }
  return nullptr;
}

Ref<ItemRegistry> MemoryComponentModel::ItemRegistry() {
  return host_->registry();
}

Ref<DiagnosticSink> MemoryComponentModel::DiagnosticSink() {
  Op op;
  op.replay = [](CallReplay& replay, const Op& op) {
    replay.Own(op.result,
               replay.Get<ComponentModel>(op.target)->DiagnosticSink().TakeShared());
  };
  return RecordCall<torvelin::DiagnosticSink>(
      std::move(op), this, sizeof(*this), nullptr, 0,
      [this] { return Ref<torvelin::DiagnosticSink>(sink_); });
}

void MemorySink::Report(const std::string& text) {
  Op op;
  op.replay = [](CallReplay& replay, const Op& op) {
    replay.Get<torvelin::DiagnosticSink>(op.target)->Report(
        std::string(replay.Text(op)));
  };
  if (CallRecorder* recorder = ActiveRecorder()) op.extra = recorder->Text(text);
  RecordCall<void>(std::move(op), this, sizeof(*this), nullptr, 0,
                   [&] { lines_.push_back(text); });
}

Ref<MethodContext> MemoryComponentModel::MethodContext(const Ref<HostObject>&,
                                                       const std::string&) {
  // The in-memory host has no method context yet.
  return nullptr;
}

// ---------------------------------------------------------------------------
// Kernel.

Ref<DDVariable> MemoryKernel::GetVariable(const Ref<DDItemRef>& ref) {
  return RecordCall<DDVariable>(
      ResolveOp<DDVariable, &Kernel::GetVariable>(), this, sizeof(*this),
      ref.get(), sizeof(DDItemRef), [&] {
        if (host_->recording_ && host_->internal_builds_ == 0) {
          host_->reads_.push_back(ref->Name());
        }
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::VARIABLE);
        host_->EnsureBuilt(item);
        return item->AsVariable();
      });
}

Ref<DDItemArray> MemoryKernel::GetItemArray(const Ref<DDItemRef>& ref) {
  return RecordCall<DDItemArray>(
      ResolveOp<DDItemArray, &Kernel::GetItemArray>(), this, sizeof(*this),
      ref.get(), sizeof(DDItemRef), [&] {
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::ITEM_ARRAY);
        host_->EnsureBuilt(item);
        return item->AsItemArray();
      });
}

Ref<DDItemCollection> MemoryKernel::GetCollection(const Ref<DDItemRef>& ref) {
  return RecordCall<DDItemCollection>(
      ResolveOp<DDItemCollection, &Kernel::GetCollection>(), this,
      sizeof(*this), ref.get(), sizeof(DDItemRef), [&] {
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::COLLECTION);
        host_->EnsureBuilt(item);
        return item->AsCollection();
      });
}

Ref<DDItem> MemoryKernel::ArrayElement(const Ref<DDItemArray>& array,
                                       const Variant& index) {
  Op op;
  op.replay = [](CallReplay& replay, const Op& op) {
    const Ref<DDItemArray> array(
        std::static_pointer_cast<DDItemArray>(replay.Share(op.arg)));
    replay.Own(op.result, replay.Get<Kernel>(op.target)
                              ->ArrayElement(array, replay.Value(op))
                              .TakeShared());
  };
  if (CallRecorder* recorder = ActiveRecorder()) op.extra = recorder->Value(index);
  return RecordCall<DDItem>(std::move(op), this, sizeof(*this), array.get(),
                            sizeof(DDItemArray),
                            [&] { return FindElement(array, index); });
}

Ref<DDItem> MemoryKernel::FindElement(const Ref<DDItemArray>& array,
                                      const Variant& index) {
  // Nothing in, nothing out: an element that is not an array has no element.
  if (array.IsNothing()) return nullptr;
  host_->EnsureBuilt(array->Item());
  if (array->Elements.get().IsNothing()) return nullptr;
  for (const Ref<DDArrayElement>& element : array->Elements->items()) {
    if (!index.NumericEquals(element->Index.get())) continue;
    Ref<DDItemRef> ref = element->Reference.get();
    if (ref.IsNothing()) return nullptr;
    return host_->registry()->Find(ref->Name(), ref->Kind());
  }
  return nullptr;
}

Ref<DDItem> MemoryKernel::CollectionMember(
    const Ref<DDItemCollection>& collection, const Variant& member_name) {
  Op op;
  op.replay = [](CallReplay& replay, const Op& op) {
    const Ref<DDItemCollection> collection(
        std::static_pointer_cast<DDItemCollection>(replay.Share(op.arg)));
    replay.Own(op.result, replay.Get<Kernel>(op.target)
                              ->CollectionMember(collection, replay.Value(op))
                              .TakeShared());
  };
  if (CallRecorder* recorder = ActiveRecorder()) {
    op.extra = recorder->Value(member_name);
  }
  return RecordCall<DDItem>(std::move(op), this, sizeof(*this),
                            collection.get(), sizeof(DDItemCollection),
                            [&] { return FindMember(collection, member_name); });
}

Ref<DDItem> MemoryKernel::FindMember(const Ref<DDItemCollection>& collection,
                                     const Variant& member_name) {
  // An element that is not a collection has no members.
  if (collection.IsNothing()) return nullptr;
  host_->EnsureBuilt(collection->Item());
  if (collection->Members.get().IsNothing()) return nullptr;
  for (const Ref<DDMember>& member : collection->Members->items()) {
    if (member->Name.get() != member_name.AsString()) continue;
    Ref<DDItemRef> ref = member->Reference.get();
    if (ref.IsNothing()) return nullptr;
    return host_->registry()->Find(ref->Name(), ref->Kind());
  }
  return nullptr;
}

Ref<DDMethod> MemoryKernel::GetMethod(const Ref<DDItemRef>& ref) {
  return host_->Resolve(ref, DDItemKind::METHOD)->AsMethod();
}

// ---------------------------------------------------------------------------
// Host.

MemoryHost::MemoryHost(IDDDataModel* data_model)
    : data_model_(data_model),
      kernel_(New<MemoryKernel>(this)),
      registry_(New<MemoryRegistry>()),
      sink_(New<MemorySink>()),
      internal_sink_(New<MemorySink>()),
      command_list_(New<DDItemRefList>()),
      relation_list_(New<DDItemRefList>()) {
  data_model_->AddRef();
  model_ = New<MemoryComponentModel>(this, sink_);
  internal_model_ = New<MemoryComponentModel>(this, internal_sink_);
}

MemoryHost::~MemoryHost() { data_model_->Release(); }

void MemoryHost::RegisterAll() {
  data_model_->InitVariables(model_, command_list_, relation_list_);
  data_model_->InitCommands(model_, command_list_, relation_list_);
  data_model_->InitMenus(model_, command_list_, relation_list_);
  data_model_->InitEditDisplays(model_, command_list_, relation_list_);
  data_model_->InitMethods(model_, command_list_, relation_list_);
  data_model_->InitRelations(model_, command_list_, relation_list_);
  data_model_->InitArrays(model_, command_list_, relation_list_);
  data_model_->InitCollections(model_, command_list_, relation_list_);
}

Ref<DDItem> MemoryHost::Resolve(const Ref<DDItemRef>& ref, DDItemKind kind) {
  Ref<DDItem> item = registry_->Find(ref->Name(), Code(kind));
  if (item.IsNothing()) {
    throw HostError(kErrItemNotFound, "Kernel",
                    "no item \"" + ref->Name() + "\" of kind " +
                        std::to_string(Code(kind)));
  }
  return item;
}

void MemoryHost::EnsureBuilt(const Ref<DDItem>& item) {
  const HostObject* key = item->object().get();
  auto it = built_.find(key);
  if (it != built_.end() && it->second == generation_) return;
  built_[key] = generation_;

  // The build is the host's own: no trace, no read record, its own sink.
  HostTrace discarded;
  ++internal_builds_;
  struct Done {
    int& count;
    ~Done() { --count; }
  } done{internal_builds_};
  Ref<DDItemRef> ref = item->Reference();
  std::string name = ref->Name();
  Ref<HostObject> obj(item->object());
  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      data_model_->ComputeVarAttrs(kernel_, internal_model_, name, obj);
      break;
    case DDItemKind::ITEM_ARRAY:
      data_model_->ComputeArrayAttrs(kernel_, internal_model_, name, obj);
      break;
    case DDItemKind::COLLECTION:
      data_model_->ComputeCollectionAttrs(kernel_, internal_model_, name, obj);
      break;
    default:
      break;
  }
}

void MemoryHost::SetValue(const std::string& name, Variant value) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(name, Code(DDItemKind::VARIABLE));
  Resolve(ref, DDItemKind::VARIABLE)->AsVariable()->Value = std::move(value);
  ++generation_;
}

Variant MemoryHost::Value(const std::string& name) const {
  Ref<DDItem> item = registry_->Find(name, Code(DDItemKind::VARIABLE));
  if (item.IsNothing()) return Variant();
  return item->AsVariable()->Value.get();
}

void MemoryHost::StartRecording() {
  reads_.clear();
  recording_ = true;
}

std::vector<std::string> MemoryHost::StopRecording() {
  recording_ = false;
  return std::move(reads_);
}

Ref<DDVariable> MemoryHost::Variable(const std::string& name) {
  Ref<DDItem> item = registry_->Find(name, Code(DDItemKind::VARIABLE));
  if (item.IsNothing()) return nullptr;
  EnsureBuilt(item);
  return item->AsVariable();
}

}  // namespace torvelin::memory
