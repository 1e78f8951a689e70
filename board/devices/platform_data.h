// The platform's data block. Left at zero, it turns the POST password check on.
#pragma once

#include "board/image.h"
#include "platform/protocols/platform_data.h"

namespace board {

inline EFI_STATUS InstallPlatformData() {
  static constexpr PLATFORM_DATA_BLOCK kBlock{};
  return Publish(kBlock);
}

}  // namespace board
