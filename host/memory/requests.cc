#include "host/memory/requests.h"

namespace torvelin::memory {
namespace {

template <class Item>
Ref<HostObject> Fresh(const Ref<DDItemRef>& ref) {
  Ref<Item> object = New<Item>();
  Ref<DDItemRef> copy = New<DDItemRef>();
  copy->Init(ref->Name(), ref->Kind());
  object->Reference = copy;
  return object;
}

}  // namespace

Ref<HostObject> FreshObject(const Ref<DDItemRef>& ref) {
  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      return Fresh<DDVariable>(ref);
    case DDItemKind::COMMAND:
      return Fresh<DDHartCommand>(ref);
    case DDItemKind::MENU:
      return Fresh<DDMenu>(ref);
    case DDItemKind::METHOD:
      return Fresh<DDMethod>(ref);
    case DDItemKind::REFRESH:
      return Fresh<DDRefreshRelation>(ref);
    case DDItemKind::UNIT:
      return Fresh<DDUnitRelation>(ref);
    case DDItemKind::ITEM_ARRAY:
      return Fresh<DDItemArray>(ref);
    case DDItemKind::COLLECTION:
      return Fresh<DDItemCollection>(ref);
    case DDItemKind::EDIT_DISPLAY:
    case DDItemKind::WRITE_AS_ONE:
      break;
  }
  return nullptr;
}

size_t FreshObjectSize(int32_t kind) {
  switch (static_cast<DDItemKind>(kind)) {
    case DDItemKind::VARIABLE:
      return sizeof(DDVariable);
    case DDItemKind::COMMAND:
      return sizeof(DDHartCommand);
    case DDItemKind::MENU:
      return sizeof(DDMenu);
    case DDItemKind::METHOD:
      return sizeof(DDMethod);
    case DDItemKind::REFRESH:
      return sizeof(DDRefreshRelation);
    case DDItemKind::UNIT:
      return sizeof(DDUnitRelation);
    case DDItemKind::ITEM_ARRAY:
      return sizeof(DDItemArray);
    case DDItemKind::COLLECTION:
      return sizeof(DDItemCollection);
    case DDItemKind::EDIT_DISPLAY:
    case DDItemKind::WRITE_AS_ONE:
      break;
  }
  return 0;
}

void RequestItem(MemoryHost& host, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj) {
  RequestItem(host.data_model(), host.kernel(), host.component_model(), ref,
              obj);
}

void RequestItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                 const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj, bool* valid) {
  std::string name = ref->Name();
  bool answer = false;
  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      model->ComputeVarAttrs(kernel, cm, name, obj);
      answer = model->ComputeVarValidity(kernel, cm, name, obj);
      break;
    case DDItemKind::COMMAND:
      model->ComputeCmdAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::MENU:
      model->ComputeMenuAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::METHOD:
      model->ComputeMethodAttrs(kernel, cm, name, obj);
      answer = model->ComputeMethodValidity(kernel, cm, name, obj);
      break;
    case DDItemKind::REFRESH:
      model->ComputeRefreshSpecifier(kernel, cm, name, obj);
      break;
    case DDItemKind::UNIT:
      model->ComputeUnitSpecifier(kernel, cm, name, obj);
      break;
    case DDItemKind::ITEM_ARRAY:
      model->ComputeArrayAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::COLLECTION:
      model->ComputeCollectionAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::EDIT_DISPLAY:
      model->ComputeEditDisplayAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::WRITE_AS_ONE:
      model->ComputeWriteAsOneSpecifier(kernel, cm, name, obj);
      break;
  }
  if (valid != nullptr) *valid = answer;
}

void BuildOwnItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                  const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                  Ref<HostObject>& obj) {
  std::string name = ref->Name();
  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      model->ComputeVarAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::ITEM_ARRAY:
      model->ComputeArrayAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::COLLECTION:
      model->ComputeCollectionAttrs(kernel, cm, name, obj);
      break;
    case DDItemKind::COMMAND:
      model->ComputeCmdAttrs(kernel, cm, name, obj);
      break;
    default:
      break;
  }
}

int RequestEveryItem(MemoryHost& host) {
  int failed = 0;
  const std::vector<Ref<DDItem>> items = host.registry()->items();
  for (const Ref<DDItem>& item : items) {
    const Ref<DDItemRef> ref = item->Reference();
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
