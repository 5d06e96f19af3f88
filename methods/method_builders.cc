#include "frame/builders.h"

namespace torvelin {

// The methods are not built yet: attribute requests leave the object as the
// host gave it and bodies have no effect.
bool BuildMethodAttrs(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                      ObjRef&) {
  return false;
}

bool RunMethodBody(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                   std::string&, ObjRef&, bool&) {
  return false;
}

}  // namespace torvelin
