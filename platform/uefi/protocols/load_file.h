// A source of boot files that is not a file system, such as a network card.
#pragma once

#include "platform/uefi/types.h"

struct EFI_LOAD_FILE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "56EC3091-954C-11D2-8E3F-00A0C969723B"_guid;

  EFI_STATUS(EFIAPI* LoadFile)(EFI_LOAD_FILE_PROTOCOL* self, const EFI_DEVICE_PATH_PROTOCOL* path,
                               bool boot_policy, size_t* size, void* buffer);
};
static_assert(sizeof(EFI_LOAD_FILE_PROTOCOL) == 8);
