/*
 * Checks that the value readers, the items found to read each variable, include every item whose
 * answer changes when values are set, and that the fuzzer's reused host answers as a fresh one.
 * AnswerOfEveryItem turns each registered item's request into one string, so two hosts compare as
 * two vectors. Inputs supplies fixed settings and then a seeded draw from ValuePool. Set writes
 * the settings into a host. Each test builds its own ComponentOnHost, and answers compare by
 * index, which relies on every host listing its items in the same order.
 */
#include "fuzz/value_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/test_support.h"
#include "tools/json_dump.h"

namespace torvelin::fuzz {
namespace {

using testing::ComponentOnHost;

// Maps a name to its place in kVariableNames; a name Find does not find fails the running test
// through EXPECT_GE, though the function still returns.
size_t VariableIndex(std::string_view name) {
  const long at = kVariableNames.Find(name);
  EXPECT_GE(at, 0) << name;
  return static_cast<size_t>(at);
}

// Everything a request of each registered item answers: the object it
// built, the validity answer, the host error and the diagnostic lines.
std::vector<std::string> AnswerOfEveryItem(memory::MemoryHost& host) {
  std::vector<std::string> answers;
  for (const Ref<DDItem>& item : host.registry()->items()) {
    const Ref<DDItemRef> ref = item->Reference();
    // A fresh object per item, so no answer carries what the previous item's request left in its
    // object.
    Ref<HostObject> obj = memory::FreshObject(ref);
    // Cleared before the request so the appended lines are this item's alone.
    host.sink()->Clear();
    bool valid = false;
    std::string answer;
    try {
      memory::RequestItem(host.data_model(), host.kernel(),
                          host.component_model(), ref, obj, &valid);
    } catch (const HostError& e) {
      // A host error does not end the answer: the partly built object and the validity are still
      // appended, so a throwing item is compared on those as well.
      answer = std::string("error ") + e.what() + "\n";
    }
    answer += tools::ObjectJson(obj.get()).dump() + "\nvalid " +
              std::to_string(valid) + "\n";
    for (const std::string& line : host.sink()->lines()) answer += line + "\n";
    answers.push_back(std::move(answer));
  }
  // Leaves the sink empty for whatever the caller requests next.
  host.sink()->Clear();
  return answers;
}

// Renders "name=value " per setting for failure messages; {parOperatingMode, Integer(2)} gives the
// name, "=", TraceText of the value and a space.
std::string Describe(const std::vector<Setting>& settings) {
  std::string text;
  for (const Setting& s : settings) {
    text += std::string(kVariableNames[s.variable]) + "=" +
            TraceText(s.value) + " ";
  }
  return text;
}

// Values the conditions of the description compare with, and values no
// condition expects.
std::vector<Variant> ValuePool() {
  // Fifteen values spanning empty, null, every scalar kind, signed zero, a tiny double, infinity,
  // NaN, empty and numeric-looking strings and a fresh reference object.
  std::vector<Variant> pool = {
      Variant(), Variant::Null(), Variant::Boolean(true),
      Variant::Boolean(false), Variant::Byte(250), Variant::Long(65535),
      Variant::Single(2.5f), Variant::Double(-0.0), Variant::Double(1e-300),
      Variant::Double(std::numeric_limits<double>::infinity()),
      Variant::Double(std::numeric_limits<double>::quiet_NaN()),
      Variant::String(""), Variant::String("3"), Variant::String("abc"),
      Variant::Object(New<DDItemRef>().shared())};
  // Nine integers, -1 through 7, bringing the pool to 24 values.
  for (int16_t i = -1; i <= 7; ++i) pool.push_back(Variant::Integer(i));
  return pool;
}

// Sets of values: ones that reach items only through the host's builds,
// then a fixed pseudo-random draw, mostly among the variables some request
// reads.
std::vector<std::vector<Setting>> Inputs(const ValueReaders& readers) {
  std::vector<std::vector<Setting>> inputs = {
      // read_pv reads it only through the build of dynamic_variables.
      {{VariableIndex("primary_variable_code"), Variant::Integer(2)}},
      {{VariableIndex("primary_variable_code"), Variant::Integer(1)},
       {VariableIndex("secondary_variable_code"), Variant::Integer(0)}},
      // pressure_damping and the menus read it through parSWLock's build.
      {{VariableIndex("parSwitchStatus"), Variant::Integer(1)}},
      {{VariableIndex("parOperatingMode"), Variant::Integer(2)},
       {VariableIndex("parLevelType"), Variant::Integer(1)}},
      {{VariableIndex("parOperatingMode"), Variant::Integer(1)},
       {VariableIndex("parFlowType"), Variant::Integer(1)}},
      {{VariableIndex("format_table_index"), Variant::Integer(1)}},
      {{VariableIndex("parLin2index"), Variant::Integer(1)},
       {VariableIndex("variable_array_index"), Variant::Integer(2)}},
  };
  // The variables with at least one reader; it must not be empty, as the draw below takes a modulo
  // of its size.
  std::vector<size_t> read;
  for (size_t v = 0; v < kVariableNames.size(); ++v) {
    if (!readers.Readers(v).empty()) read.push_back(v);
  }
  const std::vector<Variant> pool = ValuePool();
  // A fixed seed, so every run draws the same 40 inputs and a failure repeats.
  std::mt19937 random(20240611);
  for (int n = 0; n < 40; ++n) {
    std::vector<Setting> settings;
    // Each drawn input sets between 1 and 6 variables, possibly the same one twice.
    const int count = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      // One draw in four picks any variable, including ones no item reads; the rest pick among the
      // read variables.
      const size_t variable = random() % 4 == 0
                                  ? random() % kVariableNames.size()
                                  : read[random() % read.size()];
      settings.push_back({variable, pool[random() % pool.size()]});
    }
    inputs.push_back(std::move(settings));
  }
  return inputs;
}

// Writes the settings in order, so a variable set twice keeps the later value.
void Set(memory::MemoryHost& host, const std::vector<Setting>& settings) {
  for (const Setting& s : settings) {
    host.SetValue(std::string(kVariableNames[s.variable]), s.value);
  }
}

// The readers are found through the requests made through a kernel of the
// fuzzer's; through the host's own kernel they are RequestItem's.
TEST(ValueReadersTest, RequestsThroughTheHostsKernelAreRequestItems) {
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  // A value other than the rest value, so the requests below read something the host was given.
  Set(host, {{VariableIndex("parOperatingMode"), Variant::Integer(2)}});
  for (const Ref<DDItem>& item : host.registry()->items()) {
    const Ref<DDItemRef> ref = item->Reference();
    // One answer string per way of requesting: the error text, the names recorded between
    // StartRecording and StopRecording, the trace lines, the sink lines and the object as JSON.
    auto request = [&](bool through) {
      Ref<HostObject> obj = memory::FreshObject(ref);
      host.sink()->Clear();
      HostTrace trace;
      host.StartRecording();
      std::string answer;
      try {
        if (through) {
          memory::RequestItem(host.data_model(), host.kernel(),
                              host.component_model(), ref, obj);
        } else {
          memory::RequestItem(host, ref, obj);
        }
      } catch (const HostError& e) {
        answer = e.what();
      }
      for (const std::string& name : host.StopRecording()) answer += name + " ";
      for (const std::string& line : trace.lines()) answer += line + "\n";
      for (const std::string& line : host.sink()->lines()) answer += line;
      return answer + tools::ObjectJson(obj.get()).dump();
    };
    // Both ways must agree on every part, for every registered item.
    EXPECT_EQ(request(true), request(false)) << ref->Name();
  }
}

// An item that reads none of the values an input sets answers as at rest,
// so the fuzzer loses nothing by leaving it out.
TEST(ValueReadersTest, ItemsThatReadNoneOfTheValuesAnswerAsAtRest) {
  // The rest answers, the reader probing and each input use separate hosts, so no input sees
  // another's values.
  ComponentOnHost at_rest;
  const std::vector<std::string> rest = AnswerOfEveryItem(at_rest.host());
  ComponentOnHost probed;
  const ValueReaders readers(probed.host());
  const auto& items = at_rest.host().registry()->items();
  int differing = 0;
  for (const std::vector<Setting>& input : Inputs(readers)) {
    // The union of the readers of every variable the input sets.
    std::set<size_t> chosen;
    for (const Setting& s : input) {
      chosen.insert(readers.Readers(s.variable).begin(),
                    readers.Readers(s.variable).end());
    }
    // A fresh host per input, so a differing answer can only come from this input.
    ComponentOnHost c;
    Set(c.host(), input);
    const std::vector<std::string> answers = AnswerOfEveryItem(c.host());
    for (size_t i = 0; i < answers.size(); ++i) {
      // Unchanged answers need no reader; each changed one must come from a chosen item.
      if (answers[i] == rest[i]) continue;
      ++differing;
      EXPECT_TRUE(chosen.count(i))
          << items[i]->Reference()->Name() << " answers otherwise for "
          << Describe(input) << " but is not among the readers";
    }
  }
  // The inputs do change what items answer.
  EXPECT_GT(differing, 100);
}

TEST(ValueReadersTest, ReadersOfAValueReadThroughABuild) {
  ComponentOnHost c;
  const ValueReaders readers(c.host());
  const auto& items = c.host().registry()->items();
  // True when the item is among the readers found for the variable.
  auto reads = [&](std::string_view variable, std::string_view item) {
    for (size_t i : readers.Readers(VariableIndex(variable))) {
      if (items[i]->Reference()->Name() == item) return true;
    }
    return false;
  };
  struct Case {
    std::string_view variable, item, through;
  };
  const Case cases[] = {
      {"primary_variable_code", "read_pv", "the item array dynamic_variables"},
      {"parSwitchStatus", "pressure_damping", "the variable parSWLock"},
      {"parSWLock", "pressure_damping", "its own rule"},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(reads(k.variable, k.item))
        << k.item << " reads " << k.variable << " through " << k.through;
  }
  // A variable no item reads has an empty reader list.
  EXPECT_TRUE(readers.Readers(VariableIndex("device_id")).empty());
}

// The fuzzer's host, reused from input to input, returns to rest after each
// input and answers the next one as a fresh host would.
TEST(ValueReadersTest, AReusedHostAnswersAsAFreshOne) {
  ComponentOnHost reused;
  const ValueReaders readers(reused.host());
  const std::vector<std::vector<Setting>> inputs = Inputs(readers);
  // Every third input is run, with the one after it as the next input; n + 1 < size keeps that
  // next input in range.
  for (size_t n = 0; n + 1 < inputs.size(); n += 3) {
    // The run byte wraps to 8 bits: n = 9 gives 333, stored as 77.
    RunInput(reused.host(), readers, inputs[n], static_cast<uint8_t>(n * 37));
    // After RunInput every variable must be back to empty.
    for (size_t v = 0; v < kVariableNames.size(); ++v) {
      EXPECT_TRUE(reused.host().Value(std::string(kVariableNames[v])).IsEmpty())
          << kVariableNames[v] << " after " << Describe(inputs[n]);
    }

    const std::vector<Setting>& next = inputs[n + 1];
    ComponentOnHost fresh;
    Set(fresh.host(), next);
    // The same settings on both hosts, so any difference comes from what the earlier input left
    // behind.
    Set(reused.host(), next);
    EXPECT_EQ(AnswerOfEveryItem(reused.host()),
              AnswerOfEveryItem(fresh.host()))
        << Describe(next) << " after " << Describe(inputs[n]);
    // Resets the next input's settings to empty, so the reused host starts the following round at
    // rest.
    for (const Setting& s : next) {
      reused.host().SetValue(std::string(kVariableNames[s.variable]),
                             Variant());
    }
  }
  // After all rounds the reused host must still match a fresh one.
  ComponentOnHost fresh;
  EXPECT_EQ(AnswerOfEveryItem(reused.host()), AnswerOfEveryItem(fresh.host()));
}

TEST(ValueReadersTest, ChosenItemsAreTheReadersAndARunThatTheByteSpreads) {
  ComponentOnHost c;
  const ValueReaders readers(c.host());
  const size_t n = readers.item_count();
  std::vector<char> chosen;
  std::vector<int> times(n, 0);
  // Every run byte from 0 to 255, with no settings.
  for (int run = 0; run < 256; ++run) {
    ChooseItems(readers, {}, static_cast<uint8_t>(run), chosen);
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
      count += chosen[i];
      times[i] += chosen[i];
    }
    // Each run picks at most ceil(n / 256) items: with n = 300, (300 + 255) / 256 = 2.
    EXPECT_LE(count, (n + 255) / 256);
  }
  // Across all 256 bytes every item is picked at least once.
  for (size_t i = 0; i < n; ++i) EXPECT_GT(times[i], 0) << "item " << i;

  const std::vector<Setting> input = {
      {VariableIndex("parOperatingMode"), Variant::Integer(1)}};
  // With a setting, every reader of its variable is chosen, whatever the run byte.
  ChooseItems(readers, input, 0, chosen);
  for (size_t i : readers.Readers(input[0].variable)) EXPECT_TRUE(chosen[i]);
}

}  // namespace
}  // namespace torvelin::fuzz
