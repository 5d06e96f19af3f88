// Every registered item, built on the in-memory host in the states a host may
// meet before it has read the device: no current values at all, every
// variable at 0, every variable null. Nothing may crash (the sanitizer build
// runs this too), and a request may fail only with a host error that the
// description itself raises.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"
#include "host/error.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// A fresh host object of the item's kind, carrying the item's reference.
Ref<HostObject> FreshObject(const std::string& name, DDItemKind kind) {
  switch (kind) {
    case DDItemKind::VARIABLE:
      return ComponentOnHost::Fresh<DDVariable>(name, kind);
    case DDItemKind::COMMAND:
      return ComponentOnHost::Fresh<DDHartCommand>(name, kind);
    case DDItemKind::MENU:
      return ComponentOnHost::Fresh<DDMenu>(name, kind);
    case DDItemKind::METHOD:
      return ComponentOnHost::Fresh<DDMethod>(name, kind);
    case DDItemKind::REFRESH:
      return ComponentOnHost::Fresh<DDRefreshRelation>(name, kind);
    case DDItemKind::UNIT:
      return ComponentOnHost::Fresh<DDUnitRelation>(name, kind);
    case DDItemKind::ITEM_ARRAY:
      return ComponentOnHost::Fresh<DDItemArray>(name, kind);
    case DDItemKind::COLLECTION:
      return ComponentOnHost::Fresh<DDItemCollection>(name, kind);
    default:
      return nullptr;
  }
}

// One member of the data model, called as the host calls it; its answer is
// not looked at here.
using Call = void (*)(IDDDataModel&, const Ref<Kernel>&,
                      const Ref<ComponentModel>&, std::string&,
                      Ref<HostObject>&);

template <auto kMember>
void CallMember(IDDDataModel& model, const Ref<Kernel>& kernel,
                const Ref<ComponentModel>& cm, std::string& name,
                Ref<HostObject>& obj) {
  (model.*kMember)(kernel, cm, name, obj);
}

// Every request the host makes for an item of each kind.
struct Request {
  DDItemKind kind;
  const char* what;
  Call call;
};
constexpr Request kRequests[] = {
    {DDItemKind::VARIABLE, "attributes",
     CallMember<&IDDDataModel::ComputeVarAttrs>},
    {DDItemKind::VARIABLE, "type", CallMember<&IDDDataModel::ComputeVarType>},
    {DDItemKind::VARIABLE, "validity",
     CallMember<&IDDDataModel::ComputeVarValidity>},
    {DDItemKind::COMMAND, "attributes",
     CallMember<&IDDDataModel::ComputeCmdAttrs>},
    {DDItemKind::MENU, "attributes",
     CallMember<&IDDDataModel::ComputeMenuAttrs>},
    {DDItemKind::METHOD, "attributes",
     CallMember<&IDDDataModel::ComputeMethodAttrs>},
    {DDItemKind::METHOD, "validity",
     CallMember<&IDDDataModel::ComputeMethodValidity>},
    {DDItemKind::REFRESH, "attributes",
     CallMember<&IDDDataModel::ComputeRefreshSpecifier>},
    {DDItemKind::UNIT, "attributes",
     CallMember<&IDDDataModel::ComputeUnitSpecifier>},
    {DDItemKind::ITEM_ARRAY, "attributes",
     CallMember<&IDDDataModel::ComputeArrayAttrs>},
    {DDItemKind::COLLECTION, "attributes",
     CallMember<&IDDDataModel::ComputeCollectionAttrs>},
};

struct Outcome {
  int items = 0;
  int requests = 0;
  // "name request: error number", one per failed request.
  std::set<std::string> failures;
};

Outcome BuildEveryItem(ComponentOnHost& c) {
  Outcome outcome;
  const Ref<Kernel> kernel = c.kernel();
  const Ref<ComponentModel> cm = c.component_model();
  for (const Ref<DDItem>& item : c.host().registry()->items()) {
    ++outcome.items;
    const std::string name = item->Reference()->Name();
    const auto kind = static_cast<DDItemKind>(item->Reference()->Kind());
    for (const Request& request : kRequests) {
      if (request.kind != kind) continue;
      ++outcome.requests;
      std::string n = name;
      Ref<HostObject> obj = FreshObject(name, kind);
      try {
        request.call(*c.model(), kernel, cm, n, obj);
      } catch (const HostError& error) {
        outcome.failures.insert(name + " " + request.what + ": " +
                                std::to_string(error.number()));
      }
    }
  }
  return outcome;
}

// Every variable, so every selector that a condition, a lock, a unit choice or
// an element index reads.
void SetEveryVariable(ComponentOnHost& c, const Variant& value) {
  for (std::string_view name : kVariableNames) {
    c.Set(std::string(name), value);
  }
}

// The expected failures are given per state as "name request: error number".
// The only item that raises a host error is the tool's X value, whose range
// is arithmetic over its bounds: a null bound is a type mismatch (13).
class WholeModelTest : public ::testing::Test {
 protected:
  void ExpectEveryItemBuilds(const std::set<std::string>& expected_failures) {
    const Outcome outcome = BuildEveryItem(c_);
    EXPECT_EQ(outcome.items, 712);
    EXPECT_EQ(outcome.requests, 712 + 2 * 510 + 46);
    EXPECT_EQ(outcome.failures, expected_failures);
  }

  ComponentOnHost c_;
};

TEST_F(WholeModelTest, EveryItemBuildsWithoutCurrentValues) {
  ExpectEveryItemBuilds({});
}

TEST_F(WholeModelTest, EveryItemBuildsWithEveryVariableAtZero) {
  SetEveryVariable(c_, Variant::Integer(0));
  ExpectEveryItemBuilds({});
}

TEST_F(WholeModelTest, EveryItemBuildsWithEveryVariableNull) {
  SetEveryVariable(c_, Variant::Null());
  ExpectEveryItemBuilds(
      {"parLinTypeX_00 attributes: 13", "parLinTypeX_00 type: 13"});
}

}  // namespace
}  // namespace torvelin
