// The title and text of a question or notice. Other drivers pass these to the setup service.
#pragma once

#include <cstdint>

#include "platform/uefi/types.h"

struct CONFIRM_MESSAGE {
  // Stands for the setup driver's own strings.
  static constexpr uintptr_t kOwnPackage = UINTPTR_MAX;

  EFI_STRING_ID title = 0;
  uintptr_t package = kOwnPackage;  // The HII handle of both strings.
  EFI_STRING_ID text = 0;
};
static_assert(sizeof(CONFIRM_MESSAGE) == 24);
