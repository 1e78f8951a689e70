// What the setup offers other drivers once it has been entered: its values and a few dialogs.
#pragma once

#include "platform/uefi/types.h"

struct CONFIRM_MESSAGE;

// One entry of the value cache.
struct SETUP_CACHED_VALUE {
  uint8_t* Data;
  uint64_t Size;
};

struct SETUP_LISTS {
  SETUP_CACHED_VALUE* Values;  // By variable index.
  // A 32-bit count, as many 32-bit offsets from the list's start, and the 128-byte records.
  const void* Variables;
};

enum class ProfileTransfer : uint8_t { kImport, kExport };

// Imports the settings from the `*size` bytes at `*data`, or exports them into a new pool buffer.
using PROFILE_PROVIDER = EFI_STATUS(EFIAPI*)(ProfileTransfer transfer, void** data, size_t* size);

struct SETUP_SERVICE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "451175CF-377B-4BBC-B0C3-F592C4920871"_guid;

  EFI_STATUS(EFIAPI* GetLists)(SETUP_LISTS* lists);
  EFI_STATUS(EFIAPI* WriteVariableValue)(uint32_t index, const void* data, size_t size);
  // A new pool buffer, or null.
  void*(EFIAPI* ReadVariableValue)(uint32_t index, size_t* size);
  // The choice, or 255 when the box failed.
  uint8_t(EFIAPI* MessageBox)(const CONFIRM_MESSAGE* message, uint8_t type);
  // Gives the cache's own buffer, so writing to it changes the value being edited.
  EFI_STATUS(EFIAPI* FindSetupDataEntry)(const char16_t* name, const EFI_GUID* guid, void** data,
                                         size_t* size);
  uint64_t(EFIAPI* GetUiFlags)();
  uint64_t(EFIAPI* Reserved)();
  // `buffer` has room for `max_length` characters and a terminator. Cancelling leaves it alone.
  EFI_STATUS(EFIAPI* EditBox)(EFI_HII_HANDLE handle, EFI_STRING_ID title, EFI_STRING_ID text,
                              char16_t* buffer, size_t max_length);
  EFI_STATUS(EFIAPI* LaunchTuneset)(PROFILE_PROVIDER provider);
  void(EFIAPI* LoadDefaults)();
};
static_assert(sizeof(SETUP_SERVICE_PROTOCOL) == 80);

// Signalled at every entry into setup, once the protocol is there.
inline constexpr EFI_GUID SETUP_SERVICE_READY_SIGNAL = "56A12F31-1AE8-47E8-AB28-4AAF6BDAA834"_guid;
