// The keys of the on-screen keyboard: where they lie, what they type and how they look.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"

namespace board {

class KeyPad {
 public:
  enum class Kind { kDigits, kText };

  explicit KeyPad(Kind kind);

  int Width() const;
  int Height() const;

  // The point is counted from the pad's corner. Gives the character of the key there, if it types
  // one. Shift holds for one character.
  std::optional<char16_t> Press(gfx::Point point);
  void Release() { pressed_.reset(); }

  // Nothing when memory is short.
  std::optional<gfx::Bitmap> Draw(const gfx::Typeface* typeface) const;

 private:
  struct Key {
    gfx::Rect area;
    char16_t plain;
    char16_t shifted;
  };

  char16_t CharacterOf(const Key& key) const { return shift_ ? key.shifted : key.plain; }

  std::vector<Key> keys_;
  std::optional<size_t> pressed_;
  bool shift_ = false;
};

}  // namespace board
