// A box that shows a number, a text or a password and lets the user type a new one. Give it the
// value type and the limits, then the display data. It stores no setting itself, but reports:
//
//   kEdited      The entry is about to change.
//   kActivated   Enter on a valid entry. The data is the number or the text.
//   kKey         Each character of a password, which the callback may replace or drop, and each
//                Backspace in one.
//
// With PropEnterOpensEdit it keeps to the edit cycle of a form browser: Enter opens an edit, as
// typing does, and only the next Enter submits it; Esc cancels an open edit and puts the value
// back; an edit that leaves the value as it was ends without a report, and Enter on a text shorter
// than its limit leaves the edit open, with a notice. While an edit is open the keys that would
// move the focus stay in the box: Left, Right, Home and End move the caret, and typing and
// Backspace work where it is.

#pragma once

#include <cstdint>
#include <string_view>

#include "gui/toolkit/widgets/text_field.h"
#include "platform/base/secret.h"

namespace toolkit {

inline constexpr uint64_t kTextEditSteppedUp = 1 << 0;
inline constexpr uint64_t kTextEditSteppedDown = 1 << 1;

// One of those bits while a box reports a number that '+' or '-' has stepped; otherwise 0.
uint64_t TextEditStepFlags();

// For a click or a command that takes the user away from the focused box: an edit open in it is
// submitted as Enter does. False when the entry was refused, by the box as a number out of range or
// a text shorter than its limit, or by whoever heard it; the box then keeps the focus and the edit
// as typed, so that the entry can be mended, and the caller does not go on.
bool SubmitOpenEdit();

// While it lives, an edit open in the focused box stays open when the box loses the focus: for
// something that opens over the page and gives the focus back when it closes. An edit whose box
// has not got the focus back by then ends as on any loss of the focus.
class HoldOpenEdit {
 public:
  HoldOpenEdit();
  ~HoldOpenEdit();
  HoldOpenEdit(const HoldOpenEdit&) = delete;
  HoldOpenEdit& operator=(const HoldOpenEdit&) = delete;

 private:
  Weak<CView> view_;
  bool was_held_ = false;
};

class CTextEdit : public CTextField {
 public:
  using Base = CTextField;

  explicit CTextEdit(CView& parent);

  // What has been typed so far.
  std::u16string_view GetEntry() const { return entry_.View(); }
  // Enter in a password only moves the focus on, unless this has it report the password too.
  void SetReportsPassword(bool reports) { reports_password_ = reports; }
  bool IsEditOpen() const { return edit_open_; }
  // Where typing goes in: the number of characters of the entry before the caret.
  size_t GetCaret() const { return caret_; }

  // With PropAutoKeyboard the first character of an edit replaces the entry, and leaving the box
  // commits it.
  void ApplyProperties(PropertyList properties) override;
  // A password is not kept as display data, where it could not be wiped.
  void SetDisplayData(Value data) override;
  void UpdateLook() override;

  bool OnKey(ACTION_CODE action) override;
  void OnClick(const PointerEvent& event) override;
  void OnReleaseElsewhere(const PointerEvent& event) override;
  void OnFocusOut() override;

 private:
  friend class HoldOpenEdit;
  friend bool SubmitOpenEdit();

  bool IsPassword() const { return GetValueType() == ValueType::kPassword; }
  bool CanEdit() const { return has_value_ && MaxLength() != 0; }
  bool HasRoom() const { return CanEdit() && entry_.Size() < MaxLength(); }
  bool NextKeyReplacesEntry() const {
    return auto_keyboard_ && !edited_ && !caret_moved_ && CanEdit();
  }

  // What became of an entry that was committed: kRefused when whoever heard it refused it.
  enum class Committed : uint8_t { kNothing, kDone, kRefused };
  struct TypedEntry {
    SecretText text;
    size_t caret;
    bool caret_moved;
  };

  bool Enter();
  bool CancelEdit();
  bool Submit();
  bool IsRefused() const;
  bool IsTooShort() const;
  bool RefuseEntry();
  void ReopenEntry(const TypedEntry& typed);
  void EndEdit();
  bool MoveCaret(ACTION_CODE action);
  void MarkEdited();
  void SetEditOpen(bool open);

  bool TypeCharacter(ACTION_CODE action);
  bool TypeSpace();
  bool TypePasswordSign(ACTION_CODE action);
  std::optional<char16_t> FilterCharacter(ACTION_CODE action, char16_t character);
  void Append(char16_t character);
  bool Backspace();
  void Step(ACTION_CODE action);
  void StepEntry(ACTION_CODE action);

  bool Commit();
  Committed CommitEntry();
  void CommitPendingEntry();
  Committed CommitNumber(const NumberRange& range);
  Committed CommitText(const TextLimits& limits);
  Committed Report(Value value);
  bool CommitPassword();

  void SetText(std::u16string_view text);
  void RestoreEntry();
  void ShowEntry();
  std::u16string_view FitAroundCaret(std::u16string_view shown);

  SecretText text_;  // The committed value.
  SecretText entry_;
  size_t caret_ = 0;
  size_t first_shown_ = 0;  // Of the entry, while it is too long for the box.
  bool has_value_ = false;
  bool edited_ = false;  // Since the last commit.
  bool auto_keyboard_ = false;
  bool enter_opens_edit_ = false;
  bool edit_open_ = false;    // Only with enter_opens_edit_.
  bool caret_moved_ = false;  // So typing goes in at the caret, and replaces nothing.
  bool held_ = false;
  bool takes_space_ = false;
  bool reports_password_ = false;
};

}  // namespace toolkit
