/*
 * Serves the component's embedded resources: icon bytes by group, a picture decoded from them, one
 * string by id, the version record, the type library description and two interface-id blobs.
 * LoadIconPicture looks the bytes up through IconGroup and passes them to DecodeIcon. DecodeIcon
 * checks the ICO container and its first image, a 24-bit bitmap, then copies the pixels and the
 * 1-bit mask top-down into a new StdPicture. Lookup and decoding failures raise HostError.
 */
#include "resources/resources.h"

#include <cstring>

#include "resources/icon_data.h"

namespace torvelin::resources {

// Any other group gives an empty span, which LoadIconPicture reports as an error.
std::span<const uint8_t> IconGroup(int group) {
  switch (group) {
    case kManufacturerIconGroup:
      return kMakerIco;
    case kDeviceIconGroup:
      return kDeviceIco;
    default:
      return {};
  }
}

namespace {

// Little-endian read. Callers check bounds first, since span indexing is unchecked.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) |
         (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

[[noreturn]] void BadIcon() {
  throw HostError(kErrInvalidProcedureCall, "Torvelin",
                  "the icon resource is not a 24-bit icon");
}

}  // namespace

Ref<StdPicture> DecodeIcon(std::span<const uint8_t> ico) {
  // The 22 bytes cover the 6-byte header and the first 16-byte directory entry. The reserved field
  // must be 0, the type 1, and the image count at least 1.
  if (ico.size() < 22 || U16(ico, 0) != 0 || U16(ico, 2) != 1 ||
      U16(ico, 4) < 1) {
    BadIcon();
  }
  const uint32_t size = U32(ico, 14);
  const uint32_t offset = U32(ico, 18);
  // Written as size > size() - offset so that no sum can overflow. The 40-byte minimum keeps the
  // reads at image offsets 0 to 15 in range.
  if (offset > ico.size() || size > ico.size() - offset || size < 40) BadIcon();
  std::span<const uint8_t> image = ico.subspan(offset, size);
  const int32_t width = static_cast<int32_t>(U32(image, 4));
  // The stored height counts colour rows and mask rows together, so a stored 64 gives 32 rows.
  const int32_t height = static_cast<int32_t>(U32(image, 8)) / 2;
  const uint16_t bpp = U16(image, 14);
  if (bpp != 24 || width <= 0 || height <= 0 || width > 256 || height > 256)
    BadIcon();
  // Three bytes per pixel, padded to a multiple of 4: width 5 gives 15 bytes, rounded up to 16.
  const size_t colour_row = ((static_cast<size_t>(width) * 3 + 3) / 4) * 4;
  // One bit per pixel, padded to 32 bits: width 48 gives 2 words, which is 8 bytes.
  const size_t mask_row = ((static_cast<size_t>(width) + 31) / 32) * 4;
  // The header's first field is its own length. The colour rows follow it, then the mask rows.
  const size_t header = U32(image, 0);
  if (header + colour_row * height + mask_row * height > image.size()) BadIcon();

  Ref<StdPicture> picture = New<StdPicture>();
  picture->width = width;
  picture->height = height;
  picture->bits_per_pixel = bpp;
  picture->pixels.resize(static_cast<size_t>(width) * height * 3);
  picture->mask.resize(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y) {
    // Rows are stored bottom-up.
    const size_t row = static_cast<size_t>(height - 1 - y);
    std::memcpy(&picture->pixels[static_cast<size_t>(y) * width * 3],
                &image[header + row * colour_row], static_cast<size_t>(width) * 3);
    const size_t mask_at = header + colour_row * height + row * mask_row;
    for (int32_t x = 0; x < width; ++x) {
      // The most significant bit comes first: x = 10 reads bit 7 - 2 = 5 of byte 1. Each mask
      // entry is 0 or 1.
      picture->mask[static_cast<size_t>(y) * width + x] =
          (image[mask_at + x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return picture;
}

Ref<StdPicture> LoadIconPicture(int group) {
  std::span<const uint8_t> ico = IconGroup(group);
  if (ico.empty()) {
    throw HostError(kErrInvalidProcedureCall, "Torvelin",
                    "no icon group " + std::to_string(group));
  }
  return DecodeIcon(ico);
}

std::string_view LoadString(int id) {
  return id == kMakerStringId ? "QUILLMAR" : "";
}

const VersionRecord kVersionRecord = {
    .file_version = {1, 4, 188, 39},
    .product_version = {1, 4, 0, 188},
    .file_flags = 0,
    .operating_system = "32-bit Windows",
    .file_type = "dynamic-link library",
    .language = 0x0409,
    .code_page = 0x04B0,
    .company_name = "Quillmar",
    .product_name = "Varelto S / xQV 5x / V01.00",
    .file_version_text = "1.04.0188",
    .product_version_text = "1.4.188.39",
    .internal_name = "Torvelin",
    .original_filename = "Torvelin.dll",
    .legal_copyright = "Copyright Quillmar. All rights reserved.",
    .ole_self_register = "",
};

const TypeLibrary kTypeLibrary = {
    .name = "Torvelin",
    .library_id = kTypeLibraryId,
    .version = "1.0",
    .locale = kLanguageUsEnglish,
    .platform = "32-bit Windows",
    .imports = {"stdole2 {00020430-0000-0000-C000-000000000046} 2.0",
                "JOVHartComps.dll {5E86A626-92F9-11D4-80F3-00E0291221F9}"},
    .types = {{
        {"_KernelInformation", "dispatch interface, dual",
         kKernelInformationDefaultInterface,
         "hidden, non-extensible, automation-compatible, version 1.0, no members"},
        {"KernelInformation", "class", kKernelInformationClassId,
         "creatable, version 1.0; implements _KernelInformation (default) and "
         "IKernelInformation"},
        {"_DDDataModel", "dispatch interface, dual", kDataModelDefaultInterface,
         "hidden, non-extensible, automation-compatible, version 1.0, no members"},
        {"DDDataModel", "class", kDataModelClassId,
         "creatable, version 1.0; implements _DDDataModel (default) and "
         "IDDDataModel {A2BFC9E3-753C-4753-9783-141CAB744611}"},
    }},
};

std::array<uint8_t, 20> InterfaceIdResource(std::string_view name) {
  std::string_view id;
  if (name == "_IID_KERNELINFORMATION") {
    id = kKernelInformationDefaultInterface;
  } else if (name == "_IID_DDDATAMODEL") {
    id = kDataModelDefaultInterface;
  } else {
    throw HostError(kErrInvalidProcedureCall, "Torvelin",
                    "no resource " + std::string(name));
  }
  // The length 16 in little-endian order comes first, then the id's 16 bytes from offset 4. An
  // unknown name has already thrown above.
  std::array<uint8_t, 20> out{16, 0, 0, 0};
  const std::array<uint8_t, 16> bytes = MakeGuid(id).Bytes();
  std::memcpy(out.data() + 4, bytes.data(), bytes.size());
  return out;
}

}  // namespace torvelin::resources
