// Finding the device that a short-form device path means, wherever it is plugged in today.
#pragma once

#include <optional>

#include "platform/uefi/device_path.h"
#include "platform/uefi/types.h"

namespace engine {

inline constexpr char16_t kRemovableMediaFile[] = u"\\EFI\\BOOT\\BOOTX64.EFI";

bool IsHardDrivePath(const DevicePath& path);

// The full path for one that starts at a partition; nothing when no such partition is present.
std::optional<DevicePath> ExpandHardDrivePath(const DevicePath& path);

// For a path that starts with a USB class or WWID node, a file system on a matching device from
// which the removable-media file loads. Null otherwise.
EFI_HANDLE FindUsbBootFileSystem(const DevicePath& path);

}  // namespace engine
