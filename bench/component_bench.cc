// Benchmarks of the component on the in-memory host: registration of all
// items, building the whole model, and single requests, each beside the floor
// of the same host calls made directly.
#include <benchmark/benchmark.h>

#include "frame/data_model.h"
#include "frame/item_names.h"
#include "host/memory/memory_host.h"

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

Ref<HostObject> FreshObject(const Ref<DDItem>& item) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(item->Reference()->Name(), item->Reference()->Kind());
  Ref<ItemObject> object;
  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      object = New<DDVariable>();
      break;
    case DDItemKind::COMMAND:
      object = New<DDHartCommand>();
      break;
    case DDItemKind::MENU:
      object = New<DDMenu>();
      break;
    case DDItemKind::METHOD:
      object = New<DDMethod>();
      break;
    case DDItemKind::REFRESH:
      object = New<DDRefreshRelation>();
      break;
    case DDItemKind::UNIT:
      object = New<DDUnitRelation>();
      break;
    case DDItemKind::ITEM_ARRAY:
      object = New<DDItemArray>();
      break;
    default:
      object = New<DDItemCollection>();
      break;
  }
  object->Reference = ref;
  return object;
}

void BM_BuildWholeModel(benchmark::State& state) {
  Host h;
  h.host.RegisterAll();
  Ref<Kernel> kernel = h.host.kernel();
  Ref<ComponentModel> cm = h.host.component_model();
  const std::vector<Ref<DDItem>> items = h.host.registry()->items();
  for (auto _ : state) {
    for (const Ref<DDItem>& item : items) {
      std::string name = item->Reference()->Name();
      Ref<HostObject> obj = FreshObject(item);
      try {
        switch (static_cast<DDItemKind>(item->Reference()->Kind())) {
          case DDItemKind::VARIABLE:
            h.model->ComputeVarAttrs(kernel, cm, name, obj);
            h.model->ComputeVarValidity(kernel, cm, name, obj);
            break;
          case DDItemKind::COMMAND:
            h.model->ComputeCmdAttrs(kernel, cm, name, obj);
            break;
          case DDItemKind::MENU:
            h.model->ComputeMenuAttrs(kernel, cm, name, obj);
            break;
          case DDItemKind::METHOD:
            h.model->ComputeMethodAttrs(kernel, cm, name, obj);
            h.model->ComputeMethodValidity(kernel, cm, name, obj);
            break;
          case DDItemKind::REFRESH:
            h.model->ComputeRefreshSpecifier(kernel, cm, name, obj);
            break;
          case DDItemKind::UNIT:
            h.model->ComputeUnitSpecifier(kernel, cm, name, obj);
            break;
          case DDItemKind::ITEM_ARRAY:
            h.model->ComputeArrayAttrs(kernel, cm, name, obj);
            break;
          default:
            h.model->ComputeCollectionAttrs(kernel, cm, name, obj);
            break;
        }
      } catch (const HostError&) {
        // An item that cannot be built on this host counts as built.
      }
      benchmark::DoNotOptimize(obj.get());
    }
    h.host.sink()->Clear();
  }
}
BENCHMARK(BM_BuildWholeModel)->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace torvelin

BENCHMARK_MAIN();
