// The in-memory host: one device instance, built from what registration
// hands over, with current values settable by name, a registry, a
// diagnostic sink that keeps every line and a kernel that can record the
// names it was asked for. The command-line host and the tests run the
// component on it.
#ifndef TORVELIN_HOST_MEMORY_MEMORY_HOST_H_
#define TORVELIN_HOST_MEMORY_MEMORY_HOST_H_

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/com.h"
#include "host/memory/method_record.h"
#include "host/memory/method_script.h"

namespace torvelin::memory {

class MemoryHost;
class MethodRun;

class MemoryRegistry final : public ItemRegistry {
 public:
  explicit MemoryRegistry(MemoryHost* host) : host_(host) {}
  void Register(const Ref<DDItem>& item) override;
  Ref<DDItem> Lookup(const Ref<DDItemRef>& ref) override;

  const std::vector<Ref<DDItem>>& items() const { return items_; }
  // The registered item of that name and kind, or Nothing.
  Ref<DDItem> Find(const std::string& name, int32_t kind) const;
  // The registered item of that name, of any kind, or Nothing.
  Ref<DDItem> FindAny(const std::string& name) const;

 private:
  MemoryHost* host_;
  std::vector<Ref<DDItem>> items_;
  std::map<std::pair<int32_t, std::string>, size_t> index_;
};

class MemorySink final : public DiagnosticSink {
 public:
  // A sink that keeps every line; with keep_lines false, one that takes
  // lines and keeps none (the sink of the host's own builds).
  explicit MemorySink(MemoryHost* host = nullptr, bool keep_lines = true)
      : host_(host), keep_lines_(keep_lines) {}
  void Report(const std::string& text) override;
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Takes the lines from position first on out of the sink.
  std::vector<std::string> TakeFrom(size_t first);

 private:
  MemoryHost* host_;  // the host whose method runs record the lines, or null
  bool keep_lines_;
  std::vector<std::string> lines_;
};

class MemoryComponentModel final : public ComponentModel {
 public:
  MemoryComponentModel(MemoryHost* host, Ref<MemorySink> sink)
      : host_(host), sink_(std::move(sink)) {}
  Ref<torvelin::ItemRegistry> ItemRegistry() override;
  Ref<torvelin::DiagnosticSink> DiagnosticSink() override;
  Ref<torvelin::MethodContext> MethodContext(const Ref<HostObject>& obj,
                                             const std::string& name) override;

 private:
  MemoryHost* host_;
  Ref<MemorySink> sink_;
};

class MemoryKernel final : public Kernel {
 public:
  explicit MemoryKernel(MemoryHost* host) : host_(host) {}
  Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) override;
  Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) override;
  Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) override;
  Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                           const Variant& index) override;
  Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                               const Variant& member_name) override;
  Ref<DDMethod> GetMethod(const Ref<DDItemRef>& ref) override;

 private:
  Ref<DDItem> Element(const Ref<DDItemArray>& array, const Variant& index);
  Ref<DDItem> Member(const Ref<DDItemCollection>& collection,
                     const Variant& member_name);
  MemoryHost* host_;
};

// The host error the in-memory kernel raises for a name it cannot resolve.
inline constexpr int32_t kErrItemNotFound = 0x0000A001;

// One row that a method added to the host's unit conversion table.
struct UnitRow {
  int32_t index = 0;
  double factor = 0;
  double offset = 0;
  std::string label;
  std::string extra;
};

class MemoryHost {
 public:
  // Takes a reference to the component's data model; the host builds item
  // arrays, collections and variables of its device instance through it.
  explicit MemoryHost(IDDDataModel* data_model);
  ~MemoryHost();
  MemoryHost(const MemoryHost&) = delete;
  MemoryHost& operator=(const MemoryHost&) = delete;

  // Runs the eight registration members, in the order a host does.
  void RegisterAll();

  IDDDataModel* data_model() const { return data_model_; }
  const Ref<MemoryKernel>& kernel() const { return kernel_; }
  const Ref<MemoryComponentModel>& component_model() const { return model_; }
  const Ref<MemoryRegistry>& registry() const { return registry_; }
  const Ref<MemorySink>& sink() const { return sink_; }
  // The sink of the host's own builds of its device instance; it keeps no
  // line.
  const Ref<MemorySink>& build_sink() const { return internal_sink_; }
  const Ref<DDItemRefList>& command_list() const { return command_list_; }
  const Ref<DDItemRefList>& relation_list() const { return relation_list_; }

