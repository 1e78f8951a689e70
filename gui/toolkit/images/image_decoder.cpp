#include "gui/toolkit/images/image_decoder.h"

#include "platform/image/bmp.h"
#include "platform/image/jpeg.h"
#include "platform/image/png.h"

namespace toolkit {

Result<gfx::Bitmap> DecodeImage(ByteSpan file) {
  if (HasPngSignature(file)) return DecodePngImage(file);
  if (HasJpegSignature(file)) return DecodeJpegImage(file);
  return DecodeBmpPicture(file);
}

}  // namespace toolkit
