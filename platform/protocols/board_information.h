// Further facts about the board that its own drivers offer to setup.
#pragma once

#include "platform/uefi/types.h"

// There is one instance for each rail, under that rail's GUID.
struct VOLTAGE_READ_PROTOCOL {
  EFI_STATUS(EFIAPI* Read)(uint64_t* millivolts);
};

inline constexpr EFI_GUID kCoreVoltageRailGuid = "2AE82C66-56F0-47CC-AC88-6413DF3D2B13"_guid;
inline constexpr EFI_GUID kSocVoltageRailGuid = "6AFC9097-9A43-4BDC-80BF-487167967DB8"_guid;
inline constexpr EFI_GUID kMemoryVoltageRailGuid = "6895BF48-92A7-4AAE-BDC8-7E8B1231C4FF"_guid;
inline constexpr EFI_GUID kAuxiliaryRailGuids[] = {
    "D9E31335-3EAE-43A0-927D-353E730E9C02"_guid, "7A820971-026C-4413-8509-D128274A2B7B"_guid,
    "100B7135-7E0D-4F78-A011-5CBD6839E92A"_guid, "9655D846-8F47-4C1C-BC18-97C1837393AE"_guid,
    "6E913EAB-B56A-4990-9737-9E1299CDCFE3"_guid, "BA096440-09FB-4703-A9FB-10EF9CA40778"_guid,
    "B5C460EC-F065-4B46-A46C-57A579B0BDA3"_guid, "A1A9053A-BA8A-4461-BC31-A2C9DEDEE9ED"_guid,
};

struct DIMM_INFO {
  char16_t name[52];
  uint64_t size_mb;
  uint64_t speed_mhz;
};
static_assert(sizeof(DIMM_INFO) == 120);

struct DIMM_INFO_PROTOCOL {
  static constexpr EFI_GUID kGuid = "2B1A35EE-E799-40B4-A7BB-B3EA3535D1C7"_guid;

  // Fails for an empty slot.
  EFI_STATUS(EFIAPI* GetDimmInfo)(uint8_t slot, DIMM_INFO* info);
};

#pragma pack(push, 1)
struct CHIPSET_RECORD {
  uint8_t other_0[28];
  uint8_t bridge_index;  // Of the root port that the chipset hangs behind; 0xFF for none.
  uint8_t other_29[8];
  uint16_t vendor_id;
  uint16_t device_id;
};
#pragma pack(pop)
static_assert(offsetof(CHIPSET_RECORD, vendor_id) == 37);

struct CHIPSET_INFO_PROTOCOL {
  static constexpr EFI_GUID kGuid = "DB4A79AC-5BBB-4625-A69E-FEBF9D6D95EB"_guid;

  uint64_t other[3];
  const CHIPSET_RECORD* chipset;
};

struct PLATFORM_TOKEN_PROTOCOL {
  static constexpr EFI_GUID kGuid = "9851740C-22E0-440D-9090-EF2D71C251C9"_guid;
  // Its low four bits tell how the memory controllers' registers are laid out.
  static constexpr uint32_t kMemoryLayoutToken = 0x83B0;

  void* other;
  EFI_STATUS(EFIAPI* GetToken)(PLATFORM_TOKEN_PROTOCOL* self, uint32_t token, uint64_t* value);
};
