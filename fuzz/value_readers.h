// Which registered items a current value can reach, and one input of the
// values fuzzer: the values set, the items that read them built, the values
// put back.
//
// A request is deterministic: given the same current values it makes the
// same calls. At values that differ from the resting ones only in a set S of
// variables, a request therefore runs exactly as it runs at rest until it
// first reads a variable of S, and it reads one iff it reads one at rest.
// Reads happen in the request itself and in the host's builds of the items
// it resolves (a variable's attributes, an item array, a collection), which
// read values of their own. So the items worth building for S are those
// whose requests, at rest, read a variable of S directly or through those
// builds; every other item builds exactly as at rest.
#ifndef TORVELIN_FUZZ_VALUE_READERS_H_
#define TORVELIN_FUZZ_VALUE_READERS_H_

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/item_names.h"
#include "fuzz/fuzz_support.h"
#include "host/memory/memory_host.h"
#include "host/memory/requests.h"

namespace torvelin::fuzz {

namespace value_readers_internal {

// What one request did through the kernel.
struct Calls {
  std::vector<std::string> read_names;  // GetVariable, in order
  std::set<size_t> values;  // items whose current value it may read
  std::set<size_t> builds;  // items the host builds for it
};

// A kernel that hands every call to the host's kernel and notes, by
// registration position, the items whose values the caller can read and the
// items the host builds to answer.
class CallNoter final : public Kernel {
 public:
  CallNoter(Ref<Kernel> inner,
            const std::map<const HostObject*, size_t>* positions,
            Calls* calls)
      : inner_(std::move(inner)), positions_(positions), calls_(calls) {}

  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    calls_->read_names.push_back(ref->Name());
    Ref<DDVariable> variable = inner_->GetVariable(ref);
    Note(variable.get(), calls_->values);
    Note(variable.get(), calls_->builds);
    return variable;
  }
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) override {
    Ref<DDItemArray> array = inner_->GetItemArray(ref);
    Note(array.get(), calls_->builds);
    return array;
  }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override {
    Ref<DDItemCollection> collection = inner_->GetCollection(ref);
    Note(collection.get(), calls_->builds);
    return collection;
  }
  // The host builds the array to answer; an element that is a variable
  // hands its value to the caller as GetVariable would.
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override {
    Note(array.get(), calls_->builds);
    Ref<DDItem> element = inner_->ArrayElement(array, index);
    if (!element.IsNothing()) Note(element->object().get(), calls_->values);
    return element;
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& member_name) override {
    Note(collection.get(), calls_->builds);
    Ref<DDItem> member = inner_->CollectionMember(collection, member_name);
    if (!member.IsNothing()) Note(member->object().get(), calls_->values);
    return member;
  }
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>& ref) override {
    return inner_->GetMethod(ref);
  }

 private:
  void Note(const HostObject* object, std::set<size_t>& into) {
    if (object == nullptr) return;
    auto it = positions_->find(object);
    if (it != positions_->end()) into.insert(it->second);
  }

  Ref<Kernel> inner_;
  const std::map<const HostObject*, size_t>* positions_;
  Calls* calls_;
};

}  // namespace value_readers_internal

