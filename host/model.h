// The host's data-model classes: every object the component creates with New
// or receives from the host, with the members the component uses, under the
// host's names. Each class is a HostObject; members nobody set stay unset.
#ifndef TORVELIN_HOST_MODEL_H_
#define TORVELIN_HOST_MODEL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "host/enums.h"
#include "host/object.h"

namespace torvelin {

class DDItem;
class DDItemRef;
class DDVariable;
class DDMethod;
class DDItemArray;
class DDItemCollection;
class DDHartCommand;
class DDMenu;

// ---------------------------------------------------------------------------
// Lists. Add(Item, Before, After) appends with Before 0 and inserts at the
// front with Before 1 (DDListPosition); After is not used.

template <class T>
class DDList : public HostObject {
 public:
  explicit DDList(const char* class_name) : class_name_(class_name) {}
  std::string_view ClassName() const override { return class_name_; }
  bool IsList() const override { return true; }

  void Add(Ref<T> item, int32_t before = kAppend, int32_t after = 0) {
    (void)after;
    if (HostTrace* trace = HostTrace::Current()) {
      if (CallRecorder* recorder = trace->recorder()) {
        if (Replayable<T>(*recorder)) {
          CallRecorder::Op op;
          op.kind = CallKind::kListAdd;
          op.type = ClassCode<T>();
          op.target = recorder->Known(this);
          op.arg = recorder->Known(item.get());
          op.number = before;
          recorder->Add(op);
        }
      } else if (trace->takes_text()) {
        trace->Add(std::string(class_name_) + ".Add(" + TraceText(item) + ", " +
                   std::to_string(before) + ")");
      }
    }
    AddUnrecorded(std::move(item), before);
  }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // Zero-based entry; raises "Subscript out of range" outside the list.
  const Ref<T>& Item(int32_t index) const {
    if (index < 0 || index >= Count()) ThrowSubscriptOutOfRange(class_name_);
    if (CallRecorder* recorder = ActiveRecorder()) {
      RecordEntries(*recorder, index, index + 1);
    }
    return items_[index];
  }
  // The entries; a record counts a read of each.
  const std::vector<Ref<T>>& items() const {
    if (CallRecorder* recorder = ActiveRecorder()) {
      RecordEntries(*recorder, 0, Count());
    }
    return items_;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Describe(MemberVisitor& v) const override {
    for (const auto& item : items_) v.Element(item.get());
  }

 protected:
  friend class CallReplay;
  std::vector<Ref<T>>& mutable_items() { return items_; }
  void AddUnrecorded(Ref<T> item, int32_t before) {
    if (before == kFront) {
      items_.insert(items_.begin(), std::move(item));
    } else {
      items_.push_back(std::move(item));
    }
  }

 private:
  void RecordEntries(CallRecorder& recorder, int32_t first,
                     int32_t last) const {
    if (!Replayable<T>(recorder)) return;
    const uint32_t target = recorder.Known(this);
    for (int32_t i = first; i < last; ++i) {
      CallRecorder::Op op;
      op.kind = CallKind::kListEntry;
      op.type = ClassCode<T>();
      op.target = target;
      op.number = i;
      op.result = recorder.Learn(items_[i].get(), sizeof(T));
      recorder.Add(op);
    }
  }
  static constexpr int32_t kAppend = static_cast<int32_t>(DDListPosition::APPEND);
  static constexpr int32_t kFront = static_cast<int32_t>(DDListPosition::FRONT);
  const char* class_name_;
  std::vector<Ref<T>> items_;
};

#define TORVELIN_LIST(Name, Element) \
  class Name : public DDList<Element> { \
   public: \
    Name() : DDList<Element>(#Name) {} \
  }

class DDDataItem;
class DDResponseCode;
class DDMenuItem;
class DDArrayElement;
class DDMember;
class DDOutputClass;
class DDTransaction;

TORVELIN_LIST(DDItemRefList, DDItemRef);
TORVELIN_LIST(DDOutputClassList, DDOutputClass);
TORVELIN_LIST(DDDataItemList, DDDataItem);
TORVELIN_LIST(DDResponseCodeList, DDResponseCode);
TORVELIN_LIST(DDMenuItemList, DDMenuItem);
TORVELIN_LIST(DDArrayElementList, DDArrayElement);

// Relation lists take one argument: every entry is appended.
class DDRelationItemList : public DDList<DDItemRef> {
 public:
  DDRelationItemList() : DDList<DDItemRef>("DDRelationItemList") {}
  void Add(Ref<DDItemRef> item) { DDList<DDItemRef>::Add(std::move(item)); }
};

// Members take one argument: every member is appended.
class DDMemberList : public DDList<DDMember> {
 public:
  DDMemberList() : DDList<DDMember>("DDMemberList") {}
  void Add(Ref<DDMember> item) { DDList<DDMember>::Add(std::move(item)); }
};

// A transaction added with the number of one already held replaces it in
// place, so a second request on one command does not double its
// transactions.
class DDTransactionList : public DDList<DDTransaction> {
 public:
  DDTransactionList() : DDList<DDTransaction>("DDTransactionList") {}
  void Add(Ref<DDTransaction> item, int32_t before = 0, int32_t after = 0);

