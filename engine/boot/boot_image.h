// Getting the EFI image of a boot option into memory.
#pragma once

#include "platform/base/result.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/types.h"

namespace engine {

// One attempt, on exactly this path, with nothing shown.
Result<EFI_HANDLE> LoadBootImage(const DevicePath& path);

// Tries all that a path can mean: completes a short one, gives the device's driver a chance to
// repair it, and falls back on the removable-media file when the path names no file. The user is
// told about each image that secure boot refuses.
Result<EFI_HANDLE> FindAndLoadBootImage(const DevicePath& path);

}  // namespace engine
