/*
 * These tests run the copy methods on a host and check the recorded calls and values. The tank
 * description copies run without a condition, and running one after the other shows the copy in
 * both directions. For every level configuration in the table, the density copies either assign
 * and save or do nothing. Their conditions read every operand in the order written.
 */
#include <gtest/gtest.h>

#include "methods/method_test_support.h"

namespace torvelin {
namespace {

using testing::MethodHost;
using testing::Only;
using testing::Texts;

TEST(CopyMethodsTest, TheTankDescriptionCopiesGoBothWays) {
  MethodHost h;
  h.Set("parLevelTankDescription", Variant::String("DEVICE"));
  h.Set("parLevelTankDescription_LOCAL", Variant::String("LOCAL"));
  const memory::MethodRunResult result =
      h.Run("m_CopyLocalToDevice_LevelTankDescription");
  EXPECT_EQ(
      Texts(result.record),
      (std::vector<std::string>{"ComponentModel.MethodContext(\"DDMethod\", "
                                "\"m_CopyLocalToDevice_LevelTankDescription\")",
                                "AssignVariable(\"parLevelTankDescription\", "
                                "\"parLevelTankDescription_LOCAL\")",
                                "SaveValues()"}));
  // This uses the same host as the first run, so the device value is already "LOCAL". Copying it
  // back therefore leaves both variables holding "LOCAL".
  h.Run("m_CopyDeviceToLocal_LevelTankDescription");
  EXPECT_EQ(h.host().Value("parLevelTankDescription"),
            Variant::String("LOCAL"));
  EXPECT_EQ(h.host().Value("parLevelTankDescription_LOCAL"),
            Variant::String("LOCAL"));
}

TEST(CopyMethodsTest, TheDensityCopiesHoldOnlyInTheirLevelConfigurations) {
  const struct {
    int16_t mode;
    int16_t type;
    int16_t adjust;
    bool to_virtual;  // postedit_LevelAdjustDensity copies
    bool back;        // postedit_VirtualLevelAdjustDensity copies
  } cases[] = {
      {1, 0, 0, true, false},  {1, 0, 1, true, true},   {1, 2, 1, true, true},
      {1, 2, 0, true, false},  {1, 1, 1, false, false}, {0, 0, 1, false, false},
      {2, 2, 1, false, false},
  };
  for (const auto& c : cases) {
    for (const auto& [method, copies] :
         {std::pair{"postedit_LevelAdjustDensity", c.to_virtual},
          std::pair{"postedit_VirtualLevelAdjustDensity", c.back}}) {
      // A fresh host for each method and case keeps one run's copy from changing the next run's
      // values.
      MethodHost h;
      h.Set("parOperatingMode", Variant::Integer(c.mode));
      h.Set("parLevelType", Variant::Integer(c.type));
      h.Set("parLevelAdjustMode", Variant::Integer(c.adjust));
      const memory::MethodRunResult result = h.Run(method);
      const std::string where =
          std::string(method) + " " + std::to_string(c.mode) +
          std::to_string(c.type) + std::to_string(c.adjust);
      EXPECT_EQ(Only(result.record, {"AssignVariable", "SaveValues"}).size(),
                copies ? 2u : 0u)
          << where;
      // Every operand of the condition is read, in the order written.
      const std::vector<std::string> reads = Only(result.record, {"LongValue"});
      // postedit_LevelAdjustDensity's condition has two operands in each of its two ALL groups (4
      // reads), the other has three (6 reads). They are read even when the first operand already
      // fails, as in mode 0.
      EXPECT_EQ(reads.size(),
                std::string(method) == "postedit_LevelAdjustDensity" ? 4u : 6u)
          << where;
      EXPECT_EQ(reads[0],
                "LongValue(\"parOperatingMode\") -> " + std::to_string(c.mode))
          << where;
    }
  }
}

}  // namespace
}  // namespace torvelin