// For every variable, the registered items whose requests read its value at
// the host's resting values, directly or through the host's builds.
class ValueReaders {
 public:
  // Makes every item's request once at the host's current values, which
  // become the resting values every input starts from and returns to.
  explicit ValueReaders(memory::MemoryHost& host) {
    using value_readers_internal::Calls;
    using value_readers_internal::CallNoter;
    const std::vector<Ref<DDItem>>& items = host.registry()->items();
    std::map<const HostObject*, size_t> positions;
    for (size_t i = 0; i < items.size(); ++i) {
      positions[items[i]->object().get()] = i;
    }
    std::vector<Calls> requests(items.size());
    std::vector<Calls> builds(items.size());
    IDDDataModel* model = host.data_model();
    const Ref<ComponentModel> cm = host.component_model();
    for (size_t i = 0; i < items.size(); ++i) {
      const Ref<DDItemRef> ref = items[i]->Reference();
      Ref<HostObject> obj = memory::FreshObject(ref);
      const Ref<Kernel> noter =
          New<CallNoter>(host.kernel(), &positions, &requests[i]);
      try {
        memory::RequestItem(model, noter, cm, ref, obj);
      } catch (const HostError&) {
      }
      Ref<HostObject> built = memory::FreshObject(ref);
      const Ref<Kernel> build_noter =
          New<CallNoter>(host.kernel(), &positions, &builds[i]);
      try {
        memory::BuildOwnItem(model, build_noter, cm, ref, built);
      } catch (const HostError&) {
      }
    }
    host.sink()->Clear();

    // What a build reads, with what the builds it causes read, to a fixed
    // point (builds may cause each other).
    std::vector<std::set<size_t>> build_reads(items.size());
    for (size_t i = 0; i < items.size(); ++i) build_reads[i] = builds[i].values;
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t i = 0; i < items.size(); ++i) {
        for (size_t b : builds[i].builds) {
          if (b == i) continue;
          for (size_t v : build_reads[b]) {
            grew |= build_reads[i].insert(v).second;
          }
        }
      }
    }

    std::map<size_t, size_t> variable_of;  // position -> kVariableNames index
    for (size_t v = 0; v < kVariableNames.size(); ++v) {
      Ref<DDItem> item = host.registry()->Find(std::string(kVariableNames[v]),
                                               Code(DDItemKind::VARIABLE));
      if (item.IsNothing()) continue;
      variable_of[positions.at(item->object().get())] = v;
    }
    readers_.resize(kVariableNames.size());
    for (size_t i = 0; i < items.size(); ++i) {
      std::set<size_t> reads = requests[i].values;
      for (size_t b : requests[i].builds) {
        reads.insert(build_reads[b].begin(), build_reads[b].end());
      }
      for (size_t position : reads) {
        auto it = variable_of.find(position);
        if (it != variable_of.end()) readers_[it->second].push_back(i);
      }
    }
    item_count_ = items.size();
  }

  size_t item_count() const { return item_count_; }
  // The registration positions, ascending, of the items that read the
  // variable kVariableNames[variable].
  const std::vector<size_t>& Readers(size_t variable) const {
    return readers_[variable];
  }

 private:
  std::vector<std::vector<size_t>> readers_;
  size_t item_count_ = 0;
};

// One current value an input sets.
struct Setting {
  size_t variable;  // index into kVariableNames
  Variant value;
};

// Marks, in chosen (one flag per registration position), the items an input
// builds: the readers of every variable it sets, and a run of items in
// registration order picked by one byte, so that every item's builder runs
// across inputs. The 256 runs start evenly spread and each reaches the next
// one's start: together they hold every item.
inline void ChooseItems(const ValueReaders& readers,
                        std::span<const Setting> settings, uint8_t run,
                        std::vector<char>& chosen) {
  const size_t n = readers.item_count();
  chosen.assign(n, 0);
  for (const Setting& setting : settings) {
    for (size_t i : readers.Readers(setting.variable)) chosen[i] = 1;
  }
  const size_t first = run * n / 256;
  const size_t length = (n + 255) / 256;
  for (size_t k = 0; k < length && first + k < n; ++k) chosen[first + k] = 1;
}

// One input on a host at its resting values: sets the values in order,
// makes the request of every chosen item in registration order (a host
// error ends that item's request, any other exception is a finding), then
// puts back every value it set and forgets the diagnostic lines, so the
// host is at rest again for the next input.
inline void RunInput(memory::MemoryHost& host, const ValueReaders& readers,
                     std::span<const Setting> settings, uint8_t run) {
  static std::vector<char> chosen;
  ChooseItems(readers, settings, run, chosen);
  std::vector<std::pair<std::string, Variant>> before;
  before.reserve(settings.size());
  for (const Setting& setting : settings) {
    std::string name(kVariableNames[setting.variable]);
    before.emplace_back(name, host.Value(name));
    host.SetValue(name, setting.value);
  }
  const std::vector<Ref<DDItem>>& items = host.registry()->items();
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (!chosen[i]) continue;
    const Ref<DDItemRef> ref = items[i]->Reference();
    Ref<HostObject> obj = memory::FreshObject(ref);
    ExpectOnlyHostErrors([&] { memory::RequestItem(host, ref, obj); });
  }
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    host.SetValue(it->first, std::move(it->second));
  }
  host.sink()->Clear();
}

}  // namespace torvelin::fuzz

#endif  // TORVELIN_FUZZ_VALUE_READERS_H_
