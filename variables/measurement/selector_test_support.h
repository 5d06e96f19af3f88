// Test support: sets current values of selectors on the in-memory host.
#ifndef TORVELIN_VARIABLES_MEASUREMENT_SELECTOR_TEST_SUPPORT_H_
#define TORVELIN_VARIABLES_MEASUREMENT_SELECTOR_TEST_SUPPORT_H_

#include <map>
#include <string>

#include "frame/test_support.h"

namespace torvelin::testing {

using SelectorValues = std::map<std::string, Variant>;

// Sets every value and returns them as one line for a failure message.
inline std::string SetValues(ComponentOnHost& c, const SelectorValues& values) {
  std::string line;
  for (const auto& [name, value] : values) {
    c.Set(name, value);
    line += name + "=" + value.DebugString() + " ";
  }
  return line;
}

}  // namespace torvelin::testing

#endif  // TORVELIN_VARIABLES_MEASUREMENT_SELECTOR_TEST_SUPPORT_H_
