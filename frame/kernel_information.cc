/*
 * Answers the host's questions about the device: fixed texts, icons decoded from embedded icon
 * groups, the product version text, and the folder the module was loaded from, found through
 * dladdr. StandardMenuName maps the host's numbered standard menu entries to menu names, and
 * StdMenuEntry copies that answer into a string. LiveObjectCount is one process-wide counter that
 * the module's LockServer raises and lowers and that DllCanUnloadNow reads.
 */
#include "frame/kernel_information.h"

#include <dlfcn.h>

#include <filesystem>

#include "resources/resources.h"

namespace torvelin {

// A function-local static is built on first use, so any translation unit can touch the counter
// during static initialization without depending on file order.
std::atomic<int32_t>& LiveObjectCount() {
  static std::atomic<int32_t> count{0};
  return count;
}

// Ids 4 and 5 share one name; 7 to 10, 13 and any other number, negatives included, give the empty
// text.
std::string_view StandardMenuName(int32_t menu_id) {
  switch (menu_id) {
    case 1:
      return "upload_variables";
    case 2:
      return "menu_Print_Offline";
    case 3:
      return "menu_Print_Online";
    case 4:
    case 5:
      return "menuObserveTrend";
    case 6:
      // A name the host knows; the description defines no item of it.
      return "__JOV__status_display";
    case 11:
      return "menu_Simulation";
    case 12:
      return "__JOV__connection_menu";
    default:
      return "";
  }
}

// The default interface id is parsed once, on the first call; Answer accepts either it or
// IID_IKernelInformation.
HResult KernelInformation::QueryInterface(const Guid& iid, void** object) {
  static const Guid kDefault =
      MakeGuid(resources::kKernelInformationDefaultInterface);
  return Answer(iid, object, {IID_IKernelInformation, kDefault});
}

std::string KernelInformation::DeviceDescription() {
  return "Pressure (Differential)";
}

Ref<StdPicture> KernelInformation::DeviceIcon() {
  return resources::LoadIconPicture(resources::kDeviceIconGroup);
}

std::string KernelInformation::DeviceName() {
  return "Varelto S / xQV 5x / V01.00";
}

std::string KernelInformation::ExternalHelpFile() { return ""; }

int32_t KernelInformation::ExtMenuEntry(int32_t) { return 0; }

void KernelInformation::GetExtMenuDescription(int32_t, int32_t&, std::string&,
                                              std::string&) {
  // The component offers no extension menus: the arguments stay as the
  // caller set them.
}

std::string KernelInformation::GetLocalVersion() {
  return " " + std::string(resources::kVersionRecord.product_version_text);
}

Ref<StdPicture> KernelInformation::ManufacturerIcon() {
  return resources::LoadIconPicture(resources::kManufacturerIconGroup);
}

std::string KernelInformation::ManufacturerName() { return "Quillmar"; }

std::string KernelInformation::ServerName() { return "Torvelin.dll"; }

// dladdr is given the address of a function of this module, so dli_fname names the module's own
// file rather than the executable; an empty string is returned when the lookup fails.
std::string KernelInformation::ServerPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&StandardMenuName), &info) == 0 ||
      info.dli_fname == nullptr) {
    return "";
  }
  std::error_code error;
  std::filesystem::path module =
      std::filesystem::weakly_canonical(info.dli_fname, error);
  // weakly_canonical resolves links and dot parts; if it reports an error, the plain absolute path
  // is used instead.
  if (error) module = std::filesystem::absolute(info.dli_fname);
  std::string folder = module.parent_path().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string KernelInformation::StdMenuEntry(int32_t MenuId) {
  return std::string(StandardMenuName(MenuId));
}

}  // namespace torvelin
