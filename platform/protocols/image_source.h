// The platform driver that holds the pictures of the graphical setup, by
// package and id. The data it hands out is an image file and stays the
// driver's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/types.h"

// The package with the graphical setup's own pictures.
inline constexpr EFI_GUID kGuiResourcePackage = "CC5840D2-D8EA-459E-BAF4-349AC710EBBE"_guid;

struct ImageSourceProtocol {
  static constexpr EFI_GUID kGuid = "DE97C321-8C29-4AA7-8543-18F4C3949A18"_guid;

  EFI_STATUS(EFIAPI* OpenPackage)(const EFI_GUID* package);
  void* unused_1_to_16[16];
  EFI_STATUS(EFIAPI* GetImage)(const EFI_GUID* package, uint16_t id, const void** data,
                               size_t* size);
  EFI_STATUS(EFIAPI* ClosePackage)(const EFI_GUID* package);
  // One picture of a numbered series; `index` is its place in the series.
  EFI_STATUS(EFIAPI* GetSeriesImage)(const EFI_GUID* package, uint16_t id, uint32_t type,
                                     uint32_t index, const void** data, size_t* size);
};
static_assert(sizeof(ImageSourceProtocol) == 20 * sizeof(void*));
static_assert(offsetof(ImageSourceProtocol, GetImage) == 17 * sizeof(void*));
static_assert(offsetof(ImageSourceProtocol, ClosePackage) == 0x90);
