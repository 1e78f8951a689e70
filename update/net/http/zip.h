// The first entry of a ZIP archive, which must be deflated and have its sizes in its own header.
#pragma once

#include <string>

#include "platform/uefi/pool.h"

namespace net {

struct ZipEntry {
  std::string name;  // As the archive has it: never open it as a path.
  PoolBuffer data;
};

// EFI_CRC_ERROR for data that is damaged, EFI_BAD_BUFFER_SIZE for sizes that cannot be true.
Result<ZipEntry> UnzipRom(ByteSpan archive);

}  // namespace net
