// torvelin-host, the command-line host: loads the module as a host does and
// prints what it answers as JSON.
#ifndef TORVELIN_TOOLS_HOST_CLI_H_
#define TORVELIN_TOOLS_HOST_CLI_H_

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/memory/memory_host.h"
#include "host/variant.h"

namespace torvelin::tools {

// The exit statuses.
inline constexpr int kExitFailure = 1;  // no module, a failed request or run
inline constexpr int kExitUsage = 2;    // a malformed command line or script

// The largest script that run takes, in bytes.
inline constexpr size_t kMaxScriptBytes = size_t{1} << 20;

// The command line, parsed. Options may stand before or after the command.
struct CommandLine {
  std::string module;
  std::string command;  // identity, dump or run
  std::string method;   // run's method
  std::vector<std::pair<std::string, Variant>> values;  // --set
  std::vector<std::string> items;                       // --item
  bool reads = false;                                   // --reads
  std::optional<std::string> script_path;               // --script
  long repeat = 1;                                      // --repeat
};

// Runs the command line (without the program name); returns the exit status.
// Output that cannot be written ends the command at the first failed write,
// with a message on err and status 1.
int RunHost(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err);

// Parses the value of --set: a whole number (an optional minus sign and
// digits; Integer when it fits 16 bits, Long when it fits 32), a number with
// a fraction or an exponent (Double, when finite), a text in double quotes
// (String), or the words empty and null. nullopt for anything else, blanks
// and whole numbers wider than 32 bits included.
std::optional<Variant> ParseValue(const std::string& text);

// Parses the argument of --set, NAME=VALUE; nullopt, after a message on err
// that names the variable but never repeats the value, when it is malformed.
std::optional<std::pair<std::string, Variant>> ParseSetArgument(
    const std::string& argument, std::ostream& err);

// Sets the --set values as current values of the host's device instance;
// false, after a message on err, when one names no variable (the host is
// left with the values set before it).
bool SetValues(memory::MemoryHost& host,
               const std::vector<std::pair<std::string, Variant>>& values,
               std::ostream& err);

// Runs a command's body; a module that does not load, a host error or any
// other exception gets a message on err (texts escaped, nothing raw) and exit
// status 1.
int RunGuarded(std::ostream& err, const std::function<int()>& body);

extern const char kUsage[];

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_HOST_CLI_H_
