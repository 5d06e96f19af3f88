// Small procedures that the builders share: resetting flag sets before a
// builder sets its own, and a numeric test that nothing calls.
#ifndef TORVELIN_FRAME_SHARED_PROCEDURES_H_
#define TORVELIN_FRAME_SHARED_PROCEDURES_H_

#include "host/services.h"

namespace torvelin {

// Flag(0) to Flag(12) := false, in ascending order.
void ClearVarClassFlags(const Ref<Kernel>& kernel,
                        const Ref<ComponentModel>& model,
                        const Ref<DDVariableClassFlags>& flags);
// Handling(WRITE) := false, then Handling(READ) := false.
void ClearVarHandling(const Ref<Kernel>& kernel,
                      const Ref<ComponentModel>& model,
                      const Ref<DDVariable>& variable);
// Flag(0) to Flag(10) := false, in ascending order.
void ClearMethodClassFlags(const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>& model,
                           const Ref<DDMethodClassFlags>& flags);

// True (-1 as a Boolean) when the eleven exponent bits of value are all ones:
// a NaN or an infinity of either sign.
bool IsNaNOrInfinity(double value);

}  // namespace torvelin

#endif  // TORVELIN_FRAME_SHARED_PROCEDURES_H_
