// The item names of the description, one constant list per kind in
// registration order. Registration walks these lists; name dispatch finds a
// name through each list's index.
#ifndef TORVELIN_FRAME_ITEM_NAMES_H_
#define TORVELIN_FRAME_ITEM_NAMES_H_

#include <string_view>

#include "frame/name_list.h"

namespace torvelin {

// The 510 variables.
extern const NameList<510> kVariableNames;
// The 31 HART commands.
extern const NameList<31> kCommandNames;
// The 73 menus.
extern const NameList<73> kMenuNames;
// The 46 methods.
extern const NameList<46> kMethodNames;
// The 20 relations: the 5 unit relations, then the 15 refresh relations.
extern const NameList<20> kRelationNames;
// The 10 item arrays.
extern const NameList<10> kItemArrayNames;
// The 22 collections.
extern const NameList<22> kCollectionNames;

inline constexpr int kUnitRelationCount = 5;

}  // namespace torvelin

#endif  // TORVELIN_FRAME_ITEM_NAMES_H_
