// Where this boot stands, and the requests that steer the rest of it. POST, the boot manager and
// setup leave word for each other here.
#pragma once

#include <cstdint>

namespace engine {

// The phases in the order in which a boot passes them. Other drivers see the numbers.
enum EngineState : uint32_t {
  ENGINE_STATE_LOADED = 0,
  ENGINE_STATE_POST_TEXT = 1,
  ENGINE_STATE_POST_LOGO = 2,
  ENGINE_STATE_POST_AND_BOOT = 3,
  ENGINE_STATE_ENTERING_SETUP = 4,
  ENGINE_STATE_IN_SETUP = 5,
  ENGINE_STATE_BOOT_MENU = 6,
  ENGINE_STATE_BOOTING = 7,
};
EngineState GetEngineState();
void SetEngineState(EngineState state);

// Requests for the POST and boot phase; other drivers store them in the "BootFlow" variable.
enum BootFlow : uint32_t {
  BOOT_FLOW_NORMAL = 0,
  BOOT_FLOW_ERROR_PAGE = 1,
  BOOT_FLOW_RECOVERY_PAGE = 2,
  BOOT_FLOW_SETUP_PAGE = 4,
  BOOT_FLOW_RETRY = 5,
  BOOT_FLOW_BOOT_MENU = 6,
  BOOT_FLOW_FIRST_OPTION_ONLY = 7,  // Fast boot.
  BOOT_FLOW_PLATFORM_PAGE = 9,
  BOOT_FLOW_HOTKEY_OPTION = 0xA,
  BOOT_FLOW_SHOW_IMAGE = 0xB,
  BOOT_FLOW_PROVIDER_HOTKEY = 0x1005,
  BOOT_FLOW_WIZARD_PAGE = 0xA001,
  BOOT_FLOW_SECOND_WIZARD_PAGE = 0xA002,
};
BootFlow BootFlowValue();
void SetBootFlowValue(BootFlow flow);
inline bool IsFastBoot() { return BootFlowValue() == BOOT_FLOW_FIRST_OPTION_ONLY; }

// What the password checks have granted.
enum class AccessLevel : uint32_t {
  kNone = 0,
  kUser = 1,  // The user password, while an administrator password exists.
  kFull = 2,
};
AccessLevel PasswordEntered();
void SetPasswordEntered(AccessLevel level);

// Setup is to be entered.
bool EnterSetupFlag();
void SetEnterSetupFlag(bool enter);

// Somebody has asked for setup or for a boot flow.
inline bool IsRequestPending() { return EnterSetupFlag() || BootFlowValue() != BOOT_FLOW_NORMAL; }

// The boot flow forbids booting: setup is entered again each time it is left.
bool NoBootAttempt();
void SetNoBootAttempt(bool forbidden);

// Other drivers may write POST messages; not so while setup runs.
bool PostTextEnabled();
void SetPostTextEnabled(bool enabled);

bool SetupRunning();
void SetSetupRunning(bool running);

// The page of the page list that setup opens first; 0 unless a boot flow chose one.
uint32_t StartPageIndex();
void SetStartPageIndex(uint32_t index);

}  // namespace engine
