// `torvelin-host run`: runs one method body on a fresh in-memory host and
// prints the record of the run as JSON.
#ifndef TORVELIN_TOOLS_RUN_COMMAND_H_
#define TORVELIN_TOOLS_RUN_COMMAND_H_

#include <iosfwd>
#include <string>
#include <vector>

#include "host/memory/method_record.h"
#include "tools/host_cli.h"
#include "tools/json_dump.h"

namespace torvelin::tools {

// Runs `run METHOD [--set NAME=VALUE]... [--script FILE] [--repeat N]` as
// the parsed command line says, printing each run's record as it ends.
// Returns the exit status: 0, 1 when the module does not load, a run ended
// in a host error or a write failed (the first failed write ends the
// command, before any further run), 2 for a malformed script or an unknown
// method.
int RunMethodCommand(const CommandLine& options, std::ostream& out,
                     std::ostream& err);

// One run's record as the command prints it.
Json MethodRunJson(const memory::MethodRunResult& result);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_RUN_COMMAND_H_
