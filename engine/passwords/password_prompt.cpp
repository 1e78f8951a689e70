#include "engine/passwords/password_prompt.h"

#include "engine/passwords/prompt_steps.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/password_checks.h"
#include "platform/protocols/password_signals.h"
#include "platform/protocols/platform_data.h"
#include "platform/uefi/status_report.h"
#include "resources/strings/common.h"
#include "resources/strings/text_dialogs.h"

namespace engine {
namespace {

AccessLevel AskUntilRight(uint64_t tries, textui::CellPosition field) {
  while (tries > 0) {
    TypedPassword<kMaxPasswordLength> typed;
    if (ReadPasswordKeys(typed.Buffer(), field) == EFI_ABORTED) continue;
    const AccessLevel level = MatchPassword(typed.Text());
    if (level != AccessLevel::kNone) return level;
    --tries;
    ShowPasswordMessage(kMaxPasswordLength, str::InvalidPassword, field, tries > 0);
  }
  return AccessLevel::kNone;
}

}  // namespace

AccessLevel RunTextPasswordPrompt(uint64_t tries) {
  SignalProtocolGuid(kPasswordPromptStartsGuid);
  ReportProgress(kPasswordPromptProgressCode);
  PrepareKeyboardForPrompt();
  textui::SavedScreen beneath = textui::SaveScreen();

  const auto field =
      DrawPasswordBox(str::EnterPassword, PromptWidth(str::InvalidPassword, kMaxPasswordLength));
  const AccessLevel level = AskUntilRight(tries, field);
  if (level == AccessLevel::kNone) {
    SignalProtocolGuid(kPasswordRefusedGuid);
    ReportMajorError(kInvalidPasswordErrorCode);
    ShowPasswordMessage(kMaxPasswordLength, str::InvalidPassword, field, false);
  } else {
    textui::ClearScreenAndConsole();
    textui::FlushScreenBuffer();
    SetAccessLevel(level);
    SignalProtocolGuid(level == AccessLevel::kFull ? kFullAccessGrantedGuid
                                                   : kUserAccessGrantedGuid);
  }

  SignalProtocolGuid(kPasswordPromptEndsGuid);
  textui::RestoreScreenBuffer(std::move(beneath));
  return level;
}

bool CheckUserPasswordHook() {
  const auto* platform = LocateProtocol<PLATFORM_DATA_BLOCK>();
  const bool switched_off =
      platform && platform->skip_password_check != 0 && platform->force_password_check != 1;
  if (switched_off && ReadVariable<uint8_t>(kCheckUserPasswordVariable).ValueOr(0) == 0)
    return false;
  return CheckBootPassword();
}

}  // namespace engine
