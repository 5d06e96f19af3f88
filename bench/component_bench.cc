// Benchmarks of the component on the in-memory host: registration of all
// items, building the whole model, and single requests, each beside the floor
// of the same host calls made directly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "frame/data_model.h"
#include "frame/item_names.h"
#include "host/call_recorder.h"
#include "host/memory/memory_host.h"
#include "host/memory/method_script.h"
#include "host/memory/requests.h"
#include "tools/json_dump.h"
#include "validity/relation_table.h"

namespace torvelin {
namespace {

struct Host {
  Host() : model(new DDDataModel()), host(model) { model->Release(); }
  DDDataModel* model;
  memory::MemoryHost host;
};

void BM_RegisterAllItems(benchmark::State& state) {
  for (auto _ : state) {
    Host h;
    h.host.RegisterAll();
    benchmark::DoNotOptimize(h.host.registry()->items().size());
  }
}
BENCHMARK(BM_RegisterAllItems);

// The floor: the same objects, references and registry calls, made directly.
template <class Item>
void RegisterDirectly(memory::MemoryHost& host, std::string_view name,
                      DDItemKind kind, const Ref<DDItemRefList>& list) {
  Ref<Item> object = New<Item>();
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(std::string(name), Code(kind));
  if (list) list->Add(ref, 0, 0);
  object->Reference = ref;
  host.component_model()->ItemRegistry()->Register(object->Item());
}

template <class Item, size_t N>
void RegisterDirectly(memory::MemoryHost& host, const NameList<N>& names,
                      DDItemKind kind,
                      const Ref<DDItemRefList>& list = nullptr) {
  for (std::string_view name : names) {
    RegisterDirectly<Item>(host, name, kind, list);
  }
}

void BM_RegisterAllItemsFloor(benchmark::State& state) {
  // Which relations are unit relations, as the component's relation tables
  // say; the others are refresh relations.
  std::vector<bool> unit_relation;
  for (std::string_view name : kRelationNames) {
    unit_relation.push_back(FindUnitRelationDef(name) != nullptr);
  }
  for (auto _ : state) {
    Host h;
    RegisterDirectly<DDVariable>(h.host, kVariableNames, DDItemKind::VARIABLE);
    RegisterDirectly<DDHartCommand>(h.host, kCommandNames, DDItemKind::COMMAND,
                                    h.host.command_list());
    RegisterDirectly<DDMenu>(h.host, kMenuNames, DDItemKind::MENU);
    RegisterDirectly<DDMethod>(h.host, kMethodNames, DDItemKind::METHOD);
    for (size_t i = 0; i < kRelationNames.size(); ++i) {
      if (unit_relation[i]) {
        RegisterDirectly<DDUnitRelation>(h.host, kRelationNames[i],
                                         DDItemKind::UNIT,
                                         h.host.relation_list());
      } else {
        RegisterDirectly<DDRefreshRelation>(h.host, kRelationNames[i],
                                            DDItemKind::REFRESH,
                                            h.host.relation_list());
      }
    }
    RegisterDirectly<DDItemArray>(h.host, kItemArrayNames,
                                  DDItemKind::ITEM_ARRAY);
    RegisterDirectly<DDItemCollection>(h.host, kCollectionNames,
                                       DDItemKind::COLLECTION);
    benchmark::DoNotOptimize(h.host.registry()->items().size());
  }
}
BENCHMARK(BM_RegisterAllItemsFloor);

// One build of every registered item, each on a fresh object, as a host
// makes it.
void BuildEveryItem(memory::MemoryHost& host,
                    const std::vector<Ref<DDItem>>& items) {
  for (const Ref<DDItem>& item : items) {
    const Ref<DDItemRef> ref = item->Reference();
    Ref<HostObject> obj = memory::FreshObject(ref);
    try {
      memory::RequestItem(host, ref, obj);
    } catch (const HostError&) {
      // An item that cannot be built on this host counts as built.
    }
    benchmark::DoNotOptimize(obj.get());
  }
}

void BM_BuildWholeModel(benchmark::State& state) {
  Host h;
  h.host.RegisterAll();
  const std::vector<Ref<DDItem>> items = h.host.registry()->items();
  for (auto _ : state) {
    BuildEveryItem(h.host, items);
    h.host.sink()->Clear();
  }
}
BENCHMARK(BM_BuildWholeModel)->Unit(benchmark::kMillisecond);

// The floor of a whole-model build: every host call the build makes,
// recorded once (stores, reads, casts, list entries, creations, views and
// service calls), then replayed on fresh objects from typed operations,
// with none of the component's name dispatch, definitions or rules. The
// numbers of a request's objects are used again by the next request, as its
// objects are gone by then.
class WholeModelRecord {
 public:
  explicit WholeModelRecord(memory::MemoryHost& host)
      : items_(host.registry()->items()) {
    const uint32_t kernel =
        recorder_.Root(host.kernel().get(), sizeof(memory::MemoryKernel));
    const uint32_t model = recorder_.Root(host.component_model().get(),
                                          sizeof(memory::MemoryComponentModel));
    kept_ = recorder_.next_number();
    for (const Ref<DDItem>& item : items_) {
      const Ref<DDItemRef> ref = item->Reference();
      Ref<HostObject> obj = memory::FreshObject(ref);
      recorder_.Forget(kept_);
      Segment segment;
      segment.root =
          recorder_.Root(obj.get(), memory::FreshObjectSize(ref->Kind()));
      segment.request = recorder_.Root(ref.get(), sizeof(DDItemRef));
      segment.first = recorder_.ops().size();
      {
        HostTrace trace(&recorder_);
        try {
          memory::RequestItem(host, ref, obj);
        } catch (const HostError&) {
        }
      }
      segment.last = recorder_.ops().size();
      segment.end = recorder_.next_number();
      segment.name = ref->Name();
      segment.requests = (ref->Kind() == Code(DDItemKind::VARIABLE) ||
                          ref->Kind() == Code(DDItemKind::METHOD))
                             ? 2
                             : 1;
      segments_.push_back(segment);
      built_.push_back(obj);
    }
    replay_ = std::make_unique<CallReplay>(recorder_);
    replay_->Own(kernel, host.kernel().shared());
    replay_->Own(model, host.component_model().shared());
    kernel_ = host.kernel();
    model_ = host.component_model();
  }

