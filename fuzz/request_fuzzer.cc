// A request by an arbitrary name, on a host object of an arbitrary kind (or
// Nothing), with the kernel or the component model possibly Nothing, through
// every member of the data model.
#include "frame/item_names.h"
#include "fuzz/fuzz_support.h"
#include "host/memory/requests.h"

namespace torvelin::fuzz {
namespace {

// Remainders 10 and 11 of choice % 12 give Nothing and a DDTypeSpec. Any other choice gives a
// fresh object of kind code choice % 10; for example, choice 14 gives kind 4.
Ref<HostObject> AnObject(uint8_t choice) {
  Ref<DDItemRef> ref = New<DDItemRef>();
  ref->Init("fuzz", choice % 10);
  switch (choice % 12) {
    case 10:
      return nullptr;
    case 11:
      return New<DDTypeSpec>();
    default:
      return memory::FreshObject(ref);
  }
}

// A name: one of the registered names (maybe cut or changed by a byte), or
// the bytes as they come.
std::string AName(Bytes& in) {
  const uint8_t how = in.Byte();
  // Raw text is taken before any pick bytes, so this path uses only the length byte and the text
  // itself.
  if (how % 4 == 3) return in.Text(255);
  const uint16_t pick = in.Take<uint16_t>();
  std::string name;
  switch (how % 4) {
    case 0:
      name = std::string(kVariableNames[pick % kVariableNames.size()]);
      break;
    case 1:
      name = std::string(kMenuNames[pick % kMenuNames.size()]);
      break;
    default:
      name = std::string(kMethodNames[pick % kMethodNames.size()]);
      break;
  }
  // Bit 0x10 halves the name. Bit 0x20 XORs the character at pick modulo the length with the next
  // byte, and a zero byte leaves it unchanged. The empty check guards the modulo when halving a
  // one-letter name left nothing.
  if (how & 0x10) name.resize(name.size() / 2);
  if ((how & 0x20) && !name.empty()) name[pick % name.size()] ^= in.Byte();
  return name;
}

}  // namespace
}  // namespace torvelin::fuzz

// The bytes are read in a fixed order: member, flags, object choice, then the name. Changing that
// order would give saved inputs different meanings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torvelin;
  fuzz::Bytes in(data, size);
  memory::MemoryHost& host = fuzz::Host();
  const uint8_t member = in.Byte();
  const uint8_t flags = in.Byte();
  Ref<HostObject> obj = fuzz::AnObject(in.Byte());
  std::string name = fuzz::AName(in);
  // Flag bits 1 and 2 replace the kernel and the component model with Nothing.
  const Ref<Kernel> kernel = (flags & 1) ? Ref<Kernel>() : Ref<Kernel>(host.kernel());
  const Ref<ComponentModel> cm = (flags & 2) ? Ref<ComponentModel>()
                                             : Ref<ComponentModel>(host.component_model());
  IDDDataModel* model = host.data_model();
  fuzz::ExpectOnlyHostErrors([&] {
    bool in_abort = flags & 4;
    // Remainder 15 repeats ComputeVarAttrs, so that member gets two of the sixteen values.
    // in_abort, taken from flag bit 4, reaches only ExecuteMethodBody.
    switch (member % 16) {
      case 0: model->ComputeVarAttrs(kernel, cm, name, obj); break;
      case 1: model->ComputeVarType(kernel, cm, name, obj); break;
      case 2: model->ComputeVarValidity(kernel, cm, name, obj); break;
      case 3: model->ComputeCmdAttrs(kernel, cm, name, obj); break;
      case 4: model->ComputeMenuAttrs(kernel, cm, name, obj); break;
      case 5: model->ComputeEditDisplayAttrs(kernel, cm, name, obj); break;
      case 6: model->ComputeMethodAttrs(kernel, cm, name, obj); break;
      case 7: model->ComputeMethodValidity(kernel, cm, name, obj); break;
      case 8: model->ExecuteMethodBody(kernel, cm, name, obj, in_abort); break;
      case 9: model->ComputeRefreshSpecifier(kernel, cm, name, obj); break;
      case 10: model->ComputeUnitSpecifier(kernel, cm, name, obj); break;
      case 11: model->ComputeWriteAsOneSpecifier(kernel, cm, name, obj); break;
      case 12: model->ComputeArrayAttrs(kernel, cm, name, obj); break;
      case 13: model->ComputeCollectionAttrs(kernel, cm, name, obj); break;
      case 14: model->GetCompilerAttrs(); break;
      default: model->ComputeVarAttrs(kernel, cm, name, obj); break;
    }
  });
  // Every input in the process shares this host, so its diagnostic lines are cleared after each
  // one.
  host.sink()->Clear();
  return 0;
}
