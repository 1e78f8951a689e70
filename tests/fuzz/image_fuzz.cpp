// Picture files of the graphical setup: PNG, JPEG and BMP.

#include "gui/toolkit/images/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static_cast<void>(toolkit::DecodeImage({data, size}));
  return 0;
}
