/*
 * Implements the torvelin-host command line. RunHost parses the arguments into a CommandLine, then
 * RunParsed sends run to RunMethodCommand, dump to Dump and identity to the kernel information
 * answers, each printed as one JSON document on out. Every step runs inside RunGuarded, which
 * turns load errors, host errors and other exceptions into one line on err and status 1, while a
 * malformed command line gives status 2. The --set values go through ParseValue, which --repeat
 * shares, and SetValues checks them against the registry only after every item is registered. Dump
 * builds each item through a Requester, which keeps each request's diagnostics and reads apart and
 * remembers whether any request failed.
 */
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
JSON on standard output. Options may stand before or after the command; an
option that the command does not take is refused.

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
                left unsaved.

Options of dump and run:
  --set NAME=VALUE  Sets the current value of a variable before building or
                    running. VALUE is a whole number (an optional minus sign
                    and digits: Integer when it fits 16 bits, Long when it
                    fits 32, refused otherwise), a number with a fraction or
                    an exponent (Double, when finite), a text in double
                    quotes (String), or one of the words empty and null.
                    Blanks are refused. May be given more than once.

Options of dump:
  --item NAME       Builds only the named item (any kind). May be given more
                    than once; items are built in the order given.
  --reads           Lists, for each request, the variables whose current
                    values the kernel was asked for, in order.

Options of run:
  --script FILE     The device's and the user's answers (JSON): a regular
                    file of at most 1048576 bytes.
  --repeat N        N runs in a row on the same host, N a whole number
                    (digits only) from 1 to 100000.

General options:
  --module PATH     Loads the module from PATH (a name without a slash is a
                    file of the current folder).
  --help            Prints this text.

Exit status: 0 on success; 1 when the module cannot be loaded, a request
fails, a run ends in a host error or the output cannot be written; 2 for a
malformed command line or script, or an unknown item or method name.
)";

namespace {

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
  // A leading minus is skipped, so integer_start marks the first digit; "-" alone then has no
  // digits and is refused below.
  size_t at = text.empty() || text[0] != '-' ? 0 : 1;
  const size_t integer_start = at;
  at = SkipDigits(text, at);
  const size_t integer_digits = at - integer_start;
  // All of the text is digits: a whole number. "40000" exceeds INT16_MAX but fits 32 bits and
  // becomes a Long, "-32768" stays an Integer, and "2147483648" is refused.
  if (at == text.size()) {
    if (integer_digits == 0) return std::nullopt;
    // errno is cleared first so that ERANGE from strtoll, for a value beyond long long, can be
    // told apart from an earlier error.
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
  // A fraction may have no digits when the integer part has some, and the other way round: "1."
  // and ".5" both pass, while "." is refused just below.
  size_t fraction_digits = 0;
  if (text[at] == '.') {
    const size_t start = at + 1;
    at = SkipDigits(text, start);
    fraction_digits = at - start;
  }
  // Also refuses "+1" and "e5": neither has a digit before the fraction point or after it.
  if (integer_digits + fraction_digits == 0) return std::nullopt;
  // An exponent takes an optional sign and needs at least one digit, so "1e" and "1e+" are
  // refused.
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t start = at;
    at = SkipDigits(text, start);
    if (at == start) return std::nullopt;
  }
  // Anything left over, such as a trailing blank in "1 ", refuses the whole text.
  if (at != text.size()) return std::nullopt;
  // strtod reads exactly this grammar; a value too small for a normal
  // double is still finite, one too large is not.
  const double number = std::strtod(text.c_str(), nullptr);
  // "1e400" overflows to infinity and is refused.
  if (!std::isfinite(number)) return std::nullopt;
  return Variant::Double(number);
}

}  // namespace

// The words empty and null are matched before numbers. A quoted text loses only its outer quotes,
// so a quote inside is kept. A lone quote has size 1, falls through to ParseNumber and is refused.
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
  // The name ends at the first =, so the value may itself contain one, as in x="a=b".
  const size_t equals = argument.find('=');
  std::optional<Variant> parsed;
  // equals > 0 refuses an empty name, as in "=5".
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
  // parsed is only set when equals is a real position, so this substr never runs with npos.
  return std::make_pair(argument.substr(0, equals), *parsed);
}

namespace {

// Asks each KernelInformation question once, in a fixed order. GetExtMenuDescription fills its
// out-parameters, which start as 0 and empty texts.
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
  // Menu ids -1 to 13 inclusive, 15 entries, keyed by their decimal text.
  for (int32_t id = -1; id <= 13; ++id) {
    menus[std::to_string(id)] = info->StdMenuEntry(id);
  }
  out["StdMenuEntry"] = menus;
  return out;
}

