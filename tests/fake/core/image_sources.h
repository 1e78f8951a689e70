// Where LoadImage finds an image: a firmware volume, a file system or a load-file protocol.
#pragma once

#include "platform/uefi/device_path.h"

namespace fake {

struct ImageSource {
  EFI_HANDLE device = nullptr;
  DevicePath file;  // The rest of the path, after the device.
  Bytes bytes;
};

// Goes through the installed protocols, so it also reads from devices that a test supplies.
EFI_STATUS ReadImageSource(const DevicePath& path, bool boot_policy, ImageSource& source);

}  // namespace fake