  bool failed() const { return recorder_.failed(); }
  const std::string& failure() const { return recorder_.failure(); }
  size_t op_count() const { return recorder_.ops().size(); }

  // Replays every item on fresh objects; with check, compares each replayed
  // object with the one the component built. Returns false on a difference.
  bool Replay(bool check = false) {
    CallReplay& replay = *replay_;
    bool same = true;
    for (size_t i = 0; i < items_.size(); ++i) {
      const Segment& segment = segments_[i];
      const Ref<DDItemRef> ref = items_[i]->Reference();
      Ref<HostObject> obj = memory::FreshObject(ref);
      // What a request hands the component besides host calls: the item's
      // name text and the service references, by value for each request.
      std::string name = segment.name;
      const Ref<Kernel> kernel = kernel_;
      const Ref<ComponentModel> model = model_;
      for (int request = 0; request < segment.requests; ++request) {
        Ref<Kernel> kernel_argument = kernel;
        Ref<ComponentModel> model_argument = model;
        benchmark::DoNotOptimize(kernel_argument.get());
        benchmark::DoNotOptimize(model_argument.get());
      }
      benchmark::DoNotOptimize(name.data());
      replay.Borrow(segment.root, obj.get());
      replay.Borrow(segment.request, ref.get());
      replay.Run(segment.first, segment.last);
      if (check && tools::ObjectJson(obj.get()) != tools::ObjectJson(built_[i].get())) {
        std::fprintf(stderr, "replay differs for %s\n",
                     items_[i]->Reference()->Name().c_str());
        same = false;
      }
      benchmark::DoNotOptimize(obj.get());
      // What a request creates lives as long as the request, as in a build.
      for (uint32_t id = kept_; id < segment.end; ++id) replay.Clear(id);
    }
    return same;
  }

