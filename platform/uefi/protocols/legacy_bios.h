// The compatibility support module, which boots devices the way a PC BIOS did.
#pragma once

#include <cstddef>

#include "platform/uefi/types.h"

// Device types of the BIOS Boot Specification.
inline constexpr uint16_t BBS_FLOPPY = 0x01;
inline constexpr uint16_t BBS_HARDDISK = 0x02;
inline constexpr uint16_t BBS_CDROM = 0x03;
inline constexpr uint16_t BBS_PCMCIA = 0x04;
inline constexpr uint16_t BBS_USB = 0x05;
inline constexpr uint16_t BBS_EMBED_NETWORK = 0x06;
inline constexpr uint16_t BBS_BEV_DEVICE = 0x80;

// Boot priorities count up from 0, which boots first. These four are not priorities.
inline constexpr uint16_t BBS_DO_NOT_BOOT_FROM = 0xFFFC;
inline constexpr uint16_t BBS_LOWEST_PRIORITY = 0xFFFD;
inline constexpr uint16_t BBS_UNPRIORITIZED_ENTRY = 0xFFFE;
inline constexpr uint16_t BBS_IGNORE_ENTRY = 0xFFFF;

// One device.
struct [[gnu::packed]] BBS_TABLE {
  uint16_t BootPriority;
  uint32_t Bus;
  uint32_t Device;
  uint32_t Function;
  uint8_t Class;
  uint8_t SubClass;
  uint16_t MfgStringOffset;
  uint16_t MfgStringSegment;
  uint16_t DeviceType;
  uint16_t StatusFlags;
  uint16_t BootHandlerOffset;
  uint16_t BootHandlerSegment;
  uint16_t DescStringOffset;
  uint16_t DescStringSegment;
  uint32_t InitPerReserved;
  uint32_t AdditionalHandlers[4];
  uint8_t AssignedDriveNumber;
  uint32_t AdditionalDriveHandlers[2];
  EFI_HANDLE DeviceHandle;  // This platform's use of the two vendor words; may be null.
};
static_assert(sizeof(BBS_TABLE) == 69);
static_assert(offsetof(BBS_TABLE, DeviceType) == 20);
static_assert(offsetof(BBS_TABLE, DescStringOffset) == 28);
static_assert(offsetof(BBS_TABLE, AssignedDriveNumber) == 52);
static_assert(offsetof(BBS_TABLE, DeviceHandle) == 61);

// One IDE channel.
struct [[gnu::packed]] HDD_INFO {
  uint16_t Status;
  uint32_t Bus;
  uint32_t Device;
  uint32_t Function;
  uint16_t CommandBaseAddress;
  uint16_t ControlBaseAddress;
  uint16_t BusMasterAddress;
  uint8_t HddIrq;
  uint16_t IdentifyDrive[2][256];  // Master, then slave.
};
static_assert(sizeof(HDD_INFO) == 1045);
static_assert(offsetof(HDD_INFO, IdentifyDrive) == 21);

// Operations that nothing here calls are left untyped.
struct EFI_LEGACY_BIOS_PROTOCOL {
  static constexpr EFI_GUID kGuid = "DB9A1E3D-45CB-4ABB-853B-E5387FDB2E2D"_guid;

  void* Int86;
  void* FarCall86;
  void* CheckPciRom;
  void* InstallPciRom;
  EFI_STATUS(EFIAPI* LegacyBoot)(EFI_LEGACY_BIOS_PROTOCOL* self,
                                 const EFI_DEVICE_PATH_PROTOCOL* option, uint32_t options_size,
                                 void* options);
  void* UpdateKeyboardLedStatus;
  EFI_STATUS(EFIAPI* GetBbsInfo)(EFI_LEGACY_BIOS_PROTOCOL* self, uint16_t* channel_count,
                                 HDD_INFO** channels, uint16_t* device_count, BBS_TABLE** devices);
  void* ShadowAllLegacyOproms;
  void* PrepareToBootEfi;
  void* GetLegacyRegion;
  void* CopyLegacyRegion;
  void* BootUnconventionalDevice;
};
static_assert(sizeof(EFI_LEGACY_BIOS_PROTOCOL) == 96);
