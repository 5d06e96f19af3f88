// The component's own resources: the two icon groups, the string table, the
// version record, the type library description and the two interface-id
// resources.
#ifndef TORVELIN_RESOURCES_RESOURCES_H_
#define TORVELIN_RESOURCES_RESOURCES_H_

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/com.h"

namespace torvelin::resources {

// Icon groups, each one ICO file with one 24-bit image.
inline constexpr int kManufacturerIconGroup = 100;  // 32 by 32
inline constexpr int kDeviceIconGroup = 101;        // 48 by 48
// The bytes of an icon group's ICO file; empty for an unknown group.
std::span<const uint8_t> IconGroup(int group);
// Decodes an icon group into a new picture object; raises a HostError when
// the group does not exist or its bytes are not a 24-bit icon.
Ref<StdPicture> LoadIconPicture(int group);
Ref<StdPicture> DecodeIcon(std::span<const uint8_t> ico);

inline constexpr int kLanguageUsEnglish = 1033;

// The string table. String 1000 is read by no member.
inline constexpr int kMakerStringId = 1000;
std::string_view LoadString(int id);  // empty for an unknown id

// The version record.
struct VersionRecord {
  std::array<uint16_t, 4> file_version;
  std::array<uint16_t, 4> product_version;
  uint32_t file_flags;
  std::string_view operating_system;
  std::string_view file_type;
  uint16_t language;
  uint16_t code_page;
  std::string_view company_name;
  std::string_view product_name;
  std::string_view file_version_text;
  std::string_view product_version_text;
  std::string_view internal_name;
  std::string_view original_filename;
  std::string_view legal_copyright;
  std::string_view ole_self_register;
};
extern const VersionRecord kVersionRecord;

// The type library.
struct TypeInfo {
  std::string_view name;
  std::string_view kind;
  std::string_view id;
  std::string_view notes;
};
struct TypeLibrary {
  std::string_view name;
  std::string_view library_id;
  std::string_view version;
  int locale;
  std::string_view platform;
  std::string_view imports[2];
  std::array<TypeInfo, 4> types;
};
extern const TypeLibrary kTypeLibrary;

// The interface-id resources: the 32-bit length 16, then the 16 bytes of the
// id in the platform's layout.
std::array<uint8_t, 20> InterfaceIdResource(std::string_view name);

// Class and interface ids of the component's classes.
inline constexpr std::string_view kKernelInformationClassId =
    "{A83E752A-389A-487A-BBEF-A7E5FC85F745}";
inline constexpr std::string_view kKernelInformationDefaultInterface =
    "{2342C308-E7CA-4821-86E6-ECC52392E7DB}";
inline constexpr std::string_view kDataModelClassId =
    "{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}";
inline constexpr std::string_view kDataModelDefaultInterface =
    "{9ECFC783-1730-4FF0-AFB7-38EE5EA5DAB2}";
inline constexpr std::string_view kTypeLibraryId =
    "{35381386-B47C-4419-B95B-188B52D16D9B}";

}  // namespace torvelin::resources

#endif  // TORVELIN_RESOURCES_RESOURCES_H_
