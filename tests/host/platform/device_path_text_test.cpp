#include "platform/uefi/device_path_text.h"

#include <gtest/gtest.h>

#include "platform/uefi/hard_drive_node.h"
#include "tests/fake/core/paths.h"
#include "tests/support/printers.h"

namespace {

constexpr EFI_GUID kSignature = "01234567-1111-2222-3333-444444444444"_guid;

DevicePath Node(NodeKind kind, const Bytes& payload) { return DevicePath{}.Append(kind, payload); }

DevicePath Partition(SignatureType type) {
  const HardDriveNode node{2, 0, 0, kSignature, PartitionFormat::kMbr, type};
  return DevicePath{}.Append(NodeKind::kHardDrive, BytesOf(node));
}

TEST(DevicePathTextTest, NamesEachKindOfNode) {
  const std::pair<DevicePath, std::optional<std::u16string>> cases[] = {
      {fake::PciPath(0x14).Append(NodeKind::kUsb, Bytes{3, 0}), u"PCI(14|0)\\USB(3,0)\\"},
      {fake::PciPath(0x1F, 2).Append(NodeKind::kSata, Bytes(6)),
       u"PCI(1F|2)\\DevicePath(Type 3, SubType 12)"},
      {Node(NodeKind::kAcpi, Bytes(8)), u""},
      {Node(NodeKind::kAtapi, {1, 0, 0, 0}), u"ATA(Sec,Ma)\\"},
      {Node(NodeKind::kScsi, {0x10, 0, 2, 0}), u"SCSI(10,2)\\"},
      {Partition(SignatureType::kMbr), u"HD(Part2,Sig01234567)"},
      {Partition(SignatureType::kGuid), u"HD(Part2,Sig01234567-1111-2222-3333-444444444444)"},
      {Partition(SignatureType::kNone), u"HD(Part2,MBRType=01,SigType=00)"},
      {DevicePath{}.AppendFile(u"os.efi"), u"os.efi\\"},
      {DevicePath{}.AppendFile(std::u16string(600, u'x')), std::u16string(511, u'x')},
      {Node(NodeKind::kHardDrive, Bytes(37)), std::nullopt},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(DevicePathToDisplayText(path), text);
}

}  // namespace
