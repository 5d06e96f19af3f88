/*
 * Turns a definition's numeric literal into a Variant of the automation type it was written with;
 * an unset literal becomes the empty Variant.
 */
#include "variables/variable_def.h"

namespace torvelin {

Variant Literal::ToVariant() const {
  switch (kind) {
    case Kind::kInteger:
      return Variant::Integer(static_cast<int16_t>(value));
    case Kind::kLong:
      return Variant::Long(static_cast<int32_t>(value));
    case Kind::kDouble:
      return Variant::Double(value);
    case Kind::kNone:
      break;
  }
  return Variant();
}

}  // namespace torvelin
