// Reads and writes uncompressed BMP files.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/gfx/bitmap.h"

bool HasBmpSignature(ByteSpan file);

// A boot logo: 1, 4, 8, 24 or 32 bits per pixel, stored from the bottom up. The
// result is opaque. EFI_UNSUPPORTED for anything else, and for a file that is
// shorter than its header says.
Result<gfx::Bitmap> DecodeBmpImage(ByteSpan file);

// A picture of the graphical setup: as above, and also what paint programs
// commonly write: rows from the top down, and 16 or 32 bits per pixel with
// channel masks, alpha included.
Result<gfx::Bitmap> DecodeBmpPicture(ByteSpan file);

enum class BmpDepth : uint16_t { k24Bit = 24, k32Bit = 32 };

size_t EncodedBmpSize(const gfx::Bitmap& bitmap, BmpDepth depth);

// Writes a whole file to the start of `out`; false when it does not fit.
bool EncodeBmp(const gfx::Bitmap& bitmap, BmpDepth depth, std::span<uint8_t> out);
