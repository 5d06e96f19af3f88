// The table transfer end to end: every number that parLin2index admits
// selects, through the command views, the X and Y variables of one table
// point in transaction 10 of commands 174 and 175, and those variables are
// the built point variables of that number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/test_support.h"
#include "variables/level/table_points.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;
using Names = std::vector<std::string>;

Ref<DDTransaction> TransactionTen(const Ref<DDHartCommand>& command) {
  for (const Ref<DDTransaction>& t : command->Transactions->items()) {
    if (t->Number.get() == 10) return t;
  }
  ADD_FAILURE() << "no transaction 10";
  return New<DDTransaction>();
}

// The variables that a list's items reference; "" for an empty reference.
Names References(const Ref<DDDataItemList>& list) {
  Names names;
  for (const Ref<DDDataItem>& item : list->items()) {
    names.push_back(item->Reference.get() ? item->Reference->Name() : "");
  }
  return names;
}

int32_t Bound(const IndexedProp<Variant>& bound) {
  return static_cast<int32_t>(*bound.Get(0).AsInteger());
}

TEST(PointTransferTest, EveryAdmittedNumberReachesItsPointVariables) {
  ComponentOnHost c;
  const Ref<DDVariable> index = c.VarAttrs("parLin2index");
  const int32_t first = Bound(index->TypeSpec->MinValue);
  const int32_t last = Bound(index->TypeSpec->MaxValue);
  ASSERT_EQ(first, kFirstTablePointNumber);
  ASSERT_EQ(last - first + 1, static_cast<int32_t>(kTablePointCount));

  for (int32_t number = first; number <= last; ++number) {
    const size_t n = static_cast<size_t>(number - first);
    SCOPED_TRACE(number);
    c.Set("parLin2index", Variant::Integer(static_cast<int16_t>(number)));
    const std::string x(kTablePointX[n]);
    const std::string y(kTablePointY[n]);
    const Ref<DDTransaction> read =
        TransactionTen(c.CmdAttrs("read_index_parameter"));
    EXPECT_EQ(References(read->Reply.get()),
              (Names{"response_code", "device_status", x, y}));
    const Ref<DDTransaction> write =
        TransactionTen(c.CmdAttrs("write_index_parameter"));
    EXPECT_EQ(References(write->Request.get()), (Names{"parLin2index", x, y}));
    EXPECT_EQ(References(write->Reply.get()),
              (Names{"response_code", "device_status", x, y}));

    // The referenced variables are the point's, built with its number.
    const Ref<DDVariable> x_var = c.VarAttrs(x);
    const Ref<DDVariable> y_var = c.VarAttrs(y);
    EXPECT_EQ(x_var->Label.get(), "X-Value " + std::to_string(n));
    EXPECT_EQ(y_var->Label.get(), "Y-Value " + std::to_string(n));
    EXPECT_EQ(x_var->TypeSpec->DisplayFormat.get(), "8.3f");
    EXPECT_EQ(y_var->TypeSpec->DisplayFormat.get(), "%G");
  }
  EXPECT_TRUE(c.Diagnostics().empty()) << c.Diagnostics().front();

  // Just outside the admitted numbers there is no point: both items are
  // reported and stay empty.
  for (int32_t number : {first - 1, last + 1}) {
    SCOPED_TRACE(number);
    c.Set("parLin2index", Variant::Integer(static_cast<int16_t>(number)));
    const size_t before = c.Diagnostics().size();
    EXPECT_EQ(References(TransactionTen(c.CmdAttrs("read_index_parameter"))
                             ->Reply.get()),
              (Names{"response_code", "device_status", "", ""}));
    EXPECT_EQ(c.Diagnostics().size(), before + 2);
  }
}

}  // namespace
}  // namespace torvelin
