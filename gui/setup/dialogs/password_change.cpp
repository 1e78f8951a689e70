#include "gui/setup/dialogs/password_change.h"

#include "engine/passwords/drive_questions.h"
#include "engine/passwords/setup_passwords.h"
#include "forms/ifr/question.h"
#include "forms/model/variable.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "platform/base/scope_exit.h"
#include "platform/base/text.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;

bool IsDrivePassword(const SETUP_CONTROL& question) {
  return question.variable_index == forms::kDriveSecurityIndex;
}

// Our own passwords and those of drives know no letter case.
SecretText Normalized(const SETUP_CONTROL& question, const SecretText& typed) {
  if (question.variable_index != forms::kPasswordIndex && !IsDrivePassword(question)) {
    return typed;
  }
  SecretText upper;
  for (const char16_t character : typed.View()) upper.Append(ToUpper(character));
  return upper;
}

// The caller wipes it.
Bytes StoredForm(const SETUP_CONTROL& question, std::u16string_view password) {
  const size_t width = forms::GetControlValueWidth(question);
  if (forms::PasswordNeedsEncoding(question)) return engine::EncodePasswordCopy(password, width);
  Bytes field(width);
  CopyBytes(field, BytesOfElements(password));
  return field;
}

bool IsCurrentPassword(const SETUP_CONTROL& question, std::u16string_view password) {
  if (IsDrivePassword(question)) return Succeeded(engine::VerifyDrivePassword(question, password));
  Bytes stored = forms::ReadControlValue(question).ValueOr({});
  Bytes typed = StoredForm(question, password);
  const bool same = !stored.empty() && stored == typed;
  Wipe(stored);
  Wipe(typed);
  return same;
}

bool HasValidLength(const SETUP_CONTROL& question, const SecretText& password) {
  return password.Size() >= forms::GetMinimum(question.opcode) &&
         password.Size() <= forms::GetMaximum(question.opcode);
}

EFI_STATUS WritePassword(const SETUP_CONTROL& question, std::u16string_view password) {
  if (IsDrivePassword(question)) {
    RETURN_IF_FAILED(engine::SetDrivePassword(question, password));
    engine::RefreshDriveSecurityConfig();
    return EFI_SUCCESS;
  }
  // A driver that keeps the password itself learns it from the callback.
  if (!forms::HasStoredValue(question)) {
    return question.flags.interactive ? EFI_SUCCESS : EFI_UNSUPPORTED;
  }
  Bytes field = StoredForm(question, password);
  const EFI_STATUS status = forms::WriteControlValue(question, field);
  Wipe(field);
  return status;
}

EFI_STATUS StorePassword(const SETUP_CONTROL& question, std::u16string_view password) {
  forms::SetPendingPassword(&question, password);
  forms::SnapshotControlValue(&question);
  const ScopeExit forget{[] {
    forms::SetPendingPassword(nullptr);
    forms::SnapshotControlValue(nullptr);
  }};
  RETURN_IF_FAILED(WritePassword(question, password));
  if (!question.flags.interactive) return EFI_SUCCESS;
  const EFI_STATUS answer = forms::InvokeControlCallback(question, forms::BrowserAction::kChanging);
  // The drive has the password by now, whatever the form's driver says.
  return IsDrivePassword(question) ? EFI_SUCCESS : answer;
}

}  // namespace

bool IsPasswordInstalled(const SETUP_CONTROL& question) {
  if (IsDrivePassword(question)) {
    return Succeeded(engine::VerifyDrivePassword(question, std::nullopt));
  }
  Bytes stored = forms::ReadControlValue(question).ValueOr({});
  const bool installed = FromBytes<char16_t>(stored) != 0;
  Wipe(stored);
  return installed;
}

PasswordResult ChangePassword(const SETUP_CONTROL& question, const TypedPasswords& typed) {
  const SecretText current = Normalized(question, typed.current);
  const SecretText replacement = Normalized(question, typed.replacement);
  const SecretText confirmation = Normalized(question, typed.confirmation);

  if (current.Empty()) {
    if (IsPasswordInstalled(question)) return PasswordResult::kInvalid;
  } else if (!IsCurrentPassword(question, current.View())) {
    return PasswordResult::kWrongCurrent;
  } else if (replacement.Empty() && confirmation.Empty() && !IsDrivePassword(question)) {
    return PasswordResult::kClearRequested;
  }

  if (replacement.View() != confirmation.View() || !HasValidLength(question, replacement) ||
      Failed(StorePassword(question, replacement.View()))) {
    return PasswordResult::kInvalid;
  }
  return PasswordResult::kStored;
}

EFI_STATUS ClearPassword(const SETUP_CONTROL& question) { return StorePassword(question, {}); }

}  // namespace setup
