#include "tools/host_cli.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "frame/item_names.h"
#include "host/memory/memory_host.h"
#include "host/memory/requests.h"
#include "tools/json_dump.h"
#include "tools/module_loader.h"
#include "tools/run_command.h"
#include "tools/quoting.h"

namespace torvelin::tools {

const char kUsage[] =
    R"(Usage: torvelin-host [--module PATH] COMMAND [OPTIONS]

Loads the device description module (by default Torvelin.dll beside this
program) the way a device-management host does and prints its answers as
JSON on standard output.

Commands:
  identity      Every answer of KernelInformation: device and maker names,
                description, version, server name and folder, the two icons,
                the extension menus and the standard menu entries -1 to 13.
  dump          Registers every item kind, sets the given current values and
                builds every registered item (or the items named by --item),
                each on a fresh host object.
  run METHOD    Runs one method body on a fresh in-memory host whose device
                and user answer from a script, and prints the record of every
                call the body made, the diagnostics and the values saved and
                left unsaved. Options: --set NAME=VALUE (as for dump),
                --script FILE (the device's and the user's answers, JSON),
                --repeat N (N runs in a row on the same host).

Options of dump:
  --set NAME=VALUE  Sets the current value of a variable before building.
                    VALUE is a whole number (an optional minus sign and
                    digits: Integer when it fits 16 bits, Long when it fits
                    32, refused otherwise), a number with a fraction or an
                    exponent (Double, when finite), a text in double quotes
                    (String), or one of the words empty and null. Blanks are
                    refused. May be given more than once.
  --item NAME       Builds only the named item (any kind). May be given more
                    than once; items are built in the order given.
  --reads           Lists, for each request, the variables whose current
                    values the kernel was asked for, in order.

General options:
  --module PATH     Loads the module from PATH (a name without a slash is a
                    file of the current folder).
  --help            Prints this text.

Exit status: 0 on success, 1 when the module cannot be loaded or a request
fails, 2 for a malformed command line or an unknown item name.
)";

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of text from at on; returns where they end.
size_t SkipDigits(const std::string& text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// One rule for numbers: an optional minus sign and digits make a whole
// number, an Integer when it fits 16 bits, a Long when it fits 32 and
// refused otherwise; digits with a fraction, an exponent or both make a
// Double when the value is finite. Nothing else is a number, blanks and a
// plus sign included.
std::optional<Variant> ParseNumber(const std::string& text) {
  size_t at = text.empty() || text[0] != '-' ? 0 : 1;
  const size_t integer_start = at;
  at = SkipDigits(text, at);
  const size_t integer_digits = at - integer_start;
  if (at == text.size()) {
    if (integer_digits == 0) return std::nullopt;
    errno = 0;
    const long long integer = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    if (integer >= INT16_MIN && integer <= INT16_MAX) {
      return Variant::Integer(static_cast<int16_t>(integer));
    }
    if (integer >= INT32_MIN && integer <= INT32_MAX) {
      return Variant::Long(static_cast<int32_t>(integer));
    }
    return std::nullopt;
  }
  size_t fraction_digits = 0;
  if (text[at] == '.') {
    const size_t start = at + 1;
    at = SkipDigits(text, start);
    fraction_digits = at - start;
  }
  if (integer_digits + fraction_digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t start = at;
    at = SkipDigits(text, start);
    if (at == start) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  // strtod reads exactly this grammar; a value too small for a normal
  // double is still finite, one too large is not.
  const double number = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(number)) return std::nullopt;
  return Variant::Double(number);
}

}  // namespace

std::optional<Variant> ParseValue(const std::string& text) {
  if (text == "empty") return Variant();
  if (text == "null") return Variant::Null();
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return Variant::String(text.substr(1, text.size() - 2));
  }
  return ParseNumber(text);
}

std::optional<std::pair<std::string, Variant>> ParseSetArgument(
    const std::string& argument, std::ostream& err) {
  const size_t equals = argument.find('=');
  std::optional<Variant> parsed;
  if (equals != std::string::npos && equals > 0) {
    parsed = ParseValue(argument.substr(equals + 1));
  }
  if (!parsed) {
    // Only the variable's name is repeated: the value may be a lock code.
    err << "torvelin-host: malformed --set"
        << (equals == std::string::npos || equals == 0
                ? std::string()
                : " for " + QuoteArgument(argument.substr(0, equals)))
        << "; expected NAME=VALUE with a whole number of at most 32 bits, "
           "a finite decimal number, a quoted text, empty or null\n";
    return std::nullopt;
  }
  return std::make_pair(argument.substr(0, equals), *parsed);
}

