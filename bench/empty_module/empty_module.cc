// An empty module: the four entry points and a class factory that creates
// nothing. The load benchmark sets the component's load beside it.
#include "host/com.h"

namespace {

// Reference count starts at zero. DllGetClassObject's QueryInterface raises it to one, so the
// caller's single Release deletes the factory.
class EmptyFactory final : public torvelin::IClassFactory {
 public:
  // Answers any interface id with itself and adds a reference for the caller.
  torvelin::HResult QueryInterface(const torvelin::Guid&, void** object) override {
    *object = this;
    AddRef();
    return torvelin::S_OK;
  }
  uint32_t AddRef() override { return ++count_; }
  uint32_t Release() override {
    const uint32_t left = --count_;
    if (left == 0) delete this;
    return left;
  }
  // Creates nothing: always clears the out pointer and returns E_FAIL.
  torvelin::HResult CreateInstance(torvelin::IUnknown*, const torvelin::Guid&,
                                   void** object) override {
    *object = nullptr;
    return torvelin::E_FAIL;
  }
  torvelin::HResult LockServer(bool) override { return torvelin::S_OK; }

 private:
  uint32_t count_ = 0;
};

}  // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT torvelin::HResult DllGetClassObject(const torvelin::Guid*,
                                           const torvelin::Guid* iid,
                                           void** object) {
  // The caller owns the one reference that QueryInterface adds to the new factory.
  return (new EmptyFactory())->QueryInterface(*iid, object);
}
// The module always reports that it can be unloaded.
EXPORT torvelin::HResult DllCanUnloadNow() { return torvelin::S_OK; }
EXPORT torvelin::HResult DllRegisterServer() { return torvelin::S_OK; }
EXPORT torvelin::HResult DllUnregisterServer() { return torvelin::S_OK; }
