// A driver that writes the firmware's flash. The platform has one, and each firmware image carries
// the one that is to write that image.
#pragma once

#include "platform/uefi/types.h"

// The firmware file whose PE32 section is an image's flash driver.
inline constexpr EFI_GUID kFlashDriverFileGuid = "97AF1D95-203C-42DE-8D6B-D13EB7E5A55A"_guid;

// Describes the firmware that the driver belongs to. Texts are ASCII.
#pragma pack(push, 1)
struct FlashInfo {
  uint8_t drivers_own_0[25];
  const char* version_major;
  const char* version_minor;
  uint8_t drivers_own_41[8];
  const char* date;
  uint8_t drivers_own_57[4];
  uint32_t* mode;
  const uint32_t* remaining_work;  // Counts down while the flash is written.
  const char* model;
  const char* error_text;  // After a failed write.
};
#pragma pack(pop)
static_assert(offsetof(FlashInfo, date) == 49 && offsetof(FlashInfo, mode) == 61);
static_assert(sizeof(FlashInfo) == 93);

using FlashProgressFunction = void(EFIAPI*)();

// Both operations give 0 for success.
struct FLASH_PROTOCOL {
  static constexpr EFI_GUID kGuid = "87D4C966-0B3D-486B-8D53-E5D1C9D82E40"_guid;
  // What the caller puts into the mode word, and passes as the last argument.
  static constexpr uint32_t kMode = 0x40101;
  static constexpr uint32_t kGranularity = 16;

  void* reserved;
  FlashInfo* info;
  uint32_t(EFIAPI* Flash)(const void* image, FlashProgressFunction progress, uint32_t granularity);
  uint32_t(EFIAPI* Check)(const void* image, FlashProgressFunction progress, uint32_t granularity);
};
static_assert(sizeof(FLASH_PROTOCOL) == 32);
