// Unpacking the compression sections of a firmware image.
#pragma once

#include "platform/uefi/pool.h"

namespace update {

// The sections inside a compression section, from what follows that section's common header.
Result<PoolBuffer> ExtractCompressedSection(ByteSpan payload);

// Data with the classic 13-byte header: properties, dictionary size and unpacked size.
Result<PoolBuffer> LzmaUefiDecompress(ByteSpan packed);

}  // namespace update
