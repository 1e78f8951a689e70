// The driver's own texts in all languages, as compiled from strings/.
#pragma once

#include "platform/base/bytes.h"
#include "platform/uefi/protocol.h"

namespace resources {

// An HII package list.
ByteSpan StringPackageList();

// Puts the list on the image's handle, as the loader would for an image with a resource section.
Result<InstalledProtocol> PublishStringPackage(EFI_HANDLE image);

}  // namespace resources
