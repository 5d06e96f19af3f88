// The attributes of the 46 methods: label, help text and the one class flag
// some of them carry. No attribute depends on a condition, and no method
// has a validity rule.
#ifndef TORVELIN_METHODS_METHOD_ATTRIBUTES_H_
#define TORVELIN_METHODS_METHOD_ATTRIBUTES_H_

#include <array>
#include <optional>
#include <string_view>

#include "host/services.h"

namespace torvelin {

struct MethodAttributeDef {
  std::string_view name;
  std::optional<std::string_view> label = {};  // none: left as the host has it
  std::optional<std::string_view> help = {};
  int class_flag = -1;  // -1: none
};

// In registration order.
extern const std::array<MethodAttributeDef, 46> kMethodAttributes;

// Label, then help, then the class flag: the method's flags cleared and the
// one flag set. Members a definition has none for stay as the host holds
// them.
void BuildMethodAttributes(const MethodAttributeDef& def,
                           const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>& model,
                           const Ref<DDMethod>& method);

}  // namespace torvelin

#endif  // TORVELIN_METHODS_METHOD_ATTRIBUTES_H_
