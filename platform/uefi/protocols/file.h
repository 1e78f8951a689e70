// An open file or directory of a file system, and the records that describe
// files and volumes.
#pragma once

#include "platform/uefi/types.h"

inline constexpr uint64_t EFI_FILE_PROTOCOL_REVISION = 0x00010000;

// Open modes.
inline constexpr uint64_t EFI_FILE_MODE_READ = 0x0000000000000001;
inline constexpr uint64_t EFI_FILE_MODE_WRITE = 0x0000000000000002;
inline constexpr uint64_t EFI_FILE_MODE_CREATE = 0x8000000000000000;

// Attributes.
inline constexpr uint64_t EFI_FILE_READ_ONLY = 0x01;
inline constexpr uint64_t EFI_FILE_HIDDEN = 0x02;
inline constexpr uint64_t EFI_FILE_SYSTEM = 0x04;
inline constexpr uint64_t EFI_FILE_DIRECTORY = 0x10;
inline constexpr uint64_t EFI_FILE_ARCHIVE = 0x20;
inline constexpr uint64_t EFI_FILE_VALID_ATTR = 0x37;

// Given to SetPosition, moves to the end of the file.
inline constexpr uint64_t kEndOfFilePosition = ~uint64_t{0};

struct EFI_FILE_PROTOCOL {
  uint64_t Revision;
  EFI_STATUS(EFIAPI* Open)(EFI_FILE_PROTOCOL* self, EFI_FILE_PROTOCOL** opened,
                           const char16_t* name, uint64_t mode, uint64_t attributes);
  EFI_STATUS(EFIAPI* Close)(EFI_FILE_PROTOCOL* self);
  // Closes the file as well, whatever the result.
  EFI_STATUS(EFIAPI* Delete)(EFI_FILE_PROTOCOL* self);
  // A directory gives one EFI_FILE_INFO a call, and size 0 after the last.
  EFI_STATUS(EFIAPI* Read)(EFI_FILE_PROTOCOL* self, size_t* size, void* buffer);
  EFI_STATUS(EFIAPI* Write)(EFI_FILE_PROTOCOL* self, size_t* size, const void* buffer);
  EFI_STATUS(EFIAPI* GetPosition)(EFI_FILE_PROTOCOL* self, uint64_t* position);
  EFI_STATUS(EFIAPI* SetPosition)(EFI_FILE_PROTOCOL* self, uint64_t position);
  EFI_STATUS(EFIAPI* GetInfo)(EFI_FILE_PROTOCOL* self, const EFI_GUID* type, size_t* size,
                              void* buffer);
  EFI_STATUS(EFIAPI* SetInfo)(EFI_FILE_PROTOCOL* self, const EFI_GUID* type, size_t size,
                              const void* buffer);
  EFI_STATUS(EFIAPI* Flush)(EFI_FILE_PROTOCOL* self);
};
static_assert(sizeof(EFI_FILE_PROTOCOL) == 88);

struct EFI_FILE_INFO {
  static constexpr EFI_GUID kGuid = "09576E92-6D3F-11D2-8E39-00A0C969723B"_guid;

  uint64_t Size;  // Of this record, the name included.
  uint64_t FileSize;
  uint64_t PhysicalSize;
  EFI_TIME CreateTime;
  EFI_TIME LastAccessTime;
  EFI_TIME ModificationTime;
  uint64_t Attribute;
  char16_t FileName[1];  // Runs on to its terminator.
};
inline constexpr size_t SIZE_OF_EFI_FILE_INFO = offsetof(EFI_FILE_INFO, FileName);
static_assert(SIZE_OF_EFI_FILE_INFO == 80);

struct EFI_FILE_SYSTEM_INFO {
  static constexpr EFI_GUID kGuid = "09576E93-6D3F-11D2-8E39-00A0C969723B"_guid;

  uint64_t Size;  // Of this record, the label included.
  bool ReadOnly;
  uint64_t VolumeSize;
  uint64_t FreeSpace;
  uint32_t BlockSize;
  char16_t VolumeLabel[1];  // Runs on to its terminator.
};
inline constexpr size_t SIZE_OF_EFI_FILE_SYSTEM_INFO = offsetof(EFI_FILE_SYSTEM_INFO, VolumeLabel);
static_assert(SIZE_OF_EFI_FILE_SYSTEM_INFO == 36);

struct EFI_FILE_SYSTEM_VOLUME_LABEL {
  static constexpr EFI_GUID kGuid = "DB47D7D3-FE81-11D3-9A35-0090273FC14D"_guid;

  char16_t VolumeLabel[1];  // Runs on to its terminator.
};
