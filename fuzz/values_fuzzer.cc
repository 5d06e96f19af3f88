// Arbitrary current values, of every automation type, for any variables,
// then the requests of the items that read them (fuzz/value_readers.h) and
// of a few items the input chooses, on one host reused from input to input.
//
// An input: one byte choosing the run of items built besides the readers,
// then up to 64 settings, each two bytes choosing the variable and the
// value's bytes.
#include <cmath>
#include <limits>
#include <vector>

#include "frame/item_names.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/value_readers.h"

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

const ValueReaders* readers = nullptr;

}  // namespace
}  // namespace torvelin::fuzz

// The readers are found before the first input, so that the requests made to
// find them count toward no input's coverage.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace torvelin::fuzz;
  readers = new ValueReaders(Host());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torvelin;
  fuzz::Bytes in(data, size);
  const uint8_t run = in.Byte();
  std::vector<fuzz::Setting> settings;
  for (int i = 0; i < 64 && !in.empty(); ++i) {
    const uint16_t pick = in.Take<uint16_t>();
    const size_t variable = pick % kVariableNames.size();
    settings.push_back({variable, fuzz::AValue(in)});
  }
  fuzz::RunInput(fuzz::Host(), *fuzz::readers, settings, run);
  return 0;
}
