// How the firmware starts and stops a driver on a controller.
#pragma once

#include "platform/uefi/types.h"

struct EFI_DRIVER_BINDING_PROTOCOL {
  static constexpr EFI_GUID kGuid = "18A031AB-B443-4D1A-A5C0-0C09261E9F71"_guid;

  EFI_STATUS(EFIAPI* Supported)(EFI_DRIVER_BINDING_PROTOCOL* self, EFI_HANDLE controller,
                                const EFI_DEVICE_PATH_PROTOCOL* remaining_path);
  EFI_STATUS(EFIAPI* Start)(EFI_DRIVER_BINDING_PROTOCOL* self, EFI_HANDLE controller,
                            const EFI_DEVICE_PATH_PROTOCOL* remaining_path);
  // With no children, the driver lets go of the controller itself.
  EFI_STATUS(EFIAPI* Stop)(EFI_DRIVER_BINDING_PROTOCOL* self, EFI_HANDLE controller,
                           size_t child_count, EFI_HANDLE* children);
  uint32_t Version;  // Higher versions are asked first.
  EFI_HANDLE ImageHandle;
  EFI_HANDLE DriverBindingHandle;
};
static_assert(sizeof(EFI_DRIVER_BINDING_PROTOCOL) == 48);
