#include "gui/toolkit/text/text_measure.h"

namespace toolkit {
namespace {

constexpr bool IsWhiteSpace(char32_t code_point) { return code_point >= 1 && code_point <= U' '; }

// Chinese and Japanese have no blanks between words: a line may begin with any ideograph or kana.
constexpr bool BeginsWord(char32_t code_point) {
  constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  const bool is_kana = code_point >= U'ぁ' && code_point <= U'ヺ';
  const bool is_ideograph = code_point >= U'\u4E00' && code_point <= U'\u9FFF';
  return is_ideograph || (is_kana && kSmallKana.find(code_point) == kSmallKana.npos);
}

// The end of the white space at `index`, which a line feed also ends.
size_t SkipWhiteSpace(std::u16string_view text, size_t index) {
  while (index < text.size() && IsWhiteSpace(text[index])) {
    if (text[index++] == u'\n') break;
  }
  return index;
}

}  // namespace

int TextMeasureRun(std::u16string_view text, const gfx::Font& font) {
  gfx::Pen pen;
  while (!text.empty()) pen.Advance(font.GlyphOf(gfx::TakeCodePoint(text)));
  return pen.Pixels();
}

size_t TextFitCharsWrap(std::u16string_view text, const gfx::Font& font, int width) {
  std::u16string_view rest = text;
  gfx::Pen pen;
  while (!rest.empty()) {
    pen.Advance(font.GlyphOf(gfx::TakeCodePoint(rest)));
    if (pen.Pixels() >= width) break;
  }
  return text.size() - rest.size();
}

size_t TextFitCharsWordWrap(std::u16string_view text, const gfx::Font& font, int width) {
  std::u16string_view rest = text;
  gfx::Pen pen;
  size_t word_start = 0;
  while (!rest.empty()) {
    const size_t before = text.size() - rest.size();
    const char32_t code_point = gfx::TakeCodePoint(rest);
    const size_t after = text.size() - rest.size();
    pen.Advance(font.GlyphOf(code_point));
    const bool overflows = pen.Pixels() > width;
    if (BeginsWord(code_point)) word_start = before;

    if (IsWhiteSpace(code_point)) {
      if (overflows || code_point == U'\n') return SkipWhiteSpace(text, before);
      word_start = after;
    } else if (overflows) {
      if (word_start != 0) return word_start;
      return before != 0 ? before : after;
    }
  }
  return text.size();
}

}  // namespace toolkit
