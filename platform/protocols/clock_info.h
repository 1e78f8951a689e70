// The clocks that the machine runs at, and how much memory it has.
#pragma once

#include "platform/uefi/types.h"

struct CLOCK_INFO_PROTOCOL {
  static constexpr EFI_GUID kGuid = "C95F8BD2-6C07-488D-95D3-603597ACFABF"_guid;

  uint32_t ProcessorMhz;
  uint32_t BaseClock;  // In units of 10 Hz.
  uint32_t Ratio;      // In thousandths.
  uint32_t MemoryMhz;
  uint32_t MemoryMb;
};
static_assert(sizeof(CLOCK_INFO_PROTOCOL) == 20);
