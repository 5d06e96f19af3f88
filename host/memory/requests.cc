/*
 * Builds a new host object for a registered item and runs the data model's requests on it.
 * WithItemClass maps an item kind to the object class that FreshObject creates and that
 * FreshObjectSize measures. AttributesOf maps a kind to the IDDDataModel member that computes its
 * attributes. RequestItem runs that attribute request and then, for variables and methods only,
 * the validity request on the same object. RequestEveryItem repeats this for each registry item on
 * a fresh object and counts the host errors instead of stopping at the first.
 */
#include "host/memory/requests.h"

namespace torvelin::memory {
namespace {

// The object gets its own new DDItemRef built from the item's name and kind, rather than the
// reference it was given. Because the copy is set up through DDItemRef::Init, an active recorder
// or text trace notes that it was created.
template <class Item>
Ref<HostObject> Fresh(const Ref<DDItemRef>& ref) {
  Ref<Item> object = New<Item>();
  Ref<DDItemRef> copy = New<DDItemRef>();
  copy->Init(ref->Name(), ref->Kind());
  object->Reference = copy;
  return object;
}

// Calls visit with a null pointer of the class of a kind's items; answers
// otherwise for a kind without a class.
template <class Visit, class Result>
Result WithItemClass(int32_t kind, Visit visit, Result otherwise) {
  // EDIT_DISPLAY and WRITE_AS_ONE have no object class here. A code outside the enum also reaches
  // the return below. In both cases FreshObject gives an empty Ref and FreshObjectSize gives 0.
  switch (static_cast<DDItemKind>(kind)) {
    case DDItemKind::VARIABLE:
      return visit(static_cast<DDVariable*>(nullptr));
    case DDItemKind::COMMAND:
      return visit(static_cast<DDHartCommand*>(nullptr));
    case DDItemKind::MENU:
      return visit(static_cast<DDMenu*>(nullptr));
    case DDItemKind::METHOD:
      return visit(static_cast<DDMethod*>(nullptr));
    case DDItemKind::REFRESH:
      return visit(static_cast<DDRefreshRelation*>(nullptr));
    case DDItemKind::UNIT:
      return visit(static_cast<DDUnitRelation*>(nullptr));
    case DDItemKind::ITEM_ARRAY:
      return visit(static_cast<DDItemArray*>(nullptr));
    case DDItemKind::COLLECTION:
      return visit(static_cast<DDItemCollection*>(nullptr));
    case DDItemKind::EDIT_DISPLAY:
    case DDItemKind::WRITE_AS_ONE:
      break;
  }
  return otherwise;
}

using AttributeRequest = Ref<HostObject> (IDDDataModel::*)(
    Ref<Kernel>, Ref<ComponentModel>, std::string&, Ref<HostObject>&);

// The attribute request of a kind's items.
AttributeRequest AttributesOf(int32_t kind) {
  // Every enumerator has a request, including the two kinds that have no object class. Only a code
  // outside the enum gets nullptr, and RequestItem then skips the attribute request.
  switch (static_cast<DDItemKind>(kind)) {
    case DDItemKind::VARIABLE:
      return &IDDDataModel::ComputeVarAttrs;
    case DDItemKind::COMMAND:
      return &IDDDataModel::ComputeCmdAttrs;
    case DDItemKind::MENU:
      return &IDDDataModel::ComputeMenuAttrs;
    case DDItemKind::METHOD:
      return &IDDDataModel::ComputeMethodAttrs;
    case DDItemKind::REFRESH:
      return &IDDDataModel::ComputeRefreshSpecifier;
    case DDItemKind::UNIT:
      return &IDDDataModel::ComputeUnitSpecifier;
    case DDItemKind::ITEM_ARRAY:
      return &IDDDataModel::ComputeArrayAttrs;
    case DDItemKind::COLLECTION:
      return &IDDDataModel::ComputeCollectionAttrs;
    case DDItemKind::EDIT_DISPLAY:
      return &IDDDataModel::ComputeEditDisplayAttrs;
    case DDItemKind::WRITE_AS_ONE:
      return &IDDDataModel::ComputeWriteAsOneSpecifier;
  }
  return nullptr;
}

}  // namespace

Ref<HostObject> FreshObject(const Ref<DDItemRef>& ref) {
  // The lambda never reads its null argument. The argument's type exists only to pick the class
  // that Fresh is instantiated for.
  return WithItemClass(
      ref->Kind(),
      [&]<class Item>(Item*) { return Fresh<Item>(ref); },
      Ref<HostObject>());
}

size_t FreshObjectSize(int32_t kind) {
  // For example, VARIABLE gives sizeof(DDVariable), and a kind without a class gives 0.
  return WithItemClass(
      kind, []<class Item>(Item*) { return sizeof(Item); }, size_t{0});
}

void RequestItem(MemoryHost& host, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj) {
  RequestItem(host.data_model(), host.kernel(), host.component_model(), ref,
              obj);
}

void RequestItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                 const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj, bool* valid) {
  // The request members take the name as a non-const std::string&, so they get this local copy of
  // the reference's name.
  std::string name = ref->Name();
  const int32_t kind = ref->Kind();
  // The answer stays false for kinds that have no validity request, so *valid receives false for
  // them.
  bool answer = false;
  // The attribute request runs first, and the validity request then works on the object that the
  // attribute request left.
  if (const AttributeRequest attributes = AttributesOf(kind)) {
    (model->*attributes)(kernel, cm, name, obj);
  }
  if (kind == Code(DDItemKind::VARIABLE)) {
    answer = model->ComputeVarValidity(kernel, cm, name, obj);
  } else if (kind == Code(DDItemKind::METHOD)) {
    answer = model->ComputeMethodValidity(kernel, cm, name, obj);
  }
  if (valid != nullptr) *valid = answer;
}

void BuildOwnItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                  const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                  Ref<HostObject>& obj) {
  std::string name = ref->Name();
  const int32_t kind = ref->Kind();
  // Only these four kinds are built. AttributesOf is non-null for each of them, so the
  // member-pointer call below always has a target.
  switch (static_cast<DDItemKind>(kind)) {
    case DDItemKind::VARIABLE:
    case DDItemKind::ITEM_ARRAY:
    case DDItemKind::COLLECTION:
    case DDItemKind::COMMAND:
      (model->*AttributesOf(kind))(kernel, cm, name, obj);
      break;
    default:
      break;
  }
}

int RequestEveryItem(MemoryHost& host) {
  int failed = 0;
  // The loop walks a copy of the registry's item list, taken once, in registration order.
  const std::vector<Ref<DDItem>> items = host.registry()->items();
  for (const Ref<DDItem>& item : items) {
    const Ref<DDItemRef> ref = item->Reference();
    // For a kind without a class, obj is empty, yet the requests are still made with it.
    Ref<HostObject> obj = FreshObject(ref);
    try {
      RequestItem(host, ref, obj);
    } catch (const HostError&) {
      ++failed;
    }
  }
  return failed;
}

}  // namespace torvelin::memory
