// The buffer stores of the board's forms. They hold no settings: the board works out their
// contents whenever the browser asks.
#pragma once

#include "platform/uefi/protocols/hii_config_access.h"

namespace board {

EFI_STATUS EFIAPI ExtractComputedStore(EFI_HII_CONFIG_ACCESS_PROTOCOL* self,
                                       const char16_t* request, const char16_t** progress,
                                       char16_t** results);

// Accepts a value for any of these stores and drops it.
EFI_STATUS EFIAPI RouteComputedStore(EFI_HII_CONFIG_ACCESS_PROTOCOL* self,
                                     const char16_t* configuration, const char16_t** progress);

}  // namespace board
