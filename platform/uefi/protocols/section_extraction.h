// Unpacks a GUID-defined section of a firmware file. It is installed under that section's GUID.
#pragma once

#include "platform/uefi/types.h"

struct EFI_GUIDED_SECTION_EXTRACTION_PROTOCOL {
  // The output comes from the pool.
  EFI_STATUS(EFIAPI* ExtractSection)(const EFI_GUIDED_SECTION_EXTRACTION_PROTOCOL* self,
                                     const void* section, void** output, size_t* output_size,
                                     uint32_t* authentication_status);
};
static_assert(sizeof(EFI_GUIDED_SECTION_EXTRACTION_PROTOCOL) == 8);
