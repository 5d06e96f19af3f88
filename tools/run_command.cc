/*
 * Carries out the run command. ReadScript loads an optional script through ReadRegularFile and
 * ParseMethodScript. RunMethodCommand loads the module, builds a MemoryHost on its data model,
 * checks the method, applies the --set values and runs the method repeat times. Each result goes
 * through MethodRunJson, which turns calls, nested runs and values into Json by way of CallsJson,
 * CallJson and ValueJson, and RunEntryText indents it into the document written to out.
 */
#include "tools/run_command.h"

#include <optional>
#include <ostream>

#include "host/memory/memory_host.h"
#include "tools/host_cli.h"
#include "tools/method_script_file.h"
#include "tools/module_loader.h"
#include "tools/quoting.h"
#include "tools/regular_file.h"

namespace torvelin::tools {
namespace {

using memory::MethodRunRecord;
using memory::RecordedCall;
using memory::RecordValue;

// Empty and Null both become JSON null. A Boolean is read as an integer, so any nonzero value
// prints as true. Single and Double print as numbers, and every other type prints as an integer.
Json ScalarJson(const Variant& v) {
  switch (v.type()) {
    case VariantType::kEmpty:
    case VariantType::kNull:
      return nullptr;
    case VariantType::kString:
      return v.AsString();
    case VariantType::kObject:
      return "Object";
    case VariantType::kBoolean:
      return *v.AsInteger() != 0;
    case VariantType::kSingle:
    case VariantType::kDouble:
      return *v.AsNumber();
    default:
      return *v.AsInteger();
  }
}

Json ValueJson(const RecordValue& value) {
  // A hidden value prints as "(hidden)" whatever its kind, so a hidden list or map shows none of
  // its entries.
  if (value.hidden) return "(hidden)";
  switch (value.kind) {
    case RecordValue::Kind::kScalar:
      return ScalarJson(value.scalar);
    case RecordValue::Kind::kList: {
      Json list = Json::array();
      for (const RecordValue& entry : value.list)
        list.push_back(ValueJson(entry));
      return list;
    }
    case RecordValue::Kind::kMap: {
      Json map = Json::object();
      // The entries of a map become keys named after each entry's own name, and their values
      // recurse.
      for (const RecordValue& entry : value.map) map[entry.name] = ValueJson(entry);
      return map;
    }
  }
  return nullptr;
}

Json NamedJson(const memory::NamedValues& values) {
  Json map = Json::object();
  for (const auto& [name, value] : values) map[name] = ValueJson(value);
  return map;
}

// Declared ahead because CallJson and CallsJson call each other for nested runs.
Json CallsJson(const MethodRunRecord& record);

Json CallJson(const RecordedCall& call) {
  Json out = Json::object();
  // A call that started a nested run is printed as that run, with its own calls, instead of as a
  // call with arguments.
  if (call.run) {
    out["run"] = call.run->method;
    out["in_abort"] = call.run->in_abort;
    out["calls"] = CallsJson(*call.run);
    return out;
  }
  out["call"] = call.name;
  Json args = Json::array();
  for (const RecordValue& arg : call.args) args.push_back(ValueJson(arg));
  out["args"] = args;
  if (call.result) out["result"] = ValueJson(*call.result);
  // Each detail becomes a key of its own beside call and args, such as the transaction the tests
  // look for.
  for (const auto& [name, value] : call.details) out[name] = ValueJson(value);
  return out;
}

Json CallsJson(const MethodRunRecord& record) {
  Json calls = Json::array();
  for (const RecordedCall& call : record.calls) calls.push_back(CallJson(call));
  return calls;
}

// The record of one run, indented as an entry of the document's "runs".
std::string RunEntryText(const Json& run) {
  // Each line of the run's text is indented by four, so it lines up as the entry of runs in a
  // document printed with an indent of two.
  const std::string text = JsonText(run);
  std::string entry = "    ";
  entry.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    entry += c;
    // Texts never hold a raw line break: each one starts a line of the
    // document.
    if (c == '\n') entry += "    ";
  }
  return entry;
}

// The script named on the command line; nullopt after a message on err.
std::optional<memory::MethodScript> ReadScript(const std::string& path,
                                               std::ostream& err) {
  std::string fault;
  const std::optional<std::string> text =
      ReadRegularFile(path, kMaxScriptBytes, fault);
  if (!text) {
    err << "torvelin-host: cannot read the script " << QuoteArgument(path)
        << ": " << fault << "\n";
    return std::nullopt;
  }
  std::string error;
  std::optional<memory::MethodScript> script = ParseMethodScript(*text, error);
  if (!script) {
    err << "torvelin-host: malformed script " << QuoteArgument(path) << ": "
        << error << "\n";
  }
  return script;
}

}  // namespace

Json MethodRunJson(const memory::MethodRunResult& result) {
  Json out = Json::object();
  out["method"] = result.record.method;
  out["in_abort"] = result.record.in_abort;
  out["calls"] = CallsJson(result.record);
  out["abort_status"] = result.abort_status;
  out["diagnostics"] = result.diagnostics;
  out["saved"] = NamedJson(result.saved);
  out["unsaved"] = NamedJson(result.unsaved);
  if (result.error) {
    out["error"] = {{"number", result.error->number()},
                    {"source", result.error->source()},
                    {"description", result.error->description()}};
  }
  return out;
}

int RunMethodCommand(const CommandLine& options, std::ostream& out,
                     std::ostream& err) {
  memory::MethodScript script;
  if (options.script_path) {
    std::optional<memory::MethodScript> read =
        ReadScript(*options.script_path, err);
    // A script that cannot be read or parsed exits with the usage status before the module is
    // loaded.
    if (!read) return kExitUsage;
    script = std::move(*read);
  }

  LoadedModule module(options.module);
  IDDDataModel* model = module.CreateDataModel();
  memory::MemoryHost host(model);
  model->Release();
  host.RegisterAll();
  // The name must be registered as a METHOD item, so the name of a variable is refused here as
  // well.
  if (host.registry()
          ->Find(options.method, Code(DDItemKind::METHOD))
          .IsNothing()) {
    err << "torvelin-host: no method named " << QuoteArgument(options.method)
        << "\n";
    return kExitUsage;
  }
  if (!SetValues(host, options.values, err)) return kExitUsage;

  // One document, {"method": ..., "runs": [...]}, written run by run as each
  // ends, exactly as the whole document indented by two would print.
  // The first write that fails ends the command: no run is made for output
  // that cannot be written.
  out << "{\n  \"method\": " << JsonText(Json(options.method))
      << ",\n  \"runs\": [\n";
  // The opening is flushed before the first run, so that output that cannot be written stops the
  // command before any method runs.
  if (!out.flush()) return kExitFailure;
  bool failed = false;
  for (long i = 0; i < options.repeat; ++i) {
    const memory::MethodRunResult result =
        host.RunMethod(options.method, script);
    // A host error does not stop the later runs; it only turns the final status into kExitFailure.
    failed = failed || result.error.has_value();
    // A comma goes before every run but the first, which keeps the array valid for any repeat
    // count.
    if (i > 0) out << ",\n";
    out << RunEntryText(MethodRunJson(result));
    if (!out.flush()) return kExitFailure;
  }
  out << "\n  ]\n}\n";
  return failed ? kExitFailure : 0;
}

}  // namespace torvelin::tools
