/*
 * Runs a component's data model on an in-memory host. The host registers every item through the
 * model's Init calls, then builds each item's object on demand and keeps it until something it
 * read changes. The kernel, registry, sink and component model are thin objects that call back
 * into MemoryHost, which resolves items by name and kind and builds them through EnsureBuilt.
 * Builds nest on a stack and each one records the objects it read; a generation counter bumped by
 * SetValue tells which builds are stale. While RunMethod is in progress, service calls made
 * outside the host's own builds go into the run's record, and most kernel calls pass through
 * RecordCall so that an active CallRecorder can capture them.
 */
#include "host/memory/memory_host.h"

#include <algorithm>
#include <iterator>

#include "host/memory/method_context.h"
#include "host/memory/requests.h"

namespace torvelin::memory {
namespace {

using Op = CallRecorder::Op;

// The record of a kernel call.
Op KernelOp(CallKind kind) {
  Op op;
  op.kind = kind;
  return op;
}

// Records name an absent reference "Nothing" rather than failing on the empty Ref.
RecordValue NameOf(const Ref<DDItemRef>& ref) {
  return ref.IsNothing() ? RecordValue::Text("Nothing")
                         : RecordValue::Text(ref->Name());
}

RecordValue NameOf(const Ref<DDItem>& item) {
  return item.IsNothing() ? RecordValue::Text("Nothing")
                          : NameOf(item->Reference());
}

template <class Item>
RecordValue NameOfItem(const Ref<Item>& item) {
  // This overload is for item types that hold Reference as a property, read through get().
  return item.IsNothing() ? RecordValue::Text("Nothing")
                          : NameOf(item->Reference.get());
}

// True when a call on a host service belongs in the record: a method run is
// in progress and the call is not part of the host's own builds. Callers
// build the call's texts only then.
bool RecordsServices(const MemoryHost* host) {
  // Both conditions matter: without a run there is no record, and during a host build the host's
  // own lookups would otherwise appear as the method's calls.
  return host != nullptr && host->method_run() != nullptr && !host->building();
}

// Adds a call on a host service to the record of the method run in
// progress; only when RecordsServices(host).
void RecordService(MemoryHost* host, std::string name,
                   std::vector<RecordValue> args,
                   std::optional<RecordValue> result,
                   bool of_abort_protocol = false) {
  RecordedCall call;
  call.name = std::move(name);
  call.args = std::move(args);
  call.result = std::move(result);
  // of_abort_protocol passes through to the run, which keeps such calls apart as part of a body's
  // abort protocol.
  host->method_run()->RecordService(std::move(call), of_abort_protocol);
}

}  // namespace

// ---------------------------------------------------------------------------
// Registry, sink, component model.

void MemoryRegistry::Register(const Ref<DDItem>& item) {
  Ref<DDItemRef> ref = item->Reference();
  // A second item with the same kind and name takes over the index entry; the first stays in
  // items_ and keeps its position and id.
  index_[{ref->Kind(), ref->Name()}] = items_.size();
  items_.push_back(item);
}

Ref<DDItem> MemoryRegistry::Lookup(const Ref<DDItemRef>& ref) {
  // Lookup is the recorded entry point, while Find is not. An unknown name gives an empty Ref,
  // which is recorded as "Nothing".
  Ref<DDItem> item = Find(ref->Name(), ref->Kind());
  // Method bodies look items up only in their abort protocol.
  if (RecordsServices(host_)) {
    RecordService(
        host_, "ItemRegistry.Lookup",
        {RecordValue::Text(ref->Name()), RecordValue::Number(ref->Kind())},
        NameOf(item), true);
  }
  return item;
}

Ref<DDItem> MemoryRegistry::Find(const std::string& name, int32_t kind) const {
  auto it = index_.find({kind, name});
  return it == index_.end() ? Ref<DDItem>() : items_[it->second];
}

Ref<DDItem> MemoryRegistry::FindAny(const std::string& name) const {
  // Returns the first entry met in index_ whose name matches, whatever its kind.
  for (const auto& [key, at] : index_) {
    if (key.second == name) return items_[at];
  }
  return nullptr;
}

void MemorySink::Report(const std::string& text) {
  Op op;
  op.kind = CallKind::kReport;
  // The text is copied into the recorder only while one is active; otherwise the op carries no
  // text.
  if (CallRecorder* recorder = ActiveRecorder()) op.extra = recorder->Text(text);
  RecordCall<void>(op, this, nullptr, [&] {
    // The internal sink is made with keep_lines false, so reports from the host's own builds are
    // dropped.
    if (keep_lines_) lines_.push_back(text);
    if (RecordsServices(host_)) {
      RecordService(host_, "DiagnosticSink.Report", {RecordValue::Text(text)},
                    std::nullopt);
    }
  });
}

std::vector<std::string> MemorySink::TakeFrom(size_t first) {
  if (first >= lines_.size()) return {};
  std::vector<std::string> taken(
      std::make_move_iterator(lines_.begin() + static_cast<ptrdiff_t>(first)),
      std::make_move_iterator(lines_.end()));
  lines_.resize(first);
  return taken;
}

Ref<ItemRegistry> MemoryComponentModel::ItemRegistry() {
  return host_->registry();
}

Ref<DiagnosticSink> MemoryComponentModel::DiagnosticSink() {
  Op op;
  op.kind = CallKind::kDiagnosticSink;
  // Each model hands out its own sink: model_ gives sink_, and internal_model_ gives the
  // discarding internal sink.
  return RecordCall<torvelin::DiagnosticSink>(op, this, nullptr, [this] {
    return Ref<torvelin::DiagnosticSink>(sink_);
  });
}

Ref<MethodContext> MemoryComponentModel::MethodContext(
    const Ref<HostObject>& obj, const std::string& name) {
  // Contexts exist only while the host runs a method.
  if (host_->method_run_ == nullptr || this != host_->model_.get()) {
    return nullptr;
  }
  return host_->method_run_->OpenContext(obj, name);
}

// ---------------------------------------------------------------------------
// Kernel.

Ref<DDVariable> MemoryKernel::GetVariable(const Ref<DDItemRef>& ref) {
  return RecordCall<DDVariable>(
      KernelOp(CallKind::kGetVariable), this, ref.get(), [&] {
        // Reads are listed only while recording and outside host builds, so the reads a build
        // makes of its inputs do not appear as the caller's.
        if (host_->recording_ && host_->internal_builds_ == 0) {
          host_->reads_.push_back(ref->Name());
        }
        // Resolve throws HostError for an unknown name, and building before returning brings the
        // variable's attributes up to date.
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::VARIABLE);
        host_->EnsureBuilt(item);
        return item->AsVariable();
      });
}

