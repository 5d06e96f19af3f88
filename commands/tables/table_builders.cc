#include "frame/builders.h"

namespace torvelin {

bool BuildItemArrayAttrs(size_t, const Ref<Kernel>&,
                         const Ref<ComponentModel>&, ObjRef&) {
  return false;
}

bool BuildCollectionAttrs(size_t, const Ref<Kernel>&,
                          const Ref<ComponentModel>&, ObjRef&) {
  return false;
}

}  // namespace torvelin
