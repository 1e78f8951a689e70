#include "engine/post/post_and_boot.h"

#include <algorithm>

#include "engine/boot/enumeration.h"
#include "engine/hooks/hook_table.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/boot_attempts.h"
#include "engine/post/boot_flow.h"
#include "engine/post/entry_requests.h"
#include "engine/post/hot_keys.h"
#include "engine/post/post_screen.h"
#include "engine/post/setup_entry.h"
#include "engine/startup/setup_cleanup.h"
#include "engine/startup/version_strings.h"
#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/hardware/hardware.h"
#include "platform/hii/language.h"
#include "platform/input/keyboard.h"
#include "platform/protocols/post_signals.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

constexpr uint16_t kDefaultTimeoutSeconds = 10;
constexpr uint16_t kWaitForEver = 0xFFFF;
constexpr uint16_t kLongestTimeoutSeconds = 6553;
constexpr uint64_t kLongestWaitMs = 6'553'400;
constexpr size_t kWaitPollMs = 5;
// Keeps the phase from spinning when it can neither boot nor show setup.
constexpr size_t kRoundPauseMs = 100;

constexpr uint16_t kKeyboardStatusPort = 0x64;
constexpr uint8_t kKeyboardOutputFull = 0x01;
constexpr uint64_t kFastBootKeyPollMs = 100;
constexpr size_t kFastBootKeyWaitMs = 1000;

struct Phase {
  bool running = false;
};

// A fast boot has no wait, so a key that is still in the keyboard controller gets time to arrive.
void CollectFastBootKey() {
  if (EnterSetupFlag() || StoredBootFlow() != BOOT_FLOW_FIRST_OPTION_ONLY) return;
  const uint8_t status = hardware::ReadPort(kKeyboardStatusPort);
  if ((status & kKeyboardOutputFull) == 0) return;
  const Event timer = PollHotKeysEvery(kFastBootKeyPollMs);
  hardware::WritePort(hardware::kPostCodePort, status);
  StallMs(kFastBootKeyWaitMs);
  const RaisedTpl timer_held_back{TPL_CALLBACK};
  RunHook(HOOK_POST_KEY_CHECK);
}

void TakeOverPost() {
  CheckWizardEntryRequest();
  RunHook(HOOK_POST_AND_BOOT_START);
  InitPostScreen();
  ShowPostLogo();
  if (forms::CurrentValues().empty()) forms::LoadValueCache();
  StopPostKeyTimer();
  CollectFastBootKey();

  // A failure to write the orders back leaves the options complete, so booting goes on.
  EnumerateBootOptions();
  BuildLanguageTable();
  UpdateVersionStrings();
  SetEngineState(ENGINE_STATE_POST_AND_BOOT);
}

uint16_t ReadTimeoutSeconds() {
  const Bytes stored = forms::ReadVariableValue(forms::kTimeoutIndex);
  if (!stored.empty()) return FromBytes<uint16_t>(stored);
  forms::WriteVariableValue(forms::kTimeoutIndex, BytesOf(kDefaultTimeoutSeconds));
  return kDefaultTimeoutSeconds;
}

// Settles a request made during this POST against the stored one, which wins. Returns false when
// the stored one is a fast boot that the request rules out.
bool ReconcileRequests() {
  if (!IsRequestPending()) return true;
  const BootFlow stored = StoredBootFlow();
  if (stored == BOOT_FLOW_NORMAL) {
    StoreBootFlow(BootFlowValue());
    return true;
  }
  if (stored == BOOT_FLOW_FIRST_OPTION_ONLY && (!IsFastBoot() || EnterSetupFlag())) return false;
  SetBootFlowValue(BOOT_FLOW_NORMAL);
  return true;
}

bool BootPasswordIsOwed() {
  return PasswordEntered() == AccessLevel::kNone && GetInstalledPasswords().user;
}

