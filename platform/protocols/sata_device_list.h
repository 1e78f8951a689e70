// The drives of one SATA controller, and a way to send them ATA commands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/types.h"

struct ATA_COMMAND_BLOCK {
  uint8_t transfer[12] = {};  // Buffer and byte count; zero for a command without data.
  uint8_t features = 0;
  uint8_t features_high = 0;
  uint16_t sector_count = 0;
  uint8_t address[7] = {};
  uint8_t command = 0;
  uint8_t reserved[25] = {};
} __attribute__((packed));
static_assert(offsetof(ATA_COMMAND_BLOCK, features) == 12);
static_assert(offsetof(ATA_COMMAND_BLOCK, sector_count) == 14);
static_assert(offsetof(ATA_COMMAND_BLOCK, command) == 23);
static_assert(sizeof(ATA_COMMAND_BLOCK) == 49);

struct SATA_DEVICE_RECORD {
  SATA_DEVICE_RECORD* next;
  bool preserves_settings;  // The drive would keep its security state over a reset.
};

struct SATA_DEVICE_LIST_PROTOCOL {
  static constexpr EFI_GUID kGuid = "B2FA4764-3B6E-43D3-91DF-87D15A3E5668"_guid;

  SATA_DEVICE_RECORD* first_device;
  EFI_STATUS(EFIAPI* SendCommand)(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command);
};
static_assert(sizeof(SATA_DEVICE_LIST_PROTOCOL) == 16);
