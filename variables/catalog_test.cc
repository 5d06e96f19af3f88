// The variable catalog against the registration list.
#include "variables/catalog.h"

#include <set>

#include <gtest/gtest.h>

#include "frame/item_names.h"

namespace torvelin {
namespace {

TEST(VariableCatalogTest, EveryRegisteredVariableHasItsOwnDefinition) {
  const auto defs = VariableDefsInRegistrationOrder();
  ASSERT_EQ(defs.size(), kVariableNames.size());
  std::set<const VariableDef*> seen;
  for (size_t i = 0; i < defs.size(); ++i) {
    ASSERT_NE(defs[i], nullptr) << kVariableNames[i] << " has no definition";
    EXPECT_EQ(defs[i]->name, kVariableNames[i]);
    EXPECT_TRUE(seen.insert(defs[i]).second) << kVariableNames[i];
  }
  EXPECT_EQ(seen.size(), 510u);
}

// The main line's decimals set the display format of eighteen process values.
TEST(VariableCatalogTest, EighteenValuesFollowTheMainLineFormat) {
  int followers = 0;
  for (const VariableDef* def : VariableDefsInRegistrationOrder()) {
    if (def != nullptr &&
        def->type.display_source == DisplayFormatSource::kMainline) {
      ++followers;
    }
  }
  EXPECT_EQ(followers, 18);
}

}  // namespace
}  // namespace torvelin
