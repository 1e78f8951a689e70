// The UEFI status word, which every operation that can fail returns.
#pragma once

#include <cstdint>

inline constexpr uint64_t kStatusErrorBit = uint64_t{1} << 63;

enum EFI_STATUS : uint64_t {
  EFI_SUCCESS = 0,

  EFI_WARN_UNKNOWN_GLYPH = 1,
  EFI_WARN_DELETE_FAILURE,
  EFI_WARN_WRITE_FAILURE,
  EFI_WARN_BUFFER_TOO_SMALL,

  EFI_LOAD_ERROR = kStatusErrorBit | 1,
  EFI_INVALID_PARAMETER,
  EFI_UNSUPPORTED,
  EFI_BAD_BUFFER_SIZE,
  EFI_BUFFER_TOO_SMALL,
  EFI_NOT_READY,
  EFI_DEVICE_ERROR,
  EFI_WRITE_PROTECTED,
  EFI_OUT_OF_RESOURCES,
  EFI_VOLUME_CORRUPTED,
  EFI_VOLUME_FULL,
  EFI_NO_MEDIA,
  EFI_MEDIA_CHANGED,
  EFI_NOT_FOUND,
  EFI_ACCESS_DENIED,
  EFI_NO_RESPONSE,
  EFI_NO_MAPPING,
  EFI_TIMEOUT,
  EFI_NOT_STARTED,
  EFI_ALREADY_STARTED,
  EFI_ABORTED,
  EFI_ICMP_ERROR,
  EFI_TFTP_ERROR,
  EFI_PROTOCOL_ERROR,
  EFI_INCOMPATIBLE_VERSION,
  EFI_SECURITY_VIOLATION,
  EFI_CRC_ERROR,
  EFI_END_OF_MEDIA,
  EFI_END_OF_FILE = kStatusErrorBit | 31,
  EFI_INVALID_LANGUAGE,
  EFI_COMPROMISED_DATA,
};

// Warnings are not failures.
constexpr bool Failed(EFI_STATUS status) { return (status & kStatusErrorBit) != 0; }
constexpr bool Succeeded(EFI_STATUS status) { return !Failed(status); }

// The name of a status, such as "EFI_NOT_FOUND"; null for a value that has none.
const char* StatusToText(EFI_STATUS status);

#define RETURN_IF_FAILED(expression)                                \
  do {                                                              \
    if (const EFI_STATUS failure = (expression); Failed(failure)) { \
      return failure;                                               \
    }                                                               \
  } while (false)