 private:
  friend class CallReplay;
  void AddOrReplace(Ref<DDTransaction> item, int32_t before);
};

// A list of values (the valid indexes of an INDEX variable).
class DDValueList : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDValueList"; }
  bool IsList() const override { return true; }
  void Add(Variant value);
  int32_t Count() const { return static_cast<int32_t>(values_.size()); }
  const std::vector<Variant>& values() const { return values_; }
  void Describe(MemberVisitor& v) const override;

 private:
  friend class CallReplay;
  std::vector<Variant> values_;
};

// The platform's generic ordered collection of keyed entries.
class OrderedCollection : public HostObject {
 public:
  std::string_view ClassName() const override { return "Collection"; }
  bool IsList() const override { return true; }
  void Add(std::string key, Variant value);
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  const std::vector<std::pair<std::string, Variant>>& entries() const {
    return entries_;
  }
  void Describe(MemberVisitor& v) const override;

 private:
  std::vector<std::pair<std::string, Variant>> entries_;
};

// ---------------------------------------------------------------------------
// Item references and the generic item view.

class DDItemRef : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDItemRef"; }
  void Init(std::string name, int32_t kind);
  // Reads of the name and the kind count as host calls in a record.
  const std::string& Name() const {
    if (CallRecorder* recorder = ActiveRecorder()) RecordRead(*recorder, 0);
    return name_;
  }
  int32_t Kind() const {
    if (CallRecorder* recorder = ActiveRecorder()) RecordRead(*recorder, 1);
    return kind_;
  }
  bool IsInitialised() const { return initialised_; }
  void Describe(MemberVisitor& v) const override;
  std::string TraceLabel() const override;

 private:
  void RecordRead(CallRecorder& recorder, int32_t which) const;

  std::string name_;
  int32_t kind_ = 0;
  bool initialised_ = false;
};

// Base of the item classes (variables, commands, menus, methods, relations,
// item arrays, collections): each carries its item reference and gives its
// generic DDItem view.
class ItemObject : public HostObject {
 public:
  ObjProp<DDItemRef> Reference{"Reference"};
  // A new generic view of this item.
  Ref<DDItem> Item();
};

class DDItem : public HostObject {
 public:
  explicit DDItem(std::shared_ptr<ItemObject> item) : item_(std::move(item)) {}
  std::string_view ClassName() const override { return "DDItem"; }
  Ref<DDItemRef> Reference() const;
  Ref<DDVariable> AsVariable() const;
  Ref<DDMethod> AsMethod() const;
  Ref<DDItemArray> AsItemArray() const;
  Ref<DDItemCollection> AsCollection() const;
  Ref<DDHartCommand> AsCommand() const;
  Ref<DDMenu> AsMenu() const;
  const std::shared_ptr<ItemObject>& object() const { return item_; }
  void Describe(MemberVisitor& v) const override;

