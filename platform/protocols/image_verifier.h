// The platform's check of a firmware image's signature. Without it no image is flashed.
#pragma once

#include "platform/uefi/types.h"

struct IMAGE_VERIFIER_PROTOCOL {
  static constexpr EFI_GUID kGuid = "B47E19C3-62D5-4A80-9C1F-58E3A7D0264B"_guid;

  // Succeeds only when a key that the platform trusts has signed every byte of the image.
  EFI_STATUS(EFIAPI* Verify)(const void* image, size_t size);
};
static_assert(sizeof(IMAGE_VERIFIER_PROTOCOL) == 8);
