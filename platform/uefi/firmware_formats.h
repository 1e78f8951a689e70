// The headers of firmware volumes, files and capsules, as they lie in a firmware image.
#pragma once

#include "platform/uefi/types.h"

struct EFI_FIRMWARE_VOLUME_HEADER {
  static constexpr uint32_t kSignature = 0x4856465F;  // "_FVH"

  uint8_t ZeroVector[16];
  EFI_GUID FileSystemGuid;
  uint64_t FvLength;
  uint32_t Signature;
  uint32_t Attributes;
  uint16_t HeaderLength;
  uint16_t Checksum;
  uint16_t ExtHeaderOffset;
  uint8_t Reserved;
  uint8_t Revision;
  uint32_t BlockMap[4];  // One run of blocks, and the end mark.
};
static_assert(sizeof(EFI_FIRMWARE_VOLUME_HEADER) == 72);

struct EFI_FFS_FILE_HEADER {
  static constexpr uint8_t kLargeFile = 0x01;  // An extended size follows the header.
  static constexpr uint8_t kErased = 0xFF;

  EFI_GUID Name;
  uint16_t IntegrityCheck;
  uint8_t Type;
  uint8_t Attributes;
  uint32_t Size : 24;
  uint32_t State : 8;
};
static_assert(sizeof(EFI_FFS_FILE_HEADER) == 24);

struct EFI_CAPSULE_HEADER {
  EFI_GUID CapsuleGuid;
  uint32_t HeaderSize;
  uint32_t Flags;
  uint32_t CapsuleImageSize;  // With the header.
};
static_assert(sizeof(EFI_CAPSULE_HEADER) == 28);
