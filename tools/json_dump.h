// Host objects as JSON: every member that was set, under the host's member
// names, lists in order, variants with their type, item references as name
// and kind.
#ifndef TORVELIN_TOOLS_JSON_DUMP_H_
#define TORVELIN_TOOLS_JSON_DUMP_H_

#include <nlohmann/json.hpp>

#include "host/model.h"

namespace torvelin::tools {

using Json = nlohmann::ordered_json;

Json VariantJson(const Variant& value);
// An object's members; a list's entries as an array; an item object met
// inside another object as its reference.
Json ObjectJson(const HostObject* object);

// A document as the host prints it: indented by indent, every text that is
// not UTF-8 shown with each ill-formed byte sequence replaced by U+FFFD, and
// every control character (C0, DEL and C1) written as a \u escape.
std::string JsonText(const Json& doc, int indent = 2);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_JSON_DUMP_H_
