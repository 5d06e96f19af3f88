// The edit and copy methods: each copies one host variable into another and
// saves. Two keep the tank description and its host-only copy in step; two
// keep the two densities of the level adjustment in step, only in the level
// configurations where both are shown.
#include "methods/method_frame.h"

namespace torvelin {
namespace {

struct CopyMethod {
  std::string_view name;
  Condition when;  // none: always
  const char* destination;
  const char* source;
};

constexpr CopyMethod kCopyMethods[] = {
    {"m_CopyLocalToDevice_LevelTankDescription", Condition(),
     "parLevelTankDescription", "parLevelTankDescription_LOCAL"},
    {"m_CopyDeviceToLocal_LevelTankDescription", Condition(),
     "parLevelTankDescription_LOCAL", "parLevelTankDescription"},
    {"postedit_LevelAdjustDensity",
     Cond<"(ALL(`parOperatingMode` = 1, `parLevelType` = 0) OR "
          "ALL(`parOperatingMode` = 1, `parLevelType` = 2))">,
     "parVirtualLevelAdjustDensity", "parLevelAdjustDensity"},
    // The copy back happens only with dry adjustment.
    {"postedit_VirtualLevelAdjustDensity",
     Cond<"(ALL(`parOperatingMode` = 1, `parLevelType` = 0, "
          "`parLevelAdjustMode` = 1) OR ALL(`parOperatingMode` = 1, "
          "`parLevelType` = 2, `parLevelAdjustMode` = 1))">,
     "parLevelAdjustDensity", "parVirtualLevelAdjustDensity"},
};

template <size_t I>
void CopyBody(MethodFrame& f) {
  constexpr const CopyMethod& kMethod = kCopyMethods[I];
  if (!kMethod.when.empty() && !f.HoldsLong(kMethod.when)) return;
  f->AssignVariable(kMethod.destination, kMethod.source);
  f->SaveValues();
}

template <size_t... I>
constexpr auto MakeBodies(std::index_sequence<I...>) {
  return std::array<MethodBodyDef, sizeof...(I)>{
      MethodBodyDef{kCopyMethods[I].name, &CopyBody<I>}...};
}

constexpr auto kBodies =
    MakeBodies(std::make_index_sequence<std::size(kCopyMethods)>());

}  // namespace

std::span<const MethodBodyDef> CopyBodies() { return kBodies; }

}  // namespace torvelin
