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
template <class Item, size_t N>
void RegisterDirectly(memory::MemoryHost& host,
                      const NameList<N>& names,
                      DDItemKind kind, const Ref<DDItemRefList>& list = nullptr) {
  for (std::string_view name : names) {
    Ref<Item> object = New<Item>();
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(std::string(name), Code(kind));
    if (list) list->Add(ref, 0, 0);
    object->Reference = ref;
    host.component_model()->ItemRegistry()->Register(object->Item());
  }
}

void BM_RegisterAllItemsFloor(benchmark::State& state) {
  for (auto _ : state) {
    Host h;
    RegisterDirectly<DDVariable>(h.host, kVariableNames, DDItemKind::VARIABLE);
    RegisterDirectly<DDHartCommand>(h.host, kCommandNames, DDItemKind::COMMAND,
                                    h.host.command_list());
    RegisterDirectly<DDMenu>(h.host, kMenuNames, DDItemKind::MENU);
    RegisterDirectly<DDMethod>(h.host, kMethodNames, DDItemKind::METHOD);
    RegisterDirectly<DDRefreshRelation>(h.host, kRelationNames,
                                        DDItemKind::REFRESH,
                                        h.host.relation_list());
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
// recorded once, then replayed from a flat array on fresh objects, with no
// dispatch, no definition and no rule.
class WholeModelRecord {
 public:
  explicit WholeModelRecord(memory::MemoryHost& host)
      : host_(host), items_(host.registry()->items()) {
    kernel_id_ = recorder_.Root(host.kernel().get(), sizeof(memory::MemoryKernel));
    model_id_ = recorder_.Root(host.component_model().get(),
                               sizeof(memory::MemoryComponentModel));
    for (const Ref<DDItem>& item : items_) {
      const Ref<DDItemRef> ref = item->Reference();
      Ref<HostObject> obj = memory::FreshObject(ref);
      Segment segment;
      segment.root = recorder_.Root(obj.get(), SizeOf(ref->Kind()));
      segment.first = recorder_.ops().size();
      {
        HostTrace trace(&recorder_);
        try {
          memory::RequestItem(host, ref, obj);
        } catch (const HostError&) {
        }
      }
      segment.last = recorder_.ops().size();
      segment.objects_after = recorder_.object_count();
      for (size_t op = segment.first; op < segment.last; ++op) {
        const uint32_t result = recorder_.ops()[op].result;
        if (result != CallRecorder::kNone) segment.results.push_back(result);
      }
      segments_.push_back(std::move(segment));
      built_.push_back(obj);
    }
    replay_ = std::make_unique<CallReplay>(recorder_);
    replay_->Own(kernel_id_, host.kernel().shared());
    replay_->Own(model_id_, host.component_model().shared());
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
      Ref<HostObject> obj = memory::FreshObject(items_[i]->Reference());
      replay.Borrow(segments_[i].root, obj.get());
      replay.Run(segments_[i].first, segments_[i].last);
      if (check && tools::ObjectJson(obj.get()) != tools::ObjectJson(built_[i].get())) {
        std::fprintf(stderr, "replay differs for %s\n",
                     items_[i]->Reference()->Name().c_str());
        same = false;
      }
      benchmark::DoNotOptimize(obj.get());
      // What a request creates lives as long as the request, as in a build.
      for (uint32_t result : segments_[i].results) replay.Clear(result);
      replay.Clear(segments_[i].root);
    }
    return same;
  }

 private:
  struct Segment {
    uint32_t root = 0;
    size_t first = 0;
    size_t last = 0;
    std::vector<uint32_t> results;  // the objects the segment's calls give
    uint32_t objects_after = 0;
  };
  static size_t SizeOf(int32_t kind) {
    switch (static_cast<DDItemKind>(kind)) {
      case DDItemKind::VARIABLE: return sizeof(DDVariable);
      case DDItemKind::COMMAND: return sizeof(DDHartCommand);
      case DDItemKind::MENU: return sizeof(DDMenu);
      case DDItemKind::METHOD: return sizeof(DDMethod);
      case DDItemKind::REFRESH: return sizeof(DDRefreshRelation);
      case DDItemKind::UNIT: return sizeof(DDUnitRelation);
      case DDItemKind::ITEM_ARRAY: return sizeof(DDItemArray);
      case DDItemKind::COLLECTION: return sizeof(DDItemCollection);
      default: return sizeof(HostObject);
    }
  }

  memory::MemoryHost& host_;
  const std::vector<Ref<DDItem>> items_;
  CallRecorder recorder_;
  uint32_t kernel_id_ = 0;
  uint32_t model_id_ = 0;
  std::vector<Segment> segments_;
  std::vector<Ref<HostObject>> built_;
  std::unique_ptr<CallReplay> replay_;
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

// The floor of a request: the fresh object alone, no dispatch.
void BM_RequestFloor(benchmark::State& state) {
  for (auto _ : state) {
    Ref<DDVariable> var = New<DDVariable>();
    benchmark::DoNotOptimize(var.get());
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
