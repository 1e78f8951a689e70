#include "engine/hooks/before_reset.h"

#include "platform/hardware/hardware.h"
#include "platform/protocols/sata_device_list.h"
#include "platform/storage/ata_commands.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

constexpr uint16_t kExtendedCmosIndexPort = 0x72;
constexpr uint16_t kExtendedCmosDataPort = 0x73;
constexpr uint8_t kResetFlagIndex = 0x84;
constexpr uint8_t kResetFlag = 0x02;

constexpr uint8_t kDisableSataFeature = 0x90;
constexpr uint16_t kSoftwareSettingsPreservation = 6;

}  // namespace

void ClearCmosFlagBeforeReset() {
  hardware::WritePort(kExtendedCmosIndexPort, kResetFlagIndex);
  const uint8_t flags = hardware::ReadPort(kExtendedCmosDataPort);
  hardware::WritePort(kExtendedCmosDataPort, flags & ~kResetFlag);
}

void PreResetSataCommand() {
  for (const EFI_HANDLE handle : LocateHandles<SATA_DEVICE_LIST_PROTOCOL>()) {
    const auto* list = HandleProtocol<SATA_DEVICE_LIST_PROTOCOL>(handle);
    if (list == nullptr) continue;
    for (SATA_DEVICE_RECORD* device = list->first_device; device; device = device->next) {
      if (!device->preserves_settings) continue;
      ATA_COMMAND_BLOCK command{.features = kDisableSataFeature,
                                .sector_count = kSoftwareSettingsPreservation,
                                .command = ata::kSetFeatures};
      list->SendCommand(device, &command);
    }
  }
}

}  // namespace engine
