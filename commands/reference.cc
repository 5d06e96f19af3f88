/*
 * Formats report lines and resolves reference expressions through the kernel, reporting failures
 * to the component model's diagnostic sink. ArrayItem finds the array, the kernel picks the
 * element by a fixed integer or by an index variable's current value, and CollectionMember picks a
 * member by name. Each site passes a ReferencePolicy that decides what is reported and which kinds
 * are accepted. Every failure returns the empty reference, and MethodVariableName turns that into
 * the "!Nothing!" name.
 */
#include "commands/reference.h"

#include "frame/item_ref.h"

namespace torvelin {
namespace {

// value in decimal, blanks on the left up to width characters.
void AppendRightAligned(std::string& out, int32_t value, size_t width) {
  // std::to_string keeps a leading '-' for negatives, and numbers wider than width are appended
  // whole, not cut.
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), ' ');
  out += digits;
}

}  // namespace

std::string FormatReferenceReport(const SourcePosition& at,
                                  std::string_view message) {
  std::string line;
  line.reserve(at.file.size() + 11 + message.size());
  line += at.file;
  line += ':';
  AppendRightAligned(line, at.line, 4);
  line += ',';
  AppendRightAligned(line, at.column, 3);
  line += ": ";
  line += message;
  return line;
}

void ReferenceResolver::Report(const SourcePosition& at,
                               std::string_view message) {
  // The sink is fetched from the model at each report rather than held.
  model_->DiagnosticSink()->Report(FormatReferenceReport(at, message));
}

Ref<DDItem> ReferenceResolver::ArrayItem(std::string_view array) {
  Ref<DDItemArray> found =
      kernel_->GetItemArray(NewItemRef(array, DDItemKind::ITEM_ARRAY));
  // A kernel that gives no array object yields Nothing, which callers treat the same as a missing
  // element.
  if (found.IsNothing()) return nullptr;
  return found->Item();
}

Ref<DDItemRef> ReferenceResolver::Accept(Ref<DDItemRef> ref,
                                         const ReferencePolicy& policy,
                                         const SourcePosition& at) {
  // A zero mask accepts every kind without a test.
  if (policy.accepted_kinds == 0) return ref;
  const int32_t kind = ref->Kind();
  // Kinds outside 0 to 31 have no bit in the mask and are rejected; for kCommandDataItem, only the
  // VARIABLE bit passes.
  if (kind >= 0 && kind < 32 && (policy.accepted_kinds & (1u << kind)) != 0) {
    return ref;
  }
  Report(at, policy.wrong_kind);
  return nullptr;
}

Ref<DDItemRef> ReferenceResolver::ElementMember(std::string_view array,
                                                int16_t index,
                                                std::string_view member,
                                                const ReferencePolicy& policy,
                                                const SourcePosition& at,
                                                const SourcePosition& member_at) {
  Ref<DDItem> array_item = ArrayItem(array);
  Ref<DDItem> element;
  if (!array_item.IsNothing()) {
    // The fixed index is wrapped as an integer Variant for the kernel's element lookup.
    element = kernel_->ArrayElement(array_item->AsItemArray(),
                                    Variant::Integer(index));
  }
  if (element.IsNothing()) {
    // The element step and the member step both find nothing.
    if (policy.report_missing_element) {
      // Both lines use the element position, not member_at; kMethodBody turns these off, so only
      // command and menu sites emit them.
      Report(at, kEvaluatesToNothing);
      Report(at, kEvaluatesToNothing);
    }
    return nullptr;
  }
  // Only policies that set element_must_be_collection test the element; others go straight to the
  // member lookup.
  if (policy.element_must_be_collection &&
      element->Reference()->Kind() != Code(DDItemKind::COLLECTION)) {
    Report(at, policy.element_kind);
    return nullptr;
  }
  Ref<DDItem> found = kernel_->CollectionMember(element->AsCollection(),
                                                Variant::String(std::string(member)));
  if (found.IsNothing()) {
    // A missing member is reported at member_at, which differs from at only for method bodies.
    if (policy.report_missing_member) Report(member_at, kEvaluatesToNothing);
    return nullptr;
  }
  // The kind test and any wrong-kind report also use the member position.
  return Accept(found->Reference(), policy, member_at);
}

Ref<DDItemRef> ReferenceResolver::ChosenElement(std::string_view array,
                                                std::string_view index_variable,
                                                const ReferencePolicy& policy,
                                                const SourcePosition& at) {
  Ref<DDItem> array_item = ArrayItem(array);
  // The index variable's value is read even when the array is missing, and it is passed to the
  // kernel as it is.
  const Variant value =
      kernel_
          ->GetVariable(NewItemRef(index_variable, DDItemKind::VARIABLE))
          ->Value.get();
  Ref<DDItem> element;
  if (!array_item.IsNothing()) {
    element = kernel_->ArrayElement(array_item->AsItemArray(), value);
  }
  if (element.IsNothing()) {
    // Unlike the member form, this form reports a missing element only once.
    if (policy.report_missing_element) Report(at, kEvaluatesToNothing);
    return nullptr;
  }
  // This form takes the element as it is, of whatever kind.
  return element->Reference();
}

Ref<DDItemRef> ReferenceResolver::CollectionMember(std::string_view collection,
                                                   std::string_view member) {
  // Both report flags are off and accepted_kinds is 0, so nothing is reported, every kind is
  // accepted, and the empty position is never used.
  static constexpr ReferencePolicy kSilent{.report_missing_element = false,
                                           .report_missing_member = false};
  return CollectionMember(collection, member, kSilent, {});
}

Ref<DDItemRef> ReferenceResolver::CollectionMember(
    std::string_view collection, std::string_view member,
    const ReferencePolicy& policy, const SourcePosition& at) {
  Ref<DDItemCollection> found = kernel_->GetCollection(
      NewItemRef(collection, DDItemKind::COLLECTION));
  Ref<DDItem> item;
  if (!found.IsNothing()) {
    item = kernel_->CollectionMember(found->Item()->AsCollection(),
                                     Variant::String(std::string(member)));
  }
  if (item.IsNothing()) {
    // A missing collection and a missing member both fall under report_missing_member and give one
    // line at `at`.
    if (policy.report_missing_member) Report(at, kEvaluatesToNothing);
    return nullptr;
  }
  return Accept(item->Reference(), policy, at);
}

std::string ReferenceResolver::MethodVariableName(
    std::string_view array, int16_t index, std::string_view member,
    const SourcePosition& element_at, const SourcePosition& member_at) {
  Ref<DDItemRef> ref =
      ElementMember(array, index, member, kMethodBody, element_at, member_at);
  // An unresolved or rejected member yields the name "!Nothing!" rather than an empty string.
  return ref.IsNothing() ? std::string(kNothingName) : ref->Name();
}

}  // namespace torvelin
