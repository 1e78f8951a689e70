// How a driver reports trouble with its controllers, and repairs them.
#pragma once

#include "platform/uefi/types.h"

enum EFI_DRIVER_HEALTH_STATUS : uint32_t {
  EfiDriverHealthStatusHealthy,
  EfiDriverHealthStatusRepairRequired,
  EfiDriverHealthStatusConfigurationRequired,
  EfiDriverHealthStatusFailed,
  EfiDriverHealthStatusReconnectRequired,
  EfiDriverHealthStatusRebootRequired,
};

// A list of these ends with a null handle.
struct EFI_DRIVER_HEALTH_HII_MESSAGE {
  EFI_HII_HANDLE HiiHandle;
  EFI_STRING_ID StringId;
  uint64_t MessageCode;
};
static_assert(sizeof(EFI_DRIVER_HEALTH_HII_MESSAGE) == 24);

struct EFI_DRIVER_HEALTH_PROTOCOL {
  static constexpr EFI_GUID kGuid = "2A534210-9280-41D8-AE79-CADA01A2B127"_guid;
  using Self = EFI_DRIVER_HEALTH_PROTOCOL;
  using RepairNotify = EFI_STATUS(EFIAPI*)(size_t progress, size_t limit);

  // A null controller asks about the driver as a whole. The last two results may be null; the
  // caller frees the messages.
  EFI_STATUS(EFIAPI* GetHealthStatus)(Self* self, EFI_HANDLE controller, EFI_HANDLE child,
                                      EFI_DRIVER_HEALTH_STATUS* status,
                                      EFI_DRIVER_HEALTH_HII_MESSAGE** messages,
                                      EFI_HII_HANDLE* form);
  EFI_STATUS(EFIAPI* Repair)(Self* self, EFI_HANDLE controller, EFI_HANDLE child,
                             RepairNotify notify);
};
static_assert(sizeof(EFI_DRIVER_HEALTH_PROTOCOL) == 16);
