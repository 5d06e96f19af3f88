// Test support for command definitions and built commands.
#ifndef TORVELIN_COMMANDS_COMMAND_TEST_SUPPORT_H_
#define TORVELIN_COMMANDS_COMMAND_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_def.h"
#include "host/model.h"

namespace torvelin::testing {

using Items = std::vector<std::string>;

inline std::string SiteText(const SourcePosition& at) {
  return std::string(at.file) + ":" + std::to_string(at.line) + "," +
         std::to_string(at.column);
}

// One data item as the tests write it: a variable with its mask and
// "(index)" for the Index and Info qualifiers, a constant, or a reference
// expression with the site that reports it.
inline std::string ItemText(const DataItemDef& d) {
  switch (d.form) {
    case DataItemDef::Form::kVariable:
      return std::string(d.name) +
             (d.mask != 0 ? "&" + std::to_string(d.mask) : "") +
             (d.index_info ? " (index)" : "");
    case DataItemDef::Form::kConstant:
      return "const " + std::to_string(d.constant);
    case DataItemDef::Form::kMember:
      return std::string(d.name) + "[" + std::to_string(d.index) + "]." +
             std::string(d.member) + " @ " + SiteText(d.site);
    case DataItemDef::Form::kElement:
      return std::string(d.name) + "[" + std::string(d.index_variable) +
             "] @ " + SiteText(d.site);
  }
  return "?";
}

inline Items ItemTexts(std::span<const DataItemDef> items) {
  Items texts;
  for (const DataItemDef& d : items) texts.push_back(ItemText(d));
  return texts;
}

inline const CommandDef& Command(std::string_view name) {
  const CommandDef* def = FindCommandDef(name);
  EXPECT_NE(def, nullptr) << name;
  static constexpr CommandDef kNone{.name = ""};
  return def ? *def : kNone;
}

// The items of a built list, by the names their references carry; an empty
// reference is "".
inline Items References(const Ref<DDDataItemList>& list) {
  Items names;
  for (const Ref<DDDataItem>& item : list->items()) {
    const Ref<DDItemRef>& ref = item->Reference.get();
    names.push_back(ref ? ref->Name() : "");
  }
  return names;
}

// A command's response codes against the expected ones, in order.
inline void ExpectResponseCodes(std::string_view command,
                                const std::vector<ResponseCodeDef>& expected) {
  SCOPED_TRACE(command);
  std::span<const ResponseCodeDef> codes = Command(command).response_codes;
  ASSERT_EQ(codes.size(), expected.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(expected[i].code);
    EXPECT_EQ(codes[i].code, expected[i].code);
    EXPECT_EQ(codes[i].type, expected[i].type);
    EXPECT_EQ(codes[i].description, expected[i].description);
  }
}

}  // namespace torvelin::testing

#endif  // TORVELIN_COMMANDS_COMMAND_TEST_SUPPORT_H_
