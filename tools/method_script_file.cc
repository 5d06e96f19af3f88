/*
 * Turns a method script, given as JSON text, into a MethodScript, or else into an error text.
 * JsonSyntaxFault runs a SAX pass over the text first, so that a NUL byte, bad syntax, an
 * out-of-range number or a key given twice in one object is reported as "line L, column C: what".
 * Only a text that passes is parsed into a Json. ParseMethodScript then walks the top-level keys
 * and hands each part down through Handling, Send, Answer, Value and UserAnswer. These helpers
 * throw ScriptError through Fail with a dotted path such as "device[1].replies[0].values[2]", and
 * ParseMethodScript catches that throw and returns it as the error.
 */
#include "tools/method_script_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "tools/json_dump.h"
#include "tools/quoting.h"

namespace torvelin::tools {
namespace {

using memory::DeviceAnswer;
using memory::MethodScript;
using memory::PromptAnswer;
using memory::ScriptedSend;

// A malformed script; what() names the key.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message puts the path of the offending value in front, e.g. "device[0].command: expected a
// whole number".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ScriptError(where + ": " + what);
}

// Json is ordered, so the keys are checked in the order the text gives them, and the first key
// that is not allowed is the one reported.
void OnlyKeys(const Json& object, const std::string& where,
              std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || key == k;
    if (!known) {
      Fail(where, "unknown key " + QuoteText(key));
    }
  }
}

// Only whole JSON numbers pass, so 5.0 is refused. Both bounds are inclusive.
int64_t Integer(const Json& value, const std::string& where, int64_t lowest,
                int64_t highest) {
  if (!value.is_number_integer()) Fail(where, "expected a whole number");
  // An unsigned value above the int64_t maximum is clamped to that maximum rather than wrapped to
  // a negative number. Since every caller's highest is INT32_MAX or below, such a value then fails
  // the range check.
  const int64_t number =
      value.is_number_unsigned()
          ? static_cast<int64_t>(std::min<uint64_t>(
                value.get<uint64_t>(), std::numeric_limits<int64_t>::max()))
          : value.get<int64_t>();
  if (number < lowest || number > highest) {
    Fail(where, "expected a number from " + std::to_string(lowest) + " to " +
                    std::to_string(highest));
  }
  return number;
}

// A whole number is an Integer when it fits 16 bits and a Long when it fits
// 32; a number with a fraction or an exponent is a Double; a text a String.
Variant Value(const Json& value, const std::string& where) {
  // A whole number outside the 32-bit range fails here. For example, -32768 becomes an Integer and
  // 40000 becomes a Long.
  if (value.is_number_integer()) {
    const int64_t n = Integer(value, where, INT32_MIN, INT32_MAX);
    if (n >= INT16_MIN && n <= INT16_MAX) {
      return Variant::Integer(static_cast<int16_t>(n));
    }
    return Variant::Long(static_cast<int32_t>(n));
  }
  // The JSON type decides, not the value: 2.0 is stored as a Double, not an Integer.
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) Fail(where, "expected a finite number");
    return Variant::Double(d);
  }
  if (value.is_string()) return Variant::String(value.get<std::string>());
  // true, false, null, lists and objects all end up here.
  Fail(where, "expected a number or a text");
}

// A reply takes one of three forms: the text "no device", an object holding only "communication",
// or an object holding any of response_code, device_status and values. Keys that are left out keep
// DeviceAnswer's defaults.
DeviceAnswer Answer(const Json& reply, const std::string& where) {
  DeviceAnswer answer;
  if (reply.is_string()) {
    if (reply.get<std::string>() != "no device") {
      Fail(where, "expected an object or \"no device\"");
    }
    answer.outcome = DeviceAnswer::Outcome::kNoDevice;
    return answer;
  }
  if (!reply.is_object()) Fail(where, "expected an object or \"no device\"");
  // Once "communication" is present, no other key may appear beside it, and its value must be from
  // 129 to 255.
  if (reply.contains("communication")) {
    OnlyKeys(reply, where, {"communication"});
    answer.outcome = DeviceAnswer::Outcome::kCommunicationFailure;
    answer.communication = static_cast<int32_t>(
        Integer(reply["communication"], where + ".communication", 129, 255));
    return answer;
  }
  OnlyKeys(reply, where, {"response_code", "device_status", "values"});
  if (reply.contains("response_code")) {
    answer.response_code = static_cast<int32_t>(
        Integer(reply["response_code"], where + ".response_code", 0, 255));
  }
  if (reply.contains("device_status")) {
    answer.device_status = static_cast<int32_t>(
        Integer(reply["device_status"], where + ".device_status", 0, 255));
  }
  if (reply.contains("values")) {
    const Json& values = reply["values"];
    // Each value goes through Value, so it keeps its position in the list and gets its own path in
    // any error.
    if (!values.is_array()) Fail(where + ".values", "expected a list");
    for (size_t i = 0; i < values.size(); ++i) {
      answer.values.push_back(
          Value(values[i], where + ".values[" + std::to_string(i) + "]"));
    }
  }
  return answer;
}