// A number that names none of the listed kinds gives "unknown".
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
  // Holds the host by reference; reads decides whether each Run records the kernel's reads.
  Requester(memory::MemoryHost& host, bool reads) : host_(host), reads_(reads) {}

  // Clears the sink first, so the diagnostics printed belong to this request alone. Reads are
  // recorded from just before the request to just after it, also when it raises a HostError.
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
      // Once set, failed_ stays true for every later Run on this Requester.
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

// Gives the name and kind, then the kind's attributes request and, for variables and methods, the
// validity request. Edit displays and write-as-one relations get only name and kind. failed is
// only ever set, never cleared.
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
      // A fresh object for each request, so nothing one request sets can show in another.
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
      // "untouched" when the builder returned without setting Validity; a Validity set to false is
      // told apart from one left alone.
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
  // An earlier item's failure is kept; this item can only add to it.
  failed = failed || requester.failed();
  return out;
}

// Kinds are taken by number from 0 to 9, each with its item names in registry order; a kind with
// no items is left out.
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

// Loads the module, builds the host on the model, registers everything, resolves the --item names
// and sets the --set values, in that order, before printing. An unknown item or variable returns
// status 2 with nothing on out.
int Dump(const CommandLine& options, std::ostream& out, std::ostream& err) {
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
    // Values are set only after registration, because SetValues looks each name up in the
    // registry.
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
    out << JsonText(doc) << "\n";
  }
  // A failed request still prints the whole document; only the status becomes 1.
  return failed ? kExitFailure : 0;
}

}  // namespace

// Each name must be a registered VARIABLE. Values are applied in command-line order, and the loop
// stops at the first unknown name, after the earlier values have already been set.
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

// Every kind of exception ends in status 1 with one line on err, so status 2 only ever comes from
// the body's own return.
int RunGuarded(std::ostream& err, const std::function<int()>& body) {
  try {
    return body();
  } catch (const LoadError& error) {
    err << "torvelin-host: " << error.what() << "\n";
    return kExitFailure;
  } catch (const HostError& error) {
    err << "torvelin-host: " << Excerpt(error.source(), 200) << ": "
        << Excerpt(error.description(), 200) << " (error " << error.number()
        << ")\n";
    return kExitFailure;
  } catch (const std::exception& error) {
    err << "torvelin-host: internal error: " << Excerpt(error.what(), 200)
        << "\n";
    return kExitFailure;
  } catch (...) {
    err << "torvelin-host: internal error\n";
    return kExitFailure;
  }
}

