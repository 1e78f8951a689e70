// The platform's hashing service.
#pragma once

#include "platform/uefi/types.h"

struct PLATFORM_HASH_PROTOCOL {
  static constexpr EFI_GUID kGuid = "5F87BA17-957D-433D-9E15-C0E7C8798899"_guid;
  static constexpr EFI_GUID kSha256 = "51AA59DE-FDF2-4EA3-BC63-875FB7842EE9"_guid;

  void* Reserved[2];
  EFI_STATUS(EFIAPI* Hash)(PLATFORM_HASH_PROTOCOL* self, const EFI_GUID* algorithm,
                           size_t piece_count, const uint8_t* const* pieces,
                           const size_t* piece_sizes, uint8_t* digest);
};
static_assert(sizeof(PLATFORM_HASH_PROTOCOL) == 24);
