// The flash driver as an image of its own, for the firmware volume.

#include "board/flash/flash_driver.h"
#include "platform/base/byte_reader.h"
#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  ByteReader in{board::FirmwareIdentityRecord()};
  return board::InstallFlashDriver(
      {in.TerminatedAscii(), in.TerminatedAscii(), in.TerminatedAscii(), in.TerminatedAscii()});
}
