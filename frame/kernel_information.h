// KernelInformation: how the host learns to present the device before it
// builds any data model. Every member is a constant, a resource of the
// component or, for ServerPath, the folder the component was loaded from.
#ifndef TORVELIN_FRAME_KERNEL_INFORMATION_H_
#define TORVELIN_FRAME_KERNEL_INFORMATION_H_

#include <string>
#include <string_view>

#include "frame/com_object.h"

namespace torvelin {

// The menu name behind one of the host's numbered standard menu entries; the
// empty text for every other number.
std::string_view StandardMenuName(int32_t menu_id);

class KernelInformation final : public ComObject<IKernelInformation> {
 public:
  HResult QueryInterface(const Guid& iid, void** object) override;

  std::string DeviceDescription() override;
  Ref<StdPicture> DeviceIcon() override;
  std::string DeviceName() override;
  std::string ExternalHelpFile() override;
  int32_t ExtMenuEntry(int32_t Index) override;
  void GetExtMenuDescription(int32_t Index, int32_t& ApplicationID,
                             std::string& Name,
                             std::string& Description) override;
  std::string GetLocalVersion() override;
  Ref<StdPicture> ManufacturerIcon() override;
  std::string ManufacturerName() override;
  std::string ServerName() override;
  std::string ServerPath() override;
  std::string StdMenuEntry(int32_t MenuId) override;
};

}  // namespace torvelin

#endif  // TORVELIN_FRAME_KERNEL_INFORMATION_H_
