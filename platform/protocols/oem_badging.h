// Badge images that other drivers want beside the boot logo.
#pragma once

#include <cstdint>

#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/types.h"

struct OEM_BADGING_PROTOCOL {
  static constexpr EFI_GUID kGuid = "170E13C0-BF1B-4218-871D-2ABDC6F887BC"_guid;

  // Hands out one image in pool memory and advances `instance`; fails after the last one.
  EFI_STATUS(EFIAPI* GetImage)(OEM_BADGING_PROTOCOL* self, uint32_t* instance, uint32_t* format,
                               uint8_t** image, uint64_t* size, ImagePlacement* placement,
                               uint64_t* x, uint64_t* y);
};
static_assert(sizeof(OEM_BADGING_PROTOCOL) == 8);
