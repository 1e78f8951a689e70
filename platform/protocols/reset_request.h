// How another driver asks for a reset, which the setup driver carries out when it draws the logo.
#pragma once

#include "platform/uefi/types.h"

struct RESET_REQUEST_PROTOCOL {
  static constexpr EFI_GUID kGuid = "6CECD5BB-28B5-479A-9532-699B9A0912DE"_guid;

  uint8_t Pending;
  uint8_t ResetType;  // An EFI_RESET_TYPE.
};
static_assert(sizeof(RESET_REQUEST_PROTOCOL) == 2);
