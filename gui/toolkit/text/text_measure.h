// How wide a run of text is, and how much of it fits on a line. The texts hold
// no colour escapes.

#pragma once

#include <cstddef>
#include <string_view>

#include "platform/gfx/font.h"

namespace toolkit {

// In pixels.
int TextMeasureRun(std::u16string_view text, const gfx::Font& font);

// The units up to and including the character at which `width` is reached.
size_t TextFitCharsWrap(std::u16string_view text, const gfx::Font& font, int width);

// The units of the whole words that fit, with the white space after them, up to
// and including the first line feed. A word longer than the line is cut, but
// never to nothing.
size_t TextFitCharsWordWrap(std::u16string_view text, const gfx::Font& font, int width);

}  // namespace toolkit
