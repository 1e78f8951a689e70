// The elementary types of the UEFI interface. Numbers use the C++ names: UINTN is size_t, BOOLEAN
// is bool and CHAR16 is char16_t.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/guid.h"
#include "platform/base/status.h"

// The calling convention of everything that crosses the interface, on the host too.
#define EFIAPI __attribute__((ms_abi))

using EFI_HANDLE = void*;
using EFI_EVENT = void*;
using EFI_HII_HANDLE = void*;
using EFI_STRING_ID = uint16_t;
using EFI_PHYSICAL_ADDRESS = uint64_t;
using EFI_LBA = uint64_t;
using EFI_TPL = size_t;

inline constexpr EFI_TPL TPL_APPLICATION = 4;
inline constexpr EFI_TPL TPL_CALLBACK = 8;
inline constexpr EFI_TPL TPL_NOTIFY = 16;
inline constexpr EFI_TPL TPL_HIGH_LEVEL = 31;

inline constexpr size_t EFI_PAGE_SIZE = 4096;

enum EFI_MEMORY_TYPE : uint32_t {
  EfiReservedMemoryType,
  EfiLoaderCode,
  EfiLoaderData,
  EfiBootServicesCode,
  EfiBootServicesData,
  EfiRuntimeServicesCode,
  EfiRuntimeServicesData,
  EfiConventionalMemory,
  EfiUnusableMemory,
  EfiACPIReclaimMemory,
  EfiACPIMemoryNVS,
};

struct EFI_TIME {
  uint16_t Year;
  uint8_t Month;
  uint8_t Day;
  uint8_t Hour;
  uint8_t Minute;
  uint8_t Second;
  uint8_t Pad1;
  uint32_t Nanosecond;
  int16_t TimeZone;
  uint8_t Daylight;
  uint8_t Pad2;
};
static_assert(sizeof(EFI_TIME) == 16);

struct EFI_TABLE_HEADER {
  uint64_t Signature;
  uint32_t Revision;
  uint32_t HeaderSize;
  uint32_t CRC32;
  uint32_t Reserved;
};
static_assert(sizeof(EFI_TABLE_HEADER) == 24);

// The header of each node of a device path; see DevicePath for working with whole paths.
struct EFI_DEVICE_PATH_PROTOCOL {
  static constexpr EFI_GUID kGuid = "09576E91-6D3F-11D2-8E39-00A0C969723B"_guid;

  uint8_t Type;
  uint8_t SubType;
  uint8_t Length[2];
};
static_assert(sizeof(EFI_DEVICE_PATH_PROTOCOL) == 4);
