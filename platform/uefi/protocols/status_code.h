// The platform's channel for progress codes, error codes and debug text.
#pragma once

#include "platform/uefi/types.h"

inline constexpr uint32_t EFI_PROGRESS_CODE = 1;
inline constexpr uint32_t EFI_ERROR_CODE = 2;
inline constexpr uint32_t EFI_DEBUG_CODE = 3;
inline constexpr uint32_t EFI_ERROR_MAJOR = 0x80000000;

// The header of the data that goes with a code; `Size` bytes follow it.
struct EFI_STATUS_CODE_DATA {
  uint16_t HeaderSize;
  uint16_t Size;
  EFI_GUID Type;
};
static_assert(sizeof(EFI_STATUS_CODE_DATA) == 20);

// A line of text as the data of a debug code.
struct EFI_STATUS_CODE_STRING_DATA {
  static constexpr EFI_GUID kType = "92D11080-496F-4D95-BE7E-037488382B0A"_guid;
  static constexpr uint32_t kAscii = 0;

  EFI_STATUS_CODE_DATA DataHeader;
  uint32_t StringType;
  const char* String;
  uint64_t Reserved;  // The other kinds of string need more room than a pointer.
};
static_assert(sizeof(EFI_STATUS_CODE_STRING_DATA) == 40);

struct EFI_STATUS_CODE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "D2B2B828-0826-48A7-B3DF-983C006024F0"_guid;

  EFI_STATUS(EFIAPI* ReportStatusCode)(uint32_t type, uint32_t value, uint32_t instance,
                                       const EFI_GUID* caller, const EFI_STATUS_CODE_DATA* data);
};
static_assert(sizeof(EFI_STATUS_CODE_PROTOCOL) == 8);
