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
  return doc.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace torvelin::tools
