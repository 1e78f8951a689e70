#include "textui/screen/text_wrap.h"

#include <algorithm>

#include "platform/hii/text_metrics.h"
#include "platform/text/color_escape.h"

namespace textui {
namespace {

// These ask the console for its narrow or wide glyphs and are never shown.
constexpr char16_t kSelectNarrowGlyphs = 0xFFF0;
constexpr char16_t kSelectWideGlyphs = 0xFFF1;

// The length of the first line of `text`, which holds no line end and is wider than `width`.
size_t FindBreak(std::u16string_view text, size_t width) {
  const size_t fitting = CharsThatFit(text, width);
  const size_t blank = text.substr(0, fitting).rfind(u' ');
  if (blank != std::u16string_view::npos && blank > 0) return blank;
  // A glyph wider than the line still gets a line, or wrapping would never end.
  return std::max<size_t>(fitting, 1);
}

class LineCollector {
 public:
  void Add(std::u16string_view line) {
    std::u16string& added = lines_.emplace_back(ParseColorEscape(line) ? u"" : carried_escape_);
    added += line;
    if (const auto escape = FindLastColorEscape(line); !escape.empty()) carried_escape_ = escape;
  }

  std::vector<std::u16string> Take() { return std::move(lines_); }

 private:
  std::vector<std::u16string> lines_;
  std::u16string_view carried_escape_;
};

void WrapParagraph(std::u16string_view text, size_t width, LineCollector& lines) {
  while (CharsThatFit(text, width) < text.size()) {
    const size_t length = FindBreak(text, width);
    const bool at_blank = length < CharsThatFit(text, width);
    lines.Add(text.substr(0, length));
    text.remove_prefix(length + (at_blank ? 1 : 0));
    if (text.empty()) return;
  }
  lines.Add(text);
}

}  // namespace

bool IsWideChar(char16_t character) { return GetTextCellWidth({&character, 1}) >= 2; }

size_t CharCells(char16_t character) {
  if (character == kSelectNarrowGlyphs || character == kSelectWideGlyphs) return 0;
  return IsWideChar(character) ? 2 : 1;
}

size_t CellWidth(std::u16string_view text) {
  size_t cells = 0;
  for (size_t at = 0; at < text.size();) {
    if (const auto escape = ParseColorEscape(text.substr(at))) {
      at += escape->length;
    } else {
      cells += CharCells(text[at++]);
    }
  }
  return cells;
}

size_t CharsThatFit(std::u16string_view text, size_t cells) {
  size_t count = 0;
  while (count < text.size()) {
    if (const auto escape = ParseColorEscape(text.substr(count))) {
      count += escape->length;
      continue;
    }
    const size_t needed = CharCells(text[count]);
    if (needed > cells) break;
    cells -= needed;
    ++count;
  }
  return count;
}

std::vector<std::u16string> WrapString(std::u16string_view text, size_t width) {
  LineCollector lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find(u'\n'), text.size());
    std::u16string_view paragraph = text.substr(0, end);
    if (end < text.size() && paragraph.ends_with(u'\r')) paragraph.remove_suffix(1);
    WrapParagraph(paragraph, width, lines);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines.Take();
}

}  // namespace textui
