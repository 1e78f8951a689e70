// Tells the user that secure boot has refused what was to be booted.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Both do nothing for a status that does not stand for such a refusal.
void ReportEfiBootFailure(EFI_STATUS status);
void ReportLegacyBootFailure(EFI_STATUS status);

}  // namespace engine
