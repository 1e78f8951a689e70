// A disk or partition, read and written at any byte offset.
#pragma once

#include "platform/uefi/types.h"

struct EFI_DISK_IO_PROTOCOL {
  static constexpr EFI_GUID kGuid = "CE345171-BA0B-11D2-8E4F-00A0C969723B"_guid;

  uint64_t Revision;
  EFI_STATUS(EFIAPI* ReadDisk)(EFI_DISK_IO_PROTOCOL* self, uint32_t media_id, uint64_t offset,
                               size_t size, void* buffer);
  EFI_STATUS(EFIAPI* WriteDisk)(EFI_DISK_IO_PROTOCOL* self, uint32_t media_id, uint64_t offset,
                                size_t size, const void* buffer);
};
static_assert(sizeof(EFI_DISK_IO_PROTOCOL) == 24);
