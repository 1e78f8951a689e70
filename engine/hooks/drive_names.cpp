#include "engine/hooks/drive_names.h"

#include <algorithm>

#include "engine/boot/disk_size.h"
#include "engine/boot/option_records.h"
#include "engine/boot/short_paths.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "platform/uefi/controller_name.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/disk_info.h"
#include "platform/uefi/protocols/pci_io.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "resources/strings/post.h"

namespace engine {
namespace {

constexpr size_t kMaxModelLength = 99;
// Ports 0 to 7 are SATA connectors.
constexpr uint32_t kM2Port = 8;

// The payload of a PCI device path node.
struct PciAddress {
  uint8_t function = 0;
  uint8_t device = 0;

  bool operator==(const PciAddress&) const = default;
};

struct PciIdentifier {
  uint16_t vendor = 0;
  uint16_t device = 0;
};

// The SATA controller of the chipset has only connectors.
constexpr PciAddress kChipsetSata{.function = 1, .device = 0};
constexpr uint16_t kChipsetVendor = 0x1022;
constexpr uint16_t kChipsetSataDevices[] = {0x43B5, 0x43B6, 0x43B7, 0x43B8, 0x43C8};

// The processor's own controller has one channel wired to the M.2 slot.
struct ProcessorSata {
  PciAddress address;
  bool any_identifier;
  uint32_t m2_channel;
};
constexpr ProcessorSata kProcessorSata[] = {
    {.address = {.function = 0, .device = 0x11}, .any_identifier = true, .m2_channel = 1},
    {.address = {.function = 2, .device = 0}, .any_identifier = false, .m2_channel = 3},
    {.address = {.function = 0, .device = 0}, .any_identifier = false, .m2_channel = 1},
};
constexpr uint16_t kProcessorSataDevices[] = {0x7901, 0x7904};

// In IDE mode the last two ports belong to a second PCI function.
constexpr uint8_t kSecondIdeFunction = 5;
constexpr uint32_t kIdePortCount = 6;

bool Contains(std::span<const uint16_t> devices, uint16_t device) {
  return std::find(devices.begin(), devices.end(), device) != devices.end();
}

PciIdentifier ReadControllerIdentifier(const DevicePath& disk) {
  PciIdentifier identifier;
  const auto controller = LocateDevicePath(EFI_PCI_IO_PROTOCOL::kGuid, disk);
  if (auto* pci = controller ? HandleProtocol<EFI_PCI_IO_PROTOCOL>(controller->handle) : nullptr) {
    pci->Pci.Read(pci, EfiPciIoWidthUint16, 0, sizeof identifier / sizeof(uint16_t), &identifier);
  }
  return identifier;
}

std::optional<uint32_t> IdePort(PciAddress address, uint32_t channel, uint32_t device) {
  const uint64_t port =
      channel + 2 * (device + (address.function == kSecondIdeFunction ? 2ULL : 0));
  return port < kIdePortCount ? std::optional<uint32_t>{port} : std::nullopt;
}

std::optional<uint32_t> AhciPort(PciAddress address, PciIdentifier identifier, uint32_t channel) {
  if (address == kChipsetSata && identifier.vendor == kChipsetVendor &&
      Contains(kChipsetSataDevices, identifier.device)) {
    return channel;
  }
  for (const ProcessorSata& sata : kProcessorSata) {
    if (address != sata.address) continue;
    if (!sata.any_identifier && !Contains(kProcessorSataDevices, identifier.device)) continue;
    return channel == sata.m2_channel ? kM2Port : channel;
  }
  return std::nullopt;
}

std::optional<uint32_t> GetDrivePortNumber(EFI_HANDLE disk) {
  const auto path = DevicePath::OfHandle(disk);
  auto* info = HandleProtocol<EFI_DISK_INFO_PROTOCOL>(disk);
  uint32_t channel = 0;
  uint32_t device = 0;
  if (!path || !info || Failed(info->WhichIde(info, &channel, &device))) return std::nullopt;

  std::optional<PciAddress> address;
  std::optional<NodeKind> bus;
  for (const DevicePathNode& node : path->Nodes()) {
    if (node.kind == NodeKind::kPci) address = FromBytes<PciAddress>(node.payload);
    if (node.Type() == NodeType::kMessaging) bus = node.kind;
  }
  if (!address || !bus || bus == NodeKind::kNvme) return std::nullopt;
  if (bus == NodeKind::kAtapi) return IdePort(*address, channel, device);
  return AhciPort(*address, ReadControllerIdentifier(*path), channel);
}

// The disk's own driver knows its name, or else the driver of one of the devices above it.
std::optional<std::u16string> AskDriversForName(EFI_HANDLE disk) {
  if (auto name = GetControllerName(disk)) return name;
  const DevicePath path = DevicePath::OfHandle(disk).value_or(DevicePath{});
  std::vector<DevicePathNode> nodes = path.Nodes();
  while (nodes.size() > 1) {
    nodes.pop_back();
    DevicePath parent_path;
    for (const DevicePathNode& node : nodes) parent_path.Append(node);
    const auto parent = LocateDevicePath(EFI_DEVICE_PATH_PROTOCOL::kGuid, parent_path);
    if (!parent) break;
    if (auto name = GetControllerName(parent->handle, disk)) return name;
  }
  return std::nullopt;
}

std::u16string GetDiskControllerName(EFI_HANDLE disk) {
  std::u16string name = AskDriversForName(disk).value_or(u"").substr(0, kMaxModelLength);
  name.erase(name.find_last_not_of(u' ') + 1);
  return name;
}

std::optional<std::u16string> DecorateBootOptionName(const DevicePath& short_path,
                                                     const std::u16string& description) {
  const auto path = ExpandHardDrivePath(short_path);
  if (!path) return std::nullopt;
  if (!LocateDevicePath(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL::kGuid, *path)) {
    return FormatString(GetLocalizedString(str::DriveNotPresent), description);
  }
  const auto partition = LocateDevicePath(EFI_BLOCK_IO_PROTOCOL::kGuid, *path);
  if (!partition) return std::nullopt;
  const EFI_HANDLE disk = FindWholeDiskHandle(partition->handle);
  if (disk == partition->handle) return std::nullopt;

  const std::u16string model = GetDiskControllerName(disk);
  const auto port = GetDrivePortNumber(disk);
  if (port == kM2Port) return FormatString(u"%s (M.2: %s)", description, model);
  if (port) return FormatString(u"%s (SATA6G_%d: %s)", description, *port + 1, model);
  return model.empty() ? description : FormatString(u"%s (%s)", description, model);
}

}  // namespace

void DecorateBootOptionNames() {
  for (BOOT_OPTION& option : BootOptions().records) {
    if (!IsHardDrivePath(option.path)) continue;
    if (auto name = DecorateBootOptionName(option.path, option.description)) {
      option.description = std::move(*name);
    }
  }
}

}  // namespace engine