Ref<DDItemArray> MemoryKernel::GetItemArray(const Ref<DDItemRef>& ref) {
  return RecordCall<DDItemArray>(
      KernelOp(CallKind::kGetItemArray), this, ref.get(), [&] {
        // The call is recorded before the lookup, so the record has it even when Resolve throws.
        if (RecordsServices(host_)) {
          RecordService(host_, "Kernel.GetItemArray", {NameOf(ref)},
                        std::nullopt);
        }
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::ITEM_ARRAY);
        host_->EnsureBuilt(item);
        return item->AsItemArray();
      });
}

Ref<DDItemCollection> MemoryKernel::GetCollection(const Ref<DDItemRef>& ref) {
  return RecordCall<DDItemCollection>(
      KernelOp(CallKind::kGetCollection), this, ref.get(), [&] {
        if (RecordsServices(host_)) {
          RecordService(host_, "Kernel.GetCollection", {NameOf(ref)},
                        std::nullopt);
        }
        Ref<DDItem> item = host_->Resolve(ref, DDItemKind::COLLECTION);
        host_->EnsureBuilt(item);
        return item->AsCollection();
      });
}

Ref<DDItem> MemoryKernel::ArrayElement(const Ref<DDItemArray>& array,
                                       const Variant& index) {
  Op op = KernelOp(CallKind::kArrayElement);
  // The index goes into the op only when a recorder is active.
  if (CallRecorder* recorder = ActiveRecorder()) op.extra = recorder->Value(index);
  return RecordCall<DDItem>(op, this, array.get(), [&] {
    Ref<DDItem> element = Element(array, index);
    // The call is recorded after the lookup, so the record carries the resolved element's name.
    if (RecordsServices(host_)) {
      RecordService(host_, "Kernel.ArrayElement",
                    {NameOfItem(array), RecordValue::Of(index)},
                    NameOf(element));
    }
    return element;
  });
}

