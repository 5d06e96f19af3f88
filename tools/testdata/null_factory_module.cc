// A faulty module for the loader's tests: DllGetClassObject answers success
// and hands out no factory.
#include "host/com.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT torvelin::HResult DllGetClassObject(const torvelin::Guid*,
                                           const torvelin::Guid*,
                                           void** object) {
  *object = nullptr;
  return torvelin::S_OK;
}
EXPORT torvelin::HResult DllCanUnloadNow() { return torvelin::S_OK; }
EXPORT torvelin::HResult DllRegisterServer() { return torvelin::S_OK; }
EXPORT torvelin::HResult DllUnregisterServer() { return torvelin::S_OK; }
