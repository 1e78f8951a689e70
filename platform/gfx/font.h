// Typefaces and their glyphs, rendered by FreeType and kept in a cache.

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/gfx/mask.h"
#include "platform/gfx/path.h"

namespace gfx {

inline constexpr int32_t kFixedOne = 1 << 16;

struct Glyph {
  int32_t advance = 0;  // 16.16 fixed point.
  // How far hinting moved the two side bearings, in 1/64 pixel.
  int8_t lsb_delta = 0;
  int8_t rsb_delta = 0;
  Mask mask;  // Relative to the pen's position on the baseline.
};

// In pixels from the baseline; `ascent` is negative.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float leading = 0;
};

// One font file. For as long as it lives it also lends its glyphs to typefaces
// that lack them.
class Typeface {
 public:
  // `file` is not copied and must outlive the typeface. Null unless it holds a
  // scalable font.
  static std::unique_ptr<Typeface> Create(std::span<const uint8_t> file);

  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  bool HasGlyph(char32_t code_point) const;

 private:
  friend struct Font;
  friend void PurgeGlyphCache();
  class Face;

  explicit Typeface(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

// A typeface at a size. Without a typeface every glyph is empty.
struct Font {
  static constexpr int kDefaultSize = 12;
  static constexpr int kMaxSize = 512;

  const Typeface* typeface = nullptr;
  int size = kDefaultSize;  // The height of the em square in pixels.

  FontMetrics Metrics() const;
  // Control characters look like a space. The reference is good until the next
  // call.
  const Glyph& GlyphOf(char32_t code_point) const;
  // The unhinted outline, for text that is turned or scaled.
  Path OutlineOf(char32_t code_point) const;
};

// Adds up the advances of a run of glyphs, making up for what hinting did to
// their spacing.
class Pen {
 public:
  // Moves past `glyph` and returns the x, in whole pixels, at which it stands.
  int Advance(const Glyph& glyph) {
    position_ += int64_t{(glyph.lsb_delta - previous_rsb_delta_ + 32) >> 6} * kFixedOne;
    const int x = Pixels();
    position_ += glyph.advance;
    previous_rsb_delta_ = glyph.rsb_delta;
    return x;
  }

  int64_t Fixed() const { return position_; }
  int Pixels() const { return static_cast<int>(position_ / kFixedOne); }

 private:
  int64_t position_ = 0;
  int8_t previous_rsb_delta_ = 0;
};

// Removes the first character from `text`, which is not empty. Half a surrogate
// pair on its own counts as a character.
char32_t TakeCodePoint(std::u16string_view& text);

// Frees every rendered glyph.
void PurgeGlyphCache();

}  // namespace gfx
