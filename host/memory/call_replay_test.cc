#include <gtest/gtest.h>

#include "frame/test_support.h"
#include "host/call_recorder.h"
#include "host/memory/requests.h"
#include "tools/json_dump.h"

namespace torvelin {
namespace {

using testing::ComponentOnHost;

// The requests of one item, recorded on the host and replayed on a fresh
// object: the replay makes the object the requests made.
TEST(CallReplayTest, AReplayedRequestBuildsWhatTheRequestBuilt) {
  const struct {
    const char* name;
    DDItemKind kind;
    size_t reports = 0;  // the lines the requests report
  } items[] = {
      {"transfer_function_code", DDItemKind::VARIABLE},  // enumeration rows
      {"device_status", DDItemKind::VARIABLE},           // bit rows
      {"format_table_index", DDItemKind::VARIABLE},      // reads array entries
      {"write_protect", DDItemKind::VARIABLE},           // copies rows
      {"read_dynamic_variables_and_pv_current", DDItemKind::COMMAND},
      {"read_display_format", DDItemKind::COMMAND, 1},
      {"root_menu", DDItemKind::MENU},
      {"loop_test", DDItemKind::METHOD},
      {"parTemperatureUnit_relation", DDItemKind::UNIT},
      {"LevelType_refresh", DDItemKind::REFRESH},
      {"dynamic_variables", DDItemKind::ITEM_ARRAY},
      {"var_collection_Pressure1AfterDamping", DDItemKind::COLLECTION},
  };
  ComponentOnHost c;
  memory::MemoryHost& host = c.host();
  for (const auto& item : items) {
    Ref<DDItemRef> ref = New<DDItemRef>();
    ref->Init(item.name, Code(item.kind));
    Ref<HostObject> built = memory::FreshObject(ref);
    host.sink()->Clear();
    CallRecorder recorder;
    const uint32_t kernel =
        recorder.Root(host.kernel().get(), sizeof(memory::MemoryKernel));
    const uint32_t model = recorder.Root(host.component_model().get(),
                                         sizeof(memory::MemoryComponentModel));
    const uint32_t root =
        recorder.Root(built.get(), memory::FreshObjectSize(ref->Kind()));
    // The reference the requests are made for, whose name and kind the
    // requests read.
    const uint32_t request = recorder.Root(ref.get(), sizeof(DDItemRef));
    {
      HostTrace trace(&recorder);
      memory::RequestItem(host, ref, built);
    }
    ASSERT_FALSE(recorder.failed()) << item.name << ": " << recorder.failure();
    ASSERT_FALSE(recorder.ops().empty()) << item.name;

    Ref<HostObject> replayed = memory::FreshObject(ref);
    CallReplay replay(recorder);
    replay.Own(kernel, host.kernel().shared());
    replay.Own(model, host.component_model().shared());
    replay.Borrow(root, replayed.get());
    replay.Borrow(request, ref.get());
    ASSERT_EQ(c.Diagnostics().size(), item.reports) << item.name;
    replay.Run(0, recorder.ops().size());
    EXPECT_EQ(tools::ObjectJson(replayed.get()), tools::ObjectJson(built.get()))
        << item.name;
    // The replay makes the requests' reports again.
    EXPECT_EQ(c.Diagnostics().size(), 2 * item.reports) << item.name;
  }
}

}  // namespace
}  // namespace torvelin
