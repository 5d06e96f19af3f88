// The module's four exports, with C linkage, and the class factories behind
// DllGetClassObject.
#ifndef TORVELIN_FRAME_MODULE_H_
#define TORVELIN_FRAME_MODULE_H_

#include "host/com.h"

// The component is compiled with hidden visibility: these four are the only
// symbols the module exports.
#define TORVELIN_EXPORT __attribute__((visibility("default")))

extern "C" {
TORVELIN_EXPORT torvelin::HResult DllGetClassObject(
    const torvelin::Guid* class_id, const torvelin::Guid* iid, void** object);
TORVELIN_EXPORT torvelin::HResult DllCanUnloadNow();
TORVELIN_EXPORT torvelin::HResult DllRegisterServer();
TORVELIN_EXPORT torvelin::HResult DllUnregisterServer();
}

#endif  // TORVELIN_FRAME_MODULE_H_
