// Lists the ACPI tables that have been published.
#pragma once

#include "platform/uefi/protocols/acpi_table.h"

struct EFI_ACPI_SDT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "EB97088E-CFDF-49C6-BE4B-D906A5B20E86"_guid;

  uint32_t AcpiVersion;
  // EFI_NOT_FOUND past the last table. `key` is the one that UninstallAcpiTable takes.
  EFI_STATUS(EFIAPI* GetAcpiTable)(size_t index, EFI_ACPI_DESCRIPTION_HEADER** table,
                                   uint32_t* version, size_t* key);
  void* OtherOperations[8];  // For notifications and for editing AML; nothing here calls them.
};
static_assert(sizeof(EFI_ACPI_SDT_PROTOCOL) == 80);
