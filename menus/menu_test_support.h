// Test support for menus: a menu request on the in-memory host, the entries of
// a built menu as short texts, and a kernel that forwards to the in-memory
// one but can answer collections and members its own way and put its reads
// into the host call trace.
#ifndef TORVELIN_MENUS_MENU_TEST_SUPPORT_H_
#define TORVELIN_MENUS_MENU_TEST_SUPPORT_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/test_support.h"
#include "host/model.h"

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

// The in-memory kernel with optional answers of its own.
class ForwardingKernel final : public Kernel {
 public:
  explicit ForwardingKernel(Ref<Kernel> inner) : inner_(std::move(inner)) {}

  // When set, these answer instead of the inner kernel.
  std::function<Ref<DDItemCollection>(const Ref<DDItemRef>&)> get_collection;
  std::function<Ref<DDItem>(const Ref<DDItemCollection>&, const Variant&)>
      collection_member;
  // When true, every GetVariable records "read NAME" in the host call trace.
  bool trace_reads = false;

  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    if (trace_reads) HostTrace::Record("read " + ref->Name());
    return inner_->GetVariable(ref);
  }
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) override {
    return inner_->GetItemArray(ref);
  }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override {
    return get_collection ? get_collection(ref) : inner_->GetCollection(ref);
  }
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override {
    return inner_->ArrayElement(array, index);
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& name) override {
    return collection_member ? collection_member(collection, name)
                             : inner_->CollectionMember(collection, name);
  }
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>& ref) override {
    return inner_->GetMethod(ref);
  }

 private:
  Ref<Kernel> inner_;
};

}  // namespace torvelin::testing

#endif  // TORVELIN_MENUS_MENU_TEST_SUPPORT_H_
