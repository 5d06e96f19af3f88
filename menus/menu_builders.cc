#include "frame/builders.h"

namespace torvelin {

// The menus are not built yet: every menu request leaves its object as the
// host gave it.
bool BuildMenuAttrs(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                    ObjRef&) {
  return false;
}

}  // namespace torvelin