Ref<DDItem> MemoryKernel::Element(const Ref<DDItemArray>& array,
                                  const Variant& index) {
  // Nothing in, nothing out: an element that is not an array has no element.
  if (array.IsNothing()) return nullptr;
  // The array's Elements come from its build, so the array is built before they are read.
  host_->EnsureBuilt(array.shared());
  if (array->Elements.get().IsNothing()) return nullptr;
  // The first element whose Index equals the request numerically decides the result; a matching
  // element without a reference ends the search with Nothing.
  for (const Ref<DDArrayElement>& element : array->Elements->items()) {
    if (!index.NumericEquals(element->Index.get())) continue;
    Ref<DDItemRef> ref = element->Reference.get();
    if (ref.IsNothing()) return nullptr;
    // This uses Find, not Resolve, so an unregistered target gives Nothing instead of an error;
    // the target is not built here.
    return host_->registry()->Find(ref->Name(), ref->Kind());
  }
  return nullptr;
}

Ref<DDItem> MemoryKernel::CollectionMember(
    const Ref<DDItemCollection>& collection, const Variant& member_name) {
  Op op = KernelOp(CallKind::kCollectionMember);
  if (CallRecorder* recorder = ActiveRecorder()) {
    op.extra = recorder->Value(member_name);
  }
  return RecordCall<DDItem>(op, this, collection.get(), [&] {
    Ref<DDItem> member = Member(collection, member_name);
    if (RecordsServices(host_)) {
      RecordService(host_, "Kernel.CollectionMember",
                    {NameOfItem(collection), RecordValue::Of(member_name)},
                    NameOf(member));
    }
    return member;
  });
}

Ref<DDItem> MemoryKernel::Member(const Ref<DDItemCollection>& collection,
                                 const Variant& member_name) {
  // An element that is not a collection has no members.
  if (collection.IsNothing()) return nullptr;
  host_->EnsureBuilt(collection.shared());
  if (collection->Members.get().IsNothing()) return nullptr;
  for (const Ref<DDMember>& member : collection->Members->items()) {
    // Names are compared as strings after member_name is converted, and the first match decides,
    // as in Element.
    if (member->Name.get() != member_name.AsString()) continue;
    Ref<DDItemRef> ref = member->Reference.get();
    if (ref.IsNothing()) return nullptr;
    return host_->registry()->Find(ref->Name(), ref->Kind());
  }
  return nullptr;
}

Ref<DDMethod> MemoryKernel::GetMethod(const Ref<DDItemRef>& ref) {
  // Method bodies ask for methods only in their abort protocol.
  if (RecordsServices(host_)) {
    // GetMethod does not go through RecordCall. Resolve throws for an unknown method, and the
    // method item is returned without being built.
    RecordService(host_, "Kernel.GetMethod", {NameOf(ref)}, std::nullopt, true);
  }
  return host_->Resolve(ref, DDItemKind::METHOD)->AsMethod();
}

// ---------------------------------------------------------------------------
// Host.

MemoryHost::MemoryHost(IDDDataModel* data_model)
    : data_model_(data_model),
      kernel_(New<MemoryKernel>(this)),
      registry_(New<MemoryRegistry>(this)),
      sink_(New<MemorySink>(this)),
      internal_sink_(New<MemorySink>(nullptr, /*keep_lines=*/false)),
      command_list_(New<DDItemRefList>()),
      relation_list_(New<DDItemRefList>()) {
  // This AddRef pairs with the Release in the destructor and holds the data model for the host's
  // lifetime.
  data_model_->AddRef();
  // Two models share the host: model_ reports into sink_ and is the one given to Init calls and
  // method runs, while internal_model_ serves Rebuild with the internal sink.
  model_ = New<MemoryComponentModel>(this, sink_);
  internal_model_ = New<MemoryComponentModel>(this, internal_sink_);
}

MemoryHost::~MemoryHost() { data_model_->Release(); }

