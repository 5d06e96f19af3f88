// The host's services as the component calls them: the kernel over the
// current device instance, the component model with its item registry and
// diagnostic sink, and the method context of one method run.
#ifndef TORVELIN_HOST_SERVICES_H_
#define TORVELIN_HOST_SERVICES_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/model.h"

namespace torvelin {

class Kernel : public HostObject {
 public:
  std::string_view ClassName() const override { return "Kernel"; }
  void Describe(MemberVisitor&) const override {}

  // Resolves a reference of kind VARIABLE against the current device
  // instance.
  virtual Ref<DDVariable> GetVariable(const Ref<DDItemRef>& ref) = 0;
  virtual Ref<DDItemArray> GetItemArray(const Ref<DDItemRef>& ref) = 0;
  virtual Ref<DDItemCollection> GetCollection(const Ref<DDItemRef>& ref) = 0;
  // The element's item, or Nothing when the array has no element with that
  // index.
  virtual Ref<DDItem> ArrayElement(const Ref<DDItemArray>& array,
                                   const Variant& index) = 0;
  // The member's item, or Nothing when the collection has no such member.
  virtual Ref<DDItem> CollectionMember(const Ref<DDItemCollection>& collection,
                                       const Variant& member_name) = 0;
  virtual Ref<DDMethod> GetMethod(const Ref<DDItemRef>& ref) = 0;
};

class ItemRegistry : public HostObject {
 public:
  std::string_view ClassName() const override { return "ItemRegistry"; }
  void Describe(MemberVisitor&) const override {}
  virtual void Register(const Ref<DDItem>& item) = 0;
  virtual Ref<DDItem> Lookup(const Ref<DDItemRef>& ref) = 0;
};

class DiagnosticSink : public HostObject {
 public:
  std::string_view ClassName() const override { return "DiagnosticSink"; }
  void Describe(MemberVisitor&) const override {}
  virtual void Report(const std::string& text) = 0;
};

class MethodContext;

class ComponentModel : public HostObject {
 public:
  std::string_view ClassName() const override { return "ComponentModel"; }
  void Describe(MemberVisitor&) const override {}
  virtual Ref<torvelin::ItemRegistry> ItemRegistry() = 0;
  virtual Ref<torvelin::DiagnosticSink> DiagnosticSink() = 0;
  // The context of one method run, for the Obj and Name that
  // ExecuteMethodBody received.
  virtual Ref<torvelin::MethodContext> MethodContext(
      const Ref<HostObject>& obj, const std::string& name) = 0;
};

// A by-reference handle to one local of a method body, as the body hands its
// locals to MethodContext.SetLocals: the host reads the local's current value
// through it while the following built-in runs. A text-buffer local gives
// its buffer object, a numeric local its Long, a one-element array its
// element.
class LocalReference : public HostObject {
 public:
  std::string_view ClassName() const override { return "LocalReference"; }
  void Describe(MemberVisitor&) const override {}
  virtual Variant Value() const = 0;
};

// The built-ins of one method run. A name that names no variable (such as
// "!Nothing!") is the host's business: the in-memory host reads it as 0 and
// assigns nothing.
class MethodContext : public HostObject {
 public:
  std::string_view ClassName() const override { return "MethodContext"; }
  void Describe(MemberVisitor&) const override {}

  // Values by variable name. An assignment is seen by the next reads and
  // sends of the run; SaveValues makes the run's assignments last beyond
  // the run.
  virtual int16_t IntegerValue(const std::string& name) = 0;
  virtual int32_t LongValue(const std::string& name) = 0;
  virtual double FloatValue(const std::string& name) = 0;
  virtual void AssignInteger(const std::string& name, int16_t value) = 0;
  virtual void AssignLong(const std::string& name, int32_t value) = 0;
  virtual void AssignFloat(const std::string& name, double value,
                           bool& ok) = 0;
  virtual void AssignVariable(const std::string& destination,
                              const std::string& source) = 0;
  virtual void SaveValues() = 0;

  // Sends: one transaction with the device; the reply's values go to the
  // variables the transaction names. Send fills status, a three-character
  // buffer whose character 0 is the response code (0 is success).
  virtual void SendCommand(int32_t command) = 0;
  virtual void SendCommandTrans(int32_t command, int32_t transaction) = 0;
  virtual void Send(int32_t command, const Ref<DDTextBuffer>& status) = 0;

  // Status handling for the rest of the run: with action 1 (ABORT) a send
  // that meets the condition sets AbortStatus, with 0 (IGNORE) it does not.
  virtual void SetCommStatusHandling(int32_t mask, int32_t action) = 0;
  virtual void SetDeviceStatusHandling(int32_t mask, int32_t action) = 0;
  virtual void SetXmtrDeviceStatusHandling(int32_t mask, int32_t action) = 0;
  virtual void SetAllResponseCodesHandling(int32_t action) = 0;
  virtual void SetXmtrAllResponseCodesHandling(int32_t action) = 0;
  virtual void SetNoDeviceHandling(int32_t action) = 0;

  // Dialogue; prompts are already localised. ids is empty (the Integer 0)
  // or holds the one variable id whose value "%0" in the prompt shows.
  virtual void Acknowledge(const std::string& prompt,
                           std::span<const int32_t> ids) = 0;
  virtual void Delay(int32_t seconds, const std::string& prompt,
                     std::span<const int32_t> ids) = 0;
  // The zero-based index of the entry chosen from the ";"-separated options.
  virtual int32_t SelectFromList(const std::string& prompt,
                                 std::span<const int32_t> ids,
                                 const std::string& options) = 0;
  virtual void GetDeviceVariableValue(const std::string& prompt,
                                      std::span<const int32_t> ids,
                                      const std::string& name) = 0;
  virtual void DisplayResponseStatus(int32_t command, int32_t code) = 0;
  virtual void VariableId(const std::string& name, int32_t& id) = 0;
  // The user's language section of a language-tagged text.
  virtual std::string LocalizeText(const std::string& text) = 0;
  // The body's named locals, keyed by name, each value a LocalReference.
  virtual void SetLocals(const Ref<OrderedCollection>& locals) = 0;

  // Abort: non-zero once ProcessAbort ran, a send met an ABORT condition or
  // the user aborted a prompt.
  virtual int16_t AbortStatus() = 0;
  virtual void ProcessAbort() = 0;
  // The methods added and not removed, in the order added.
  virtual Ref<DDItemRefList> AbortMethods() = 0;
  virtual void AddAbortMethod(const std::string& name, bool& ok) = 0;
  virtual void RemoveAbortMethod(const std::string& name, bool& ok) = 0;
};

// The second face of a method context: the unit conversion table that the
// host keeps. A value v in the base unit of the row's quantity is
// (v + offset) x factor in the row's unit.
class UnitConversionTable {
 public:
  virtual ~UnitConversionTable() = default;
  virtual void AddUnit(int32_t index, double factor, double offset,
                       const std::string& label, const std::string& extra) = 0;
};

}  // namespace torvelin

#endif  // TORVELIN_HOST_SERVICES_H_