namespace {

struct Options {
  std::string module;
  std::string command;
  std::vector<std::pair<std::string, Variant>> values;
  std::vector<std::string> items;
  bool reads = false;
};

Json Identity(IKernelInformation* info) {
  Json out = Json::object();
  out["DeviceName"] = info->DeviceName();
  out["DeviceDescription"] = info->DeviceDescription();
  out["ManufacturerName"] = info->ManufacturerName();
  out["GetLocalVersion"] = info->GetLocalVersion();
  out["ServerName"] = info->ServerName();
  out["ServerPath"] = info->ServerPath();
  out["ExternalHelpFile"] = info->ExternalHelpFile();
  out["DeviceIcon"] = ObjectJson(info->DeviceIcon().get());
  out["ManufacturerIcon"] = ObjectJson(info->ManufacturerIcon().get());
  out["ExtMenuEntry(0)"] = info->ExtMenuEntry(0);
  int32_t application_id = 0;
  std::string name;
  std::string description;
  info->GetExtMenuDescription(0, application_id, name, description);
  out["GetExtMenuDescription(0)"] = {{"ApplicationID", application_id},
                                     {"Name", name},
                                     {"Description", description}};
  Json menus = Json::object();
  for (int32_t id = -1; id <= 13; ++id) {
    menus[std::to_string(id)] = info->StdMenuEntry(id);
  }
  out["StdMenuEntry"] = menus;
  return out;
}

const char* KindName(int32_t kind) {
  switch (static_cast<DDItemKind>(kind)) {
    case DDItemKind::VARIABLE:
      return "variable";
    case DDItemKind::COMMAND:
      return "command";
    case DDItemKind::MENU:
      return "menu";
    case DDItemKind::EDIT_DISPLAY:
      return "edit display";
    case DDItemKind::METHOD:
      return "method";
    case DDItemKind::REFRESH:
      return "refresh relation";
    case DDItemKind::UNIT:
      return "unit relation";
    case DDItemKind::WRITE_AS_ONE:
      return "write-as-one relation";
    case DDItemKind::ITEM_ARRAY:
      return "item array";
    case DDItemKind::COLLECTION:
      return "collection";
  }
  return "unknown";
}

// One request on a fresh object, with what the sink received and, when
// asked, the kernel's reads.
class Requester {
 public:
  Requester(memory::MemoryHost& host, bool reads) : host_(host), reads_(reads) {}

  Json Run(const std::function<Json()>& request) {
    host_.sink()->Clear();
    if (reads_) host_.StartRecording();
    Json out = Json::object();
    try {
      out = request();
    } catch (const HostError& error) {
      out["error"] = {{"number", error.number()},
                      {"source", error.source()},
                      {"description", error.description()}};
      failed_ = true;
    }
    out["diagnostics"] = host_.sink()->lines();
    if (reads_) out["reads"] = host_.StopRecording();
    return out;
  }
  bool failed() const { return failed_; }

 private:
  memory::MemoryHost& host_;
  bool reads_;
  bool failed_ = false;
};

Json BuildItem(memory::MemoryHost& host, const Ref<DDItem>& item, bool reads,
               bool& failed) {
  IDDDataModel* model = host.data_model();
  Ref<Kernel> kernel = host.kernel();
  Ref<ComponentModel> cm = host.component_model();
  Ref<DDItemRef> ref = item->Reference();
  std::string name = ref->Name();
  Requester requester(host, reads);
  Json out = Json::object();
  out["name"] = name;
  out["kind"] = KindName(ref->Kind());

  using Member = Ref<HostObject> (IDDDataModel::*)(
      Ref<Kernel>, Ref<ComponentModel>, std::string&, Ref<HostObject>&);
  using ValidityMember = bool (IDDDataModel::*)(
      Ref<Kernel>, Ref<ComponentModel>, std::string&, Ref<HostObject>&);
  // Each request on a fresh object of the item's class.
  auto attributes = [&](Member member) {
    out["attributes"] = requester.Run([&] {
      Ref<HostObject> obj = memory::FreshObject(ref);
      (model->*member)(kernel, cm, name, obj);
      return Json{{"object", ObjectJson(obj.get())}};
    });
  };
  auto validity = [&](ValidityMember member, auto is_set) {
    out["validity"] = requester.Run([&] {
      Ref<HostObject> obj = memory::FreshObject(ref);
      const bool answer = (model->*member)(kernel, cm, name, obj);
      Json v = Json::object();
      v["answer"] = is_set(obj) ? Json(answer) : Json("untouched");
      return v;
    });
  };

  switch (static_cast<DDItemKind>(ref->Kind())) {
    case DDItemKind::VARIABLE:
      attributes(&IDDDataModel::ComputeVarAttrs);
      validity(&IDDDataModel::ComputeVarValidity, [](const Ref<HostObject>& o) {
        return As<DDVariable>(o)->Validity.is_set();
      });
      break;
    case DDItemKind::COMMAND:
      attributes(&IDDDataModel::ComputeCmdAttrs);
      break;
    case DDItemKind::MENU:
      attributes(&IDDDataModel::ComputeMenuAttrs);
      break;
    case DDItemKind::METHOD:
      attributes(&IDDDataModel::ComputeMethodAttrs);
      validity(&IDDDataModel::ComputeMethodValidity, [](const Ref<HostObject>& o) {
        return As<DDMethod>(o)->Validity.is_set();
      });
      break;
    case DDItemKind::REFRESH:
      attributes(&IDDDataModel::ComputeRefreshSpecifier);
      break;
    case DDItemKind::UNIT:
      attributes(&IDDDataModel::ComputeUnitSpecifier);
      break;
    case DDItemKind::ITEM_ARRAY:
      attributes(&IDDDataModel::ComputeArrayAttrs);
      break;
    case DDItemKind::COLLECTION:
      attributes(&IDDDataModel::ComputeCollectionAttrs);
      break;
    default:
      break;
  }
  failed = failed || requester.failed();
  return out;
}

Json Registration(memory::MemoryHost& host) {
  Json out = Json::object();
  for (int32_t kind = 0; kind <= 9; ++kind) {
    Json names = Json::array();
    for (const Ref<DDItem>& item : host.registry()->items()) {
      if (item->Reference()->Kind() == kind) names.push_back(item->Reference()->Name());
    }
    if (!names.empty()) out[KindName(kind)] = names;
  }
  return out;
}

int Dump(const Options& options, std::ostream& out, std::ostream& err) {
  LoadedModule module(options.module);
  IDDDataModel* model = module.CreateDataModel();
  bool failed = false;
  {
    memory::MemoryHost host(model);
    model->Release();
    host.RegisterAll();

    std::vector<Ref<DDItem>> items;
    if (options.items.empty()) {
      items = host.registry()->items();
    } else {
      for (const std::string& name : options.items) {
        Ref<DDItem> item = host.registry()->FindAny(name);
        if (item.IsNothing()) {
          err << "torvelin-host: no item named " << QuoteArgument(name) << "\n";
          return kExitUsage;
        }
        items.push_back(item);
      }
    }
    if (!SetValues(host, options.values, err)) return kExitUsage;

    Json doc = Json::object();
    doc["registration"] = Registration(host);
    doc["CommandList"] = ObjectJson(host.command_list().get());
    doc["RelationList"] = ObjectJson(host.relation_list().get());
    Json built = Json::array();
    for (const Ref<DDItem>& item : items) {
      built.push_back(BuildItem(host, item, options.reads, failed));
    }
    doc["items"] = built;
    out << doc.dump(2) << "\n";
  }
  return failed ? kExitFailure : 0;
}

}  // namespace

