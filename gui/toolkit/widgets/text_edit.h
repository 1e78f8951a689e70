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
// back; an edit that leaves the value as it was ends without a report.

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

class CTextEdit : public CTextField {
 public:
  using Base = CTextField;

  explicit CTextEdit(CView& parent);

  // What has been typed so far.
  std::u16string_view GetEntry() const { return entry_.View(); }
  // Enter in a password only moves the focus on, unless this has it report the password too.
  void SetReportsPassword(bool reports) { reports_password_ = reports; }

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
  bool IsPassword() const { return GetValueType() == ValueType::kPassword; }
  bool CanEdit() const { return has_value_ && MaxLength() != 0; }
  bool HasRoom() const { return CanEdit() && entry_.Size() < MaxLength(); }
  bool NextKeyReplacesEntry() const { return auto_keyboard_ && !edited_ && CanEdit(); }

  bool Enter();
  bool CancelEdit();
  void MarkEdited();
  void SetEditOpen(bool open);

  bool TypeCharacter(ACTION_CODE action);
  bool TypeSpace();
  bool TypePasswordSign(ACTION_CODE action);
  std::optional<char16_t> FilterCharacter(ACTION_CODE action, char16_t character);
  void Append(char16_t character);
  bool Backspace();
  void Step(ACTION_CODE action);

  bool Commit();
  void CommitPendingEntry();
  void CommitNumber(const NumberRange& range);
  void CommitText(const TextLimits& limits);
  bool CommitPassword();

  void SetText(std::u16string_view text);
  void RestoreEntry();
  void ShowEntry();

  SecretText text_;  // The committed value.
  SecretText entry_;
  bool has_value_ = false;
  bool edited_ = false;  // Since the last commit.
  bool auto_keyboard_ = false;
  bool enter_opens_edit_ = false;
  bool edit_open_ = false;  // Only with enter_opens_edit_.
  bool takes_space_ = false;
  bool reports_password_ = false;
};

}  // namespace toolkit
