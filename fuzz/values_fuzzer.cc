// Arbitrary current values, of every automation type, for the variables the
// model reads, then a build of the whole model on that device instance.
#include <cmath>
#include <limits>

#include "frame/item_names.h"
#include "fuzz/fuzz_support.h"
#include "host/memory/requests.h"

namespace torvelin::fuzz {
namespace {

Variant AValue(Bytes& in) {
  switch (in.Byte() % 11) {
    case 0: return Variant();
    case 1: return Variant::Null();
    case 2: return Variant::Boolean(in.Byte() & 1);
    case 3: return Variant::Byte(in.Byte());
    case 4: return Variant::Integer(in.Take<int16_t>());
    case 5: return Variant::Long(in.Take<int32_t>());
    case 6: return Variant::Single(in.Take<float>());
    case 7: return Variant::Double(in.Take<double>());
    case 8: return Variant::String(in.Text(64));
    case 9: {
      // The values the description's conditions compare with, and the
      // special doubles.
      static const double kSpecial[] = {
          0, 1, 2, 3, 4, 5, 6, 7, -1, 250, 32767, 65535, 1e-300, -0.0,
          std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()};
      return Variant::Double(kSpecial[in.Byte() % std::size(kSpecial)]);
    }
    default: return Variant::Object(New<DDItemRef>().shared());
  }
}

}  // namespace
}  // namespace torvelin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torvelin;
  fuzz::Bytes in(data, size);
  DDDataModel* model = new DDDataModel();
  memory::MemoryHost host(model);
  model->Release();
  host.RegisterAll();
  for (int i = 0; i < 64 && !in.empty(); ++i) {
    const uint16_t pick = in.Take<uint16_t>();
    const std::string name(kVariableNames[pick % kVariableNames.size()]);
    host.SetValue(name, fuzz::AValue(in));
  }
  fuzz::ExpectOnlyHostErrors([&] { memory::RequestEveryItem(host); });
  return 0;
}
