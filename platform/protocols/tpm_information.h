// What the platform's TPM driver has found out about the module. A block of data, not of functions.
#pragma once

#include <cstddef>

#include "platform/uefi/types.h"

struct TPM_INFORMATION_PROTOCOL {
  static constexpr EFI_GUID kGuid = "BB6CBEFF-E072-40D2-A6EB-BAB75BDE87E7"_guid;

  uint8_t items[24];  // Settings and states, some of which the setup pages mirror.
  uint32_t supported_pcr_banks;
};
static_assert(offsetof(TPM_INFORMATION_PROTOCOL, supported_pcr_banks) == 24);
