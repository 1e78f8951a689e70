#include "textui/dialogs/message_box.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/hii/text_metrics.h"
#include "resources/strings/common.h"
#include "textui/host.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

constexpr size_t kMaxWidth = 45;
constexpr size_t kMaxButtonCells = 10;
// The frame and an empty row, above and below the message.
constexpr size_t kRowsAroundMessage = 4;
// The separator and the buttons.
constexpr size_t kButtonRows = 2;
constexpr size_t kComplete = 100;

Attribute AttributeOfKind(uint8_t color_kind) {
  switch (color_kind) {
    case 1: return TextAttribute(EFI_BLUE, EFI_LIGHTGRAY);
    case 3: return TextAttribute(EFI_WHITE, EFI_GREEN);
    case 4:
    case 5: return TextAttribute(EFI_WHITE, EFI_RED);
    case 6:
    case 7: return TextAttribute(EFI_WHITE, EFI_LIGHTGRAY);
    default: return TextAttribute(EFI_WHITE, EFI_BLUE);
  }
}

std::vector<std::u16string> ButtonLabels(const TextMessageBox::Content& content) {
  const auto label = [](EFI_STRING_ID id) {
    return std::u16string{CutToCells(GetConsoleString(id), kMaxButtonCells)};
  };
  switch (ButtonStyleOf(content.box_type)) {
    case kBoxNoButtons:
    case kBoxProgress: return {};
    case kBoxOkCancel: return {label(str::Ok), label(str::Cancel)};
    case kBoxYesNo: return {label(str::Yes), label(str::No)};
    case kBoxOptions: return content.options;
    default: return {label(str::Ok)};
  }
}

size_t BoxWidth(const TextMessageBox::Content& content,
                const std::vector<std::u16string>& buttons) {
  size_t width = CellWidth(content.title);
  for (const auto& line : SplitLines(content.message)) width = std::max(width, CellWidth(line));
  width += 4;
  if (CellWidth(content.legend) > width) width = CellWidth(content.legend) + 8;
  // Under a very short message the buttons would run into each other or into the frame.
  for (const auto& label : buttons) {
    width = std::max(width, (CellWidth(label) + 2) * (buttons.size() + 1));
  }
  return std::min(width, kMaxWidth);
}

// So many percent make one block that the bar comes out close to full.
size_t PercentPerBlock(size_t cells) {
  const auto divides_well = [](size_t n) { return 100 % n == 0 || 99 % n == 0 || 98 % n == 0; };
  while (!divides_well(cells)) --cells;
  return kComplete / cells;
}

}  // namespace

TextMessageBox::TextMessageBox(Content content)
    : content_{std::move(content)}, buttons_{ButtonLabels(content_)} {
  const bool booting = GetHost().CurrentPhase() == Host::Phase::kBooting;
  if (booting) GetHost().ClearGraphicsScreen();
  if (booting || content_.clear_screen) ClearScreenAndConsole();
  beneath_.emplace();

  popup_.title = content_.title;
  popup_.attribute = AttributeOfKind(content_.color_kind);
  popup_.width = BoxWidth(content_, buttons_);
  WrapMessage();
}

void TextMessageBox::WrapMessage() {
  const size_t other_rows = kRowsAroundMessage + (HasButtonRow() ? kButtonRows : 0);
  // The screen's last row is never drawn on; an odd row more keeps the box clear of it.
  const size_t max_lines = PostScreenRows() - 2 - other_rows;
  lines_ = WrapString(content_.message, popup_.width - 2);
  lines_.resize(std::clamp<size_t>(lines_.size(), 1, max_lines));
  popup_.height = lines_.size() + other_rows;
}

void TextMessageBox::SetMessage(std::u16string_view message) {
  content_.message = message;
  beneath_->Uncover();
  WrapMessage();
}

void TextMessageBox::SetPercentage(uint64_t percentage) {
  percentage_ = std::min<uint64_t>(percentage, kComplete);
}

Alignment TextMessageBox::MessageAlignment() const {
  switch (content_.box_type & 0xF0) {
    case kBoxAlignLeft: return Alignment::kLeft;
    case kBoxAlignRight: return Alignment::kRight;
    default: return Alignment::kCenter;
  }
}

void TextMessageBox::Draw() const {
  popup_.Draw();
  const CellRect area = popup_.Area();
  for (size_t i = 0; i < lines_.size(); ++i) {
    DrawAlignedString(area.column + 1, area.column + area.width - 1, area.row + 2 + i,
                      MessageAlignment(), lines_[i], popup_.attribute);
  }

  const size_t bottom = area.row + area.height - 1;
  if (HasButtonRow()) popup_.DrawSeparator(bottom - 2);
  if (Style() == kBoxProgress) DrawProgress(bottom - 1);
  if (buttons_.empty()) popup_.DrawCaption(bottom, content_.legend);
  DrawButtons(bottom - 1);
}

void TextMessageBox::DrawButtons(size_t row) const {
  const CellRect area = popup_.Area();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    std::u16string_view label = buttons_[i];
    size_t offset = area.width / 2;
    if (Style() == kBoxOptions) {
      const size_t cell = area.width / buttons_.size();
      label = CutToCells(label, cell);
      offset = cell * i + (cell - CellWidth(label)) / 2;
    } else if (buttons_.size() == 2) {
      offset = (i + 1) * (area.width / 3) - 2;
    }
    DrawString(area.column + offset, row, label,
               i == selected_ ? kSelectedAttribute : popup_.attribute);
  }
}

void TextMessageBox::DrawProgress(size_t row) const {
  const CellRect area = popup_.Area();
  const size_t cells = area.width - 2;
  const size_t step = PercentPerBlock(cells);
  const size_t blocks =
      percentage_ == kComplete ? cells : std::min(cells, (percentage_ + step - 1) / step);
  DrawString(area.column + 1, row, std::u16string(blocks, u'█'),
             WithForeground(popup_.attribute, EFI_CYAN));
  DrawAlignedString(area.column, area.column + area.width, row - 1, Alignment::kCenter,
                    FormatString(u"%d%%", percentage_), popup_.attribute);
}

std::optional<uint8_t> TextMessageBox::ProcessAction(ACTION_CODE action) {
  if (action == ACTION_LEFT && selected_ > 0) --selected_;
  if (action == ACTION_RIGHT && selected_ + 1U < buttons_.size()) ++selected_;
  if (action == ACTION_SELECT && HasButtonRow()) return selected_;
  if (action == ACTION_ESCAPE) return kEscapeChoice;
  return std::nullopt;
}

}  // namespace textui
