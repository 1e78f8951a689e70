/*
 * Exposes the modelled drives as a linked list of SATA devices that take ATA commands.
 * PublishDeviceList() builds one record per drive and installs the protocol; callers hand a record
 * back to SendCommand() or SendDataCommand(), which find the drive through it. A secure erase
 * spans both: the first notes the prepare command in the drive, and the second uses that note when
 * the erase itself arrives with its password.
 */
#include "board/drives/ata_commands.h"

#include <cstring>
#include <utility>
#include <vector>

#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/protocols/sata_device_list.h"
#include "platform/storage/ata_commands.h"

namespace board {
namespace {

// Callers see only the base record. DriveOf() casts back to this type, so a record from elsewhere
// must not reach the commands.
struct DeviceRecord : SATA_DEVICE_RECORD {
  SataDrive* drive = nullptr;
};

struct DeviceList {
  std::vector<DeviceRecord> records;
  SATA_DEVICE_LIST_PROTOCOL protocol{};
};

SataDrive& DriveOf(SATA_DEVICE_RECORD* device) {
  return *static_cast<DeviceRecord*>(device)->drive;
}

bool HasSecurity(const SataDrive& drive) {
  return drive.model.security != SecurityFeature::kAbsent;
}

ATA_IDENTIFY_DATA Identify(const SataDrive& drive) {
  ATA_IDENTIFY_DATA data = drive.model.Identify();
  // The model holds no password state, so the live status is put in at each identify.
  data.security_status = HasSecurity(drive) ? drive.security.Status() : 0;
  return data;
}

EFI_STATUS RunSecurityCommand(SataDrive& drive, uint8_t command, const ata::PasswordBlock& block,
                              bool erase_prepared) {
  const bool is_master = (block.control & ata::PasswordBlock::kMasterPassword) != 0;
  const auto type = is_master ? DrivePasswordType::kMaster : DrivePasswordType::kUser;
  switch (command) {
    case ata::kSecuritySetPassword: return drive.security.SetPassword(type, block.password);
    case ata::kSecurityDisablePassword: return drive.security.DisablePassword(type, block.password);
    case ata::kSecurityEraseUnit:
      if (!erase_prepared) return EFI_DEVICE_ERROR;
      RETURN_IF_FAILED(drive.security.EraseUnit(type, block.password));
      // Set only once the security state has accepted the password.
      drive.erased = true;
      return EFI_SUCCESS;
    default: return EFI_DEVICE_ERROR;
  }
}

// ERASE PREPARE holds only for the very next command.

EFI_STATUS EFIAPI SendCommand(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command) {
  SataDrive& drive = DriveOf(device);
  // Other commands sent this way clear the flag, kSetFeatures included, which is accepted without
  // further effect.
  drive.erase_prepared = command->command == ata::kSecurityErasePrepare && HasSecurity(drive) &&
                         (drive.security.Status() & kDriveFrozen) == 0;
  return drive.erase_prepared || command->command == ata::kSetFeatures ? EFI_SUCCESS
                                                                       : EFI_DEVICE_ERROR;
}

EFI_STATUS EFIAPI SendDataCommand(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command,
                                  AtaDirection direction) {
  SataDrive& drive = DriveOf(device);
  // Taken before the checks, so even a rejected or unrelated command uses up the preparation: in
  // the sequence prepare, identify, erase, the erase fails.
  const bool erase_prepared = std::exchange(drive.erase_prepared, false);
  // Both directions move a block of this one size.
  if (!command->buffer || command->byte_count != sizeof(ATA_IDENTIFY_DATA)) {
    return EFI_INVALID_PARAMETER;
  }
  if (direction == AtaDirection::kWrite) {
    if (!HasSecurity(drive)) return EFI_DEVICE_ERROR;
    const auto block = FromBytes<ata::PasswordBlock>(BytesAt(command->buffer, command->byte_count));
    return RunSecurityCommand(drive, command->command, block, erase_prepared);
  }
  if (command->command != ata::kIdentifyDevice) return EFI_DEVICE_ERROR;
  const ATA_IDENTIFY_DATA data = Identify(drive);
  std::memcpy(command->buffer, &data, sizeof(data));
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS PublishDeviceList(std::span<SataDrive> drives, const DevicePath& controller_path) {
  auto& [records, protocol] = Instance<DeviceList>();
  // Sized before addresses are taken, because a later reallocation would break the next links and
  // the protocol's pointer to the first record.
  records.resize(drives.size());
  for (size_t i = 0; i < drives.size(); ++i) {
    records[i].next = i + 1 < drives.size() ? &records[i + 1] : nullptr;
    records[i].port_index = drives[i].model.port;
    records[i].device_type = SATA_DEVICE_RECORD::kConfigured;
    records[i].drive = &drives[i];
  }
  protocol = {records.data(), SendCommand, SendDataCommand};

  EFI_HANDLE handle = nullptr;
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(
      &handle, &SATA_DEVICE_LIST_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE, &protocol));
  return Publish(*controller_path.Get(), handle);
}

}  // namespace board
