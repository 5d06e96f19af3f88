// Reference expressions: items named through an item array and an index
// (optionally with a member name) or through a collection and a member name,
// resolved through the kernel at the moment a builder or a method body needs
// them. Nothing is cached, so every resolution sees the device instance's
// current state.
//
// A resolution that fails is not an error for the host: the site writes one
// line to the component model's diagnostic sink and goes on with the empty
// result. A line names the site's fixed position in the description's
// sources and one of the messages below:
//
//   00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing
//   11/17/0a01/QM170a01.ddl:2411, 19: reference evaluates to Nothing
//
// Each kind of site has its policy: which kinds the resolved item may have,
// and what is reported when it is missing or of another kind.
//
//   site                          form                 policy
//   command data item             array[i].MEMBER      kCommandDataItem
//                                 array[variable]      kCommandDataItem
//   menu item                     array[i].MEMBER      kMenuItem
//   element of dynamic_variables  array[variable]      kDynamicVariablesElement
//   method body                   array[i].MEMBER      MethodVariableName()
//   __JOV__connection_menu        collection.MEMBER    kMenuCollectionMember
//   (silent, untested)            collection.MEMBER    CollectionMember()
#ifndef TORVELIN_COMMANDS_REFERENCE_H_
#define TORVELIN_COMMANDS_REFERENCE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/command_def.h"
#include "host/services.h"

namespace torvelin {

// The messages of report lines, the text after ": ".
inline constexpr std::string_view kEvaluatesToNothing =
    "reference evaluates to Nothing";
inline constexpr std::string_view kMustEvaluateToVariable =
    "reference must evaluate to variable";
// Menu items; the text ends in one blank.
inline constexpr std::string_view kMustEvaluateToMenuItem =
    "reference must evaluate to variables, menus, edit displays, or methods ";
// Method bodies: the element is not a collection.
inline constexpr std::string_view kMustEvaluateToCollections =
    "reference must evaluate to collections";
// Method bodies: the member is not a variable (capital V).
inline constexpr std::string_view kMustEvaluateToVariableInMethod =
    "reference must evaluate to Variable";

// The name a method body uses for a reference that did not resolve.
inline constexpr std::string_view kNothingName = "!Nothing!";

// One report line: the file, a colon, the line right-aligned in four
// characters, a comma, the column right-aligned in three, a colon and a
// blank, and the message. Wider numbers are written whole.
std::string FormatReferenceReport(const SourcePosition& at,
                                  std::string_view message);

// A set of item kinds, one bit per DDItemKind.
constexpr uint32_t KindBit(DDItemKind kind) { return 1u << Code(kind); }

// What a site accepts and reports.
struct ReferencePolicy {
  // The kinds the resolved member may have (member form only); 0 accepts
  // every kind. A member of another kind is reported with wrong_kind and
  // gives the empty reference.
  uint32_t accepted_kinds = 0;
  std::string_view wrong_kind = {};
  // A missing array or element is reported at the element position; in the
  // member form the element step and the member step both report it, so the
  // same line comes twice.
  bool report_missing_element = true;
  // A missing member is reported once, at the member position.
  bool report_missing_member = true;
  // The element of the member form must itself be a collection (kind
  // COLLECTION), else element_kind is reported at the element position.
  bool element_must_be_collection = false;
  std::string_view element_kind = {};
};

// Command data items: a member must be a variable (an element chosen by an
// index variable is taken without a kind test).
inline constexpr ReferencePolicy kCommandDataItem{
    .accepted_kinds = KindBit(DDItemKind::VARIABLE),
    .wrong_kind = kMustEvaluateToVariable,
};
// Menu items: a member may be a variable, a menu, an edit display or a
// method.
inline constexpr ReferencePolicy kMenuItem{
    .accepted_kinds = KindBit(DDItemKind::VARIABLE) | KindBit(DDItemKind::MENU) |
                      KindBit(DDItemKind::EDIT_DISPLAY) |
                      KindBit(DDItemKind::METHOD),
    .wrong_kind = kMustEvaluateToMenuItem,
};
// The elements of dynamic_variables: any kind, a missing element reported
// once.
inline constexpr ReferencePolicy kDynamicVariablesElement{};
// Collection members on a menu: a missing collection or member is reported
// once; the member is taken of whatever kind.
inline constexpr ReferencePolicy kMenuCollectionMember{};
// Method bodies: a missing array or element is silent; the element must be a
// collection and the member a variable.
inline constexpr ReferencePolicy kMethodBody{
    .accepted_kinds = KindBit(DDItemKind::VARIABLE),
    .wrong_kind = kMustEvaluateToVariableInMethod,
    .report_missing_element = false,
    .element_must_be_collection = true,
    .element_kind = kMustEvaluateToCollections,
};

// Resolves reference expressions through the kernel of one request and
// reports to the diagnostic sink of its component model, asked for anew at
// every report. A kernel that gives no object for an item array is treated
// as if the array had no such element.
class ReferenceResolver {
 public:
  ReferenceResolver(const Ref<Kernel>& kernel, const Ref<ComponentModel>& model)
      : kernel_(kernel), model_(model) {}

  // array[index].member: the member's own reference as the kernel gives
  // it, or Nothing. member_at is where a missing or wrong member is
  // reported; the command and menu sites have one position for both.
  Ref<DDItemRef> ElementMember(std::string_view array, int16_t index,
                               std::string_view member,
                               const ReferencePolicy& policy,
                               const SourcePosition& at,
                               const SourcePosition& member_at);
  Ref<DDItemRef> ElementMember(std::string_view array, int16_t index,
                               std::string_view member,
                               const ReferencePolicy& policy,
                               const SourcePosition& at) {
    return ElementMember(array, index, member, policy, at, at);
  }

  // array[index_variable]: the element chosen by the index variable's
  // current value, passed to the kernel unconverted; the element's own
  // reference, or Nothing. The element's kind is not tested in this form;
  // of the policy only report_missing_element applies.
  Ref<DDItemRef> ChosenElement(std::string_view array,
                               std::string_view index_variable,
                               const ReferencePolicy& policy,
                               const SourcePosition& at);

  // collection.member, for the component's own collections: the member's
  // reference, or Nothing; nothing is tested or reported.
  Ref<DDItemRef> CollectionMember(std::string_view collection,
                                  std::string_view member);
  // collection.member as above, but a missing collection or member is
  // reported once at `at` (report_missing_member) and the member's kind is
  // tested as the policy says.
  Ref<DDItemRef> CollectionMember(std::string_view collection,
                                  std::string_view member,
                                  const ReferencePolicy& policy,
                                  const SourcePosition& at);

  // array[index].member in a method body: the name of the member variable,
  // or "!Nothing!" when it did not resolve (kMethodBody policy, reports at
  // the element's and the member's positions).
  std::string MethodVariableName(std::string_view array, int16_t index,
                                 std::string_view member,
                                 const SourcePosition& element_at,
                                 const SourcePosition& member_at);

 private:
  // The array's generic item view, or Nothing when the kernel gave no array.
  Ref<DDItem> ArrayItem(std::string_view array);
  void Report(const SourcePosition& at, std::string_view message);
  // Nothing, after reporting wrong_kind, when ref's kind is not accepted.
  Ref<DDItemRef> Accept(Ref<DDItemRef> ref, const ReferencePolicy& policy,
                        const SourcePosition& at);

  Ref<Kernel> kernel_;
  Ref<ComponentModel> model_;
};

}  // namespace torvelin

#endif  // TORVELIN_COMMANDS_REFERENCE_H_
