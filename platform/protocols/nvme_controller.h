// Marks the handles of the NVMe controllers whose drives setup may erase.
#pragma once

#include "platform/uefi/types.h"

struct NVME_CONTROLLER_PROTOCOL {
  static constexpr EFI_GUID kGuid = "AFA4CF3F-AF71-4C30-A4FB-2910E771F9B0"_guid;
};
