// Numbers that differ from one run to the next. They come from the clock and protect no secret.
#pragma once

#include "platform/uefi/tables.h"

namespace net {

inline uint32_t NetRandom32() {
  EFI_TIME now{};
  RuntimeServices().GetTime(&now, nullptr);
  const uint32_t fields = ~uint32_t{now.Hour} << 24 | now.Day << 16 | now.Minute << 8 | now.Second;
  return fields ^ (uint32_t{now.Year} << 7) ^ now.Nanosecond;
}

}  // namespace net
