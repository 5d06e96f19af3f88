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

}  // namespace
}  // namespace torvelin
