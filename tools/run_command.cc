#include "tools/run_command.h"

#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "host/memory/memory_host.h"
#include "tools/host_cli.h"
#include "tools/method_script_file.h"
#include "tools/module_loader.h"
#include "tools/quoting.h"

namespace torvelin::tools {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

using memory::MethodRunRecord;
using memory::RecordedCall;
using memory::RecordValue;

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

Json CallsJson(const MethodRunRecord& record);

Json CallJson(const RecordedCall& call) {
  Json out = Json::object();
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
  for (const auto& [name, value] : call.details) out[name] = ValueJson(value);
  return out;
}

Json CallsJson(const MethodRunRecord& record) {
  Json calls = Json::array();
  for (const RecordedCall& call : record.calls) calls.push_back(CallJson(call));
  return calls;
}

struct RunOptions {
  std::string module;
  std::string method;
  std::vector<std::pair<std::string, Variant>> values;
  std::string script_path;
  long repeat = 1;
};

// Reads the options after "run"; false after a message on err.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options,
                     std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto next = [&](const char* option) -> const std::string* {
      if (i + 1 >= args.size()) {
        err << "torvelin-host: " << option << " needs a value\n";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--set") {
      const std::string* value = next("--set");
      if (value == nullptr) return false;
      auto set = ParseSetArgument(*value, err);
      if (!set) return false;
      options.values.push_back(std::move(*set));
    } else if (arg == "--script") {
      const std::string* value = next("--script");
      if (value == nullptr) return false;
      options.script_path = *value;
    } else if (arg == "--repeat") {
      const std::string* value = next("--repeat");
      if (value == nullptr) return false;
      char* end = nullptr;
      options.repeat = std::strtol(value->c_str(), &end, 10);
      if (value->empty() || *end != '\0' || options.repeat < 1 ||
          options.repeat > 100000) {
        err << "torvelin-host: --repeat needs a count from 1 to 100000\n";
        return false;
      }
    } else if (arg == "--module") {
      const std::string* value = next("--module");
      if (value == nullptr) return false;
      options.module = *value;
    } else if (options.method.empty() && !arg.starts_with("--")) {
      options.method = arg;
    } else {
      err << "torvelin-host: unknown argument " << QuoteArgument(arg)
          << "; see torvelin-host --help\n";
      return false;
    }
  }
  if (options.method.empty()) {
    err << "torvelin-host: run needs a method name\n";
    return false;
  }
  return true;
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

int RunMethodCommand(const std::string& module_path,
                     const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err) {
  RunOptions options;
  options.module = module_path;
  if (!ParseRunOptions(args, options, err)) return kExitUsage;

  memory::MethodScript script;
  if (!options.script_path.empty()) {
    std::ifstream file(options.script_path);
    if (!file) {
      err << "torvelin-host: cannot read the script "
          << QuoteArgument(options.script_path) << "\n";
      return kExitUsage;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<memory::MethodScript> parsed =
        ParseMethodScript(text.str(), error);
    if (!parsed) {
      err << "torvelin-host: malformed script "
          << QuoteArgument(options.script_path) << ": " << error << "\n";
      return kExitUsage;
    }
    script = std::move(*parsed);
  }

  return RunGuarded(err, [&] {
    LoadedModule module(options.module);
    IDDDataModel* model = module.CreateDataModel();
    memory::MemoryHost host(model);
    model->Release();
    host.RegisterAll();
    if (host.registry()
            ->Find(options.method, Code(DDItemKind::METHOD))
            .IsNothing()) {
      err << "torvelin-host: no method named " << QuoteArgument(options.method)
          << "\n";
      return kExitUsage;
    }
    if (!SetValues(host, options.values, err)) return kExitUsage;
    bool failed = false;
    Json runs = Json::array();
    for (long i = 0; i < options.repeat; ++i) {
      memory::MethodRunResult result = host.RunMethod(options.method, script);
      failed = failed || result.error.has_value();
      runs.push_back(MethodRunJson(result));
    }
    Json doc = Json::object();
    doc["method"] = options.method;
    doc["runs"] = runs;
    out << doc.dump(2) << "\n";
    return failed ? kExitFailure : 0;
  });
}

}  // namespace torvelin::tools
