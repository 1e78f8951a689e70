// Decodes baseline JPEG files with three components, sampled 4:4:4 or 4:2:0.
// Other kinds give EFI_UNSUPPORTED. Damage within the compressed data is not an
// error: it spoils the picture.

#pragma once

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/gfx/bitmap.h"

bool HasJpegSignature(ByteSpan file);

// A boot logo; it may have restart intervals.
Result<gfx::Bitmap> DecodeJpegLogo(ByteSpan file);

// A picture of the graphical setup: a complete JFIF file without restart
// intervals.
Result<gfx::Bitmap> DecodeJpegImage(ByteSpan file);
