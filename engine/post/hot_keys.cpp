#include "engine/post/hot_keys.h"

#include <algorithm>

#include "engine/boot/key_options.h"
#include "engine/hooks/hook_table.h"
#include "engine/post/post_screen.h"
#include "engine/post/post_screen_services.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/hii/text_metrics.h"
#include "platform/input/keyboard.h"
#include "platform/uefi/event.h"
#include "resources/strings/post.h"

namespace engine {
namespace {

constexpr uint64_t kPostKeyIntervalMs = 500;

constexpr HOT_KEY kSetupKeys[] = {
    {.scan_code = SCAN_DELETE},
    {.scan_code = SCAN_F2},
    {.character = u'.'},  // Delete on the number pad, with Num Lock on.
};
constexpr HOT_KEY kBootMenuKey{.scan_code = SCAN_F8};

struct HotKeys {
  Event post_key_timer;
  std::optional<uint16_t> hot_key_boot_option;
  bool boot_menu_notice_shown = false;
};

HotKeys& State() { return Instance<HotKeys>(); }

bool IsSetupKey(const KEY_RECORD& key) {
  return std::any_of(std::begin(kSetupKeys), std::end(kSetupKeys),
                     [&](const HOT_KEY& setup_key) { return setup_key.Matches(key); });
}

std::optional<uint16_t> FindKeyOption(const KEY_RECORD& key) {
  for (const KEY_OPTION_ENTRY& entry : KeyOptionList()) {
    const HOT_KEY bound{entry.scan_code, entry.character, entry.shift_state};
    if (bound.Matches(key)) return entry.boot_option;
  }
  return std::nullopt;
}

void RequestBootMenu() {
  if (!std::exchange(State().boot_menu_notice_shown, true)) {
    PostScreenServices().ShowPostText(GetConsoleString(str::EnteringBootMenu).c_str());
  }
  SetBootFlowValue(BOOT_FLOW_BOOT_MENU);
}

void HandleKey(const KEY_RECORD& key) {
  if (IsSetupKey(key)) {
    SetEnterSetupFlag(true);
  } else if (kBootMenuKey.Matches(key)) {
    RequestBootMenu();
  } else if (const auto option = FindKeyOption(key)) {
    SetBootFlowValue(BOOT_FLOW_HOTKEY_OPTION);
    State().hot_key_boot_option = option;
  } else if (key.character == CHAR_TAB && key.scan_code == SCAN_NULL && GraphicsLogoFlag()) {
    DropPostLogo();
    RunHook(HOOK_POST_LOGO_OFF);
    ResetPostScreen();
  }
}

}  // namespace

void CheckPostHotKeys() {
  if (SystemTable().ConIn == nullptr || IsRequestPending()) return;
  while (const auto key = ReadVendorKey(QueuedKeys::kDiscard)) HandleKey(*key);
}

std::optional<uint16_t> HotKeyBootOption() { return State().hot_key_boot_option; }

Event PollHotKeysEvery(uint64_t milliseconds) {
  auto timer = Event::Create(TPL_CALLBACK, [] { RunHook(HOOK_POST_KEY_CHECK); });
  if (!timer || Failed(timer->SignalEveryMs(milliseconds))) return {};
  return std::move(*timer);
}

void StartPostKeyTimer() {
  Event& timer = State().post_key_timer;
  if (timer) return;
  timer = PollHotKeysEvery(kPostKeyIntervalMs);
  if (timer) timer.Signal();
}

void StopPostKeyTimer() { State().post_key_timer.Close(); }

}  // namespace engine
