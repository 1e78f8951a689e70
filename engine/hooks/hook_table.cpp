#include "engine/hooks/hook_table.h"

#include "engine/hooks/before_reset.h"
#include "engine/hooks/drive_names.h"
#include "engine/hooks/page_arrangement.h"
#include "engine/hooks/reset_request.h"
#include "engine/legacy/legacy_bios.h"
#include "engine/passwords/drive_security.h"
#include "engine/passwords/password_prompt.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/platform_hooks/csm_settings.h"
#include "engine/platform_hooks/hot_key_sharing.h"
#include "engine/platform_hooks/legacy_table_copies.h"
#include "engine/platform_hooks/platform_notices.h"
#include "engine/platform_hooks/recovery_loader.h"
#include "engine/platform_hooks/secure_boot_state.h"
#include "engine/platform_hooks/tpm_items.h"
#include "engine/post/boot_menu_list.h"
#include "engine/post/entry_requests.h"
#include "engine/post/hot_keys.h"
#include "engine/post/native_mode.h"
#include "engine/post/password_checks.h"
#include "engine/post/post_logo.h"
#include "engine/saving/restore_values.h"
#include "engine/service/setup_service.h"
#include "platform/input/key_map.h"
#include "textui/host.h"
#include "textui/message_area.h"

namespace engine {
namespace {

void EngineLoadedDefault() {
  textui::PostMessageArea::GetInstance().Reset();
  HandleOsIndications();
}

// Dark grey on light grey for plain text, white on blue for popups.
textui::ColorScheme DefaultColorScheme() {
  return {.text_background = 0x70,
          .text_foreground = 0x08,
          .popup_foreground = 0x0F,
          .popup_background = 0x10};
}

}  // namespace

// Load and POST.
const PlainHook HOOK_ENGINE_LOADED{EngineLoadedDefault, InstallPostHotKeyProtocol};
const PlainHook HOOK_POST_LOGO{DrawPostLogo, CheckPendingResetRequest, DrawLargeScreenPrompt,
                               SignalConsoleInputReady};
const PlainHook HOOK_POST_TEXT_MODE{SignalConsoleInputReady};
const PlainHook HOOK_POST_SCREEN_READY{};
const PlainHook HOOK_POST_LOGO_OFF{};
const Hook<bool()> HOOK_POST_PASSWORD_CHECK{CheckUserPasswordHook, RegisterDriveSecurityNotify};
const PlainHook HOOK_POST_KEY_CHECK{CheckPostHotKeys, PollOutsideHotKeys};
const PlainHook HOOK_POST_AND_BOOT_START{};
const PlainHook HOOK_POST_WAIT{};

// Booting.
const PlainHook HOOK_BOOT_STARTING{};
const PlainHook HOOK_BOOT_MENU_CHOSEN{MarkBbsPopupCalled, BootChosenThenOthers};
const PlainHook HOOK_BOOT_MENU_LAUNCH{};
const PlainHook HOOK_BEFORE_EFI_BOOT{SetGopModeFromEdid, CopyTablesToLegacyRegion,
                                     NotifyBeforeEfiBoot, LaunchRecoveryLoader};
const PlainHook HOOK_AFTER_EFI_BOOT{NotifyAfterEfiBoot};
const PlainHook HOOK_BEFORE_LEGACY_BOOT{SetGopModeFromEdid, ClearLegacyTableCopies};
const PlainHook HOOK_AFTER_LEGACY_BOOT{DeleteLastBoot, RetryLegacyGroupBoot};

// Setup.
const PlainHook HOOK_SETUP_ENTRY_PREPARE{CheckSetupEntryPassword, DecorateBootOptionNames,
                                         NotifySetupEntry};
const PlainHook HOOK_SETUP_PAGES_PREPARE{ArrangeSetupPages};
const PlainHook HOOK_SETUP_ENTERED{PrepareCsmSettings, InstallSetupService};
const PlainHook HOOK_VALUE_CHANGED{};
const PlainHook HOOK_DEFAULTS_PREPARED{};
const LoadDefaultsHook HOOK_LOAD_OPTIMIZED_DEFAULTS{LoadDefaultValues};
const PlainHook HOOK_DEFAULTS_APPLIED{CheckSecureBootKeys, RefreshTpmSetupItems};
const PlainHook HOOK_USER_DEFAULTS_RESTORED{};
const PlainHook HOOK_PREVIOUS_VALUES_LOADED{CheckSecureBootKeys};
const PlainHook HOOK_AFTER_SAVE{CountSettingsUpdate};
const PlainHook HOOK_BEFORE_RESET{ClearCmosFlagBeforeReset, PreResetSataCommand};

// Input and appearance.
const Hook<ACTION_CODE(const KEY_RECORD&)> HOOK_MAP_KEY{DefaultKeyToAction};
const Hook<ACTION_CODE(const MouseEvent&)> HOOK_MAP_MOUSE{DefaultMouseToAction};
const Hook<textui::ColorScheme()> HOOK_GET_COLORS{DefaultColorScheme};
const PlainHook HOOK_INPUT_LIMIT{};
const Hook<void(MutableByteSpan)> HOOK_ENCODE_PASSWORD{EncodePassword};

}  // namespace engine