namespace {

// The commands each option belongs to.
struct OptionOwner {
  std::string_view option;
  std::string_view commands;  // separated by blanks
};
// Options not listed here, --module and --help, belong to every command.
constexpr OptionOwner kOptionOwners[] = {
    {"--set", "dump run"},    {"--item", "dump"},   {"--reads", "dump"},
    {"--script", "run"},      {"--repeat", "run"},
};

// Example: for --set and run, "dump run" first yields "dump", which does not match, then "run",
// which does, so the result is true.
bool Belongs(std::string_view option, std::string_view command) {
  for (const OptionOwner& owner : kOptionOwners) {
    if (owner.option != option) continue;
    std::string_view rest = owner.commands;
    while (!rest.empty()) {
      const size_t blank = rest.find(' ');
      if (rest.substr(0, blank) == command) return true;
      rest = blank == std::string_view::npos ? "" : rest.substr(blank + 1);
    }
    return false;
  }
  return true;
}

// --repeat: a whole number by the rule of --set, from 1 to 100000.
std::optional<long> ParseRepeat(const std::string& text) {
  // The rule of --set applies, so "+5", "5.0" and "1e3" are refused and only Integer or Long types
  // pass; "100001" parses as a Long but is above the bound.
  const std::optional<Variant> value = ParseValue(text);
  if (!value || (value->type() != VariantType::kInteger &&
                 value->type() != VariantType::kLong)) {
    return std::nullopt;
  }
  const long count = *value->AsInteger();
  if (count < 1 || count > 100000) return std::nullopt;
  return count;
}

// The command line in options; nullopt after a message on err when it is
// malformed, and an empty command for --help.
std::optional<CommandLine> ParseCommandLine(
    const std::vector<std::string>& args, std::ostream& out,
    std::ostream& err) {
  CommandLine line;
  // The default module path is set first, so any --module overrides it, and the last one given
  // wins.
  line.module = DefaultModulePath();
  // Records every option taken. They are checked against the command only after the loop, because
  // options may stand before the command.
  std::vector<std::string_view> given;
  bool method_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the following argument as the value whatever it looks like, so "--item --reads" makes
    // "--reads" an item name.
    auto next = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        err << "torvelin-host: " << arg << " needs a value\n";
        return nullptr;
      }
      given.push_back(arg);
      return &args[++i];
    };
    // Returns at once without checking later arguments; an earlier malformed one has already ended
    // parsing.
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return CommandLine{};
    } else if (arg == "--module") {
      const std::string* value = next();
      if (value == nullptr) return std::nullopt;
      line.module = *value;
    } else if (arg == "--set") {
      const std::string* value = next();
      if (value == nullptr) return std::nullopt;
      auto set = ParseSetArgument(*value, err);
      if (!set) return std::nullopt;
      line.values.push_back(std::move(*set));
    } else if (arg == "--item") {
      const std::string* value = next();
      if (value == nullptr) return std::nullopt;
      line.items.push_back(*value);
    } else if (arg == "--reads") {
      given.push_back(arg);
      line.reads = true;
    } else if (arg == "--script") {
      const std::string* value = next();
      if (value == nullptr) return std::nullopt;
      if (value->empty()) {
        err << "torvelin-host: the script's name is empty\n";
        return std::nullopt;
      }
      line.script_path = *value;
    } else if (arg == "--repeat") {
      const std::string* value = next();
      if (value == nullptr) return std::nullopt;
      const std::optional<long> repeat = ParseRepeat(*value);
      if (!repeat) {
        err << "torvelin-host: --repeat needs a whole number from 1 to "
               "100000 (digits only)\n";
        return std::nullopt;
      }
      line.repeat = *repeat;
    } else if (line.command.empty() && !arg.starts_with("-") &&
               (arg == "identity" || arg == "dump" || arg == "run")) {
      // Only the first command word counts; a second one falls through to the method or
      // unknown-argument branches.
      line.command = arg;
    } else if (line.command == "run" && !method_given &&
               !arg.starts_with("-")) {
      // After run, the first argument not starting with "-" is the method name; any further one is
      // an unknown argument.
      if (arg.empty()) {
        err << "torvelin-host: run needs a method name\n";
        return std::nullopt;
      }
      line.method = arg;
      method_given = true;
    } else {
      err << "torvelin-host: unknown argument " << QuoteArgument(arg)
          << "; see torvelin-host --help\n";
      return std::nullopt;
    }
  }
  if (line.command.empty()) {
    err << "torvelin-host: no command given; see torvelin-host --help\n";
    return std::nullopt;
  }
  // The method may be missing when run was the last word or only options followed it.
  if (line.command == "run" && line.method.empty()) {
    err << "torvelin-host: run needs a method name\n";
    return std::nullopt;
  }
  for (std::string_view option : given) {
    if (!Belongs(option, line.command)) {
      err << "torvelin-host: " << option << " is not an option of "
          << line.command << "; see torvelin-host --help\n";
      return std::nullopt;
    }
  }
  return line;
}

// Identity releases info on both the normal and the throwing path, and the exception is passed on
// to RunGuarded.
int RunParsed(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (line.command == "run") return RunMethodCommand(line, out, err);
  if (line.command == "dump") return Dump(line, out, err);
  LoadedModule module(line.module);
  IKernelInformation* info = module.CreateKernelInformation();
  Json doc;
  try {
    doc = Identity(info);
  } catch (...) {
    info->Release();
    throw;
  }
  info->Release();
  out << JsonText(doc) << "\n";
  return 0;
}

}  // namespace

int RunHost(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err) {
  const int status = RunGuarded(err, [&] {
    const std::optional<CommandLine> line = ParseCommandLine(args, out, err);
    if (!line) return kExitUsage;
    // ParseCommandLine gives an empty command only for --help, which has already printed the usage
    // text.
    if (line->command.empty()) return 0;  // --help
    return RunParsed(*line, out, err);
  });
  // Output that did not reach its file is no success.
  if (!out.flush()) {
    // A failed flush gives status 1 in place of whatever the body returned, 0 or 2 included.
    err << "torvelin-host: cannot write the output\n";
    return kExitFailure;
  }
  return status;
}

}  // namespace torvelin::tools
