// The script file of `torvelin-host run`: what the scripted device and user
// answer, as JSON.
//
//   {
//     "language": "de",
//     "handling": {"communication": "abort", "no_device": "ignore",
//                  "response_codes": "ignore", "device_status": "ignore"},
//     "device": [
//       {"command": 174, "transaction": 1, "index": 15,
//        "reply": {"response_code": 0, "device_status": 0, "values": [3]}},
//       {"command": 40, "replies": [{"response_code": 3}, {"values": [20.0]}]},
//       {"command": 175, "index": 156, "reply": {"communication": 136}},
//       {"command": 0, "reply": "no device"}
//     ],
//     "user": [{"select": 1}, "ok", {"value": 12.5}, "abort"]
//   }
//
// Every key is optional but "command"; unknown keys are errors.
#ifndef TORVELIN_TOOLS_METHOD_SCRIPT_FILE_H_
#define TORVELIN_TOOLS_METHOD_SCRIPT_FILE_H_

#include <optional>
#include <string>

#include "host/memory/method_script.h"

namespace torvelin::tools {

// The script in text, or nullopt with a message naming the line or the key
// that is wrong.
std::optional<memory::MethodScript> ParseMethodScript(const std::string& text,
                                                      std::string& error);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_METHOD_SCRIPT_FILE_H_
