#include "engine/boot/option_order.h"
#include "engine/hooks/hook_table.h"
#include "engine/legacy/legacy_editing.h"
#include "engine/post/hot_keys.h"
#include "engine/post/post_screen.h"
#include "engine/post/post_screen_services.h"
#include "engine/post/setup_entry.h"
#include "engine/run_state.h"
#include "engine/startup/hosts.h"
#include "platform/base/instance.h"
#include "platform/input/keyboard.h"

namespace engine {
namespace {

LoadOptionList& OptionsOf(forms::VariableIndex order) {
  return order == forms::kDriverOrderIndex ? DriverOptions() : BootOptions();
}

class EngineFormsHost final : public forms::Host {
 public:
  bool HasUserAccessOnly() override { return PasswordEntered() == AccessLevel::kUser; }

  void EncodePassword(std::span<uint8_t> password) override {
    RunHook(HOOK_ENCODE_PASSWORD, password);
  }

  EFI_STATUS ShowMessageBox(const std::u16string& title, const std::u16string& text) override {
    return PostScreenServices().ShowMessageBox(title.c_str(), text.c_str(), kBoxOk, nullptr);
  }

  EFI_STATUS ShowInfoBox(const std::u16string& title, const std::u16string& text,
                         size_t seconds) override {
    EFI_EVENT closes_itself = nullptr;
    return PostScreenServices().ShowInfoBox(title.c_str(), text.c_str(), seconds, &closes_itself);
  }

  bool IsOptionDisabled(forms::VariableIndex order, uint16_t number) override {
    const BOOT_OPTION* option = OptionsOf(order).Find(number);
    return option != nullptr && !option->IsActive() && !option->IsHidden();
  }

  uint16_t DisabledNumber(forms::VariableIndex order) override {
    return OptionsOf(order).disabled_number;
  }

  Bytes ChangeOrderEntry(forms::VariableIndex order, uint16_t value, size_t offset) override {
    if (order == forms::kLegacyDevOrderIndex) return ChangeLegacyOrderEntry(value, offset);
    if (order == forms::kDriverOrderIndex) return ChangeDriverOrderEntry(value, offset);
    return ChangeBootOrderEntry(value, offset);
  }

  Bytes BuildDefaultLegacyDevOrder(ByteSpan stored_default) override {
    return engine::BuildDefaultLegacyDevOrder(stored_default);
  }

  void OnValueChanged() override { RunHook(HOOK_VALUE_CHANGED); }
  void OnDefaultsPrepared() override { RunHook(HOOK_DEFAULTS_PREPARED); }
  void OnUserDefaultsRestored() override { RunHook(HOOK_USER_DEFAULTS_RESTORED); }

  bool IsPastSetupEntry() override { return GetEngineState() >= ENGINE_STATE_IN_SETUP; }
  bool RelinkBootOverrideOption() override { return BootOverrideOption() != nullptr; }
  bool IsSetupRunning() override { return SetupRunning(); }

  void EnsurePostScreen() override {
    InitPostScreen();
    ShowPostLogo();
  }

  EFI_STATUS RunSetupForCaller() override {
    ResetConsoleInput();
    StopPostKeyTimer();
    const bool setup_was_requested = EnterSetupFlag();
    const EFI_STATUS status = RunSetup();
    SetEnterSetupFlag(setup_was_requested);
    return status;
  }
};

}  // namespace

forms::Host& FormsHost() { return Instance<EngineFormsHost>(); }

}  // namespace engine