 private:
  std::shared_ptr<ItemObject> item_;
};

// ---------------------------------------------------------------------------
// Flag sets.

class DDVariableClassFlags : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDVariableClassFlags"; }
  IndexedProp<bool> Flag{"DDVariableClassFlags.Flag", 0, 12};
  void Describe(MemberVisitor& v) const override;
};

class DDMethodClassFlags : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDMethodClassFlags"; }
  IndexedProp<bool> Flag{"DDMethodClassFlags.Flag", 0, 10};
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// Variables and their types.

class DDEnumValue : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDEnumValue"; }
  Prop<int32_t> Value{"DDEnumValue.Value"};
  Prop<std::string> Description{"DDEnumValue.Description"};
  Prop<std::string> Help{"DDEnumValue.Help"};
  void Describe(MemberVisitor& v) const override;
};

class DDOutputClass : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDOutputClass"; }
  Prop<int32_t> Kind{"DDOutputClass.Kind"};
  IndexedProp<bool> State{"DDOutputClass.State", 0, 1};
  void Describe(MemberVisitor& v) const override;
};

class DDBitEnumStatus : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDBitEnumStatus"; }
  IndexedProp<bool> StatusClass{"DDBitEnumStatus.StatusClass", 0, 31};
  ObjProp<DDOutputClassList> OutputClasses{"DDBitEnumStatus.OutputClasses"};
  void Describe(MemberVisitor& v) const override;
};

class DDBitEnumValue : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDBitEnumValue"; }
  Prop<int32_t> Value{"DDBitEnumValue.Value"};
  Prop<std::string> Description{"DDBitEnumValue.Description"};
  Prop<std::string> Help{"DDBitEnumValue.Help"};
  ObjProp<DDItemRef> Actions{"DDBitEnumValue.Actions"};
  ObjProp<DDVariableClassFlags> FunctionalClass{"DDBitEnumValue.FunctionalClass"};
  ObjProp<DDBitEnumStatus> Status{"DDBitEnumValue.Status"};
  void Describe(MemberVisitor& v) const override;
};

class DDTypeSpec : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDTypeSpec"; }
  Prop<int32_t> TypeCode{"DDTypeSpec.TypeCode"};
  Prop<int16_t> Size{"DDTypeSpec.Size"};
  Prop<Variant> ScalingFactor{"DDTypeSpec.ScalingFactor"};
  Prop<int16_t> MinMaxUpperBound{"DDTypeSpec.MinMaxUpperBound"};
  Prop<std::string> DisplayFormat{"DDTypeSpec.DisplayFormat"};
  Prop<std::string> EditFormat{"DDTypeSpec.EditFormat"};
  IndexedProp<Variant> MinValue{"DDTypeSpec.MinValue", 0, 0x7fff};
  IndexedProp<Variant> MaxValue{"DDTypeSpec.MaxValue", 0, 0x7fff};
  Prop<int32_t> HighestEnumValue{"DDTypeSpec.HighestEnumValue"};
  Prop<int32_t> HighestBitValue{"DDTypeSpec.HighestBitValue"};
  ObjProp<DDItemArray> IndexedArray{"DDTypeSpec.IndexedArray"};
  ObjProp<DDValueList> ValidIndexes{"DDTypeSpec.ValidIndexes"};

  // A row with a value already held replaces that row in place.
  void AddEnumValue(int32_t value, Ref<DDEnumValue> row);
  void AddBitEnumValue(int32_t value, Ref<DDBitEnumValue> row);
  // The row with that value, or Nothing.
  Ref<DDEnumValue> EnumValue(int32_t value) const;
  Ref<DDBitEnumValue> BitEnumValue(int32_t value) const;
  const std::vector<Ref<DDEnumValue>>& enum_values() const { return enums_; }
  const std::vector<Ref<DDBitEnumValue>>& bit_enum_values() const {
    return bits_;
  }
  void Describe(MemberVisitor& v) const override;

 private:
  std::vector<Ref<DDEnumValue>> enums_;
  std::vector<Ref<DDBitEnumValue>> bits_;
};

