// torvelin-host, the command-line host: loads the module as a host does and
// prints what it answers as JSON.
#ifndef TORVELIN_TOOLS_HOST_CLI_H_
#define TORVELIN_TOOLS_HOST_CLI_H_

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/variant.h"

namespace torvelin::tools {

// Runs the command line (without the program name); returns the exit status.
int RunHost(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err);

// Parses the value of --set: an integer (Integer when it fits 16 bits, Long
// when it fits 32), a decimal number (Double), a text in double quotes
// (String), or the words empty and null. nullopt for anything else.
std::optional<Variant> ParseValue(const std::string& text);

extern const char kUsage[];

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_HOST_CLI_H_
