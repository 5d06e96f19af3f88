#include "tools/json_dump.h"

namespace torvelin::tools {
namespace {

Json PlainJson(const Variant& value) {
  switch (value.type()) {
    case VariantType::kString:
      return value.AsString();
    case VariantType::kBoolean:
      return *value.AsInteger() != 0;
    case VariantType::kSingle:
    case VariantType::kDouble:
      return *value.AsNumber();
    case VariantType::kEmpty:
    case VariantType::kNull:
    case VariantType::kObject:
      return nullptr;
    default:
      return *value.AsInteger();
  }
}

class JsonVisitor final : public MemberVisitor {
 public:
  explicit JsonVisitor(bool list) : json_(list ? Json::array() : Json::object()) {}

  void Scalar(std::string_view member, const Variant& value,
              bool variant) override {
    json_[std::string(member)] = variant ? VariantJson(value) : PlainJson(value);
  }
  void Object(std::string_view member, const HostObject* object) override {
    json_[std::string(member)] = Nested(object);
  }
  void Element(const HostObject* object) override {
    json_.push_back(Nested(object));
  }
  void ElementValue(const Variant& value) override {
    json_.push_back(VariantJson(value));
  }
  Json Take() { return std::move(json_); }

 private:
  static Json Nested(const HostObject* object) {
    if (object == nullptr) return nullptr;
    // An item met inside another object is shown by its reference: the item
    // itself is built and shown on its own.
    if (const auto* item = dynamic_cast<const ItemObject*>(object)) {
      return ObjectJson(item->Reference.get().get());
    }
    return ObjectJson(object);
  }
  Json json_;
};

}  // namespace

Json VariantJson(const Variant& value) {
  Json out = Json::object();
  out["type"] = std::string(VariantTypeName(value.type()));
  if (value.type() != VariantType::kEmpty && value.type() != VariantType::kNull &&
      value.type() != VariantType::kObject) {
    out["value"] = PlainJson(value);
  }
  return out;
}

Json ObjectJson(const HostObject* object) {
  if (object == nullptr) return nullptr;
  JsonVisitor visitor(object->IsList());
  object->Describe(visitor);
  return visitor.Take();
}

std::string JsonText(const Json& doc, int indent) {
  std::string text =
      doc.dump(indent, ' ', false, Json::error_handler_t::replace);
  // The dump escapes the C0 controls only; DEL and the C1 controls get the
  // same escapes. In the well-formed UTF-8 it writes, these bytes occur only
  // in texts: DEL as 0x7F, U+0080 to U+009F as 0xC2 0x80 to 0xC2 0x9F (0xC2
  // is never a continuation byte).
  if (text.find_first_of("\x7f\xc2") == std::string::npos) return text;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next =
        i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte == 0x7F) {
      out += "\\u007f";
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      out += "\\u00";
      out += kHex[next >> 4];
      out += kHex[next & 0x0F];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace torvelin::tools
