// Colour escapes in texts: ESC [ intensity ; foreground ; background m.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ColorEscape {
  size_t length = 0;  // Characters from the ESC to the "m", both included.
  std::optional<uint8_t> intensity;
  std::optional<uint8_t> foreground;
  std::optional<uint8_t> background;

  // The UEFI text attribute that the escape makes of a text's own attribute.
  uint8_t ApplyTo(uint8_t attribute) const;
};

// The escape that `text` starts with, if any.
std::optional<ColorEscape> ParseColorEscape(std::u16string_view text);

// The last escape in `text`; empty when there is none.
std::u16string_view FindLastColorEscape(std::u16string_view text);

// The length of the escape that `text` starts with, however long, and also when it is spelt out as
// backslash, "x1b[" ... "m"; else 0.
size_t AnsiEscapeLength(std::u16string_view text);

// `text` without those escapes.
std::u16string StripAnsiEscapes(std::u16string_view text);
