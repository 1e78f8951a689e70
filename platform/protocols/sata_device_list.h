// The drives of one SATA controller, and a way to send them ATA commands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/types.h"

struct ATA_COMMAND_BLOCK {
  void* buffer = nullptr;  // Null for a command without data.
  uint32_t byte_count = 0;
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
  static constexpr uint8_t kConfigured = 4;
  static constexpr uint32_t kAtaCommandSet = 0;

  SATA_DEVICE_RECORD* next = nullptr;
  bool preserves_settings = false;  // The drive would keep its security state over a reset.
  uint8_t port_index = 0;
  uint8_t reserved_10 = 0;
  uint8_t device_type = 0;
  uint8_t reserved_12[12] = {};
  uint32_t command_set = kAtaCommandSet;  // Another one for an optical drive.
};
static_assert(offsetof(SATA_DEVICE_RECORD, device_type) == 11);
static_assert(offsetof(SATA_DEVICE_RECORD, command_set) == 24);

enum class AtaDirection : uint8_t { kRead = 0, kWrite = 1 };

struct SATA_DEVICE_LIST_PROTOCOL {
  static constexpr EFI_GUID kGuid = "B2FA4764-3B6E-43D3-91DF-87D15A3E5668"_guid;

  SATA_DEVICE_RECORD* first_device;
  EFI_STATUS(EFIAPI* SendCommand)(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command);
  // Both give EFI_DEVICE_ERROR when the drive itself refuses the command.
  EFI_STATUS(EFIAPI* SendDataCommand)(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command,
                                      AtaDirection direction) = nullptr;
};
static_assert(sizeof(SATA_DEVICE_LIST_PROTOCOL) == 24);
