#include "engine/boot/short_paths.h"

#include "engine/boot/boot_image.h"
#include "engine/boot/disk_size.h"
#include "platform/base/byte_reader.h"
#include "platform/base/text.h"
#include "platform/uefi/hard_drive_node.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/disk_io.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "platform/uefi/protocols/usb_io.h"

namespace engine {
namespace {

std::optional<HardDriveNode> ReadPartition(const DevicePathNode& node) {
  if (node.kind != NodeKind::kHardDrive || node.payload.size() < sizeof(HardDriveNode)) {
    return std::nullopt;
  }
  return FromBytes<HardDriveNode>(node.payload);
}

// Start and size play no part: a partition that was moved or resized is still the same one.
bool IsSamePartition(const DevicePathNode& a, const DevicePathNode& b) {
  const std::optional<HardDriveNode> left = ReadPartition(a);
  const std::optional<HardDriveNode> right = ReadPartition(b);
  return left && right && left->partition_number == right->partition_number &&
         left->signature_type == right->signature_type &&
         EFI_GUID{left->signature} == EFI_GUID{right->signature};
}

// A field of all ones matches any device.
template <typename Field>
bool MatchesField(ByteReader& in, Field actual) {
  const auto wanted = in.Read<Field>();
  return in.Ok() && (wanted == actual || wanted == static_cast<Field>(-1));
}

bool MatchesUsbClass(ByteReader in, const EFI_USB_DEVICE_DESCRIPTOR& device) {
  return MatchesField(in, device.IdVendor) && MatchesField(in, device.IdProduct) &&
         MatchesField(in, device.DeviceClass) && MatchesField(in, device.DeviceSubClass) &&
         MatchesField(in, device.DeviceProtocol);
}

// Empty for a device without one; nothing when it has one that cannot be read.
std::optional<std::u16string> ReadSerialNumber(EFI_USB_IO_PROTOCOL& usb, uint8_t string_index) {
  if (string_index == 0) return u"";
  uint16_t* languages = nullptr;
  uint16_t size = 0;
  char16_t* text = nullptr;
  if (Failed(usb.UsbGetSupportedLanguages(&usb, &languages, &size)) || size < sizeof *languages ||
      Failed(usb.UsbGetStringDescriptor(&usb, languages[0], string_index, &text))) {
    return std::nullopt;
  }
  return std::u16string{ViewOf(PoolPtr<char16_t>{text}.get())};
}

bool MatchesUsbWwid(ByteReader in, EFI_USB_IO_PROTOCOL& usb,
                    const EFI_USB_DEVICE_DESCRIPTOR& device) {
  in.Skip(sizeof(uint16_t));  // The interface number.
  return in.U16() == device.IdVendor && in.U16() == device.IdProduct && in.Ok() &&
         ReadSerialNumber(usb, device.StrSerialNumber) == Ucs2FromBytes(in.Rest());
}

bool MatchesUsbDevice(const DevicePathNode& node, EFI_HANDLE handle) {
  auto* usb = HandleProtocol<EFI_USB_IO_PROTOCOL>(handle);
  EFI_USB_DEVICE_DESCRIPTOR device{};
  if (!usb || Failed(usb->UsbGetDeviceDescriptor(usb, &device))) return false;
  const ByteReader in{node.payload};
  return node.kind == NodeKind::kUsbClass ? MatchesUsbClass(in, device)
                                          : MatchesUsbWwid(in, *usb, device);
}

bool HoldsRemovableMediaFile(EFI_HANDLE handle) {
  if (!HandleHasProtocol(handle, EFI_SIMPLE_FILE_SYSTEM_PROTOCOL::kGuid)) return false;
  const Result<EFI_HANDLE> image =
      LoadBootImage(BuildFilePathDevicePath(handle, kRemovableMediaFile));
  if (image) BootServices().UnloadImage(*image);
  return Succeeded(image.Status());
}

}  // namespace

bool IsHardDrivePath(const DevicePath& path) { return path.StartsWith(NodeKind::kHardDrive); }

std::optional<DevicePath> ExpandHardDrivePath(const DevicePath& path) {
  const std::vector<DevicePathNode> nodes = path.Nodes();
  if (nodes.empty()) return std::nullopt;

  for (EFI_HANDLE handle : LocateHandles<EFI_BLOCK_IO_PROTOCOL>()) {
    if (!IsPartition(handle)) continue;
    std::optional<DevicePath> full = DevicePath::OfHandle(handle);
    if (!full || full->Empty() || !IsSamePartition(full->Nodes().back(), nodes.front())) continue;
    for (const DevicePathNode& node : std::span{nodes}.subspan(1)) full->Append(node);
    return full;
  }
  return std::nullopt;
}

EFI_HANDLE FindUsbBootFileSystem(const DevicePath& path) {
  if (!path.StartsWith(NodeKind::kUsbClass) && !path.StartsWith(NodeKind::kUsbWwid)) return nullptr;
  const DevicePathNode node = path.Nodes().front();

  for (EFI_HANDLE device : LocateHandles<EFI_USB_IO_PROTOCOL>()) {
    if (!MatchesUsbDevice(node, device)) continue;
    // Whoever reads the disk does so on behalf of the disk itself or of one of its partitions.
    for (const auto& user : ProtocolUsers(device, EFI_DISK_IO_PROTOCOL::kGuid)) {
      if (HoldsRemovableMediaFile(user.ControllerHandle)) return user.ControllerHandle;
    }
  }
  return nullptr;
}

}  // namespace engine
