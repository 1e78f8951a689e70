// The wrappings in which a firmware image arrives.
#pragma once

#include <optional>

#include "platform/base/bytes.h"

namespace update {

// The image in a .CAP file: what follows the capsule header, or all of it when there is none.
// Empty when the header points outside the file.
ByteSpan FirmwareImageOf(ByteSpan file);

// The .CAP file that the platform has left in its hand-off blocks.
std::optional<ByteSpan> FindFirmwareUpdateCapsule();

}  // namespace update
