/*
 * Takes the firmware image out of the input and searches it for the flash driver's PE32 section.
 */
#include "platform/protocols/flash.h"
#include "tests/fake/machine.h"
#include "update/image/capsule.h"
#include "update/image/volume_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so all inputs share one machine.
  static const fake::Machine machine;
  const ByteSpan image = update::FirmwareImageOf({data, size});
  [[maybe_unused]] const auto driver =
      update::FindFileSection(image, kFlashDriverFileGuid, EFI_SECTION_PE32);
  return 0;
}