class DDVariable : public ItemObject {
 public:
  DDVariable();
  std::string_view ClassName() const override { return "DDVariable"; }
  Prop<std::string> Label{"DDVariable.Label"};
  Prop<std::string> Help{"DDVariable.Help"};
  ObjProp<DDVariableClassFlags> ClassFlags{"DDVariable.ClassFlags"};
  IndexedProp<bool> Handling{"DDVariable.Handling", 0, 1};
  Prop<std::string> ConstantUnit{"DDVariable.ConstantUnit"};
  ObjProp<DDTypeSpec> TypeSpec{"DDVariable.TypeSpec"};
  // The host's validity flag; a host object that nobody set reads as valid.
  Prop<bool> Validity{"DDVariable.Validity"};
  // The current value; Empty until the host sets it.
  Prop<Variant> Value{"DDVariable.Value"};
  ObjProp<DDItemRefList> PostEditActions{"DDVariable.PostEditActions"};
  ObjProp<DDItemRefList> PostReadActions{"DDVariable.PostReadActions"};
  ObjProp<DDItemRefList> PostWriteActions{"DDVariable.PostWriteActions"};
  bool ValidityFlag() const { return Validity.is_set() ? Validity.get() : true; }
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// Commands.

class DDDataItem : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDDataItem"; }
  Prop<int32_t> Type{"DDDataItem.Type"};
  ObjProp<DDItemRef> Reference{"DDDataItem.Reference"};
  Prop<int16_t> Constant{"DDDataItem.Constant"};
  Prop<int32_t> Mask{"DDDataItem.Mask"};
  Prop<bool> Info{"DDDataItem.Info"};
  Prop<bool> Index{"DDDataItem.Index"};
  void Describe(MemberVisitor& v) const override;
};

class DDTransaction : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDTransaction"; }
  Prop<int32_t> Number{"DDTransaction.Number"};
  ObjProp<DDDataItemList> Request{"DDTransaction.Request"};
  ObjProp<DDDataItemList> Reply{"DDTransaction.Reply"};
  void Describe(MemberVisitor& v) const override;
};

class DDResponseCode : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDResponseCode"; }
  Prop<int32_t> Code{"DDResponseCode.Code"};
  Prop<int32_t> Type{"DDResponseCode.Type"};
  Prop<std::string> Description{"DDResponseCode.Description"};
  Prop<std::string> Help{"DDResponseCode.Help"};
  void Describe(MemberVisitor& v) const override;
};

class DDHartCommand : public ItemObject {
 public:
  DDHartCommand();
  std::string_view ClassName() const override { return "DDHartCommand"; }
  Prop<int32_t> Number{"DDHartCommand.Number"};
  Prop<int32_t> Operation{"DDHartCommand.Operation"};
  ObjProp<DDTransactionList> Transactions{"DDHartCommand.Transactions"};
  ObjProp<DDResponseCodeList> ResponseCodes{"DDHartCommand.ResponseCodes"};
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// Menus and methods.

class DDMenuItem : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDMenuItem"; }
  ObjProp<DDItemRef> Reference{"DDMenuItem.Reference"};
  IndexedProp<bool> Qualifier{"DDMenuItem.Qualifier", 0, 1};
  void Describe(MemberVisitor& v) const override;
};

class DDMenu : public ItemObject {
 public:
  std::string_view ClassName() const override { return "DDMenu"; }
  Prop<std::string> Label{"DDMenu.Label"};
  ObjProp<DDMenuItemList> Items{"DDMenu.Items"};
  void Describe(MemberVisitor& v) const override;
};

