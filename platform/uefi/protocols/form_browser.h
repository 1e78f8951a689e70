// How a driver has its forms shown, and reaches their values that are not saved yet.
#pragma once

#include "platform/uefi/protocols/hii_config_access.h"

struct EFI_FORM_BROWSER2_PROTOCOL {
  static constexpr EFI_GUID kGuid = "B9D4C360-BCFB-4F9B-9298-53C136982258"_guid;
  using Self = EFI_FORM_BROWSER2_PROTOCOL;

  EFI_STATUS(EFIAPI* SendForm)(Self* self, const EFI_HII_HANDLE* handles, size_t count,
                               const EFI_GUID* formset, uint16_t form_id, const void* screen,
                               EFI_BROWSER_ACTION_REQUEST* request);
  EFI_STATUS(EFIAPI* BrowserCallback)(Self* self, size_t* size, char16_t* results, bool retrieve,
                                      const EFI_GUID* store_guid, const char16_t* store_name);
};
static_assert(sizeof(EFI_FORM_BROWSER2_PROTOCOL) == 16);