  // Current values. A variable nobody set holds Empty. Setting a value that
  // names no registered variable raises the kernel's "not found" error.
  void SetValue(const std::string& name, Variant value);
  Variant Value(const std::string& name) const;

  // The read trace: while recording, every GetVariable appends the name.
  void StartRecording();
  std::vector<std::string> StopRecording();
  bool recording() const { return recording_; }

  // The registered variable of the device instance (attributes built), or
  // Nothing.
  Ref<DDVariable> Variable(const std::string& name);

  // Runs a method as a host does: ExecuteMethodBody with the method's name,
  // its registered object and in_abort, every method context of the run
  // answering from script. Unsaved assignments are dropped at the end; an
  // error that the body raises ends the run and is given in the result.
  // body, when given, runs in place of ExecuteMethodBody with the same
  // arguments (tests of the body frame run their own steps this way).
  using MethodBody = std::function<void(const Ref<Kernel>&,
                                        const Ref<ComponentModel>&,
                                        std::string& name, Ref<HostObject>& obj,
                                        bool& in_abort)>;
  MethodRunResult RunMethod(const std::string& name, const MethodScript& script,
                            bool in_abort = false,
                            const MethodBody& body = nullptr);

  // The command of that number, built for the current values, or Nothing.
  Ref<DDHartCommand> Command(int32_t number);
  // The id of a registered item (1 and up, in registration order), 0 for
  // none; the item of an id, or Nothing.
  int32_t ItemId(const std::string& name, DDItemKind kind) const;
  Ref<DDItem> ItemById(int32_t id) const;

  // The unit conversion table that methods fill.
  const std::vector<UnitRow>& unit_table() const { return unit_table_; }
  void AddUnitRow(UnitRow row) { unit_table_.push_back(std::move(row)); }

  // The method run in progress, or null.
  MethodRun* method_run() const { return method_run_; }
  // True while the host builds its own items: their service calls are not
  // the component's requests.
  bool building() const { return internal_builds_ > 0; }

 private:
  friend class MemoryKernel;
  friend class MemoryComponentModel;

  // One build of a device-instance item: when, and the variables whose
  // values it read, itself or through the items it used.
  struct Build {
    uint64_t at = 0;  // the generation it was made at
    std::vector<const HostObject*> inputs;
    // The build ended normally and read no other item whose build raised,
    // had not ended (a cycle) or was itself unsound (an item that reads
    // itself is exempt). Only a sound build is ever
    // current: any other is made anew at the next request of its item.
    bool sound = false;
    // While in progress: it read an item whose build is not sound.
    bool read_unsound = false;
    bool in_progress = false;
  };

  Ref<DDItem> Resolve(const Ref<DDItemRef>& ref, DDItemKind kind);
  // Builds the attributes of a device-instance item through the component,
  // once, or anew when the value of a variable it read changed since or the
  // last build was not sound, with neither the read trace nor the host call
  // trace seeing it. A build that raised raises again at the next request.
  // A build that asks for another item takes that item's inputs as its own.
  void EnsureBuilt(const Ref<DDItem>& item);
  void EnsureBuilt(const std::shared_ptr<ItemObject>& object);
  void Rebuild(const std::shared_ptr<ItemObject>& object, Build& build);
  // True when the build is sound and no input of it changed since it was
  // made.
  bool Current(const Build& build) const;

  IDDDataModel* data_model_;
  Ref<MemoryKernel> kernel_;
  Ref<MemoryComponentModel> model_;
  Ref<MemoryRegistry> registry_;
  Ref<MemorySink> sink_;
  // The host's own builds of its device instance report here, apart from
  // the lines of the requests it is asked to make; nobody reads them, so
  // this sink keeps none.
  Ref<MemorySink> internal_sink_;
  Ref<MemoryComponentModel> internal_model_;
  Ref<DDItemRefList> command_list_;
  Ref<DDItemRefList> relation_list_;
  // Counts the changes of values; changed_ holds each variable's last one.
  uint64_t generation_ = 1;
  std::unordered_map<const HostObject*, uint64_t> changed_;
  std::unordered_map<const HostObject*, Build> built_;
  std::vector<Build*> builds_;  // the builds in progress, innermost last
  bool recording_ = false;
  int internal_builds_ = 0;
  std::vector<std::string> reads_;
  std::map<int32_t, Ref<DDItem>> commands_;  // by number, once known
  std::vector<UnitRow> unit_table_;
  MethodRun* method_run_ = nullptr;
};

}  // namespace torvelin::memory

#endif  // TORVELIN_HOST_MEMORY_MEMORY_HOST_H_
