// Comparing and matching texts without regard to letter case.
#pragma once

#include "platform/uefi/types.h"

struct EFI_UNICODE_COLLATION_PROTOCOL {
  static constexpr EFI_GUID kGuid = "A4C751FC-23AE-4C3E-92E9-4964CF63F349"_guid;
  static constexpr EFI_GUID kOlderGuid = "1D85CD7F-F43D-11D2-9A0C-0090273FC14D"_guid;
  using Self = EFI_UNICODE_COLLATION_PROTOCOL;

  intptr_t(EFIAPI* StriColl)(Self* self, const char16_t* a, const char16_t* b);
  bool(EFIAPI* MetaiMatch)(Self* self, const char16_t* text, const char16_t* pattern);
  void(EFIAPI* StrLwr)(Self* self, char16_t* text);
  void(EFIAPI* StrUpr)(Self* self, char16_t* text);
  void(EFIAPI* FatToStr)(Self* self, size_t size, const char* fat, char16_t* text);
  bool(EFIAPI* StrToFat)(Self* self, const char16_t* text, size_t size, char* fat);
  const char* SupportedLanguages;
};
static_assert(sizeof(EFI_UNICODE_COLLATION_PROTOCOL) == 56);