void MemoryHost::RegisterAll() {
  // All eight Init calls get the public model and the same two lists, in this order.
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
  // Throws HostError kErrItemNotFound from "Kernel", for example no item "x" of kind 1 for a
  // missing command.
  Ref<DDItem> item = registry_->Find(ref->Name(), Code(kind));
  if (item.IsNothing()) {
    throw HostError(kErrItemNotFound, "Kernel",
                    "no item \"" + ref->Name() + "\" of kind " +
                        std::to_string(Code(kind)));
  }
  return item;
}

void MemoryHost::EnsureBuilt(const Ref<DDItem>& item) {
  EnsureBuilt(item->object());
}

bool MemoryHost::Current(const Build& build) const {
  // An unsound build is always stale, and one stamped with the current generation is current.
  // Otherwise the build is stale if any input changed after it: built at 3 with an input changed
  // at 5 means a rebuild, while an input changed at 2 means keep.
  if (!build.sound) return false;
  if (build.at == generation_) return true;
  for (const HostObject* input : build.inputs) {
    auto it = changed_.find(input);
    if (it != changed_.end() && it->second > build.at) return false;
  }
  return true;
}

void MemoryHost::EnsureBuilt(const std::shared_ptr<ItemObject>& object) {
  const HostObject* key = object.get();
  // The first request for an object creates its Build record (fresh), which forces a build.
  auto [it, fresh] = built_.try_emplace(key);
  Build& build = it->second;
  // The build in progress that asked for this item, unless it is the
  // item's own.
  Build* outer =
      builds_.empty() || builds_.back() == &build ? nullptr : builds_.back();
  // An item whose build is in progress (a cycle) is taken as it stands.
  if (!build.in_progress && (fresh || !Current(build))) {
    try {
      Rebuild(object, build);
    } catch (...) {
      // Should the outer build go on without the item, it is not sound.
      if (outer != nullptr) outer->read_unsound = true;
      throw;
    }
  }
  if (outer == nullptr) return;
  // The outer build depends on the item's value (a variable's) and on
  // whatever the item's attributes depend on.
  outer->inputs.push_back(key);
  outer->inputs.insert(outer->inputs.end(), build.inputs.begin(),
                       build.inputs.end());
  // An item whose build has not ended has not yet named all of its inputs,
  // nor set all of its attributes.
  if (build.in_progress || !build.sound) outer->read_unsound = true;
}

void MemoryHost::Rebuild(const std::shared_ptr<ItemObject>& object,
                         Build& build) {
  // The build is stamped with the generation at its start, so a change made after this point
  // counts as newer than the build.
  build.at = generation_;
  build.inputs.clear();
  // Until the build ends normally it is not sound.
  build.sound = false;
  build.read_unsound = false;
  build.in_progress = true;

  // The build is the host's own: no trace, no read record, its own sink.
  std::optional<HostTrace> silent;
  if (HostTrace::Current() != nullptr) silent.emplace(HostTrace::kSilent);
  // internal_builds_ keeps GetVariable from listing reads, and builds_ makes this build the outer
  // of every item it requests.
  ++internal_builds_;
  builds_.push_back(&build);
  // The guard undoes the counter, the stack entry and in_progress on every exit, including a throw
  // from BuildOwnItem.
  struct Done {
    MemoryHost& host;
    Build& build;
    ~Done() {
      --host.internal_builds_;
      host.builds_.pop_back();
      build.in_progress = false;
    }
  } done{*this, build};
  Ref<HostObject> obj(object);
  BuildOwnItem(data_model_, kernel_, internal_model_, object->Reference.get(),
               obj);
  // Inputs gathered from nested builds repeat, so sorting and removing duplicates keeps the list
  // short for Current.
  std::sort(build.inputs.begin(), build.inputs.end());
  build.inputs.erase(std::unique(build.inputs.begin(), build.inputs.end()),
                     build.inputs.end());
  // The build is sound only if no nested read hit a cycle, an unsound item or a failure.
  build.sound = !build.read_unsound;
}

void MemoryHost::SetValue(const std::string& name, Variant value) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(name, Code(DDItemKind::VARIABLE));
  Ref<DDItem> item = Resolve(ref, DDItemKind::VARIABLE);
  item->AsVariable()->Value = std::move(value);
  // Stamping the object with the new generation makes every build with this input and an older
  // stamp stale. The value is stored without building; Value reads it without building too and
  // gives an empty Variant for an unknown name.
  changed_[item->object().get()] = ++generation_;
}

