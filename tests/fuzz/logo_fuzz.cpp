// Boot logos: JPEG, with restart intervals too, and BMP.

#include "platform/image/bmp.h"
#include "platform/image/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static_cast<void>(DecodeBmpImage({data, size}));
  static_cast<void>(DecodeJpegLogo({data, size}));
  return 0;
}
