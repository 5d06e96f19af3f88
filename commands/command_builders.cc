#include "frame/builders.h"

namespace torvelin {

bool BuildCommandAttrs(size_t, const Ref<Kernel>&, const Ref<ComponentModel>&,
                       ObjRef&) {
  return false;
}

}  // namespace torvelin
