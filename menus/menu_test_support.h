// Test support for menus: a menu request on the in-memory host, the entries of
// a built menu as short texts, and a kernel that forwards to the in-memory
// one but can answer collections and members its own way and put its reads
// into the host call trace.
#ifndef TORVELIN_MENUS_MENU_TEST_SUPPORT_H_
#define TORVELIN_MENUS_MENU_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/test_support.h"
#include "host/model.h"
#include "settings/unlock_codes.h"

namespace torvelin::testing {

using Entries = std::vector<std::string>;

// The menu request as the host makes it, on menu (a fresh one when none is
// given), through the given kernel (the host's own when none is given).
inline Ref<DDMenu> MenuAttrs(ComponentOnHost& c, const std::string& name,
                             Ref<DDMenu> menu = nullptr,
                             Ref<Kernel> kernel = nullptr) {
  if (!menu) menu = ComponentOnHost::Fresh<DDMenu>(name, DDItemKind::MENU);
  if (!kernel) kernel = c.kernel();
  std::string n = name;
  Ref<HostObject> obj = menu;
  return As<DDMenu>(
      c.model()->ComputeMenuAttrs(kernel, c.component_model(), n, obj));
}

// One entry: the name its reference carries ("Nothing" for none), then its
// qualifiers: "tag DISPLAY_VALUE", "parSWLock", "Nothing DISPLAY_VALUE
// READ_ONLY".
inline std::string EntryText(const DDMenuItem& item) {
  const Ref<DDItemRef>& ref = item.Reference.get();
  std::string text = ref ? ref->Name() : "Nothing";
  if (item.Qualifier.Get(Code(DDMenuItemQualifier::DISPLAY_VALUE))) {
    text += " DISPLAY_VALUE";
  }
  if (item.Qualifier.Get(Code(DDMenuItemQualifier::READ_ONLY))) {
    text += " READ_ONLY";
  }
  return text;
}

inline Entries EntriesOf(const Ref<DDMenu>& menu) {
  Entries entries;
  for (const Ref<DDMenuItem>& item : menu->Items->items()) {
    entries.push_back(EntryText(*item));
  }
  return entries;
}

// The positions (1-based) of a built menu's READ_ONLY entries.
inline std::vector<int> ReadOnlyPositions(const Ref<DDMenu>& menu) {
  std::vector<int> positions;
  for (int32_t i = 0; i < menu->Items->Count(); ++i) {
    if (menu->Items->Item(i)->Qualifier.Get(
            Code(DDMenuItemQualifier::READ_ONLY))) {
      positions.push_back(i + 1);
    }
  }
  return positions;
}

// A value of parSWLock as a test trace may show it: which unlock code it
// is, never the code itself.
inline std::string LockName(int32_t sw_lock) {
  if (sw_lock == kUnlockCode1) return "unlock code 1";
  if (sw_lock == kUnlockCode2) return "unlock code 2";
  return "closed (" + std::to_string(sw_lock) + ")";
}

// 1 to count.
inline std::vector<int> AllOf(int count) {
  std::vector<int> all(count);
  for (int i = 0; i < count; ++i) all[i] = i + 1;
  return all;
}

// 1 to count without the positions left out.
inline std::vector<int> AllBut(int count, std::initializer_list<int> left_out) {
  std::vector<int> positions;
  for (int i = 1; i <= count; ++i) {
    if (std::find(left_out.begin(), left_out.end(), i) == left_out.end()) {
      positions.push_back(i);
    }
  }
  return positions;
}

// What a page gives in the three states of its lock: the software lock
// closed, open with the write-protect switch off, and open with the switch
// set (which locks the online pages only).
struct LockedListsCase {
  std::string page;
  int entries;
  std::vector<int> closed;      // the READ_ONLY positions
  std::vector<int> open;
  std::vector<int> switch_set;
};

inline void ExpectLockedLists(const std::vector<LockedListsCase>& cases) {
  struct State {
    const char* name;
    int32_t sw_lock;
    int16_t switch_status;
    std::vector<int> LockedListsCase::*read_only;
  };
  // Closed with the switch set too, and each unlock code once.
  const State states[] = {
      {"closed", 0, 0, &LockedListsCase::closed},
      {"closed, switch set", 12345, 1, &LockedListsCase::closed},
      {"open", kUnlockCode1, 0, &LockedListsCase::open},
      {"open, switch set", kUnlockCode2, 1, &LockedListsCase::switch_set},
  };
  ComponentOnHost c;
  for (const State& state : states) {
    c.Set("parSWLock", Variant::Long(state.sw_lock));
    c.Set("parSwitchStatus", Variant::Integer(state.switch_status));
    for (const LockedListsCase& test : cases) {
      SCOPED_TRACE(test.page + ", " + state.name);
      const Ref<DDMenu> menu = MenuAttrs(c, test.page);
      EXPECT_EQ(menu->Items->Count(), test.entries);
      EXPECT_EQ(ReadOnlyPositions(menu), test.*state.read_only);
    }
  }
}

// The in-memory kernel with optional answers of its own.
class ForwardingKernel final : public KernelForwarder {
 public:
  explicit ForwardingKernel(Ref<Kernel> inner)
      : KernelForwarder(std::move(inner)) {}

  // When set, these answer instead of the inner kernel.
  std::function<Ref<DDItemCollection>(const Ref<DDItemRef>&)> get_collection;
  std::function<Ref<DDItem>(const Ref<DDItemCollection>&, const Variant&)>
      collection_member;
  // When true, every GetVariable records "read NAME" in the host call trace.
  bool trace_reads = false;

  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    if (HostTrace* trace = trace_reads ? HostTrace::CurrentText() : nullptr) {
      trace->Add("read " + ref->Name());
    }
    return inner()->GetVariable(ref);
  }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override {
    return get_collection ? get_collection(ref) : inner()->GetCollection(ref);
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& name) override {
    return collection_member ? collection_member(collection, name)
                             : inner()->CollectionMember(collection, name);
  }
};

}  // namespace torvelin::testing

#endif  // TORVELIN_MENUS_MENU_TEST_SUPPORT_H_
