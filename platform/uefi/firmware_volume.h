// Reading the files of the firmware volumes.
#pragma once

#include "platform/base/result.h"
#include "platform/uefi/pool.h"

// The raw section of a file, from the first volume that has it.
Result<PoolBuffer> ReadFvRawSection(const EFI_GUID& file);
