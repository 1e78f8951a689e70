// Decodes PNG files of every colour type through libpng.

#pragma once

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/gfx/bitmap.h"

bool HasPngSignature(ByteSpan file);

// EFI_UNSUPPORTED for a damaged or oversized file.
Result<gfx::Bitmap> DecodePngImage(ByteSpan file);
