// The item names of the description, one constant list per kind in
// registration order. Registration and name dispatch both walk these lists.
#ifndef TORVELIN_FRAME_ITEM_NAMES_H_
#define TORVELIN_FRAME_ITEM_NAMES_H_

#include <array>
#include <string_view>

namespace torvelin {

// The 510 variables.
extern const std::array<std::string_view, 510> kVariableNames;
// The 31 HART commands.
extern const std::array<std::string_view, 31> kCommandNames;
// The 73 menus.
extern const std::array<std::string_view, 73> kMenuNames;
// The 46 methods.
extern const std::array<std::string_view, 46> kMethodNames;
// The 20 relations: the 5 unit relations, then the 15 refresh relations.
extern const std::array<std::string_view, 20> kRelationNames;
// The 10 item arrays.
extern const std::array<std::string_view, 10> kItemArrayNames;
// The 22 collections.
extern const std::array<std::string_view, 22> kCollectionNames;

inline constexpr int kUnitRelationCount = 5;

}  // namespace torvelin

#endif  // TORVELIN_FRAME_ITEM_NAMES_H_
