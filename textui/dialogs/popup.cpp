#include "textui/dialogs/popup.h"

#include <algorithm>

#include "platform/base/text.h"
#include "textui/host.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

constexpr std::u16string_view kEllipsis = u"...";
constexpr size_t kOversizeMargin = 10;
constexpr size_t kTitleSectionRows = 2;

void DrawSections(const TextPopup& popup) {
  const CellRect body = popup.Area();
  const size_t above = popup.title.empty() ? 0 : std::min(kTitleSectionRows, body.row);
  const size_t below = popup.help.empty() ? 0 : popup.help.size() + 1;
  const CellRect whole{body.column, body.row - above, body.width, body.height + above + below};
  const size_t body_end = body.row + body.height;

  FillRectangle(whole, popup.attribute);
  DrawBoxFrame(whole);
  if (above != 0) {
    popup.DrawSeparator(body.row);
    popup.DrawCaption(body.row - 1, popup.title);
  }
  if (below != 0) popup.DrawSeparator(body_end - 1);
  for (size_t line = 0; line < popup.help.size(); ++line) {
    popup.DrawCaption(body_end + line, popup.help[line]);
  }
}

}  // namespace

Attribute PopupAttribute() {
  const ColorScheme scheme = GetHost().GetColorScheme();
  return scheme.popup_foreground | scheme.popup_background;
}

std::u16string_view CutToCells(std::u16string_view text, size_t cells) {
  return text.substr(0, CharsThatFit(text, cells));
}

std::u16string AbbreviateToCells(std::u16string_view text, size_t cells) {
  if (CellWidth(text) <= cells) return std::u16string{text};
  return std::u16string{CutToCells(text, cells - std::min(cells, kEllipsis.size()))}.append(
      kEllipsis);
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(u"\r\n"), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with(u"\r\n") ? 2 : std::min<size_t>(1, text.size()));
  }
  return lines;
}

CellRect TextPopup::Area() const {
  const ScreenSize screen = PostScreenSize();
  const size_t shown_width = width > screen.columns ? screen.columns - kOversizeMargin : width;
  const size_t shown_height = std::min(height, screen.rows);
  return {(screen.columns - shown_width) / 2, (screen.rows - shown_height) / 2, shown_width,
          shown_height};
}

void TextPopup::Draw() const {
  if (layout == Layout::kSectioned) {
    DrawSections(*this);
  } else {
    DrawBox(Area(), attribute, {.frame = true, .shadow = true});
    DrawCaption(Area().row, title);
  }
  // The flush sends only what has changed.
  MarkScreenDirty();
}

void TextPopup::DrawCaption(size_t row, std::u16string_view text) const {
  if (text.empty()) return;
  // The two sides of the frame, and a blank inside each.
  const size_t room = Area().width - std::min<size_t>(Area().width, 4);
  DrawAlignedString(0, PostScreenColumns(), row, Alignment::kCenter,
                    u' ' + AbbreviateToCells(text, room) + u' ', kKeepAttribute);
}

void TextPopup::DrawSeparator(size_t row, bool right_end) const {
  const CellRect area = Area();
  std::u16string line = u'├' + std::u16string(area.width - (right_end ? 2 : 3), u'─');
  if (right_end) line += u'┤';
  DrawString(area.column, row, line, kKeepAttribute);
}

ScreenBeneath::~ScreenBeneath() {
  if (!saved_) return;
  RestoreScreenBuffer(std::move(saved_));
  MarkScreenDirty();
  FlushScreenBuffer();
}

void ScreenBeneath::Uncover() {
  RestoreScreenBuffer(std::move(saved_));
  saved_ = SaveScreen();
}

}  // namespace textui
