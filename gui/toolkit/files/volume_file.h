// Files on UEFI file systems.

#pragma once

#include <memory>
#include <string_view>

#include "gui/toolkit/files/file.h"
#include "platform/uefi/types.h"

namespace toolkit {

// Null unless the file system on `volume` has a file, of less than 4 GiB, at `path`.
std::unique_ptr<File> OpenVolumeFile(EFI_HANDLE volume, std::string_view path, uint16_t flags);

}  // namespace toolkit
