/*
 * Implements the host's item model: lists, item references and typed views of an item, type specs
 * with enum and bit-enum rows, variables, commands, menus, methods, relations, arrays,
 * collections, a text buffer and a picture. Mutators and lookups report themselves in one of two
 * ways. An active CallRecorder receives them as one Op, whose target and argument are resolved
 * through Known; otherwise a text trace receives them as a line. When a recorder took the call,
 * PauseRecording keeps the nested work from being recorded again. Each Describe hands the object's
 * members to a MemberVisitor in a fixed order, and dumps show them in that order.
 */
#include "host/model.h"

#include <algorithm>

namespace torvelin {

// ---------------------------------------------------------------------------
// Lists.

void DDTransactionList::Add(Ref<DDTransaction> item, int32_t before,
                            int32_t after) {
  (void)after;
  // The add is recorded as one op: the list is the target, the transaction is the argument and
  // before is the number. after plays no part. AddOrReplace then runs with recording paused, so
  // its inner steps do not show up as separate ops.
  if (CallRecorder* recorder = ActiveRecorder()) {
    CallRecorder::Op op;
    op.kind = CallKind::kTransactionAdd;
    op.target = recorder->Known(this);
    op.arg = recorder->Known(item.get());
    op.number = before;
    recorder->Add(op);
    PauseRecording pause(recorder);
    AddOrReplace(std::move(item), before);
    return;
  }
  AddOrReplace(std::move(item), before);
}

// The list keeps one transaction per number. An item whose Number equals a held transaction's
// Number replaces it in place, keeps that position and ignores before. Only an item with a new
// number is inserted through AddUnrecorded at before.
void DDTransactionList::AddOrReplace(Ref<DDTransaction> item,
                                     int32_t before) {
  auto& items = mutable_items();
  for (Ref<DDTransaction>& held : items) {
    // An empty Ref on either side never matches, so an empty item is always inserted rather than
    // replacing anything.
    if (!item.IsNothing() && !held.IsNothing() &&
        held->Number.get() == item->Number.get()) {
      if (HostTrace* trace = HostTrace::CurrentText()) {
        trace->Add("DDTransactionList.Add(" + TraceText(item) +
                   ") replaces transaction " +
                   std::to_string(held->Number.get()));
      }
      held = std::move(item);
      return;
    }
  }
  if (HostTrace* trace = HostTrace::CurrentText()) {
    trace->Add("DDTransactionList.Add(" + TraceText(item) + ", " +
               std::to_string(before) + ")");
  }
  AddUnrecorded(std::move(item), before);
}

void DDValueList::Add(Variant value) {
  // A recorder takes precedence. The text line is written only when no recorder is present and the
  // trace takes text. In every case the value is appended below.
  if (HostTrace* trace = HostTrace::Current()) {
    if (CallRecorder* recorder = trace->recorder()) {
      CallRecorder::Op op;
      op.kind = CallKind::kValueAdd;
      op.target = recorder->Known(this);
      op.extra = recorder->Value(value);
      recorder->Add(op);
    } else if (trace->takes_text()) {
      trace->Add("DDValueList.Add(" + TraceText(value) + ")");
    }
  }
  values_.push_back(std::move(value));
}

void DDValueList::Describe(MemberVisitor& v) const {
  // Values are shown as unnamed elements in insertion order.
  for (const Variant& value : values_) v.ElementValue(value);
}

void OrderedCollection::Add(std::string key, Variant value) {
  // Keys are neither checked nor looked up, so a duplicate key adds a second entry. Describe shows
  // only the values, never the keys.
  entries_.emplace_back(std::move(key), std::move(value));
}

void OrderedCollection::Describe(MemberVisitor& v) const {
  for (const auto& entry : entries_) v.ElementValue(entry.second);
}

// ---------------------------------------------------------------------------
// Item references and views.

void DDItemRef::Init(std::string name, int32_t kind) {
  // Init may be called again; each call overwrites the name and kind. Only after the first call
  // does Describe show any members.
  if (HostTrace* trace = HostTrace::Current()) {
    if (CallRecorder* recorder = trace->recorder()) {
      CallRecorder::Op op;
      op.kind = CallKind::kReferenceInit;
      op.target = recorder->Known(this);
      op.extra = recorder->Text(name);
      op.number = kind;
      recorder->Add(op);
    } else if (trace->takes_text()) {
      trace->Add("DDItemRef.Init(\"" + name + "\", " + std::to_string(kind) +
                 ")");
    }
  }
  name_ = std::move(name);
  kind_ = kind;
  initialised_ = true;
}

void DDItemRef::RecordRead(CallRecorder& recorder, int32_t which) const {
  CallRecorder::Op op;
  op.kind = CallKind::kReferenceRead;
  op.target = recorder.Known(this);
  // A read of a reference the recorder does not know (kNone) is dropped rather than recorded
  // without a target.
  if (op.target == CallRecorder::kNone) return;
  op.number = which;
  recorder.Add(op);
}

std::string DDItemRef::TraceLabel() const {
  return "DDItemRef(\"" + name_ + "\", " + std::to_string(kind_) + ")";
}

void DDItemRef::Describe(MemberVisitor& v) const {
  // A reference that was never initialised shows no members in a dump.
  if (!initialised_) return;
  v.Scalar("Name", Variant::String(name_), false);
  v.Scalar("Kind", Variant::Long(kind_), false);
}

namespace {

// A call on self that gives an object, recorded as one call (RecordCall)
// of that kind with an integer argument.
template <class Result, class Call>
Ref<Result> RecordedCall(const HostObject* self, CallKind kind, Call&& call,
                         int32_t number = 0, uint8_t type = 0) {
  // number carries the call's integer argument, for example the value of an EnumValue lookup. type
  // carries the ItemView of a view call. RecordCall gets the op, self and the call that makes the
  // result.
  CallRecorder::Op op;
  op.kind = kind;
  op.type = type;
  op.number = number;
  return RecordCall<Result>(op, self, nullptr, std::forward<Call>(call));
}

template <class Result>
Ref<Result> RecordedView(const DDItem* item, ItemView view,
                         Ref<Result> (*make)(const DDItem*)) {
  // Each view is recorded as a single kView call whose type byte is the ItemView.
  return RecordedCall<Result>(
      item, CallKind::kView, [&] { return make(item); }, 0,
      static_cast<uint8_t>(view));
}

template <class T>
Ref<T> ViewAs(const std::shared_ptr<ItemObject>& item) {
  // dynamic_pointer_cast yields an empty pointer when the wrapped object is not a T. An As... view
  // of the wrong class therefore gives an empty Ref.
  return Ref<T>(std::dynamic_pointer_cast<T>(item));
}

}  // namespace

Ref<DDItem> ItemObject::Item() {
  return RecordedCall<DDItem>(
      this, CallKind::kItem, [this] {
        return New<DDItem>(
            std::static_pointer_cast<ItemObject>(shared_from_this()));
      });
}

Ref<DDItemRef> DDItem::Reference() const {
  return RecordedView<DDItemRef>(
      this, ItemView::kReference,
      [](const DDItem* item) { return item->item_->Reference.get(); });
}
Ref<DDVariable> DDItem::AsVariable() const {
  return RecordedView<DDVariable>(
      this, ItemView::kVariable,
      [](const DDItem* item) { return ViewAs<DDVariable>(item->item_); });
}
Ref<DDMethod> DDItem::AsMethod() const {
  return RecordedView<DDMethod>(
      this, ItemView::kMethod,
      [](const DDItem* item) { return ViewAs<DDMethod>(item->item_); });
}
Ref<DDItemArray> DDItem::AsItemArray() const {
  return RecordedView<DDItemArray>(
      this, ItemView::kItemArray,
      [](const DDItem* item) { return ViewAs<DDItemArray>(item->item_); });
}
Ref<DDItemCollection> DDItem::AsCollection() const {
  return RecordedView<DDItemCollection>(
      this, ItemView::kCollection,
      [](const DDItem* item) { return ViewAs<DDItemCollection>(item->item_); });
}
Ref<DDHartCommand> DDItem::AsCommand() const {
  return RecordedView<DDHartCommand>(
      this, ItemView::kCommand,
      [](const DDItem* item) { return ViewAs<DDHartCommand>(item->item_); });
}
Ref<DDMenu> DDItem::AsMenu() const {
  return RecordedView<DDMenu>(this, ItemView::kMenu, [](const DDItem* item) {
    return ViewAs<DDMenu>(item->item_);
  });
}
void DDItem::Describe(MemberVisitor& v) const {
  v.Object("Reference", item_->Reference.get().get());
}

// ---------------------------------------------------------------------------
// Flag sets and variables.

void DDVariableClassFlags::Describe(MemberVisitor& v) const {
  Visit(v, "Flag", Flag);
}
void DDMethodClassFlags::Describe(MemberVisitor& v) const {
  Visit(v, "Flag", Flag);
}

void DDEnumValue::Describe(MemberVisitor& v) const {
  Visit(v, "Value", Value);
  Visit(v, "Description", Description);
  Visit(v, "Help", Help);
}

void DDOutputClass::Describe(MemberVisitor& v) const {
  Visit(v, "Kind", Kind);
  Visit(v, "State", State);
}

void DDBitEnumStatus::Describe(MemberVisitor& v) const {
  Visit(v, "StatusClass", StatusClass);
  Visit(v, "OutputClasses", OutputClasses);
}

void DDBitEnumValue::Describe(MemberVisitor& v) const {
  Visit(v, "Value", Value);
  Visit(v, "Description", Description);
  Visit(v, "Help", Help);
  Visit(v, "Actions", Actions);
  Visit(v, "FunctionalClass", FunctionalClass);
  Visit(v, "Status", Status);
}

namespace {

// Rows are keyed by the value argument, not by the new row's own Value. For example,
// AddEnumValue(3, row) replaces a held row whose Value is 3 even when row->Value is 5. A key that
// is not present appends the row. The trace line is written before the search, so a replacement
// reads like an add in the trace.
template <class Row>
void AddRow(std::vector<Ref<Row>>& rows, int32_t value, Ref<Row> row,
            const char* member) {
  if (HostTrace* trace = HostTrace::CurrentText()) {
    trace->Add(std::string(member) + "(" + std::to_string(value) + ", " +
               TraceText(row) + ")");
  }
  for (Ref<Row>& held : rows) {
    if (held->Value.get() == value) {
      held = std::move(row);
      return;
    }
  }
  rows.push_back(std::move(row));
}

// A row addition, recorded as one call.
template <class Row>
bool RecordedAdd(DDTypeSpec* self, CallKind kind, int32_t value,
                 const Ref<Row>& row) {
  CallRecorder* recorder = ActiveRecorder();
  // Returns false when no recorder is active, and the caller then pauses nothing.
  if (recorder == nullptr) return false;
  CallRecorder::Op op;
  op.kind = kind;
  op.target = recorder->Known(self);
  op.arg = recorder->Known(row.get());
  op.number = value;
  recorder->Add(op);
  return true;
}

template <class Row>
Ref<Row> FindRow(const std::vector<Ref<Row>>& rows, int32_t value) {
  // Gives the first row whose Value equals value, or null when no row has it.
  for (const Ref<Row>& row : rows) {
    if (row->Value.get() == value) return row;
  }
  return nullptr;
}

}  // namespace

void DDTypeSpec::AddEnumValue(int32_t value, Ref<DDEnumValue> row) {
  // When the add was recorded, AddRow runs with recording paused. With no recorder, the pause is
  // given nullptr.
  const bool recorded = RecordedAdd(this, CallKind::kAddEnumValue, value, row);
  PauseRecording pause(recorded ? ActiveRecorder() : nullptr);
  AddRow(enums_, value, std::move(row), "DDTypeSpec.AddEnumValue");
}

void DDTypeSpec::AddBitEnumValue(int32_t value, Ref<DDBitEnumValue> row) {
  const bool recorded =
      RecordedAdd(this, CallKind::kAddBitEnumValue, value, row);
  PauseRecording pause(recorded ? ActiveRecorder() : nullptr);
  AddRow(bits_, value, std::move(row), "DDTypeSpec.AddBitEnumValue");
}

Ref<DDEnumValue> DDTypeSpec::EnumValue(int32_t value) const {
  // The lookup is recorded as one kEnumValue call with value as its number. The result is null
  // when no row has that value.
  return RecordedCall<DDEnumValue>(
      this, CallKind::kEnumValue, [&] { return FindRow(enums_, value); },
      value);
}

Ref<DDBitEnumValue> DDTypeSpec::BitEnumValue(int32_t value) const {
  return RecordedCall<DDBitEnumValue>(
      this, CallKind::kBitEnumValue, [&] { return FindRow(bits_, value); },
      value);
}

namespace {

// A list of rows shown as one member of a dump.
template <class Row>
class RowsView : public HostObject {
 public:
  // RowsView holds a reference to the vector, so it must not outlive the owning DDTypeSpec.
  // Describe creates it only as a local.
  explicit RowsView(const std::vector<Ref<Row>>& rows) : rows_(rows) {}
  std::string_view ClassName() const override { return "Rows"; }
  bool IsList() const override { return true; }
  void Describe(MemberVisitor& v) const override {
    for (const auto& row : rows_) v.Element(row.get());
  }

