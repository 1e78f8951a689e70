#include "tests/fake/core/paths.h"

#include "platform/base/byte_writer.h"
#include "tests/fake/core/violation.h"

namespace fake {

ByteSpan NodesOf(const void* path) {
  const auto* bytes = static_cast<const uint8_t*>(path);
  size_t size = 0;
  for (;;) {
    const auto& node = *reinterpret_cast<const EFI_DEVICE_PATH_PROTOCOL*>(bytes + size);
    if (static_cast<NodeType>(node.Type) == NodeType::kEnd) break;
    const size_t length = FromBytes<uint16_t>(node.Length);
    if (length < sizeof node) {
      ReportViolation("a device path with a node shorter than its header");
      break;
    }
    size += length;
  }
  return {bytes, size};
}

DevicePath PciPath(uint8_t device, uint8_t function) {
  constexpr uint32_t kPciRootId = 0x0A0341D0;
  return DevicePath{}
      .Append(NodeKind::kAcpi, ByteWriter{}.U32(kPciRootId).U32(0).View())
      .Append(NodeKind::kPci, ByteWriter{}.U8(function).U8(device).View());
}

DevicePath UsbPath(uint8_t port) {
  constexpr uint8_t kUsbController = 0x14;
  return PciPath(kUsbController).Append(NodeKind::kUsb, ByteWriter{}.U8(port).U8(0).View());
}

DevicePath SataPath(uint16_t port) {
  constexpr uint8_t kSataController = 0x17;
  constexpr uint16_t kNoMultiplier = 0xFFFF;
  return PciPath(kSataController)
      .Append(NodeKind::kSata, ByteWriter{}.U16(port).U16(kNoMultiplier).U16(0).View());
}

DevicePath PartitionPath(DevicePath disk, uint32_t number, const EFI_GUID& signature) {
  constexpr uint64_t kSectors = 0x100000;
  constexpr uint8_t kGptFormat = 2;
  constexpr uint8_t kGuidSignature = 2;
  ByteWriter node;
  node.U32(number).U64(number * kSectors).U64(kSectors);
  node.Guid(signature).U8(kGptFormat).U8(kGuidSignature);
  return disk.Append(NodeKind::kHardDrive, node.View());
}

}  // namespace fake