class DDMethod : public ItemObject {
 public:
  DDMethod();
  std::string_view ClassName() const override { return "DDMethod"; }
  Prop<std::string> Label{"DDMethod.Label"};
  Prop<std::string> Help{"DDMethod.Help"};
  ObjProp<DDMethodClassFlags> ClassFlags{"DDMethod.ClassFlags"};
  Prop<bool> Validity{"DDMethod.Validity"};
  bool ValidityFlag() const { return Validity.is_set() ? Validity.get() : true; }
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// Relations.

class DDRefreshRelation : public ItemObject {
 public:
  std::string_view ClassName() const override { return "DDRefreshRelation"; }
  ObjProp<DDRelationItemList> RefreshedItems{"DDRefreshRelation.RefreshedItems"};
  ObjProp<DDRelationItemList> TriggerItems{"DDRefreshRelation.TriggerItems"};
  void Describe(MemberVisitor& v) const override;
};

class DDUnitRelation : public ItemObject {
 public:
  std::string_view ClassName() const override { return "DDUnitRelation"; }
  ObjProp<DDItemRef> UnitVariable{"DDUnitRelation.UnitVariable"};
  ObjProp<DDRelationItemList> UnitItems{"DDUnitRelation.UnitItems"};
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// Item arrays and collections.

class DDArrayElement : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDArrayElement"; }
  Prop<int16_t> Index{"DDArrayElement.Index"};
  ObjProp<DDItemRef> Reference{"DDArrayElement.Reference"};
  Prop<std::string> Description{"DDArrayElement.Description"};
  Prop<std::string> Help{"DDArrayElement.Help"};
  void Describe(MemberVisitor& v) const override;
};

class DDItemArray : public ItemObject {
 public:
  std::string_view ClassName() const override { return "DDItemArray"; }
  Prop<std::string> Label{"DDItemArray.Label"};
  Prop<std::string> Help{"DDItemArray.Help"};
  ObjProp<DDArrayElementList> Elements{"DDItemArray.Elements"};
  void Describe(MemberVisitor& v) const override;
};

class DDMember : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDMember"; }
  Prop<std::string> Name{"DDMember.Name"};
  ObjProp<DDItemRef> Reference{"DDMember.Reference"};
  Prop<std::string> Description{"DDMember.Description"};
  Prop<std::string> Help{"DDMember.Help"};
  void Describe(MemberVisitor& v) const override;
};

class DDItemCollection : public ItemObject {
 public:
  std::string_view ClassName() const override { return "DDItemCollection"; }
  Prop<std::string> Label{"DDItemCollection.Label"};
  Prop<std::string> Help{"DDItemCollection.Help"};
  ObjProp<DDMemberList> Members{"DDItemCollection.Members"};
  void Describe(MemberVisitor& v) const override;
};

// ---------------------------------------------------------------------------
// The fixed-size text buffer that method bodies keep their character locals
// in.

class DDTextBuffer : public HostObject {
 public:
  std::string_view ClassName() const override { return "DDTextBuffer"; }
  // Size in characters; setting it clears the text.
  void SetSize(int32_t characters);
  int32_t Size() const { return size_; }
  // The text, cut to Size characters when a size is set.
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  // The character code at a zero-based position (a code point); 0 past the
  // end of the text, "Subscript out of range" outside the buffer.
  int32_t Char(int32_t index) const;
  void SetChar(int32_t index, int32_t code);
  void Describe(MemberVisitor& v) const override;

 private:
  int32_t size_ = 0;
  std::string text_;
};

// A picture object, as the icon members of the identity class return them.
class StdPicture : public HostObject {
 public:
  std::string_view ClassName() const override { return "StdPicture"; }
  int32_t width = 0;
  int32_t height = 0;
  int32_t bits_per_pixel = 0;
  // Rows top to bottom, three bytes (blue, green, red) a pixel.
  std::vector<uint8_t> pixels;
  // One byte a pixel: 1 where the mask makes it transparent.
  std::vector<uint8_t> mask;
  void Describe(MemberVisitor& v) const override;
};

// The replayed class of each host class a replay can make.
#define TORVELIN_HOST_CLASS_OF(T) \
  constexpr HostClass HostClassOf(const T*) { return HostClass::k##T; }
TORVELIN_REPLAYED_CLASSES(TORVELIN_HOST_CLASS_OF)
#undef TORVELIN_HOST_CLASS_OF

}  // namespace torvelin

#endif  // TORVELIN_HOST_MODEL_H_
