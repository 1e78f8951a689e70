// The board's flash driver. Each version of the firmware carries one that knows that version.
#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace board {

struct FirmwareIdentity {
  std::string model;
  std::string version_major;
  std::string version_minor;
  std::string date;
};

// The four texts, each terminated. The build links this into a flash driver's image only.
ByteSpan FirmwareIdentityRecord();

// Its check refuses firmware that is for another model or too large for the chip.
EFI_STATUS InstallFlashDriver(FirmwareIdentity identity);

}  // namespace board
