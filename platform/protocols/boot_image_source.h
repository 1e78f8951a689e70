// A driver that has a picture shown before the boot goes on.
#pragma once

#include <cstdint>

#include "platform/uefi/types.h"

struct BOOT_IMAGE_SOURCE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "8FE545E5-DCA9-4D52-BFCD-8F13E717015F"_guid;

  // Runs once the picture is on the screen.
  EFI_STATUS(EFIAPI* Proceed)(BOOT_IMAGE_SOURCE_PROTOCOL* self);
  // The image is a whole BMP file that stays the driver's.
  EFI_STATUS(EFIAPI* GetImage)(BOOT_IMAGE_SOURCE_PROTOCOL* self, uint64_t* x, uint64_t* y,
                               const uint8_t** image);
};
static_assert(sizeof(BOOT_IMAGE_SOURCE_PROTOCOL) == 16);