 private:
  const std::vector<Ref<Row>>& rows_;
};

}  // namespace

void DDTypeSpec::Describe(MemberVisitor& v) const {
  Visit(v, "TypeCode", TypeCode);
  Visit(v, "Size", Size);
  Visit(v, "ScalingFactor", ScalingFactor);
  Visit(v, "MinMaxUpperBound", MinMaxUpperBound);
  Visit(v, "DisplayFormat", DisplayFormat);
  Visit(v, "EditFormat", EditFormat);
  Visit(v, "MinValue", MinValue);
  Visit(v, "MaxValue", MaxValue);
  Visit(v, "HighestEnumValue", HighestEnumValue);
  // Row lists appear only when non-empty, so a spec with no rows has no EnumValues or
  // BitEnumValues member in its dump.
  if (!enums_.empty()) {
    RowsView<DDEnumValue> rows(enums_);
    v.Object("EnumValues", &rows);
  }
  Visit(v, "HighestBitValue", HighestBitValue);
  if (!bits_.empty()) {
    RowsView<DDBitEnumValue> rows(bits_);
    v.Object("BitEnumValues", &rows);
  }
  Visit(v, "IndexedArray", IndexedArray);
  Visit(v, "ValidIndexes", ValidIndexes);
}

DDVariable::DDVariable() {
  // Each variable starts with its own class-flags and type-spec objects, so their members can be
  // set without creating them first.
  ClassFlags.Init(New<DDVariableClassFlags>());
  TypeSpec.Init(New<DDTypeSpec>());
}

void DDVariable::Describe(MemberVisitor& v) const {
  Visit(v, "Validity", Validity);
  Visit(v, "Label", Label);
  Visit(v, "Help", Help);
  Visit(v, "ClassFlags", ClassFlags);
  Visit(v, "Handling", Handling);
  Visit(v, "ConstantUnit", ConstantUnit);
  Visit(v, "TypeSpec", TypeSpec);
  Visit(v, "PostEditActions", PostEditActions);
  Visit(v, "PostReadActions", PostReadActions);
  Visit(v, "PostWriteActions", PostWriteActions);
}

// ---------------------------------------------------------------------------
// Commands.

void DDDataItem::Describe(MemberVisitor& v) const {
  Visit(v, "Type", Type);
  Visit(v, "Reference", Reference);
  Visit(v, "Constant", Constant);
  Visit(v, "Mask", Mask);
  Visit(v, "Info", Info);
  Visit(v, "Index", Index);
}

void DDTransaction::Describe(MemberVisitor& v) const {
  Visit(v, "Number", Number);
  Visit(v, "Request", Request);
  Visit(v, "Reply", Reply);
}

void DDResponseCode::Describe(MemberVisitor& v) const {
  Visit(v, "Code", Code);
  Visit(v, "Type", Type);
  Visit(v, "Description", Description);
  Visit(v, "Help", Help);
}

DDHartCommand::DDHartCommand() { Transactions.Init(New<DDTransactionList>()); }

void DDHartCommand::Describe(MemberVisitor& v) const {
  Visit(v, "Number", Number);
  Visit(v, "Operation", Operation);
  // Transactions appear only when the list exists and holds at least one transaction.
  if (Transactions.get() && Transactions->Count() > 0) {
    v.Object("Transactions", Transactions.get().get());
  }
  Visit(v, "ResponseCodes", ResponseCodes);
}

// ---------------------------------------------------------------------------
// Menus, methods, relations, arrays, collections.

void DDMenuItem::Describe(MemberVisitor& v) const {
  Visit(v, "Reference", Reference);
  Visit(v, "Qualifier", Qualifier);
}

void DDMenu::Describe(MemberVisitor& v) const {
  Visit(v, "Label", Label);
  Visit(v, "Items", Items);
}

// Each method starts with its own class-flags object.
DDMethod::DDMethod() { ClassFlags.Init(New<DDMethodClassFlags>()); }

void DDMethod::Describe(MemberVisitor& v) const {
  Visit(v, "Validity", Validity);
  Visit(v, "Label", Label);
  Visit(v, "Help", Help);
  Visit(v, "ClassFlags", ClassFlags);
}

void DDRefreshRelation::Describe(MemberVisitor& v) const {
  Visit(v, "RefreshedItems", RefreshedItems);
  Visit(v, "TriggerItems", TriggerItems);
}

void DDUnitRelation::Describe(MemberVisitor& v) const {
  Visit(v, "UnitVariable", UnitVariable);
  Visit(v, "UnitItems", UnitItems);
}

void DDArrayElement::Describe(MemberVisitor& v) const {
  Visit(v, "Index", Index);
  Visit(v, "Reference", Reference);
  Visit(v, "Description", Description);
  Visit(v, "Help", Help);
}

void DDItemArray::Describe(MemberVisitor& v) const {
  Visit(v, "Label", Label);
  Visit(v, "Help", Help);
  Visit(v, "Elements", Elements);
}

void DDMember::Describe(MemberVisitor& v) const {
  Visit(v, "Name", Name);
  Visit(v, "Reference", Reference);
  Visit(v, "Description", Description);
  Visit(v, "Help", Help);
}

void DDItemCollection::Describe(MemberVisitor& v) const {
  Visit(v, "Label", Label);
  Visit(v, "Help", Help);
  Visit(v, "Members", Members);
}

// ---------------------------------------------------------------------------
// Text buffer and picture.

namespace {

// The byte offsets of the code points of a UTF-8 text.
std::vector<size_t> CodePointStarts(const std::string& text) {
  // Every byte that is not a continuation byte (10xxxxxx) counts as the start of a code point. For
  // example, "aé" (bytes 61 C3 A9) gives {0, 1}.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

// The lead byte decides the length, and bytes past the end read as 0. For example, C3 A9 gives
// (0x03 << 6) | 0x29 = 0xE9.
int32_t DecodeAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned c = byte(at);
  if (c < 0x80) return static_cast<int32_t>(c);
  if ((c & 0xE0) == 0xC0) return static_cast<int32_t>(((c & 0x1F) << 6) | (byte(at + 1) & 0x3F));
  if ((c & 0xF0) == 0xE0)
    return static_cast<int32_t>(((c & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) |
                                (byte(at + 2) & 0x3F));
  return static_cast<int32_t>(((c & 0x07) << 18) | ((byte(at + 1) & 0x3F) << 12) |
                              ((byte(at + 2) & 0x3F) << 6) | (byte(at + 3) & 0x3F));
}

// The number of bytes follows the code's range. For example, 0xE9 becomes C3 A9 and 0x41 stays one
// byte.
std::string Encode(int32_t code) {
  std::string out;
  const auto c = static_cast<uint32_t>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

// A negative size raises a subscript error. Setting a size also clears the text. A size of 0 means
// no limit for SetText, Char and SetChar.
void DDTextBuffer::SetSize(int32_t characters) {
  if (characters < 0) ThrowSubscriptOutOfRange("DDTextBuffer.Size");
  size_ = characters;
  text_.clear();
}

void DDTextBuffer::SetText(const std::string& text) {
  const std::vector<size_t> starts = CodePointStarts(text);
  // The text is cut at the byte offset where code point size_ starts. For example, size 2 and
  // "aéb" (starts {0, 1, 3}) keep substr(0, 3), which is "aé".
  if (size_ > 0 && starts.size() > static_cast<size_t>(size_)) {
    text_ = text.substr(0, starts[size_]);
  } else {
    text_ = text;
  }
}

int32_t DDTextBuffer::Char(int32_t index) const {
  // Within the size, an index beyond the stored text is not an error; the check below gives 0 for
  // it.
  if (index < 0 || (size_ > 0 && index >= size_)) {
    ThrowSubscriptOutOfRange("DDTextBuffer.Char");
  }
  const std::vector<size_t> starts = CodePointStarts(text_);
  if (static_cast<size_t>(index) >= starts.size()) return 0;
  return DecodeAt(text_, starts[index]);
}

void DDTextBuffer::SetChar(int32_t index, int32_t code) {
  if (index < 0 || (size_ > 0 && index >= size_)) {
    ThrowSubscriptOutOfRange("DDTextBuffer.Char");
  }
  // For example, text "ab" with SetChar(4, 'x') appends three NULs and records their starts 2, 3
  // and 4. The NUL at 4 is then replaced, giving "ab\0\0x".
  std::vector<size_t> starts = CodePointStarts(text_);
  // Pad with NUL characters up to the position.
  while (starts.size() <= static_cast<size_t>(index)) {
    starts.push_back(text_.size());
    text_ += '\0';
  }
  const size_t begin = starts[index];
  // The last code point ends at the end of the text. A replacement of a different byte length
  // shifts everything after it.
  const size_t end =
      static_cast<size_t>(index) + 1 < starts.size() ? starts[index + 1] : text_.size();
  text_.replace(begin, end - begin, Encode(code));
}

void DDTextBuffer::Describe(MemberVisitor& v) const {
  // Size and Text are always shown, even for an empty buffer.
  v.Scalar("Size", Variant::Long(size_), false);
  v.Scalar("Text", Variant::String(text_), false);
}

void StdPicture::Describe(MemberVisitor& v) const {
  // All three members are shown as longs, whatever they hold.
  v.Scalar("Width", Variant::Long(width), false);
  v.Scalar("Height", Variant::Long(height), false);
  v.Scalar("BitsPerPixel", Variant::Long(bits_per_pixel), false);
}

}  // namespace torvelin
