// The requests a host makes for one registered item, each on a fresh host
// object of the item's class: what the command-line host, the benchmarks and
// the fuzz targets build.
#ifndef TORVELIN_HOST_MEMORY_REQUESTS_H_
#define TORVELIN_HOST_MEMORY_REQUESTS_H_

#include "host/memory/memory_host.h"

namespace torvelin::memory {

// A new object of the item's class carrying a new reference of the item's
// name and kind; Nothing for a kind without a class.
Ref<HostObject> FreshObject(const Ref<DDItemRef>& ref);
// The size of the class of the object FreshObject makes for a kind (what a
// call record needs to place the object's members).
size_t FreshObjectSize(int32_t kind);

// The attribute request of the item's kind on obj (for variables and methods
// followed by the validity request on the same object). Host errors pass
// through.
void RequestItem(MemoryHost& host, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj);
// The same requests through the given kernel and component model (a kernel
// that forwards to the host's and notes what it is asked, say); *valid
// receives the validity answer of the kinds that have one.
void RequestItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                 const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                 Ref<HostObject>& obj, bool* valid = nullptr);

// The host's own build of an item it resolves or sends: a variable's, an
// item array's, a collection's or a command's attributes on obj, through the
// given kernel and component model; nothing for the other kinds.
void BuildOwnItem(IDDDataModel* model, const Ref<Kernel>& kernel,
                  const Ref<ComponentModel>& cm, const Ref<DDItemRef>& ref,
                  Ref<HostObject>& obj);

// RequestItem on a fresh object for every registered item, in registration
// order; an item whose request raises a host error counts as built. Returns
// the number of items that raised one.
int RequestEveryItem(MemoryHost& host);

}  // namespace torvelin::memory

#endif  // TORVELIN_HOST_MEMORY_REQUESTS_H_