bool SetValues(memory::MemoryHost& host,
               const std::vector<std::pair<std::string, Variant>>& values,
               std::ostream& err) {
  for (const auto& [name, value] : values) {
    if (host.registry()->Find(name, Code(DDItemKind::VARIABLE)).IsNothing()) {
      err << "torvelin-host: --set names no variable: " << QuoteArgument(name)
          << "\n";
      return false;
    }
    host.SetValue(name, value);
  }
  return true;
}

int RunGuarded(std::ostream& err, const std::function<int()>& body) {
  try {
    return body();
  } catch (const LoadError& error) {
    err << "torvelin-host: " << error.what() << "\n";
    return kExitFailure;
  } catch (const HostError& error) {
    err << "torvelin-host: " << EscapeText(error.source(), 200) << ": "
        << EscapeText(error.description(), 200) << " (error " << error.number()
        << ")\n";
    return kExitFailure;
  }
}

int RunHost(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err) {
  Options options;
  options.module = DefaultModulePath();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto next = [&](const char* option) -> const std::string* {
      if (i + 1 >= args.size()) {
        err << "torvelin-host: " << option << " needs a value\n";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    } else if (arg == "--module") {
      const std::string* value = next("--module");
      if (value == nullptr) return kExitUsage;
      options.module = *value;
    } else if (arg == "--set") {
      const std::string* value = next("--set");
      if (value == nullptr) return kExitUsage;
      auto set = ParseSetArgument(*value, err);
      if (!set) return kExitUsage;
      options.values.push_back(std::move(*set));
    } else if (arg == "--item") {
      const std::string* value = next("--item");
      if (value == nullptr) return kExitUsage;
      options.items.push_back(*value);
    } else if (arg == "--reads") {
      options.reads = true;
    } else if (options.command.empty() && arg == "run") {
      return RunMethodCommand(
          options.module, std::vector<std::string>(args.begin() + i + 1, args.end()),
          out, err);
    } else if (options.command.empty() && (arg == "identity" || arg == "dump")) {
      options.command = arg;
    } else {
      err << "torvelin-host: unknown argument " << QuoteArgument(arg)
          << "; see torvelin-host --help\n";
      return kExitUsage;
    }
  }
  if (options.command.empty()) {
    err << "torvelin-host: no command given; see torvelin-host --help\n";
    return kExitUsage;
  }
  if (options.command == "identity" &&
      (!options.values.empty() || !options.items.empty() || options.reads)) {
    err << "torvelin-host: --set, --item and --reads belong to dump\n";
    return kExitUsage;
  }
  return RunGuarded(err, [&] {
    if (options.command == "identity") {
      LoadedModule module(options.module);
      IKernelInformation* info = module.CreateKernelInformation();
      Json doc;
      try {
        doc = Identity(info);
      } catch (...) {
        info->Release();
        throw;
      }
      info->Release();
      out << doc.dump(2) << "\n";
      return 0;
    }
    return Dump(options, out, err);
  });
}

}  // namespace torvelin::tools
