// The module's four exports, with C linkage, and the class factories behind
// DllGetClassObject.
#ifndef TORVELIN_FRAME_MODULE_H_
#define TORVELIN_FRAME_MODULE_H_

#include "host/com.h"

extern "C" {
torvelin::HResult DllGetClassObject(const torvelin::Guid* class_id,
                                    const torvelin::Guid* iid, void** object);
torvelin::HResult DllCanUnloadNow();
torvelin::HResult DllRegisterServer();
torvelin::HResult DllUnregisterServer();
}

#endif  // TORVELIN_FRAME_MODULE_H_