// "command" is required, while "transaction" and "index" are optional. The index may be any 32-bit
// number.
ScriptedSend Send(const Json& entry, const std::string& where) {
  if (!entry.is_object()) Fail(where, "expected an object");
  OnlyKeys(entry, where,
           {"command", "transaction", "index", "reply", "replies"});
  if (!entry.contains("command")) Fail(where, "missing key \"command\"");
  ScriptedSend send;
  send.command = static_cast<int32_t>(
      Integer(entry["command"], where + ".command", 0, 255));
  if (entry.contains("transaction")) {
    send.transaction = static_cast<int32_t>(
        Integer(entry["transaction"], where + ".transaction", 0, 255));
  }
  if (entry.contains("index")) {
    send.index =
        Integer(entry["index"], where + ".index", INT32_MIN, INT32_MAX);
  }
  // This equality check catches both faults at once: having both keys and having neither.
  if (entry.contains("reply") == entry.contains("replies")) {
    Fail(where, "expected one of \"reply\" and \"replies\"");
  }
  // A single "reply" becomes a list of one answer, so both forms fill send.answers the same way.
  if (entry.contains("reply")) {
    send.answers.push_back(Answer(entry["reply"], where + ".reply"));
  } else {
    const Json& replies = entry["replies"];
    if (!replies.is_array() || replies.empty()) {
      Fail(where + ".replies", "expected a list of at least one reply");
    }
    for (size_t i = 0; i < replies.size(); ++i) {
      send.answers.push_back(
          Answer(replies[i], where + ".replies[" + std::to_string(i) + "]"));
    }
  }
  return send;
}

// "abort" or "ignore".
bool Action(const Json& value, const std::string& where) {
  if (value == "abort") return true;
  if (value == "ignore") return false;
  Fail(where, "expected \"abort\" or \"ignore\"");
}

// Each key that is present replaces its default. "abort" stores the mask shown and "ignore" stores
// 0.
memory::StatusHandling Handling(const Json& entry, const std::string& where) {
  if (!entry.is_object()) Fail(where, "expected an object");
  OnlyKeys(entry, where,
           {"communication", "no_device", "response_codes", "device_status"});
  memory::StatusHandling handling;
  if (entry.contains("communication")) {
    handling.communication_bits =
        Action(entry["communication"], where + ".communication") ? 0x7F : 0;
  }
  if (entry.contains("no_device")) {
    handling.no_device = Action(entry["no_device"], where + ".no_device");
  }
  if (entry.contains("response_codes")) {
    handling.response_codes =
        Action(entry["response_codes"], where + ".response_codes");
  }
  if (entry.contains("device_status")) {
    handling.device_status_bits =
        Action(entry["device_status"], where + ".device_status") ? 0xFF : 0;
  }
  return handling;
}