void PollUntilRequest(uint16_t seconds) {
  const auto timer = Event::Create();
  if (seconds != kWaitForEver) {
    const uint64_t ms = seconds < kLongestTimeoutSeconds ? seconds * 1000ULL : kLongestWaitMs;
    if (!timer || Failed(timer->SignalAfterMs(ms))) return;
  }
  while (!IsRequestPending() && !(timer && timer->WasSignaled())) {
    RunHook(HOOK_POST_KEY_CHECK);
    RunHook(HOOK_POST_WAIT);
    StallMs(kWaitPollMs);
  }
}

void WaitForTimeout(uint16_t seconds) {
  SignalProtocolGuid(POST_WAIT_START_SIGNAL);
  if (seconds != 0) PollUntilRequest(NoBootAttempt() ? kWaitForEver : seconds);
  SignalProtocolGuid(POST_WAIT_END_SIGNAL);

  if (!NoBootAttempt() && BootFlowValue() != BOOT_FLOW_NORMAL) {
    StoreBootFlow(BootFlowValue());
    DispatchBootFlow();
  }
}

// Nothing when setup was not asked for, or the user may not enter it.
std::optional<EFI_STATUS> EnterSetupIfRequested() {
  if (PasswordEntered() == AccessLevel::kUser) SetEnterSetupFlag(false);
  if (!EnterSetupFlag()) return std::nullopt;

  SetPostTextEnabled(false);
  if (GetEngineState() != ENGINE_STATE_BOOT_MENU) SetEngineState(ENGINE_STATE_ENTERING_SETUP);
  ResetConsoleInput();
  const EFI_STATUS status = RunSetup();
  SignalProtocolGuid(SETUP_LEFT_SIGNAL);
  SetPostTextEnabled(true);
  return status;
}

void StartBooting() {
  if (forms::GetVariableByIndex(forms::kPasswordIndex).size() < sizeof(PasswordVariable)) {
    InitPasswordVariable();
    SetupCleanup();
  }
  SetEngineState(ENGINE_STATE_BOOTING);
  RunHook(HOOK_BOOT_STARTING);
}

// Returns only at the end of a fast boot.
EFI_STATUS AlternateSetupAndBoot(EFI_STATUS flow_status) {
  BootAttempts attempts{flow_status};
  for (;; StallMs(kRoundPauseMs)) {
    EnterSetupIfRequested();
    if (NoBootAttempt()) {
      SetEnterSetupFlag(true);
      continue;
    }
    StartBooting();
    if (const auto fast_boot_status = attempts.Run()) return *fast_boot_status;
  }
}

EFI_STATUS RunPhase() {
  TakeOverPost();
  uint16_t timeout = ReadTimeoutSeconds();
  RunHook(HOOK_POST_KEY_CHECK);
  // A request made before the wait, by a hot key or one left for this boot, ends the wait as one
  // made during it does, also where its flow goes on without setup, as a withheld boot menu does.
  const bool requested_before_wait = IsRequestPending();
  if (!ReconcileRequests()) return EFI_UNSUPPORTED;

  SignalProtocolGuid(POST_CHECKS_SIGNAL);
  CheckCmosNotice();
  CheckSecureEraseRequest();
  const BootFlowOutcome flow = DispatchBootFlow();
  if (flow.forbids_booting) SetNoBootAttempt(true);
  if (flow.status == EFI_NOT_STARTED || requested_before_wait) timeout = 0;
  if (!IsFastBoot()) {
    SetBootFlowValue(BOOT_FLOW_NORMAL);
  } else if (BootPasswordIsOwed()) {
    return EFI_UNSUPPORTED;
  }

  WaitForTimeout(timeout);
  return AlternateSetupAndBoot(flow.status);
}

}  // namespace

EFI_STATUS RunPostAndBoot() {
  bool& running = Instance<Phase>().running;
  if (running) {
    SetEnterSetupFlag(true);
    return EnterSetupIfRequested().value_or(EFI_UNSUPPORTED);
  }
  const ScopedValue phase_runs{running, true};
  const ApplicationTpl can_wait;
  const EFI_STATUS status = RunPhase();
  // The platform calls again for a normal boot.
  ClearBootFlow();
  return status;
}

}  // namespace engine
