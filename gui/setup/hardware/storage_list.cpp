#include "gui/setup/hardware/storage_list.h"

#include <algorithm>
#include <array>

#include "gui/setup/hardware/processor.h"
#include "gui/setup/hardware/text_colors.h"
#include "platform/protocols/board_information.h"
#include "platform/storage/ata_identify.h"
#include "platform/uefi/pci_location.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/disk_info.h"

namespace setup {
namespace {

using hardware::PciAddress;

constexpr uint16_t kChipsets[] = {0x43B0, 0x43B1, 0x43B2, 0x43B3, 0x43C6};
constexpr uint16_t kChipsetSataControllers[] = {0x43B5, 0x43B6, 0x43B7, 0x43B8, 0x43C8, 0x43BD};
constexpr PciAddress kRootPorts[] = {{0, 2, 1}, {0, 2, 2}, {0, 2, 3}, {0, 2, 4},
                                     {0, 2, 5}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}};
constexpr PciAddress kFirstGenerationSata{0, 0x11, 0};
constexpr uint16_t kAhciClass = 0x0106;
constexpr uint16_t kNvmeClass = 0x0108;
constexpr uint8_t kIdeSubClass = 1;
constexpr uint8_t kSecondIdeFunction = 5;

struct StorageTexts {
  std::array<std::u16string, kStorageSlotCount> slots;
};

struct Controller {
  PciAddress address;
  // The processor's own controller has one of its channels wired to the M.2 socket.
  std::optional<uint32_t> m2_channel;
};

bool IsAmdDevice(uint16_t vendor, uint16_t device, std::span<const uint16_t> known) {
  return vendor == hardware::kAmdVendorId &&
         std::find(known.begin(), known.end(), device) != known.end();
}

std::optional<Controller> ChipsetController() {
  const auto* info = LocateProtocol<CHIPSET_INFO_PROTOCOL>();
  const CHIPSET_RECORD* chipset = info ? info->chipset : nullptr;
  if (!chipset || chipset->bridge_index >= std::size(kRootPorts) ||
      !IsAmdDevice(chipset->vendor_id, chipset->device_id, kChipsets)) {
    return std::nullopt;
  }
  return Controller{kRootPorts[chipset->bridge_index].Behind(0, 1)};
}

std::optional<Controller> ProcessorController(PciAddress first_device) {
  const CpuGeneration generation = GetCpuGeneration();
  if (generation == CpuGeneration::kFirst) {
    if (first_device != kFirstGenerationSata) return std::nullopt;
    return Controller{first_device, 1};
  }
  if (first_device != GetInternalBridgeLocation()) return std::nullopt;
  if (generation == CpuGeneration::kSecond) return Controller{first_device.Behind(0, 2), 3};
  return Controller{first_device.Behind(0, 0), 1};
}

std::optional<size_t> SlotOf(EFI_DISK_INFO_PROTOCOL& disk, const Controller& controller,
                             PciAddress first_device) {
  uint32_t channel = 0;
  uint32_t device = 0;
  if (Failed(disk.WhichIde(&disk, &channel, &device))) return std::nullopt;
  size_t slot = channel == controller.m2_channel ? kM2StorageSlot : channel;
  if (controller.address.Read(hardware::kPciSubClass) == kIdeSubClass) {
    slot = size_t{channel} * 2 + device;
    if (slot == 1 || slot == 2) slot = 3 - slot;
    if (first_device.function == kSecondIdeFunction) slot += 4;
  }
  if (slot >= kStorageSlotCount) return std::nullopt;
  return slot;
}

std::u16string SlotText(size_t slot, std::u16string_view drive) {
  return LabelledText(slot == kM2StorageSlot ? u"M.2" : FormatString(u"SATA6G_%d", slot + 1),
                      drive);
}

std::optional<std::u16string> DescribeDrive(EFI_DISK_INFO_PROTOCOL& disk) {
  ATA_IDENTIFY_DATA identity{};
  uint32_t size = sizeof identity;
  if (Failed(disk.Identify(&disk, &identity, &size))) return std::nullopt;
  if (identity.configuration & ATA_IDENTIFY_DATA::kPacketDevice)
    return FormatString(u"%a ATAPI", identity.Model());
  const uint64_t tenths = identity.CapacityInBytes() / 100'000'000;
  return FormatString(u"%a (%d.%dGB)", identity.Model(), tenths / 10, tenths % 10);
}

}  // namespace

std::optional<PciAddress> FirstPciDeviceOf(const DevicePath& path) {
  const auto node = path.Find(NodeKind::kPci);
  if (!node || node->payload.size() < 2) return std::nullopt;
  return PciAddress{.device = node->payload[1], .function = node->payload[0]};
}

bool IsAddInStorageController(const DevicePath& drive) {
  const auto owner = LocateDevicePath(EFI_PCI_IO_PROTOCOL::kGuid, drive);
  auto* pci = owner ? HandleProtocol<EFI_PCI_IO_PROTOCOL>(owner->handle) : nullptr;
  const auto at = pci ? LocationOf(*pci) : std::nullopt;
  if (!at) return false;
  const bool is_chipsets =
      at->device == 0 && at->function == 1 &&
      IsAmdDevice(at->Read<uint16_t>(hardware::kPciVendorId),
                  at->Read<uint16_t>(hardware::kPciDeviceId), kChipsetSataControllers);
  const auto kind = at->Read<uint16_t>(hardware::kPciSubClass);
  return !is_chipsets && (kind == kAhciClass || kind == kNvmeClass);
}

void BuildStorageList() {
  auto& slots = Instance<StorageTexts>().slots;
  for (size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = SlotText(slot, kNotAvailable);
  const auto chipset_bridge = GetChipsetBridgeLocation();
  if (!chipset_bridge) return;

  for (EFI_HANDLE handle : LocateHandles<EFI_DISK_INFO_PROTOCOL>()) {
    const DevicePath path = DevicePath::OfHandle(handle).value_or(DevicePath{});
    const auto first_device = FirstPciDeviceOf(path);
    if (!first_device) continue;
    const bool on_chipset = first_device == chipset_bridge;
    if (on_chipset && IsAddInStorageController(path)) continue;
    const auto controller = on_chipset ? ChipsetController() : ProcessorController(*first_device);
    if (!controller && on_chipset) return;
    if (!controller) continue;

    auto& disk = *HandleProtocol<EFI_DISK_INFO_PROTOCOL>(handle);
    const auto slot = SlotOf(disk, *controller, *first_device);
    if (const auto drive = slot ? DescribeDrive(disk) : std::nullopt)
      slots[*slot] = SlotText(*slot, *drive);
  }
}

std::u16string GetStorageText(size_t slot) {
  return slot < kStorageSlotCount ? Instance<StorageTexts>().slots[slot] : u"";
}

}  // namespace setup
