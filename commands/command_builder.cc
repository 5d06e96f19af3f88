/*
 * Turns command definitions into host objects. BuildCommand sets the command's number and
 * operation, then for each transaction creates a request list and a reply list, filled by
 * FillDataItems, and finally a new response-code list. NewDataItem makes one data item per field
 * in one of four forms. The member and element forms go through a single ReferenceResolver made
 * per build from the kernel and component model, so any index variables they depend on are read
 * while the command is being built.
 */
#include "commands/command_builder.h"

#include <string>

#include "commands/reference.h"
#include "frame/item_ref.h"

namespace torvelin {
namespace {

// Position code passed to every data-item Add, so each new item goes to the front of its list.
constexpr int32_t kFront = Code(DDListPosition::FRONT);

Ref<DDDataItem> NewDataItem(const DataItemDef& def,
                            ReferenceResolver& resolver) {
  Ref<DDDataItem> item = New<DDDataItem>();
  switch (def.form) {
    // A constant sets only Type and Constant; the test of read_unique_identifier checks that
    // Reference and Mask stay unset.
    case DataItemDef::Form::kConstant:
      // A constant has neither a reference nor a mask.
      item->Type = Code(DDDataItemType::CONSTANT);
      item->Constant = def.constant;
      break;
    // A plain variable always stores its mask, even when the mask is 0; index_info additionally
    // sets Index and Info, as on read_display_format's request index variable.
    case DataItemDef::Form::kVariable: {
      item->Type = Code(DDDataItemType::REFERENCE);
      item->Reference = NewItemRef(def.name, DDItemKind::VARIABLE);
      item->Mask = def.mask;
      if (def.index_info) {
        item->Index = true;
        item->Info = true;
      }
      break;
    }
    // Member and element forms get their reference from the resolver, which may hand back the
    // empty reference after reporting at def.site; their mask is always 0.
    case DataItemDef::Form::kMember:
      item->Type = Code(DDDataItemType::REFERENCE);
      item->Reference = resolver.ElementMember(def.name, def.index, def.member,
                                               kCommandDataItem, def.site);
      item->Mask = 0;
      break;
    case DataItemDef::Form::kElement:
      item->Type = Code(DDDataItemType::REFERENCE);
      item->Reference = resolver.ChosenElement(def.name, def.index_variable,
                                               kCommandDataItem, def.site);
      item->Mask = 0;
      break;
  }
  return item;
}

// Creates the items from the last field on the wire to the first, each
// inserted at the front of list.
void FillDataItems(std::span<const DataItemDef> wire_order,
                   const Ref<DDDataItemList>& list,
                   ReferenceResolver& resolver) {
  // Reverse walk with front insertion leaves the list in wire order: for fields A, B, C, C is
  // added first, then B before it, then A before B, which gives A, B, C.
  for (auto it = wire_order.rbegin(); it != wire_order.rend(); ++it) {
    list->Add(NewDataItem(*it, resolver), kFront, 0);
  }
}

}  // namespace

Ref<DDHartCommand> BuildCommand(const CommandDef& def, const Ref<Kernel>& kernel,
                                const Ref<ComponentModel>& model,
                                const Ref<DDHartCommand>& command) {
  // One resolver serves every transaction and list of this build.
  ReferenceResolver resolver(kernel, model);
  command->Number = def.number;
  command->Operation = Code(def.operation);
  for (const TransactionDef& tdef : def.transactions) {
    Ref<DDTransaction> transaction = New<DDTransaction>();
    transaction->Number = tdef.number;
    // Request is created and filled before Reply is created; the host-call-order tests expect
    // exactly this sequence.
    transaction->Request = New<DDDataItemList>();
    FillDataItems(tdef.request, transaction->Request.get(), resolver);
    transaction->Reply = New<DDDataItemList>();
    FillDataItems(tdef.reply, transaction->Reply.get(), resolver);
    // The transaction is appended only after both of its lists are filled.
    command->Transactions->Add(transaction);
  }
  // A new list on every build, so building twice on one object replaces the codes instead of
  // adding to them.
  command->ResponseCodes = New<DDResponseCodeList>();
  for (const ResponseCodeDef& cdef : def.response_codes) {
    Ref<DDResponseCode> code = New<DDResponseCode>();
    code->Code = cdef.code;
    code->Type = Code(cdef.type);
    code->Description = std::string(cdef.description);
    // Help is always set, to the empty string.
    code->Help = std::string();
    command->ResponseCodes->Add(code);
  }
  return command;
}

}  // namespace torvelin
