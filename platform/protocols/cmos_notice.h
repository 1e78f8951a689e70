// The platform's notice that its CMOS settings were lost, and the check whether to show it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/types.h"

struct CMOS_NOTICE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "3EBBF3E6-455B-4526-8645-AE5DF327FBCD"_guid;
  // A result of ShowNotice that asks for setup, as does a 1 in its result byte.
  static constexpr EFI_STATUS kEnterSetup = static_cast<EFI_STATUS>(0x88000001);

  uint8_t reserved0;
  uint8_t notice_due;         // 1: a notice is due. A fast boot drops this one.
  uint8_t urgent_notice_due;  // 1: a notice is due even in a fast boot.
  EFI_STATUS(EFIAPI* ShowNotice)(uint8_t* enter_setup);
  void* reserved1[2];
  void(EFIAPI* Refresh)();
};
static_assert(offsetof(CMOS_NOTICE_PROTOCOL, ShowNotice) == 0x08);
static_assert(offsetof(CMOS_NOTICE_PROTOCOL, Refresh) == 0x20);

struct CMOS_NOTICE_CHECK_PROTOCOL {
  static constexpr EFI_GUID kGuid = "E9B69347-0A01-43BE-99C1-85C0E146D4E0"_guid;

  // EFI_SUCCESS when the notice applies.
  EFI_STATUS(EFIAPI* Check)(CMOS_NOTICE_PROTOCOL* notice);
};
static_assert(sizeof(CMOS_NOTICE_CHECK_PROTOCOL) == 8);
