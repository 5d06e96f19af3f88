// The variables that copy rows from a code table at request time, built on
// the in-memory host.
#include <gtest/gtest.h>

#include "frame/test_support.h"
#include "variables/catalog.h"
#include "variables/variable_builder.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// One variable whose rows are copied from a source table: the values copied and the highest enum
// value the built variable must report.
struct CopyCase {
  const char* variable;
  const char* source;
  std::vector<int32_t> copied;
  int32_t highest;
};

// output_transfer_function copies only row 0 yet reports 241 as highest, because it also keeps its
// own rows 1, 241 and 240.
const CopyCase kCopies[] = {
    {"write_protect", "write_protect_code", {0, 1, 250, 251, 252, 253}, 253},
    {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}, 2},
    {"output_transfer_function", "transfer_function_code", {0}, 241},
};

TEST(CopiedRowsTest, EachCopiedRowReadsItsSourceAfreshAndHasNoHelp) {
  ComponentOnHost c;
  for (const CopyCase& k : kCopies) {
    // Fetched from the host before building, so copied texts can be compared with the source rows.
    Ref<DDVariable> source = c.host().Variable(k.source);
    Ref<DDVariable> var;
    // ReadsOf collects the names of variables read while VarAttrs builds the variable; one read
    // per copied row is expected, e.g. six reads of write_protect_code for write_protect.
    const auto reads = c.ReadsOf([&] { var = c.VarAttrs(k.variable); });
    EXPECT_EQ(reads, std::vector<std::string>(k.copied.size(), k.source))
        << k.variable;
    EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), k.highest) << k.variable;
    for (int32_t value : k.copied) {
      Ref<DDEnumValue> row = var->TypeSpec->EnumValue(value);
      ASSERT_FALSE(row.IsNothing()) << k.variable << " " << value;
      EXPECT_EQ(row->Description.get(),
                source->TypeSpec->EnumValue(value)->Description.get());
      // Copied rows take only the description; help is left empty.
      EXPECT_EQ(row->Help.get(), "");
    }
  }
  // physical_signaling_codes has help texts of its own, which are not copied.
  Ref<DDVariable> codes = c.host().Variable("physical_signaling_codes");
  // Without help in the source, the empty help check above would prove nothing about copying.
  bool any_help = false;
  for (const auto& row : codes->TypeSpec->enum_values()) {
    any_help = any_help || !row->Help.get().empty();
  }
  EXPECT_TRUE(any_help);
}

TEST(CopiedRowsTest, OutputTransferFunctionKeepsItsOwnRowsInTheirOrder) {
  ComponentOnHost c;
  Ref<DDVariable> var = c.VarAttrs("output_transfer_function");
  std::vector<int32_t> values;
  for (const auto& row : var->TypeSpec->enum_values()) {
    values.push_back(row->Value.get());
  }
  // Copied row 0 comes first, then the variable's own rows as listed, 241 before 240, so the rows
  // are not sorted by value.
  EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 241, 240}));
}

TEST(CopiedRowsTest, PrivateLabelDistributorCopies79RowsOneReadEach) {
  ComponentOnHost c;
  Ref<DDVariable> var;
  const auto reads =
      c.ReadsOf([&] { var = c.VarAttrs("private_label_distributor"); });
  // One read of company_identification_code for each of the 79 copied rows.
  EXPECT_EQ(reads.size(), 79u);
  EXPECT_EQ(reads, std::vector<std::string>(79, "company_identification_code"));
  EXPECT_EQ(var->TypeSpec->enum_values().size(), 79u);
  EXPECT_EQ(var->TypeSpec->HighestEnumValue.get(), 253);
  Ref<DDVariable> source = c.host().Variable("company_identification_code");
  for (const auto& row : var->TypeSpec->enum_values()) {
    EXPECT_EQ(row->Description.get(),
              source->TypeSpec->EnumValue(row->Value.get())->Description.get());
    EXPECT_EQ(row->Help.get(), "");
  }
}

TEST(CopiedRowsTest, DeviceFlagsCopiesThreeBitsWithoutStatus) {
  ComponentOnHost c;
  Ref<DDVariable> var;
  const auto reads = c.ReadsOf([&] { var = c.VarAttrs("device_flags"); });
  // Three bits, each read once from flag_assignment.
  EXPECT_EQ(reads, std::vector<std::string>(3, "flag_assignment"));
  EXPECT_EQ(var->TypeSpec->HighestBitValue.get(), 4);
  Ref<DDVariable> source = c.host().Variable("flag_assignment");
  ASSERT_EQ(var->TypeSpec->bit_enum_values().size(), 3u);
  for (const auto& bit : var->TypeSpec->bit_enum_values()) {
    EXPECT_EQ(bit->Description.get(),
              source->TypeSpec->EnumValue(bit->Value.get())->Description.get());
    EXPECT_EQ(bit->Help.get(), "");
    // Status is set explicitly, but set to nothing; is_set tells this apart from a status never
    // set.
    EXPECT_TRUE(bit->Status.is_set());
    EXPECT_TRUE(bit->Status.get().IsNothing());
    EXPECT_TRUE(bit->Actions.get().IsNothing());
    EXPECT_TRUE(bit->FunctionalClass.get().IsNothing());
  }
}

