#include "frame/builders.h"

namespace torvelin {

// The refresh and unit relations are not built yet: their requests leave the
// object as the host gave it.
bool BuildRefreshRelation(size_t, const Ref<Kernel>&,
                          const Ref<ComponentModel>&, ObjRef&) {
  return false;
}

bool BuildUnitRelation(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                       ObjRef&) {
  return false;
}

}  // namespace torvelin
