// Leaves a copy of a download in the root of every USB drive.
#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace net {

inline constexpr size_t kLongestCopyName = 127;

// The last component of a name from an archive; empty when that cannot name a file.
std::u16string_view PlainFileName(std::u16string_view path);

// The status is that of the last drive.
EFI_STATUS CopyFileToUSB(std::u16string_view path, ByteSpan data);

}  // namespace net
