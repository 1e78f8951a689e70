// The processor's name.
#pragma once

#include "platform/uefi/types.h"

struct CPU_INFO {
  uint64_t Reserved[2];
  const char* Name;
};

struct CPU_NAME_PROTOCOL {
  static constexpr EFI_GUID kGuid = "F109F361-370C-4D9C-B1AB-7CA2D4C8B3FF"_guid;

  // The record stays the provider's.
  EFI_STATUS(EFIAPI* GetCpuInfo)(CPU_NAME_PROTOCOL* self, size_t cpu, const CPU_INFO** info);
};
static_assert(sizeof(CPU_NAME_PROTOCOL) == 8);
