// Serves the sample card's variable stores through configuration strings.
#pragma once

#include "platform/uefi/protocols/hii_config_access.h"

namespace board::sample {

EFI_STATUS EFIAPI ExtractConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* self, const char16_t* request,
                                const char16_t** progress, char16_t** results);
EFI_STATUS EFIAPI RouteConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* self, const char16_t* configuration,
                              const char16_t** progress);

}  // namespace board::sample
