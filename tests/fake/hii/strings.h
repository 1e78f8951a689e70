// The HII string protocol, over the string packages of the database.
#pragma once

#include "platform/uefi/protocols/hii_string.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class StringService : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

 private:
  EFI_STATUS NewString(EFI_HII_HANDLE handle, EFI_STRING_ID* id, const char* language,
                       const char16_t* language_name, const char16_t* text,
                       const EFI_FONT_INFO* font);
  EFI_STATUS GetString(const char* language, EFI_HII_HANDLE handle, EFI_STRING_ID id,
                       char16_t* text, size_t* size, EFI_FONT_INFO** font);
  EFI_STATUS SetString(EFI_HII_HANDLE handle, EFI_STRING_ID id, const char* language,
                       const char16_t* text, const EFI_FONT_INFO* font);
  EFI_STATUS GetLanguages(EFI_HII_HANDLE handle, char* languages, size_t* size);
  EFI_STATUS GetSecondaryLanguages(EFI_HII_HANDLE handle, const char* primary, char* languages,
                                   size_t* size);

  Interface<EFI_HII_STRING_PROTOCOL> protocol_{this};
};

}  // namespace fake
