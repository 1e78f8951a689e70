// The board's modelled SATA drives. They have a name and a security feature, but no data to boot.
#pragma once

#include <span>
#include <string_view>

#include "board/drives/ata_security.h"
#include "platform/storage/ata_identify.h"

namespace board {

struct SataDriveModel {
  ATA_IDENTIFY_DATA Identify() const;

  uint32_t port;
  std::u16string_view name;
  uint64_t sectors;
};

struct SataDrive {
  const SataDriveModel& model;
  AtaSecurity security;
  EFI_HANDLE handle = nullptr;
};

// Gives each drive a handle with its device path, disk information and security protocol.
EFI_STATUS InstallSataDrives();

std::span<SataDrive> SataDrives();

}  // namespace board
