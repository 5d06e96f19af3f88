/*
 * Checks that the seven body families hold 46 bodies with distinct names, each within kMaxLocals
 * locals, and that FindMethodBody finds every registered name.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/item_names.h"
#include "methods/method_frame.h"

namespace torvelin {
namespace {

TEST(MethodBodiesTest, EveryRegisteredMethodHasExactlyOneBody) {
  std::set<std::string_view> names;
  size_t bodies = 0;
  for (auto family : {LoopTestBodies(), ParameterBodies(), ResetBodies(),
                      UnitTableBodies(), CopyBodies(), TableTransferBodies(),
                      TransferHookBodies()}) {
    for (const MethodBodyDef& def : family) {
      ++bodies;
      names.insert(def.name);
      EXPECT_LE(def.locals.size(), kMaxLocals) << def.name;
    }
  }
  EXPECT_EQ(bodies, 46u);
  EXPECT_EQ(names.size(), 46u);
  for (std::string_view name : kMethodNames) {
    ASSERT_NE(FindMethodBody(name), nullptr) << name;
  }
  // The single-parameter family: nineteen by number and read_command50.
  EXPECT_EQ(ParameterBodies().size(), 20u);
}

}  // namespace
}  // namespace torvelin