TEST(CopiedRowsTest, ASourceWithoutTheRowEndsTheRequestWithAHostError) {
  ComponentOnHost c;
  // The host's source table lacks row 250.
  Ref<DDVariable> source = c.host().Variable("write_protect_code");
  // A new type spec holding every source row except 250; write_protect copies 0 and 1 before it
  // reaches 250.
  Ref<DDTypeSpec> partial = New<DDTypeSpec>();
  for (const auto& row : source->TypeSpec->enum_values()) {
    if (row->Value.get() != 250) partial->AddEnumValue(row->Value.get(), row);
  }
  // Swapping in the partial table makes the host serve it for later reads.
  source->TypeSpec = partial;
  // A fresh variable is handed in so its state can be inspected after the request throws.
  Ref<DDVariable> var = ComponentOnHost::Fresh<DDVariable>("write_protect",
                                                           DDItemKind::VARIABLE);
  EXPECT_THROW(c.VarAttrs("write_protect", var), HostError);
  // The rows before the missing one stay; no half-built row is added.
  std::vector<int32_t> values;
  for (const auto& row : var->TypeSpec->enum_values()) values.push_back(row->Value.get());
  EXPECT_EQ(values, (std::vector<int32_t>{0, 1}));
}

// A kernel that resolves nothing.
class EmptyKernel : public Kernel {
 public:
  // Every lookup fails with a HostError naming the item; the other lookups return null.
  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override {
    throw HostError(1, "Kernel", "no item " + ref->Name());
  }
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>&) override { return nullptr; }
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>&) override {
    return nullptr;
  }
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>&, const Variant&) override {
    return nullptr;
  }
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>&,
                               const Variant&) override {
    return nullptr;
  }
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>&) override { return nullptr; }
};

TEST(CopiedRowsTest, ASourceThatDoesNotResolveEndsTheRequest) {
  Ref<Kernel> kernel = New<EmptyKernel>();
  Ref<DDVariable> var = New<DDVariable>();
  // BuildVariable runs directly against the kernel, so the first copy from
  // physical_signaling_codes fails at GetVariable.
  EXPECT_THROW(BuildVariable(*FindVariableDef("physical_signaling_code"),
                             FindValidity("physical_signaling_code"), kernel,
                             nullptr, var),
               HostError);
  // The type spec exists but received no rows.
  EXPECT_TRUE(var->TypeSpec->enum_values().empty());
  // The variable's own attributes before the type stay set.
  EXPECT_TRUE(var->ClassFlags->Flag.IsSet(0));
}

TEST(StatusBytesTest, BitRowsCarryTheirStatusAndOutputClasses) {
  ComponentOnHost c;
  struct Bit {
    int32_t value;
    std::vector<int32_t> classes;
    // Cases with a kind also expect exactly one output class whose State bits follow manual.
    int32_t output_kind;  // -1: no output class
    bool manual;
  };
  const std::pair<const char*, std::vector<Bit>> cases[] = {
      {"device_status",
       {{1, {}, 0, false}, {2, {}, 0, false}, {4, {}, 2, false},
        {8, {}, 2, true}, {16, {13}, -1, false}, {32, {5}, -1, false},
        {64, {5, 15}, -1, false}, {128, {13}, -1, false}}},
      {"comm_status",
       {{2, {0, 9}, -1, false}, {8, {0, 9}, -1, false}, {16, {0, 9}, -1, false},
        {32, {0, 9}, -1, false}, {64, {0, 9}, -1, false}}},
  };
  for (const auto& [name, bits] : cases) {
    Ref<DDVariable> var = c.VarAttrs(name);
    const auto& rows = var->TypeSpec->bit_enum_values();
    ASSERT_EQ(rows.size(), bits.size()) << name;
    // Rows are compared by position, so the listed bit order matters as well as the values.
    for (size_t i = 0; i < bits.size(); ++i) {
      const Bit& bit = bits[i];
      const Ref<DDBitEnumValue>& row = rows[i];
      EXPECT_EQ(row->Value.get(), bit.value);
      EXPECT_EQ(row->Help.get(), "");
      Ref<DDBitEnumStatus> status = row->Status.get();
      ASSERT_FALSE(status.IsNothing());
      std::vector<int32_t> classes;
      // Collects the indexes whose flag is on, in the order values() yields them.
      for (const auto& [index, on] : status->StatusClass.values()) {
        if (on) classes.push_back(index);
      }
      std::vector<int32_t> expected = bit.classes;
      // Sorting lets a case list its status classes in any order.
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(classes, expected) << name << " bit " << bit.value;
      const auto& outputs = status->OutputClasses->items();
      // Zero output classes when output_kind is -1, otherwise exactly one.
      ASSERT_EQ(outputs.size(), bit.output_kind < 0 ? 0u : 1u);
      if (bit.output_kind >= 0) {
        EXPECT_EQ(outputs[0]->Kind.get(), bit.output_kind);
        // State bit 0 equals manual and bit 1 is its opposite.
        EXPECT_EQ(outputs[0]->State.Get(0), bit.manual);
        EXPECT_EQ(outputs[0]->State.Get(1), !bit.manual);
      }
    }
  }
}

}  // namespace
}  // namespace torvelin
