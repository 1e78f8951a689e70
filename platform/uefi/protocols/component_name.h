// The names that drivers give themselves and their controllers.
#pragma once

#include "platform/uefi/types.h"

struct EFI_COMPONENT_NAME2_PROTOCOL {
  static constexpr EFI_GUID kGuid = "6A7A5CFF-E8D9-4F70-BADA-75AB3025CE14"_guid;
  using Self = EFI_COMPONENT_NAME2_PROTOCOL;

  EFI_STATUS(EFIAPI* GetDriverName)(Self* self, const char* language, const char16_t** name);
  EFI_STATUS(EFIAPI* GetControllerName)(Self* self, EFI_HANDLE controller, EFI_HANDLE child,
                                        const char* language, const char16_t** name);
  const char* SupportedLanguages;
};
static_assert(sizeof(EFI_COMPONENT_NAME2_PROTOCOL) == 24);

// The older protocol differs only in naming languages by three letters, such as "eng".
struct EFI_COMPONENT_NAME_PROTOCOL : EFI_COMPONENT_NAME2_PROTOCOL {
  static constexpr EFI_GUID kGuid = "107A772C-D5E1-11D4-9A46-0090273FC14D"_guid;
};
