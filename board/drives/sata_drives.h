// The board's modelled SATA drives. They have a name and a security feature, but no data to boot.
#pragma once

#include <span>
#include <string_view>

#include "board/drives/ata_security.h"
#include "platform/storage/ata_identify.h"

namespace board {

enum class SecurityFeature : uint8_t {
  kPresent,
  kFrozenAtStart,  // Except in a start that was asked for in order to erase a drive.
  kAbsent,
};

struct SataDriveModel {
  ATA_IDENTIFY_DATA Identify() const;

  uint32_t port;
  std::u16string_view name;
  uint64_t sectors;
  uint16_t rotation_rate;
  SecurityFeature security = SecurityFeature::kPresent;
};

struct SataDrive {
  const SataDriveModel& model;
  AtaSecurity security;
  EFI_HANDLE handle = nullptr;
  bool erase_prepared = false;
  bool erased = false;  // Since power-on.
};

// Gives each drive a handle with its device path, disk information and security protocol, and the
// controller one with the list of its drives.
EFI_STATUS InstallSataDrives();

std::span<SataDrive> SataDrives();

}  // namespace board
