// The module's load as a host does it, dlopen to the first class factory and
// back, beside the same steps on an empty module; and the trial load that
// precedes it, in a program of its own.
#include <dlfcn.h>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "host/com.h"
#include "tools/module_loader.h"
#include "tools/module_trial.h"

namespace torvelin {
namespace {

void LoadAndUnload(benchmark::State& state, const char* path) {
  const Guid data_model = MakeGuid("{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}");
  for (auto _ : state) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      state.SkipWithError(dlerror());
      return;
    }
    auto get = reinterpret_cast<DllGetClassObjectFn>(
        dlsym(handle, "DllGetClassObject"));
    void* factory = nullptr;
    if (get == nullptr || get(&data_model, &IID_IClassFactory, &factory) != S_OK) {
      state.SkipWithError("no class factory");
      dlclose(handle);
      return;
    }
    static_cast<IClassFactory*>(factory)->Release();
    dlclose(handle);
  }
}

void BM_LoadModule(benchmark::State& state) {
  LoadAndUnload(state, TORVELIN_MODULE_PATH);
}
BENCHMARK(BM_LoadModule);

void BM_LoadEmptyModule(benchmark::State& state) {
  LoadAndUnload(state, TORVELIN_EMPTY_MODULE_PATH);
}
BENCHMARK(BM_LoadEmptyModule);

void TrialLoad(benchmark::State& state, const char* path) {
  for (auto _ : state) {
    try {
      tools::TryModule(path);
    } catch (const tools::LoadError& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}

void BM_TrialLoadModule(benchmark::State& state) {
  TrialLoad(state, TORVELIN_MODULE_PATH);
}
BENCHMARK(BM_TrialLoadModule)->UseRealTime();

void BM_TrialLoadEmptyModule(benchmark::State& state) {
  TrialLoad(state, TORVELIN_EMPTY_MODULE_PATH);
}
BENCHMARK(BM_TrialLoadEmptyModule)->UseRealTime();

}  // namespace
}  // namespace torvelin
