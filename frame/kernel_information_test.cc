/*
 * Checks the identity answers, the extension-menu calls that do nothing, the standard menu table,
 * the icons, and the embedded resources behind them: icon groups, strings, the version record, the
 * type library and interface id records. The fixture creates one KernelInformation for each test
 * and releases it in its destructor.
 */
#include "frame/kernel_information.h"

#include <gtest/gtest.h>

#include "resources/resources.h"

namespace torvelin {
namespace {

class KernelInformationTest : public ::testing::Test {
 protected:
  ~KernelInformationTest() override { info_->Release(); }
  KernelInformation* info_ = new KernelInformation();
};

TEST_F(KernelInformationTest, AnswersTheDevicesIdentity) {
  EXPECT_EQ(info_->DeviceDescription(), "Pressure (Differential)");
  EXPECT_EQ(info_->DeviceName(), "Varelto S / xQV 5x / V01.00");
  EXPECT_EQ(info_->ManufacturerName(), "Quillmar");
  EXPECT_EQ(info_->ExternalHelpFile(), "");
  EXPECT_EQ(info_->ServerName(), "Torvelin.dll");
  // The product version with a blank in front, not the file version text.
  EXPECT_EQ(info_->GetLocalVersion(), " 1.4.188.39");
  // The file version text has a different form from the product version text, which is why the
  // expected answer above is not this one.
  EXPECT_EQ(resources::kVersionRecord.file_version_text, "1.04.0188");
  // Any index, negative or far out of range, gives 0 extension menu entries.
  for (int32_t index : {-1, 0, 1, 99}) EXPECT_EQ(info_->ExtMenuEntry(index), 0);
  const std::string path = info_->ServerPath();
  // ServerPath must be absolute and, unless it is the root, carry no trailing slash.
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  if (path.size() > 1) {
    EXPECT_NE(path.back(), '/');
  }
}

TEST_F(KernelInformationTest, LeavesTheExtensionMenuArgumentsAsPassed) {
  int32_t application = 42;
  std::string name = "n";
  std::string description = "d";
  info_->GetExtMenuDescription(3, application, name, description);
  EXPECT_EQ(application, 42);
  EXPECT_EQ(name, "n");
  EXPECT_EQ(description, "d");
}

TEST_F(KernelInformationTest, AnswersTheStandardMenuTable) {
  const std::pair<int32_t, const char*> table[] = {
      {-1, ""},
      {0, ""},
      {1, "upload_variables"},
      {2, "menu_Print_Offline"},
      {3, "menu_Print_Online"},
      {4, "menuObserveTrend"},
      {5, "menuObserveTrend"},
      {6, "__JOV__status_display"},
      {7, ""},
      {8, ""},
      {9, ""},
      {10, ""},
      {11, "menu_Simulation"},
      {12, "__JOV__connection_menu"},
      {13, ""},
      {INT32_MIN, ""},
  };
  for (const auto& [id, name] : table) {
    EXPECT_EQ(info_->StdMenuEntry(id), name) << id;
  }
}

TEST_F(KernelInformationTest, EveryIconCallGivesANewPicture) {
  Ref<StdPicture> first = info_->DeviceIcon();
  Ref<StdPicture> second = info_->DeviceIcon();
  // Each call decodes a new picture object, yet both hold equal pixel data.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->width, 48);
  EXPECT_EQ(first->height, 48);
  EXPECT_EQ(first->bits_per_pixel, 24);
  EXPECT_EQ(first->pixels, second->pixels);
  Ref<StdPicture> maker = info_->ManufacturerIcon();
  EXPECT_EQ(maker->width, 32);
  EXPECT_EQ(maker->height, 32);
  // The manufacturer icon is the 32 by 32 image, and its pixels differ from those of the 48 by 48
  // device icon.
  EXPECT_NE(maker->pixels, first->pixels);
}

TEST(ResourcesTest, IconGroupsHaveTheirSizes) {
  // The image of each group: header, colour bits and mask.
  auto image_size = [](int group) {
    std::span<const uint8_t> ico = resources::IconGroup(group);
    // Bytes 14 to 17 are the little-endian image size of the first directory entry, which sits
    // after the 6-byte icon header. For 32 by 32 at 24 bits, that is 40 header bytes, plus 3072
    // colour bytes, plus a mask of 32 rows of 4 bytes, giving 3240. For 48 by 48 it is 40 + 6912 +
    // 48 × 8 = 7336.
    return uint32_t{ico[14]} | (uint32_t{ico[15]} << 8) |
           (uint32_t{ico[16]} << 16) | (uint32_t{ico[17]} << 24);
  };
  EXPECT_EQ(image_size(resources::kManufacturerIconGroup), 3240u);
  EXPECT_EQ(image_size(resources::kDeviceIconGroup), 7336u);
  // Group 102 does not exist: its span is empty, and loading it as a picture throws HostError.
  EXPECT_TRUE(resources::IconGroup(102).empty());
  EXPECT_THROW(resources::LoadIconPicture(102), HostError);
  const uint8_t broken[] = {0, 0, 1, 0, 1, 0};
  // Six bytes are too short to hold any image, so decoding throws.
  EXPECT_THROW(resources::DecodeIcon(broken), HostError);
}

TEST(ResourcesTest, StringsVersionAndInterfaceIds) {
  EXPECT_EQ(resources::LoadString(1000), "QUILLMAR");
  // An id with no string gives the empty text rather than an error.
  EXPECT_EQ(resources::LoadString(1001), "");
  const auto& v = resources::kVersionRecord;
  EXPECT_EQ(v.file_version, (std::array<uint16_t, 4>{1, 4, 188, 39}));
  EXPECT_EQ(v.product_version, (std::array<uint16_t, 4>{1, 4, 0, 188}));
  // The numbers in the product version text are those of file_version, not of the product_version
  // array.
  EXPECT_EQ(v.product_version_text, "1.4.188.39");
  EXPECT_EQ(v.original_filename, "Torvelin.dll");
  EXPECT_EQ(v.language, 0x0409);
  EXPECT_EQ(v.code_page, 0x04B0);
  EXPECT_EQ(resources::kTypeLibrary.library_id,
            "{35381386-B47C-4419-B95B-188B52D16D9B}");
  EXPECT_EQ(resources::kTypeLibrary.types[3].name, "DDDataModel");

  const std::array<uint8_t, 20> kernel_iid =
      resources::InterfaceIdResource("_IID_KERNELINFORMATION");
  // The first four bytes are a little-endian length of 16, followed by the 16 bytes of the id.
  EXPECT_EQ(kernel_iid[0], 16);
  EXPECT_EQ(kernel_iid[1] | kernel_iid[2] | kernel_iid[3], 0);
  // {2342C308-...}: Data1 little-endian.
  EXPECT_EQ(kernel_iid[4], 0x08);
  EXPECT_EQ(kernel_iid[7], 0x23);
  const std::array<uint8_t, 20> model_iid =
      resources::InterfaceIdResource("_IID_DDDATAMODEL");
  EXPECT_EQ(model_iid[4], 0x83);
  EXPECT_EQ(model_iid[19], 0xB2);
}

}  // namespace
}  // namespace torvelin
