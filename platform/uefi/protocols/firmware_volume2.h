// A firmware volume: files named by GUID, each made of typed sections.
#pragma once

#include "platform/uefi/types.h"

using EFI_FV_FILETYPE = uint8_t;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_ALL = 0x00;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_RAW = 0x01;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_FREEFORM = 0x02;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_DRIVER = 0x07;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_APPLICATION = 0x09;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_FIRMWARE_VOLUME_IMAGE = 0x0B;
inline constexpr EFI_FV_FILETYPE EFI_FV_FILETYPE_FFS_PAD = 0xF0;

using EFI_SECTION_TYPE = uint8_t;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_ALL = 0x00;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_COMPRESSION = 0x01;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_GUID_DEFINED = 0x02;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_PE32 = 0x10;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_DXE_DEPEX = 0x13;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_VERSION = 0x14;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_USER_INTERFACE = 0x15;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_FIRMWARE_VOLUME_IMAGE = 0x17;
// Its data begins with the GUID of its subtype.
inline constexpr EFI_SECTION_TYPE EFI_SECTION_FREEFORM_SUBTYPE_GUID = 0x18;
inline constexpr EFI_SECTION_TYPE EFI_SECTION_RAW = 0x19;

struct EFI_FIRMWARE_VOLUME2_PROTOCOL {
  static constexpr EFI_GUID kGuid = "220E73B6-6BDB-4413-8405-B974B108619A"_guid;
  using Self = const EFI_FIRMWARE_VOLUME2_PROTOCOL;

  EFI_STATUS(EFIAPI* GetVolumeAttributes)(Self* self, uint64_t* attributes);
  EFI_STATUS(EFIAPI* SetVolumeAttributes)(Self* self, uint64_t* attributes);
  // Both reads allocate the buffer from the pool when `*buffer` is null. With a
  // null `buffer`, ReadFile only describes the file.
  EFI_STATUS(EFIAPI* ReadFile)(Self* self, const EFI_GUID* name, void** buffer, size_t* size,
                               EFI_FV_FILETYPE* type, uint32_t* attributes,
                               uint32_t* authentication_status);
  EFI_STATUS(EFIAPI* ReadSection)(Self* self, const EFI_GUID* name, EFI_SECTION_TYPE type,
                                  size_t instance, void** buffer, size_t* size,
                                  uint32_t* authentication_status);
  EFI_STATUS(EFIAPI* WriteFile)(Self* self, uint32_t file_count, uint32_t policy, void* files);
  // `key` is KeySize bytes, all zero at the start of a walk.
  EFI_STATUS(EFIAPI* GetNextFile)(Self* self, void* key, EFI_FV_FILETYPE* type, EFI_GUID* name,
                                  uint32_t* attributes, size_t* size);
  uint32_t KeySize;
  EFI_HANDLE ParentHandle;
  EFI_STATUS(EFIAPI* GetInfo)(Self* self, const EFI_GUID* type, size_t* size, void* buffer);
  EFI_STATUS(EFIAPI* SetInfo)(Self* self, const EFI_GUID* type, size_t size, const void* buffer);
};
static_assert(sizeof(EFI_FIRMWARE_VOLUME2_PROTOCOL) == 80);
