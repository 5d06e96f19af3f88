/*
 * Resets the flag sets of variables and methods to all false, one index at a time, and tests a
 * double's exponent bits for a NaN or an infinity.
 */
#include "frame/shared_procedures.h"

#include <cstdint>
#include <cstring>

namespace torvelin {

// The kernel and model arguments are unnamed and unused, so callers may pass null for them.
void ClearVarClassFlags(const Ref<Kernel>&, const Ref<ComponentModel>&,
                        const Ref<DDVariableClassFlags>& flags) {
  for (int32_t i = 0; i <= 12; ++i) flags->Flag.Set(i, false);
}

void ClearVarHandling(const Ref<Kernel>&, const Ref<ComponentModel>&,
                      const Ref<DDVariable>& variable) {
  variable->Handling.Set(Code(DDHandling::WRITE), false);
  variable->Handling.Set(Code(DDHandling::READ), false);
}

void ClearMethodClassFlags(const Ref<Kernel>&, const Ref<ComponentModel>&,
                           const Ref<DDMethodClassFlags>& flags) {
  for (int32_t i = 0; i <= 10; ++i) flags->Flag.Set(i, false);
}

bool IsNaNOrInfinity(double value) {
  // The high word of the double (bits 32 to 63); its bits 20 to 30 are the
  // exponent.
  uint64_t bits;
  // memcpy reads the double's bits without breaking aliasing rules.
  std::memcpy(&bits, &value, sizeof bits);
  const uint32_t high = static_cast<uint32_t>(bits >> 32);
  return ((high >> 20) & 0x7FF) == 0x7FF;
}

}  // namespace torvelin
