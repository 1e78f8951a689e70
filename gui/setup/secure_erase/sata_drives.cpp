#include "gui/setup/secure_erase/sata_drives.h"

#include <algorithm>

#include "gui/setup/hardware/processor.h"
#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/protocols/drive_security.h"
#include "platform/protocols/sata_device_list.h"
#include "platform/storage/ata_commands.h"
#include "platform/storage/ata_identify.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "resources/build_settings.h"

namespace setup {
namespace {

using hardware::PciAddress;

// Where the M.2 socket's SATA link ends, for each generation of processor.
constexpr PciAddress kM2Bridge{0, 1, 1};
constexpr PciAddress kFirstGenerationController{0, 17, 0};
constexpr uint8_t kFirstGenerationM2Port = 1;
constexpr uint8_t kInternalM2Port = 3;
constexpr std::u16string_view kM2Label = u"M.2: ";

std::u16string PortLabel(EFI_HANDLE controller, uint8_t port_index) {
  const auto path = DevicePath::OfHandle(controller);
  const auto node = path ? path->Find(NodeKind::kPci) : std::nullopt;
  if (!node) return {};
  ByteReader in{node->payload};
  const uint8_t function = in.U8();
  const uint8_t device = in.U8();
  const auto is_behind = [&](const std::optional<PciAddress>& bridge) {
    return bridge && bridge->device == device && bridge->function == function;
  };

  const CpuGeneration generation = GetCpuGeneration();
  if (generation == CpuGeneration::kFirst && is_behind(kFirstGenerationController)) {
    return std::u16string{port_index == kFirstGenerationM2Port ? kM2Label : u""};
  }
  if (generation == CpuGeneration::kSecond || generation == CpuGeneration::kThird) {
    const bool on_internal_port =
        is_behind(GetInternalBridgeLocation()) && port_index == kInternalM2Port;
    if (is_behind(kM2Bridge) || on_internal_port) return std::u16string{kM2Label};
  }
  return is_behind(GetChipsetBridgeLocation()) ? FormatString(u"P%d", port_index + 1) : u"";
}

DriveStatus StatusOf(uint16_t security) {
  constexpr uint16_t kEnabledAndLocked = kDriveSecurityEnabled | kDriveLocked;
  if ((security & kDriveSecuritySupported) == 0) return DriveStatus::kNotSupported;
  if ((security & kDriveFrozen) != 0) return DriveStatus::kFrozen;
  return (security & kEnabledAndLocked) == kEnabledAndLocked ? DriveStatus::kLocked
                                                             : DriveStatus::kReady;
}

class SataDrive : public ERASE_DRIVE {
 public:
  SataDrive(const SATA_DEVICE_LIST_PROTOCOL& controller, SATA_DEVICE_RECORD& device)
      : controller_{controller}, device_{device} {}

  // Asks the drive about itself again. False unless it answers as a solid-state drive.
  bool Describe() {
    ATA_IDENTIFY_DATA identity{};
    if (Failed(Transfer(ata::kIdentifyDevice, AtaDirection::kRead, identity))) return false;
    model = ToUcs2(identity.Model());
    status = StatusOf(identity.security_status);
    capacity = identity.CapacityInBytes();
    has_password_ = (identity.security_status & kDriveSecurityEnabled) != 0;
    return identity.rotation_rate == ATA_IDENTIFY_DATA::kSolidState;
  }

  EraseResult Erase() override {
    if (!Describe()) return EraseResult::kIdentifyFailed;
    if (status == DriveStatus::kFrozen) return EraseResult::kFrozen;

    // A drive erases itself only while it has a password.
    const bool sets_password = !has_password_;
    EraseResult result = sets_password ? SetPassword() : EraseResult::kSuccess;
    if (result == EraseResult::kSuccess) result = EraseUnit();

    // Left behind, our password would lock the drive at the next start.
    const bool refused = result == EraseResult::kNotSupported;
    if (result != EraseResult::kSuccess && (sets_password || refused)) {
      SendPassword(ata::kSecurityDisablePassword);
    }
    return result;
  }

 private:
  template <typename Block>
  EFI_STATUS Transfer(ata::Command command, AtaDirection direction, Block& data) {
    ATA_COMMAND_BLOCK block{.buffer = &data, .byte_count = sizeof(data), .command = command};
    return controller_.SendDataCommand(&device_, &block, direction);
  }

  EFI_STATUS SendPassword(ata::Command command) {
    ata::PasswordBlock block;
    const std::string_view password = settings::kErasePassword.substr(0, ata::kPasswordSize);
    std::copy(password.begin(), password.end(), block.password);
    return Transfer(command, AtaDirection::kWrite, block);
  }

  EraseResult SetPassword() {
    if (Failed(SendPassword(ata::kSecuritySetPassword))) return EraseResult::kPasswordNotSet;
    if (!Describe()) return EraseResult::kIdentifyFailed;
    return has_password_ ? EraseResult::kSuccess : EraseResult::kPasswordNotSet;
  }

  EraseResult EraseUnit() {
    ATA_COMMAND_BLOCK prepare{.command = ata::kSecurityErasePrepare};
    if (Failed(controller_.SendCommand(&device_, &prepare))) return EraseResult::kPrepareFailed;
    const EFI_STATUS erased = SendPassword(ata::kSecurityEraseUnit);
    if (erased == EFI_DEVICE_ERROR) return EraseResult::kNotSupported;
    if (Failed(erased)) return EraseResult::kEraseFailed;
    return Describe() ? EraseResult::kSuccess : EraseResult::kIdentifyFailed;
  }

  const SATA_DEVICE_LIST_PROTOCOL& controller_;
  SATA_DEVICE_RECORD& device_;
  bool has_password_ = false;
};

bool IsAtaDrive(const SATA_DEVICE_RECORD& device) {
  return device.device_type == SATA_DEVICE_RECORD::kConfigured &&
         device.command_set == SATA_DEVICE_RECORD::kAtaCommandSet;
}

}  // namespace

void AppendSataDrives(EraseDriveList& drives) {
  for (const EFI_HANDLE handle : LocateHandles<SATA_DEVICE_LIST_PROTOCOL>()) {
    const auto* controller = HandleProtocol<SATA_DEVICE_LIST_PROTOCOL>(handle);
    if (!controller) continue;
    for (SATA_DEVICE_RECORD* device = controller->first_device; device; device = device->next) {
      auto drive = std::make_unique<SataDrive>(*controller, *device);
      if (!IsAtaDrive(*device) || !drive->Describe()) continue;
      drive->port_label = PortLabel(handle, device->port_index);
      drives.push_back(std::move(drive));
    }
  }
}

}  // namespace setup
