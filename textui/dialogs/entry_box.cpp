#include "textui/dialogs/entry_box.h"

#include <algorithm>
#include <span>

#include "platform/base/scope_exit.h"
#include "platform/base/secret.h"
#include "platform/base/text.h"
#include "platform/hii/text_metrics.h"
#include "platform/uefi/event.h"
#include "textui/dialogs/dialog_input.h"
#include "textui/dialogs/popup.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

// One field of the box.
class TextPopupEdit {
 public:
  TextPopupEdit(EFI_HII_HANDLE texts, TEXT_BOX_ITEM& item)
      : item_{item}, label_{GetConsoleString(texts, item.label)} {
    for (size_t i = 0; i < item.max_length && item.text[i] != 0; ++i) text_.Append(item.text[i]);
  }

  size_t LabelWidth() const { return CellWidth(label_); }
  size_t MaxLength() const { return item_.max_length; }
  size_t Length() const { return text_.Size(); }

  // `column` is that of the opening bracket.
  void Draw(size_t column, size_t row, Attribute box, bool focused) const {
    const Attribute attribute = focused ? WithForeground(box, EFI_WHITE) : box;
    DrawString(column - LabelWidth() - 2, row, label_, attribute);
    DrawString(column, row, u"[", attribute);
    DrawString(column + MaxLength() + 1, row, u"]", attribute);
    const Attribute inside = focused ? kSelectedAttribute : box;
    FillRectangle({column + 1, row, MaxLength(), 1}, inside);
    const std::u16string stars(Length(), u'*');
    DrawString(column + 1, row, item_.masked ? stars : text_.View(), inside);
  }

  void RemoveLast() { text_.RemoveLast(); }

  void Type(const KEY_RECORD& key, uint16_t index, TextBoxKeyFilter filter) {
    if (key.character == 0) {
      if (key.scan_code != SCAN_NULL && !key.IsLockKey()) GetHost().OnInputLimit();
    } else if (!Accepts(key.character, index, filter)) {
      return;
    } else if (Length() < MaxLength()) {
      text_.Append(key.character);
    } else {
      GetHost().OnInputLimit();
    }
  }

  void Commit() const { CopyText({item_.text, MaxLength() + 1}, text_.View()); }

 private:
  bool Accepts(char16_t character, uint16_t index, TextBoxKeyFilter filter) const {
    if (character < u' ' || (item_.masked && character > u'~')) return false;
    const bool is_letter = ToUpper(character) != ToLower(character);
    switch (item_.filter) {
      case TextBoxFilter::kDigits: return IsDigit(character);
      case TextBoxFilter::kLetters: return is_letter;
      case TextBoxFilter::kLettersAndDigits: return is_letter || IsDigit(character);
      case TextBoxFilter::kCallerDecides:
        return !filter || filter(index, character, text_.Terminated());
      default: return true;
    }
  }

  TEXT_BOX_ITEM& item_;
  std::u16string label_;
  SecretText text_;
};

class EntryBox {
 public:
  EntryBox(std::u16string title, std::vector<TextPopupEdit> fields) : fields_{std::move(fields)} {
    size_t labels = 0;
    size_t lengths = 0;
    for (const TextPopupEdit& field : fields_) {
      labels = std::max(labels, field.LabelWidth());
      lengths = std::max(lengths, field.MaxLength());
    }
    size_t width = labels + lengths + 12;
    field_offset_ = labels + 6;
    if (CellWidth(title) > width) {
      width = CellWidth(title) + 8;
      field_offset_ = labels + (width - lengths - labels - 2) / 2;
    }
    popup_ = {.layout = TextPopup::Layout::kSectioned,
              .width = width,
              .height = fields_.size() + 2,
              .attribute = PopupAttribute(),
              .title = std::move(title)};
  }

  bool FitsScreen() const {
    return popup_.width <= PostScreenColumns() - 2 && popup_.height <= PostScreenRows() - 2;
  }

  EFI_STATUS Run(TextBoxKeyFilter filter) {
    const ScreenBeneath beneath;
    while (focus_ < fields_.size()) {
      Draw();
      std::optional<KeyAction> input;
      while (!input) input = FlushAndPollAction();
      if (input->action == ACTION_ESCAPE) return EFI_ABORTED;
      ProcessAction(*input, filter);
    }
    for (const TextPopupEdit& field : fields_) field.Commit();
    return EFI_SUCCESS;
  }

 private:
  void Draw() const {
    popup_.Draw();
    const size_t column = popup_.Area().column + field_offset_;
    const size_t first_row = popup_.Area().row + 1;
    for (size_t i = 0; i < fields_.size(); ++i) {
      fields_[i].Draw(column, first_row + i, popup_.attribute, i == focus_);
    }
    ShowCursorAt(column + 1 + fields_[focus_].Length(), first_row + focus_, kSelectedAttribute);
  }

  void ProcessAction(const KeyAction& input, TextBoxKeyFilter filter) {
    const size_t last = fields_.size() - 1;
    switch (input.action) {
      case ACTION_UP: focus_ -= focus_ > 0 ? 1 : 0; break;
      case ACTION_DOWN:
      case ACTION_NEXT_FIELD: focus_ = std::min(focus_ + 1, last); break;
      case ACTION_HOME: focus_ = 0; break;
      case ACTION_END: focus_ = last; break;
      case ACTION_SELECT: ++focus_; break;
      case ACTION_BACKSPACE: fields_[focus_].RemoveLast(); break;
      case ACTION_LEFT:
      case ACTION_RIGHT: break;
      default: fields_[focus_].Type(input.key, focus_, filter);
    }
  }

  TextPopup popup_;
  std::vector<TextPopupEdit> fields_;
  size_t field_offset_ = 0;
  size_t focus_ = 0;
};

}  // namespace

EFI_STATUS ShowTextEntryBox(EFI_HII_HANDLE texts, uint16_t title, TEXT_BOX_ITEM* items,
                            uint16_t count, TextBoxKeyFilter filter) {
  if (!texts) return EFI_UNSUPPORTED;
  if (!items || count == 0) return EFI_INVALID_PARAMETER;
  std::u16string title_text = GetConsoleString(texts, title);
  if (title_text.empty()) return EFI_UNSUPPORTED;

  std::vector<TextPopupEdit> fields;
  for (TEXT_BOX_ITEM& item : std::span{items, count}) {
    if (!item.text || item.max_length == 0) return EFI_INVALID_PARAMETER;
    fields.emplace_back(texts, item);
  }
  EntryBox box{std::move(title_text), std::move(fields)};
  if (!box.FitsScreen()) return EFI_UNSUPPORTED;

  const ApplicationTpl keyboard_drivers_can_run;
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* console = SystemTable().ConOut;
  const ScopeExit restore_cursor = [console, visible = console->Mode->CursorVisible] {
    console->EnableCursor(console, visible);
  };
  return box.Run(filter);
}

}  // namespace textui
