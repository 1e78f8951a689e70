// Telling the platform how far the start has come, or what went wrong.
#pragma once

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/status_code.h"

inline EFI_STATUS ReportStatusCodeValue(uint32_t type, uint32_t value,
                                        const EFI_STATUS_CODE_DATA* data = nullptr) {
  auto* protocol = KeptProtocol<EFI_STATUS_CODE_PROTOCOL>();
  return protocol ? protocol->ReportStatusCode(type, value, 0, nullptr, data) : EFI_NOT_FOUND;
}

inline void ReportProgress(uint32_t value) { ReportStatusCodeValue(EFI_PROGRESS_CODE, value); }

inline void ReportMajorError(uint32_t value) {
  ReportStatusCodeValue(EFI_ERROR_CODE | EFI_ERROR_MAJOR, value);
}
