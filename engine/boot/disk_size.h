// The capacity that is appended to the names of disks, such as " (1024MB) ".
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/device_path.h"
#include "platform/uefi/types.h"

namespace engine {

// Only for a path that runs through an ATAPI, USB, SATA or legacy-drive node.
std::optional<std::u16string> FindDiskSizeText(const DevicePath& path);
std::optional<std::u16string> GetDiskSizeText(const DevicePath& path);

bool IsPartition(EFI_HANDLE handle);

// The disk that holds a partition; `handle` itself when it is no partition.
EFI_HANDLE FindWholeDiskHandle(EFI_HANDLE handle);

}  // namespace engine
