// The one FreeType library object. Every call into FreeType needs a LibraryGuard around it.

#pragma once

#include <freetype/freetype.h>

#include <memory>

namespace gfx {

using FreeTypeLibrary = std::shared_ptr<FT_LibraryRec_>;

// Null when the library could not start. A face must hold on to it, as it dies with the library.
const FreeTypeLibrary& FreeType();

// FreeType's outlines are in 26.6 fixed point.
inline constexpr int kOutlineUnitsPerPixel = 64;

}  // namespace gfx
