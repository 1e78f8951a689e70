// The services of the driver-execution phase, found in the system's
// configuration table.
#pragma once

#include "platform/uefi/tables.h"
#include "platform/uefi/types.h"

struct EFI_DXE_SERVICES {
  static constexpr EFI_GUID kGuid = "05AD34BA-6F02-4214-952E-4DA0398E2BB9"_guid;

  EFI_TABLE_HEADER Hdr;
  void* AddressSpaceServices[13];  // The maps of memory and I/O space; nothing
                                   // here calls them.
  // Starts every driver whose dependencies are met; EFI_NOT_FOUND when there
  // was none.
  EFI_STATUS(EFIAPI* Dispatch)();
  EFI_STATUS(EFIAPI* Schedule)(EFI_HANDLE volume, const EFI_GUID* file);
  EFI_STATUS(EFIAPI* Trust)(EFI_HANDLE volume, const EFI_GUID* file);
  // Publishes a volume image, which has to stay in memory.
  EFI_STATUS(EFIAPI* ProcessFirmwareVolume)(const void* image, size_t size, EFI_HANDLE* volume);
};
static_assert(offsetof(EFI_DXE_SERVICES, Dispatch) == 128);
static_assert(sizeof(EFI_DXE_SERVICES) == 160);
