// Breaks a text into lines within a box, draws them with their colour escapes, and maps between
// positions and characters. Indexes count units of the text without its escapes.

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/paint.h"

namespace gfx {
class Canvas;
}

namespace toolkit {

enum class LineBreaking { kOneLineAtWord, kWordWrap, kOneLineAtCharacter, kCharacterWrap };

// Where text sits in its box: left or top, centre, right or bottom.
enum class TextAlign { kStart = 0, kCenter = 1, kEnd = 2 };

enum class CaretMove { kUp, kDown };

struct TextLine {
  size_t start = 0;
  size_t end = 0;     // Before the line feed or the space at which the line was broken.
  gfx::Point origin;  // The left end of the baseline.
};

struct TextStyle {
  gfx::Font font;
  float line_spacing = 1;  // A factor on the font's size.
  float line_gap = 0;      // Pixels added to each line.
  LineBreaking breaking = LineBreaking::kWordWrap;
  TextAlign v_align = TextAlign::kStart;

  float LineHeight() const { return static_cast<float>(font.size) * line_spacing + line_gap; }
};

class TextLayout {
 public:
  static constexpr size_t kMaxLines = 50;

  // Forgets the lines.
  void SetText(std::u16string_view text_with_escapes);
  const std::u16string& Text() const { return text_; }

  // Of the whole text, however many lines are shown; 0 when there is no width.
  size_t TextLineCount(const TextStyle& style, int width) const;

  // Works out the lines that are shown in `box`, starting at its left edge.
  void LayOut(const TextStyle& style, const gfx::Rect& box);
  std::span<const TextLine> Lines() const { return lines_; }

  // The rest works on the lines of the last LayOut, and needs the same font.

  // Centres each line on, or ends it at the right of, the span from 0 to `width`.
  void AlignLines(const gfx::Font& font, TextAlign align, int width);

  void TextDrawLines(gfx::Canvas& canvas, const gfx::Font& font, const gfx::Paint& paint) const;
  // Ignores the colour escapes.
  void DrawInOneColor(gfx::Canvas& canvas, const gfx::Font& font, const gfx::Paint& paint) const;

  // The line of a caret at `index`, and its place on the baseline; nothing beyond the last line.
  std::optional<size_t> LineOfIndex(size_t index) const;
  std::optional<gfx::Point> CaretPosition(const gfx::Font& font, size_t index) const;
  // Where the caret lands on `line` when it comes from `x`, counted from the line's start.
  size_t TextIndexFromX(const gfx::Font& font, CaretMove move, size_t line, int x) const;
  // The gap between characters that is nearest to `x`.
  size_t TextIndexNearestX(const gfx::Font& font, size_t line, int x) const;

 private:
  struct ColorChange {
    size_t index;
    gfx::Color color;
  };

  // A gap between the characters of a line.
  struct Gap {
    size_t index;
    int x;
  };
  struct GapPair {
    Gap before;
    Gap reaching;
  };

  std::u16string_view Slice(size_t start, size_t end) const;
  size_t FitLine(const TextStyle& style, size_t start, int width) const;
  float BlockTop(const TextStyle& style, const gfx::Rect& box) const;
  GapPair GapsAround(const gfx::Font& font, const TextLine& line, int x) const;
  void Draw(gfx::Canvas& canvas, const gfx::Font& font, gfx::Paint paint,
            std::span<const ColorChange> colors) const;

  std::u16string text_;
  std::vector<ColorChange> colors_;
  std::vector<TextLine> lines_;
};

}  // namespace toolkit
