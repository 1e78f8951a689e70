#include "platform/uefi/device_path.h"

#include <gtest/gtest.h>

#include "tests/fake/core/paths.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace {

TEST(DevicePathTest, AFilePathIsTheDevicesPathAFileNodeAndAnEndNode) {
  fake::Machine machine;
  const Bytes device{1, 1, 6, 0, 2, 3, 0x7F, 0xFF, 4, 0};
  const EFI_HANDLE handle = machine.handles().InstallDevicePath(*DevicePath::Parse(device));
  EXPECT_EQ(ToVector(BuildFilePathDevicePath(handle, u"\\a").AsBytes()),
            (Bytes{1, 1, 6, 0, 2, 3, 4, 4, 10, 0, '\\', 0, 'a', 0, 0, 0, 0x7F, 0xFF, 4, 0}));
  EXPECT_EQ(ToVector(BuildFilePathDevicePath(nullptr, u"a").AsBytes()),
            (Bytes{4, 4, 8, 0, 'a', 0, 0, 0, 0x7F, 0xFF, 4, 0}));
}

TEST(DevicePathTest, APathThatCannotBeWalkedIsRefused) {
  const Bytes broken[] = {
      {0, 1, 4, 0, 0x7F, 0xFF, 4, 0},  // Type 0.
      {1, 1, 0, 0, 0x7F, 0xFF, 4, 0},  // Length 0.
      {1, 1, 3, 0, 0x7F, 0xFF, 4, 0},  // Shorter than its header.
  };
  for (const Bytes& path : broken) {
    EXPECT_FALSE(DevicePath::Parse(path));
    EXPECT_FALSE(DevicePath::Copy(reinterpret_cast<const EFI_DEVICE_PATH_PROTOCOL*>(path.data())));
  }
  EXPECT_FALSE(DevicePath::Parse(Bytes{1, 1, 4, 0}));
  EXPECT_FALSE(DevicePath::Parse(Bytes{1, 1, 9, 0, 0x7F, 0xFF, 4, 0}));
  EXPECT_FALSE(DevicePath::Copy(nullptr));
}

TEST(DevicePathTest, TheClosestDeviceIsFoundWithTheRestOfThePath) {
  constexpr EFI_GUID kProtocol = "11111111-2222-3333-4444-555555555555"_guid;
  fake::Machine machine;
  fake::Handles& handles = machine.handles();
  const DevicePath partition = fake::PartitionPath(fake::SataPath(0), 1, {});
  handles.Install(kProtocol, nullptr, handles.InstallDevicePath(fake::SataPath(0)));
  const EFI_HANDLE closest =
      handles.Install(kProtocol, nullptr, handles.InstallDevicePath(partition));

  const auto located = LocateDevicePath(kProtocol, DevicePath{partition}.AppendFile(u"a"));
  ASSERT_TRUE(located);
  EXPECT_EQ(located->handle, closest);
  EXPECT_EQ(located->remaining, DevicePath{}.AppendFile(u"a"));
  EXPECT_FALSE(LocateDevicePath(kProtocol, fake::SataPath(1)));
}

}  // namespace
