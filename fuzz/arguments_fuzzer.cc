// The command line: arbitrary arguments (split at NUL bytes), the --set
// value parser and the quoting of arguments in messages. No argument may
// name a module, so no file but a missing one is ever loaded.
#include <sstream>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/host_cli.h"
#include "tools/quoting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torvelin;
  const std::string input(reinterpret_cast<const char*>(data), size);
  tools::ParseValue(input);
  const std::string quoted = tools::QuoteArgument(input);
  if (quoted.find('\x1b') != std::string::npos ||
      quoted.size() > 8 * tools::kQuotedCharacters + 10) {
    std::abort();
  }
  std::vector<std::string> args = {"--module", "/nonexistent/Torvelin.dll"};
  size_t start = 0;
  for (size_t i = 0; i <= input.size(); ++i) {
    if (i == input.size() || input[i] == '\0') {
      args.push_back(input.substr(start, i - start));
      start = i + 1;
    }
  }
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--module") return 0;
  }
  std::ostringstream out;
  std::ostringstream err;
  const int status = tools::RunHost(args, out, err);
  if (status != 0 && status != 1 && status != 2 && status != 3) std::abort();
  return 0;
}
