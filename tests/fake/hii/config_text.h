// Configuration strings, as the fake's routing and browser and a test's drivers need them. Written
// apart from the driver's codecs, so that a fault there is not repeated here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/uefi/device_path.h"

namespace fake {

// "GUID=...&NAME=...&PATH=...".
std::u16string ConfigHeader(const EFI_GUID& guid, std::u16string_view name, const DevicePath& path);
// The device path in a string's header.
std::optional<DevicePath> PathOfConfig(std::u16string_view text);

// Answers each "OFFSET=...&WIDTH=..." of a request with its value; all else is copied.
EFI_STATUS BlockToConfigText(std::u16string_view request, ByteSpan block, std::u16string& results);
// Stores each value that fits. `needed` becomes the size of a block that would hold them all.
EFI_STATUS ConfigTextToBlock(std::u16string_view results, MutableByteSpan block, size_t& needed);

}  // namespace fake