Variant MemoryHost::Value(const std::string& name) const {
  Ref<DDItem> item = registry_->Find(name, Code(DDItemKind::VARIABLE));
  if (item.IsNothing()) return Variant();
  return item->AsVariable()->Value.get();
}

void MemoryHost::StartRecording() {
  // reads_ is cleared here because StopRecording only moves it out.
  reads_.clear();
  recording_ = true;
}

std::vector<std::string> MemoryHost::StopRecording() {
  recording_ = false;
  return std::move(reads_);
}

Ref<DDVariable> MemoryHost::Variable(const std::string& name) {
  Ref<DDItem> item = registry_->Find(name, Code(DDItemKind::VARIABLE));
  // Returns Nothing for an unknown name; otherwise the variable is brought up to date first.
  if (item.IsNothing()) return nullptr;
  EnsureBuilt(item);
  return item->AsVariable();
}

MethodRunResult MemoryHost::RunMethod(const std::string& name,
                                      const MethodScript& script,
                                      bool in_abort, const MethodBody& body) {
  Ref<DDItem> item = registry_->Find(name, Code(DDItemKind::METHOD));
  // An unregistered method name still runs, against a fresh DDMethod object.
  Ref<HostObject> obj = item.IsNothing() ? Ref<HostObject>(New<DDMethod>())
                                         : Ref<HostObject>(item->object());
  MethodRun run(this, script, name, in_abort);
  // The sink's length at the start marks where this run's lines begin.
  const size_t first_line = sink_->lines().size();
  std::optional<HostError> error;
  method_run_ = &run;
  struct Done {
    MethodRun*& run;
    ~Done() { run = nullptr; }
  } done{method_run_};
  try {
    // These are copies because the body takes the name and the flag by reference and may change
    // them.
    std::string routed = name;
    bool flag = in_abort;
    Ref<Kernel> kernel = kernel_;
    Ref<ComponentModel> model = model_;
    // A supplied body replaces the data model's ExecuteMethodBody.
    if (body) {
      body(kernel, model, routed, obj, flag);
    } else {
      data_model_->ExecuteMethodBody(kernel, model, routed, obj, flag);
    }
  } catch (const HostError& e) {
    // Only HostError is caught, and it is handed to Finish as the run's error.
    error = e;
  }
  method_run_ = nullptr;
  // The run's lines go to its result and leave the sink, so that the sink
  // does not grow with every run.
  return run.Finish(std::move(error), sink_->TakeFrom(first_line));
}

Ref<DDHartCommand> MemoryHost::Command(int32_t number) {
  // The index is built on first use by building every command item to read its Number, and with
  // duplicate numbers the later item in registry order wins. With no commands at all the index
  // stays empty and the scan repeats on each call.
  if (commands_.empty()) {
    // The index is kept only whole: should a command's build raise, the next
    // request makes it anew.
    std::map<int32_t, Ref<DDItem>> commands;
    for (const Ref<DDItem>& item : registry_->items()) {
      if (item->Reference()->Kind() != Code(DDItemKind::COMMAND)) continue;
      EnsureBuilt(item);
      commands[item->AsCommand()->Number.get()] = item;
    }
    commands_ = std::move(commands);
  }
  auto it = commands_.find(number);
  if (it == commands_.end()) return nullptr;
  // The command is built again on lookup, since values may have changed after the index was made.
  EnsureBuilt(it->second);
  return it->second->AsCommand();
}

int32_t MemoryHost::ItemId(const std::string& name, DDItemKind kind) const {
  Ref<DDItem> item = registry_->Find(name, Code(kind));
  if (item.IsNothing()) return 0;
  const auto& items = registry_->items();
  for (size_t i = 0; i < items.size(); ++i) {
    // Ids are 1-based positions in registration order, so the third registered item has id 3; 0
    // means not found.
    if (items[i] == item) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

Ref<DDItem> MemoryHost::ItemById(int32_t id) const {
  const auto& items = registry_->items();
  // Ids of 0, negative ids and ids past the end give Nothing.
  if (id < 1 || static_cast<size_t>(id) > items.size()) return nullptr;
  return items[id - 1];
}

}  // namespace torvelin::memory
