// Small helpers that every builder shares: a new item reference, and the
// definitions of a kind laid out in its registration order.
#ifndef TORVELIN_FRAME_ITEM_REF_H_
#define TORVELIN_FRAME_ITEM_REF_H_

#include <array>
#include <string>
#include <string_view>

#include "frame/name_list.h"
#include "host/model.h"

namespace torvelin {

// A new DDItemRef, Init with the name and the kind.
inline Ref<DDItemRef> NewItemRef(std::string_view name, DDItemKind kind) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init(std::string(name), Code(kind));
  return ref;
}

// The definition of each registered name, in registration order; nullptr
// where an item has no definition. find gives the definition of a name.
template <class Def, size_t N>
std::array<const Def*, N> InRegistrationOrder(
    const NameList<N>& names,
    const Def* (*find)(std::string_view)) {
  std::array<const Def*, N> defs{};
  for (size_t i = 0; i < N; ++i) defs[i] = find(names[i]);
  return defs;
}

}  // namespace torvelin

#endif  // TORVELIN_FRAME_ITEM_REF_H_
