// The hand-off blocks in which the early firmware describes this start.
#pragma once

#include <optional>

#include "platform/uefi/types.h"

// The configuration table that points to the first block.
inline constexpr EFI_GUID kHandOffListGuid = "7739F24C-93D7-11D4-9A3A-0090273FC14D"_guid;

enum EFI_HOB_TYPE : uint16_t {
  EFI_HOB_TYPE_HANDOFF = 1,
  EFI_HOB_TYPE_UEFI_CAPSULE = 11,
  EFI_HOB_TYPE_END_OF_HOB_LIST = 0xFFFF,
};

enum EFI_BOOT_MODE : uint32_t {
  BOOT_WITH_FULL_CONFIGURATION = 0x00,
  BOOT_ON_FLASH_UPDATE = 0x12,
  BOOT_IN_RECOVERY_MODE = 0x20,
};

struct EFI_HOB_GENERIC_HEADER {
  EFI_HOB_TYPE HobType;
  uint16_t HobLength;
  uint32_t Reserved;
};
static_assert(sizeof(EFI_HOB_GENERIC_HEADER) == 8);

struct EFI_HOB_HANDOFF_INFO_TABLE {
  EFI_HOB_GENERIC_HEADER Header;
  uint32_t Version;
  EFI_BOOT_MODE BootMode;
  EFI_PHYSICAL_ADDRESS MemoryLimits[5];
};
static_assert(sizeof(EFI_HOB_HANDOFF_INFO_TABLE) == 56);

struct EFI_HOB_UEFI_CAPSULE {
  EFI_HOB_GENERIC_HEADER Header;
  EFI_PHYSICAL_ADDRESS BaseAddress;
  uint64_t Length;
};
static_assert(sizeof(EFI_HOB_UEFI_CAPSULE) == 24);

// Null when the platform has no hand-off list.
const EFI_HOB_HANDOFF_INFO_TABLE* HandOffList();

std::optional<EFI_BOOT_MODE> GetBootMode();

// A start that only updates the firmware: there is no setup to go back to.
bool IsFirmwareUpdateBootMode();

// The first capsule block after the given block; null at the end of the list.
const EFI_HOB_UEFI_CAPSULE* FindFirstCapsuleRecord(const EFI_HOB_GENERIC_HEADER* after);