// "ok" returns the PromptAnswer exactly as it was constructed. "abort" sets only the kind.
PromptAnswer UserAnswer(const Json& entry, const std::string& where) {
  PromptAnswer answer;
  if (entry.is_string()) {
    const std::string word = entry.get<std::string>();
    if (word == "ok") return answer;
    if (word == "abort") {
      answer.kind = PromptAnswer::Kind::kAbort;
      return answer;
    }
    Fail(where,
         "expected \"ok\", \"abort\", {\"select\": N} or {\"value\": V}");
  }
  // Requiring exactly one key means {"select": 1, "value": 2} fails here, before either key is
  // looked at.
  if (!entry.is_object() || entry.size() != 1) {
    Fail(where,
         "expected \"ok\", \"abort\", {\"select\": N} or {\"value\": V}");
  }
  if (entry.contains("select")) {
    answer.kind = PromptAnswer::Kind::kSelect;
    answer.choice = static_cast<int32_t>(
        Integer(entry["select"], where + ".select", INT32_MIN, INT32_MAX));
    return answer;
  }
  if (entry.contains("value")) {
    answer.kind = PromptAnswer::Kind::kValue;
    answer.value = Value(entry["value"], where + ".value");
    return answer;
  }
  // The object has one key, and it is neither "select" nor "value", so that key is named.
  Fail(where, "unknown key " + QuoteText(entry.begin().key()));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The line and column of the byte before position (both from 1): where the
// parser stands after reading that byte.
std::string Where(const std::string& text, std::size_t position) {
  const size_t end = std::min(position, text.size());
  size_t line = 1;
  size_t line_start = 0;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " +
         std::to_string(position - line_start);
}

// Where the key or the number of that ordinal (from 0, in the order of the
// text) ends in a well-formed JSON text, as a position for Where.
std::size_t TokenEnd(const std::string& text, bool key, size_t ordinal) {
  size_t seen = 0;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      size_t end = at + 1;
      while (end < text.size() && text[end] != '"') {
        // A backslash skips the escaped character as well, so an escaped quote does not end the
        // string.
        end += text[end] == '\\' ? 2 : 1;
      }
      ++end;  // past the closing quote
      size_t next = end;
      while (next < text.size() && (text[next] == ' ' || text[next] == '\t' ||
                                    text[next] == '\n' || text[next] == '\r')) {
        ++next;
      }
      const bool is_key = next < text.size() && text[next] == ':';
      // seen only advances for the kind of token being searched for, so key and number ordinals
      // never mix.
      if (key && is_key && seen++ == ordinal) return end;
      at = end;
    } else if (c == '-' || IsDigit(c)) {
      size_t end = at;
      while (end < text.size() &&
             (IsDigit(text[end]) || text[end] == '-' || text[end] == '+' ||
              text[end] == '.' || text[end] == 'e' || text[end] == 'E')) {
        ++end;
      }
      if (!key && seen++ == ordinal) return end;
      at = end;
    } else {
      ++at;
    }
  }
  return text.size();
}

// Where a text stops being one JSON document of a script, as "line L,
// column C: what", with at most kQuotedCharacters characters of the
// offending text, escaped; nullopt when it is one. A number too large for a
// double or a whole number too wide for 64 bits is a fault too, and so is a
// key given twice in one object.
class SyntaxCheck final : public nlohmann::json_sax<Json> {
 public:
  explicit SyntaxCheck(const std::string& text) : text_(text) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return Number(); }
  bool number_unsigned(number_unsigned_t) override { return Number(); }
  // ordinal has to be taken before Number() increments the count.
  bool number_float(number_float_t, const string_t& raw) override {
    const size_t ordinal = numbers_;
    if (!Number()) return false;
    // The parser takes a whole number beyond 64 bits for a double; the
    // script's rule refuses it as out of range.
    if (raw.find_first_of(".eE") != string_t::npos) return true;
    // A run of digits with no '.', 'e' or 'E', such as a 20-digit number above
    // 18446744073709551615, arrives here as a float, and it is reported at the end of that number.
    fault_ = Where(text_, TokenEnd(text_, false, ordinal)) +
             ": number out of range at " + QuoteText(raw);
    return false;
  }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Each open object gets its own key set, so the same key inside a nested object is not a
  // duplicate.
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  // Every key takes an ordinal, including its first occurrence. For {"a":1,"a":2}, the second "a"
  // has ordinal 1, and the fault is placed at its closing quote.
  bool key(string_t& key) override {
    const size_t ordinal = key_count_++;
    if (keys_.back().insert(key).second) return true;
    fault_ = Where(text_, TokenEnd(text_, true, ordinal)) + ": the key " +
             QuoteText(key) + " is given twice in one object";
    return false;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }

  // position comes from the parser, and last_token is quoted only when the parser read one.
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& ex) override {
    std::string fault = Where(text_, position) + ": " + What(ex, last_token);
    if (!last_token.empty()) fault += " at " + QuoteText(last_token);
    fault_ = std::move(fault);
    return false;
  }

  const std::optional<std::string>& fault() const { return fault_; }

 private:
  bool Number() {
    ++numbers_;
    return true;
  }

  // The parser's own account, without its copy of the offending text.
  static std::string What(const nlohmann::detail::exception& ex,
                          const std::string& last_token) {
    // Error 406 is the library's out-of-range error for a number, and it carries no "syntax error"
    // text to cut from.
    if (ex.id == 406) return "number out of range";
    std::string what = ex.what();
    const size_t start = what.find("syntax error");
    if (start == std::string::npos) return "not JSON";
    what.erase(0, start);
    // The parser's message repeats the token after "last read:". If the exact copy is not found,
    // everything from "; last read:" on is cut instead.
    const std::string copy = "; last read: '" + last_token + "'";
    if (const size_t at = what.find(copy); at != std::string::npos) {
      what.erase(at, copy.size());
    } else if (const size_t rest = what.find("; last read:");
               rest != std::string::npos) {
      what.erase(rest);
    }
    return what;
  }

  const std::string& text_;
  size_t numbers_ = 0;
  size_t key_count_ = 0;
  std::vector<std::set<std::string>> keys_;  // of each object open
  std::optional<std::string> fault_;
};

