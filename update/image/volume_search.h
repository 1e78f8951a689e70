// Finding a section in the firmware volumes of an image. No size in the image is trusted.
#pragma once

#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/firmware_volume2.h"

namespace update {

// A copy of the section's data. Volumes inside files and packed sections are searched too.
Result<PoolBuffer> FindFileSection(ByteSpan image, const EFI_GUID& file, EFI_SECTION_TYPE type);

}  // namespace update
