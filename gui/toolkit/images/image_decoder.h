// Decodes a picture file of any kind that the toolkit knows: PNG, JPEG or BMP.

#pragma once

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/gfx/bitmap.h"

namespace toolkit {

// The file's first bytes choose the decoder.
Result<gfx::Bitmap> DecodeImage(ByteSpan file);

}  // namespace toolkit
