// Copies data into the BIOS area below 1 MB, where older software searches for firmware tables.
#pragma once

#include "platform/uefi/types.h"

struct LEGACY_PLACEMENT {
  uint64_t address = 0;
  uint64_t size = 0;
};

struct LEGACY_REGION_PLACEMENT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "01FA319E-C36C-4F19-9D9D-D0290DBEE928"_guid;

  void* Reserved;
  // `placement` may be null.
  EFI_STATUS(EFIAPI* Place)(const void* data, size_t alignment, size_t size,
                            LEGACY_PLACEMENT* placement);
};
static_assert(sizeof(LEGACY_REGION_PLACEMENT_PROTOCOL) == 16);
