#include "gui/toolkit/text/text_layout.h"

#include <algorithm>

#include "gui/toolkit/text/text_measure.h"
#include "gui/toolkit/theme.h"
#include "platform/gfx/canvas.h"
#include "platform/text/color_escape.h"

namespace toolkit {
namespace {

// The colour that an escape, in either spelling, switches to.
std::optional<gfx::Color> ColorOfEscape(std::u16string_view escape) {
  const auto parsed = ParseColorEscape(u'\x1b' + std::u16string{escape.substr(escape.find(u'['))});
  if (!parsed || !parsed->foreground) return std::nullopt;
  const size_t row = *parsed->foreground - theme::kFirstEscapeCode;
  return theme::kEscapeColors[row < std::size(theme::kEscapeColors) ? row : 0];
}

bool Wraps(LineBreaking breaking) {
  return breaking == LineBreaking::kWordWrap || breaking == LineBreaking::kCharacterWrap;
}

}  // namespace

void TextLayout::SetText(std::u16string_view text_with_escapes) {
  std::u16string plain;
  std::u16string_view rest = text_with_escapes.substr(0, text_with_escapes.find(u'\0'));
  plain.reserve(rest.size());
  colors_.clear();
  lines_.clear();
  while (!rest.empty()) {
    const size_t length = AnsiEscapeLength(rest);
    if (length == 0) {
      plain += rest.front();
    } else if (const auto color = ColorOfEscape(rest.substr(0, length))) {
      colors_.push_back({plain.size(), *color});
    }
    rest.remove_prefix(std::max<size_t>(length, 1));
  }
  text_ = std::move(plain);
}

size_t TextLayout::TextLineCount(const TextStyle& style, int width) const {
  if (width <= 0) return 0;
  TextStyle counting = style;
  if (!Wraps(style.breaking)) counting.breaking = LineBreaking::kWordWrap;
  size_t count = 0;
  size_t start = 0;
  do {
    start += FitLine(counting, start, width);
    ++count;
  } while (start < text_.size());
  return count;
}

void TextLayout::LayOut(const TextStyle& style, const gfx::Rect& box) {
  lines_.clear();
  if (box.Width() <= 0 || text_.empty()) return;

  const float ascent = style.font.Metrics().ascent;
  float top = BlockTop(style, box);
  const auto add_line = [&](size_t start, size_t end) {
    lines_.push_back({start, end, {box.left, gfx::Round(top - ascent)}});
    top += style.LineHeight();
  };

  size_t start = 0;
  do {
    const size_t next = start + FitLine(style, start, box.Width());
    const char16_t last = text_[next - 1];
    const bool at_break = last == u'\n' || (last == u' ' && next < text_.size());
    add_line(start, at_break ? next - 1 : next);
    start = next;
  } while (Wraps(style.breaking) && start < text_.size() && lines_.size() < kMaxLines &&
           top < static_cast<float>(box.Height()));

  // The caret can stand after a final line feed.
  if (start == text_.size() && text_.back() == u'\n' && lines_.size() < kMaxLines) {
    add_line(start, start);
  }
}

void TextLayout::AlignLines(const gfx::Font& font, TextAlign align, int width) {
  if (align != TextAlign::kCenter && align != TextAlign::kEnd) return;
  for (TextLine& line : lines_) {
    const int length = TextMeasureRun(Slice(line.start, line.end), font);
    line.origin.x = align == TextAlign::kCenter ? width / 2 - length / 2 : width - length;
  }
}

void TextLayout::TextDrawLines(gfx::Canvas& canvas, const gfx::Font& font,
                               const gfx::Paint& paint) const {
  Draw(canvas, font, paint, colors_);
}

void TextLayout::DrawInOneColor(gfx::Canvas& canvas, const gfx::Font& font,
                                const gfx::Paint& paint) const {
  Draw(canvas, font, paint, {});
}

std::optional<size_t> TextLayout::LineOfIndex(size_t index) const {
  for (size_t line = 0; line < lines_.size(); ++line) {
    if (index <= lines_[line].end) return line;
  }
  return std::nullopt;
}

std::optional<gfx::Point> TextLayout::CaretPosition(const gfx::Font& font, size_t index) const {
  const auto number = LineOfIndex(index);
  if (!number) return std::nullopt;
  const TextLine& line = lines_[*number];
  return gfx::Point{line.origin.x + TextMeasureRun(Slice(line.start, index), font), line.origin.y};
}

size_t TextLayout::TextIndexFromX(const gfx::Font& font, CaretMove move, size_t line, int x) const {
  if (line >= lines_.size()) return 0;
  const auto [before, reaching] = GapsAround(font, lines_[line], x);
  const bool at_paragraph_end = reaching.index == text_.size() || text_[reaching.index] == u'\n';
  const bool steps_back = move == CaretMove::kDown && reaching.x != x && !at_paragraph_end;
  return steps_back ? before.index : reaching.index;
}

size_t TextLayout::TextIndexNearestX(const gfx::Font& font, size_t line, int x) const {
  if (line >= lines_.size()) return 0;
  const auto [before, reaching] = GapsAround(font, lines_[line], x);
  return x - before.x < reaching.x - x ? before.index : reaching.index;
}

std::u16string_view TextLayout::Slice(size_t start, size_t end) const {
  return std::u16string_view{text_}.substr(start, end - start);
}

size_t TextLayout::FitLine(const TextStyle& style, size_t start, int width) const {
  const bool at_words =
      style.breaking == LineBreaking::kWordWrap || style.breaking == LineBreaking::kOneLineAtWord;
  const std::u16string_view rest = Slice(start, text_.size());
  return at_words ? TextFitCharsWordWrap(rest, style.font, width)
                  : TextFitCharsWrap(rest, style.font, width);
}

float TextLayout::BlockTop(const TextStyle& style, const gfx::Rect& box) const {
  const auto top = static_cast<float>(box.top);
  if (style.v_align != TextAlign::kCenter && style.v_align != TextAlign::kEnd) return top;
  const size_t count = Wraps(style.breaking) ? TextLineCount(style, box.Width()) : 1;
  const float spare =
      static_cast<float>(box.Height()) - static_cast<float>(count) * style.LineHeight();
  return top + (style.v_align == TextAlign::kCenter ? spare / 2 : spare);
}

// The first gap at or beyond `x`, or else the line's last, and the one before it if there is one.
TextLayout::GapPair TextLayout::GapsAround(const gfx::Font& font, const TextLine& line,
                                           int x) const {
  GapPair gaps{{line.start, 0}, {line.start, 0}};
  std::u16string_view rest = Slice(line.start, line.end);
  gfx::Pen pen;
  while (!rest.empty() && pen.Pixels() < x) {
    pen.Advance(font.GlyphOf(gfx::TakeCodePoint(rest)));
    gaps = {gaps.reaching, {line.end - rest.size(), pen.Pixels()}};
  }
  return gaps;
}

void TextLayout::Draw(gfx::Canvas& canvas, const gfx::Font& font, gfx::Paint paint,
                      std::span<const ColorChange> colors) const {
  for (const TextLine& line : lines_) {
    std::u16string_view rest = Slice(line.start, line.end);
    gfx::Pen pen;
    while (!rest.empty()) {
      while (!colors.empty() && colors.front().index <= line.end - rest.size()) {
        paint.color = colors.front().color;
        colors = colors.subspan(1);
      }
      const char32_t code_point = gfx::TakeCodePoint(rest);
      const int x = line.origin.x + pen.Advance(font.GlyphOf(code_point));
      canvas.DrawGlyph(code_point, gfx::ToPointF(x, line.origin.y), font, paint);
    }
  }
}

}  // namespace toolkit