 private:
  struct Segment {
    uint32_t root = 0;     // the fresh object
    uint32_t request = 0;  // the reference the requests are made for
    size_t first = 0;
    size_t last = 0;
    uint32_t end = 0;  // the numbers of its objects end here
    std::string name;
    int requests = 1;  // attributes, and validity for variables and methods
  };
  const std::vector<Ref<DDItem>> items_;
  CallRecorder recorder_;
  uint32_t kept_ = 0;  // the numbers of the host's services, kept throughout
  std::vector<Segment> segments_;
  std::vector<Ref<HostObject>> built_;
  std::unique_ptr<CallReplay> replay_;
  Ref<Kernel> kernel_;
  Ref<ComponentModel> model_;
};

void BM_WholeModelFloor(benchmark::State& state) {
  Host h;
  h.host.RegisterAll();
  WholeModelRecord record(h.host);
  if (record.failed()) {
    state.SkipWithError(record.failure().c_str());
    return;
  }
  if (!record.Replay(/*check=*/true)) {
    state.SkipWithError("the replayed objects differ from the built ones");
    return;
  }
  for (auto _ : state) {
    record.Replay();
    h.host.sink()->Clear();
  }
  state.counters["host_calls"] = static_cast<double>(record.op_count());
}
BENCHMARK(BM_WholeModelFloor)->Unit(benchmark::kMillisecond);

// The whole-model build beside its floor, alternating, with their ratio.
void BM_WholeModelToFloorRatio(benchmark::State& state) {
  Host h;
  h.host.RegisterAll();
  const std::vector<Ref<DDItem>> items = h.host.registry()->items();
  WholeModelRecord record(h.host);
  if (record.failed() || !record.Replay(/*check=*/true)) {
    state.SkipWithError("no faithful floor");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration build{};
  Clock::duration floor{};
  for (auto _ : state) {
    const auto start = Clock::now();
    BuildEveryItem(h.host, items);
    const auto middle = Clock::now();
    record.Replay();
    const auto end = Clock::now();
    build += middle - start;
    floor += end - middle;
    h.host.sink()->Clear();
  }
  const double build_ms =
      std::chrono::duration<double, std::milli>(build).count() /
      static_cast<double>(state.iterations());
  const double floor_ms =
      std::chrono::duration<double, std::milli>(floor).count() /
      static_cast<double>(state.iterations());
  state.counters["build_ms"] = build_ms;
  state.counters["floor_ms"] = floor_ms;
  state.counters["ratio"] = build_ms / floor_ms;
}
BENCHMARK(BM_WholeModelToFloorRatio)->Unit(benchmark::kMillisecond);

void Request(benchmark::State& state, const char* variable) {
  Host h;
  h.host.RegisterAll();
  Ref<Kernel> kernel = h.host.kernel();
  Ref<ComponentModel> cm = h.host.component_model();
  for (auto _ : state) {
    std::string name = variable;
    Ref<DDVariable> var = New<DDVariable>();
    Ref<HostObject> obj = var;
    benchmark::DoNotOptimize(h.model->ComputeVarAttrs(kernel, cm, name, obj));
  }
}

void BM_RequestLastVariable(benchmark::State& state) {
  Request(state, "VekDeviceNameShort");
}
BENCHMARK(BM_RequestLastVariable);

void BM_RequestUnknownName(benchmark::State& state) {
  Request(state, "no_such_variable");
}
BENCHMARK(BM_RequestUnknownName);

// The floor of a request: what the request loop makes besides the
// component's work, no dispatch: the name text (of the unknown name), the
// fresh object, the reference to it, and the two service references that a
// request takes by value.
void BM_RequestFloor(benchmark::State& state) {
  Host h;
  const Ref<Kernel> kernel = h.host.kernel();
  const Ref<ComponentModel> cm = h.host.component_model();
  for (auto _ : state) {
    std::string name = "no_such_variable";
    Ref<DDVariable> var = New<DDVariable>();
    Ref<HostObject> obj = var;
    Ref<Kernel> kernel_argument = kernel;
    Ref<ComponentModel> cm_argument = cm;
    benchmark::DoNotOptimize(name.data());
    benchmark::DoNotOptimize(obj.get());
    benchmark::DoNotOptimize(kernel_argument.get());
    benchmark::DoNotOptimize(cm_argument.get());
  }
}
BENCHMARK(BM_RequestFloor);

// One run of a method on the in-memory host with an empty script: every
// send succeeds, every prompt is confirmed or aborted.
void BM_RunReadTableFromDevice(benchmark::State& state) {
  Host h;
  h.host.RegisterAll();
  const memory::MethodScript script;
  for (auto _ : state) {
    memory::MethodRunResult result =
        h.host.RunMethod("ReadTableFromDevice_00", script);
    benchmark::DoNotOptimize(result.record.calls.data());
  }
}
BENCHMARK(BM_RunReadTableFromDevice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvelin

BENCHMARK_MAIN();
