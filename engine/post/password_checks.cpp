#include "engine/post/password_checks.h"

#include "engine/passwords/password_prompt.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/post_ui_provider.h"
#include "engine/run_state.h"
#include "platform/input/keyboard.h"

namespace engine {
namespace {

constexpr uint64_t kPasswordTries = 3;

// Only a reset leaves this.
[[noreturn]] void Halt() {
  for (;;) WaitForKey();
}

AccessLevel PromptThroughProvider(POST_UI_PROVIDER_PROTOCOL& provider, PasswordOccasion occasion) {
  uint64_t tries = kPasswordTries;
  const AccessLevel level{provider.ProviderPromptPassword(occasion, &tries, 0)};
  SetAccessLevel(level);
  return level;
}

void DemandPassword(PasswordOccasion occasion) {
  auto* provider = ConnectPostUiProvider();
  const AccessLevel level =
      provider ? PromptThroughProvider(*provider, occasion) : RunTextPasswordPrompt(kPasswordTries);
  if (level == AccessLevel::kNone) Halt();
}

}  // namespace

bool CheckBootPassword() {
  if (PasswordEntered() != AccessLevel::kNone || !GetInstalledPasswords().user) return false;
  DemandPassword(PasswordOccasion::kBoot);
  return true;
}

void CheckSetupEntryPassword() {
  if (PasswordEntered() != AccessLevel::kNone) return;
  if (GetInstalledPasswords().administrator) {
    DemandPassword(PasswordOccasion::kSetupEntry);
  } else {
    SetAccessLevel(AccessLevel::kFull);
  }
}

}  // namespace engine