std::optional<std::string> JsonSyntaxFault(const std::string& text) {
  // The parser takes a NUL byte for the end of its input and would ignore
  // whatever follows.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    // nul + 1 makes Where place the column on the NUL byte itself.
    return Where(text, nul + 1) + ": a NUL byte, which JSON does not allow";
  }
  SyntaxCheck check(text);
  if (Json::sax_parse(text, &check)) return std::nullopt;
  // A parse that fails without a recorded fault is still reported, as "not JSON".
  return check.fault() ? check.fault() : std::optional<std::string>("not JSON");
}

}  // namespace

std::optional<MethodScript> ParseMethodScript(const std::string& text,
                                              std::string& error) {
  // The SAX pass runs first, so any fault it finds gets a line and column before the full parse is
  // tried.
  if (std::optional<std::string> fault = JsonSyntaxFault(text)) {
    error = std::move(*fault);
    return std::nullopt;
  }
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception&) {
    error = "not a JSON document";
    return std::nullopt;
  }
  try {
    if (!doc.is_object()) Fail("script", "expected an object");
    OnlyKeys(doc, "script", {"language", "handling", "device", "user"});
    MethodScript script;
    // The parts are read in a fixed order (handling, language, device, user), whatever order the
    // text gives them. So when several parts are faulty, the first of them in this order is the
    // one reported.
    if (doc.contains("handling")) {
      script.handling = Handling(doc["handling"], "handling");
    }
    if (doc.contains("language")) {
      const Json& language = doc["language"];
      const auto ascii_letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      };
      // The language must be exactly two ASCII letters. Letter case is kept as given, so "DE" is
      // accepted too.
      if (!language.is_string() ||
          language.get_ref<const std::string&>().size() != 2 ||
          !std::all_of(language.get_ref<const std::string&>().begin(),
                       language.get_ref<const std::string&>().end(),
                       ascii_letter)) {
        Fail("language", "expected a two-letter language tag such as \"de\"");
      }
      script.language = language.get<std::string>();
    }
    if (doc.contains("device")) {
      const Json& device = doc["device"];
      if (!device.is_array()) Fail("device", "expected a list");
      // Sends are kept in list order, and each one gets the path "device[i]".
      for (size_t i = 0; i < device.size(); ++i) {
        script.sends.push_back(
            Send(device[i], "device[" + std::to_string(i) + "]"));
      }
    }
    if (doc.contains("user")) {
      const Json& user = doc["user"];
      if (!user.is_array()) Fail("user", "expected a list");
      for (size_t i = 0; i < user.size(); ++i) {
        script.prompts.push_back(
            UserAnswer(user[i], "user[" + std::to_string(i) + "]"));
      }
    }
    return script;
  } catch (const ScriptError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace torvelin::tools
