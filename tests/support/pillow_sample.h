// Picture files written by another program, with the pixels that it reads from them.

#pragma once

#include <string_view>

#include "platform/base/bytes.h"
#include "platform/gfx/bitmap.h"

struct PillowSample {
  Bytes file;
  gfx::Bitmap pixels;
};

// `kind` is Pillow's format and mode, such as "PNG RGBA"; `options` such as "quality=90".
PillowSample MakePillowSample(std::string_view kind, int width, int height,
                              std::string_view options = "");
