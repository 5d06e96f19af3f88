// The module BinaryShift: shifts of the bit pattern of a Byte, Integer or
// Long value within the value's own width. Nothing in the component calls
// them.
#ifndef TORVELIN_FRAME_BINARY_SHIFT_H_
#define TORVELIN_FRAME_BINARY_SHIFT_H_

#include <cstdint>

#include "host/variant.h"

namespace torvelin::BinaryShift {

// Logical (zero-filling) right shift; a negative count shifts left. A count
// of 0 returns the value unchanged, of any type; a count whose magnitude is
// the width or more gives 0 of the value's type. Types other than Byte,
// Integer and Long raise E_INVALIDARG "wrong data type" with the source
// "BinaryShift.RShift".
Variant RShift(const Variant& value, int32_t bits);
// Left shift, bits beyond the width lost; source "BinaryShift.LShift".
Variant LShift(const Variant& value, int32_t bits);

}  // namespace torvelin::BinaryShift

#endif  // TORVELIN_FRAME_BINARY_SHIFT_H_
