// Lets a driver that keeps POST waiting look after the hot keys in the meantime.
#pragma once

#include "platform/uefi/types.h"

struct POST_HOTKEY_PROTOCOL {
  static constexpr EFI_GUID kGuid = "42544F90-B0C2-42F2-884D-2769AE6599C5"_guid;

  // EFI_NOT_READY while no key has asked for setup or for a boot flow.
  EFI_STATUS(EFIAPI* PollPostHotKeys)(uint8_t* setup_requested, uint32_t* boot_flow);
  void(EFIAPI* StopPostKeyPoll)();
  void(EFIAPI* FreezeDriveSecurity)();
};
static_assert(sizeof(POST_HOTKEY_PROTOCOL) == 24);
