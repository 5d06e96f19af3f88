// Test support: a component on the in-memory host, registered and ready for
// requests, with helpers that build one item on a fresh host object.
#ifndef TORVELIN_FRAME_TEST_SUPPORT_H_
#define TORVELIN_FRAME_TEST_SUPPORT_H_

#include <memory>
#include <string>
#include <vector>

#include "frame/data_model.h"
#include "host/memory/memory_host.h"

namespace torvelin::testing {

// A kernel that hands every call to another kernel; a test kernel overrides
// the calls it answers itself.
class KernelForwarder : public Kernel {
 public:
  // Every call below is passed to inner_ unchanged, so a subclass that overrides one call still
  // gets the host's answers for the rest.
  explicit KernelForwarder(Ref<Kernel> inner) : inner_(std::move(inner)) {}

  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    return inner_->GetVariable(ref);
  }
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) override {
    return inner_->GetItemArray(ref);
  }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override {
    return inner_->GetCollection(ref);
  }
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override {
    return inner_->ArrayElement(array, index);
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& member_name) override {
    return inner_->CollectionMember(collection, member_name);
  }
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>& ref) override {
    return inner_->GetMethod(ref);
  }

 protected:
  const Ref<Kernel>& inner() const { return inner_; }

 private:
  Ref<Kernel> inner_;
};

// Owns one data model registered on an in-memory host, and builds items through the model's
// compute members with the host's kernel and component model.
class ComponentOnHost {
 public:
  // model_ is declared before host_, so it is already set when host_ is constructed from it;
  // reordering the fields would hand the host an unset pointer. RegisterAll runs here so every
  // helper can make requests at once.
  ComponentOnHost() : model_(new DDDataModel()), host_(model_) {
    model_->Release();  // the host holds its own reference
    host_.RegisterAll();
  }

  memory::MemoryHost& host() { return host_; }
  IDDDataModel* model() { return model_; }
  Ref<Kernel> kernel() { return host_.kernel(); }
  Ref<ComponentModel> component_model() { return host_.component_model(); }

  void Set(const std::string& name, Variant value) {
    host_.SetValue(name, std::move(value));
  }

  // A fresh object of the item's class, carrying the item's reference.
  template <class Item>
  static Ref<Item> Fresh(const std::string& name, DDItemKind kind) {
    Ref<Item> object = New<Item>();
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(name, Code(kind));
    object->Reference = ref;
    return object;
  }

  // Passing var lets a test reuse an object it built earlier; with no var, a fresh one carrying
  // the item's reference is made.
  Ref<DDVariable> VarAttrs(const std::string& name,
                           Ref<DDVariable> var = nullptr) {
    if (!var) var = Fresh<DDVariable>(name, DDItemKind::VARIABLE);
    // The model's members take the name and the object by non-const reference, so each helper
    // copies them into locals and leaves the caller's values as passed.
    std::string n = name;
    Ref<HostObject> obj = var;
    return As<DDVariable>(
        model_->ComputeVarAttrs(kernel(), component_model(), n, obj));
  }
  // The validity request needs an object from the caller, such as the one VarAttrs returned.
  bool VarValidity(const std::string& name, Ref<DDVariable> var) {
    std::string n = name;
    Ref<HostObject> obj = var;
    return model_->ComputeVarValidity(kernel(), component_model(), n, obj);
  }
  Ref<DDHartCommand> CmdAttrs(const std::string& name) {
    std::string n = name;
    Ref<HostObject> obj = Fresh<DDHartCommand>(name, DDItemKind::COMMAND);
    return As<DDHartCommand>(
        model_->ComputeCmdAttrs(kernel(), component_model(), n, obj));
  }
  Ref<DDItemArray> ArrayAttrs(const std::string& name) {
    std::string n = name;
    Ref<HostObject> obj = Fresh<DDItemArray>(name, DDItemKind::ITEM_ARRAY);
    return As<DDItemArray>(
        model_->ComputeArrayAttrs(kernel(), component_model(), n, obj));
  }
  Ref<DDItemCollection> CollectionAttrs(const std::string& name) {
    std::string n = name;
    Ref<HostObject> obj =
        Fresh<DDItemCollection>(name, DDItemKind::COLLECTION);
    return As<DDItemCollection>(
        model_->ComputeCollectionAttrs(kernel(), component_model(), n, obj));
  }

  // The kernel's reads while running f.
  template <class F>
  std::vector<std::string> ReadsOf(F&& f) {
    // Recording is on only while f runs, and the returned list holds what the host noted in
    // between.
    host_.StartRecording();
    f();
    return host_.StopRecording();
  }

  // Returns the sink's lines by reference, so they keep growing with later requests until the sink
  // is cleared.
  const std::vector<std::string>& Diagnostics() { return host_.sink()->lines(); }

 private:
  DDDataModel* model_;
  memory::MemoryHost host_;
};

}  // namespace torvelin::testing

#endif  // TORVELIN_FRAME_TEST_SUPPORT_H_
