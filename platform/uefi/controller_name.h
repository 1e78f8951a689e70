// What the drivers of a controller call it.
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/types.h"

// The English name of a controller or, when `child` is not null, of that child of it.
std::optional<std::u16string> GetControllerName(EFI_HANDLE controller, EFI_HANDLE child = nullptr);
