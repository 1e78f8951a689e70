// The HookTable: every point at which the engine runs board-specific code. The engine never calls
// such code directly, so a port changes its behaviour in hook_table.cpp alone.
#pragma once

#include "engine/hooks/hook.h"
#include "forms/values/value_cache.h"
#include "platform/input/action_code.h"

struct CONFIRM_MESSAGE;
struct KEY_RECORD;
struct MouseEvent;

namespace textui {
struct ColorScheme;
}

namespace engine {

using PlainHook = Hook<void()>;
// The defaults to load, and the question to ask first, if any.
using LoadDefaultsHook = Hook<void(const forms::ValueCache&, const CONFIRM_MESSAGE*)>;

// Load and POST.
extern const PlainHook HOOK_ENGINE_LOADED;
extern const PlainHook HOOK_POST_LOGO;          // The POST screen starts in graphics mode.
extern const PlainHook HOOK_POST_TEXT_MODE;     // The text POST screen has been built.
extern const PlainHook HOOK_POST_SCREEN_READY;  // Either of the two is done.
extern const PlainHook HOOK_POST_LOGO_OFF;      // The user dropped the logo.
// A function returns true when it drew a prompt over the POST screen.
extern const Hook<bool()> HOOK_POST_PASSWORD_CHECK;
// Also runs in timer notifications at TPL_CALLBACK.
extern const PlainHook HOOK_POST_KEY_CHECK;
extern const PlainHook HOOK_POST_AND_BOOT_START;
extern const PlainHook HOOK_POST_WAIT;  // Every pass of the wait for the boot timeout.

// Booting.
extern const PlainHook HOOK_BOOT_STARTING;
extern const PlainHook HOOK_BOOT_MENU_CHOSEN;
extern const PlainHook HOOK_BOOT_MENU_LAUNCH;
extern const PlainHook HOOK_BEFORE_EFI_BOOT;
extern const PlainHook HOOK_AFTER_EFI_BOOT;
extern const PlainHook HOOK_BEFORE_LEGACY_BOOT;
extern const PlainHook HOOK_AFTER_LEGACY_BOOT;

// Setup.
extern const PlainHook HOOK_SETUP_ENTRY_PREPARE;  // Once per boot, before anything is shown.
extern const PlainHook HOOK_SETUP_PAGES_PREPARE;  // The pages are bound and the values loaded.
extern const PlainHook HOOK_SETUP_ENTERED;
extern const PlainHook HOOK_VALUE_CHANGED;
extern const PlainHook HOOK_DEFAULTS_PREPARED;
extern const LoadDefaultsHook HOOK_LOAD_OPTIMIZED_DEFAULTS;
extern const PlainHook HOOK_DEFAULTS_APPLIED;
extern const PlainHook HOOK_USER_DEFAULTS_RESTORED;
extern const PlainHook HOOK_PREVIOUS_VALUES_LOADED;
extern const PlainHook HOOK_AFTER_SAVE;
extern const PlainHook HOOK_BEFORE_RESET;

// Input and appearance.
extern const Hook<ACTION_CODE(const KEY_RECORD&)> HOOK_MAP_KEY;
extern const Hook<ACTION_CODE(const MouseEvent&)> HOOK_MAP_MOUSE;
extern const Hook<textui::ColorScheme()> HOOK_GET_COLORS;
extern const PlainHook HOOK_INPUT_LIMIT;  // An entry field got a key that it cannot take.
extern const Hook<void(MutableByteSpan)> HOOK_ENCODE_PASSWORD;  // Encodes in place.

inline ACTION_CODE MapKeyToAction(const KEY_RECORD& key) { return AskHook(HOOK_MAP_KEY, key); }

inline ACTION_CODE MapMouseToAction(const MouseEvent& event) {
  return AskHook(HOOK_MAP_MOUSE, event);
}

}  // namespace engine
