#include "engine/post/boot_attempts.h"

#include <algorithm>

#include "engine/boot/launch.h"
#include "engine/boot/option_order.h"
#include "engine/hooks/hook_table.h"
#include "engine/legacy/legacy_bios.h"
#include "engine/legacy/legacy_groups.h"
#include "engine/post/boot_flow.h"
#include "engine/post/console_tracking.h"
#include "engine/post/post_screen.h"
#include "platform/hii/text_metrics.h"
#include "platform/protocols/post_signals.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/variables/global_variables.h"
#include "resources/strings/post.h"

namespace engine {
namespace {

// Keeps rounds that fail at once from spinning.
constexpr size_t kRetryPauseMs = 100;

// Reading it uses it up.
std::optional<uint16_t> TakeBootNext() {
  const auto value = ReadVariableAlloc(kBootNextVariable);
  if (!value || value->size() != sizeof(uint16_t)) return std::nullopt;
  DeleteVariable(kBootNextVariable);
  return FromBytes<uint16_t>(*value);
}

bool IsActiveOption(uint16_t number) {
  const BOOT_OPTION* option = FindBootOption(number);
  return option != nullptr && option->IsActive();
}

// BootOrder up to its first inactive or unknown option.
OptionOrder ActiveBootOrder() {
  OptionOrder order = StoredOrder(BootOptions());
  order.erase(std::find_if_not(order.begin(), order.end(), IsActiveOption), order.end());
  return order;
}

bool IsBootable(uint16_t number) {
  if (!IsActiveOption(number)) return false;
  const BOOT_OPTION& option = *FindBootOption(number);
  return !option.IsLegacy() || HasBootableLegacyDevice(option);
}

// The key stays in the queue for the hot-key check.
void ReportNoOptionAndWait() {
  EFI_SYSTEM_TABLE& system = SystemTable();
  if (system.ConOut != nullptr) {
    // The console's text would stand on the logo and under the setup prompt, so the logo goes
    // first, as the Tab key takes it away.
    if (GraphicsLogoFlag()) {
      DropPostLogo();
      ResetPostScreen();
    }
    SwitchConsoleToText();
    system.ConOut->OutputString(system.ConOut, GetConsoleString(str::NoBootOption).c_str());
  }
  size_t index = 0;
  if (system.ConIn != nullptr) BootServices().WaitForEvent(1, &system.ConIn->WaitForKey, &index);
}

}  // namespace

std::optional<EFI_STATUS> BootAttempts::Run() {
  if (const auto next = TakeBootNext()) {
    if (IsFastBoot()) return status_;
    BootOptionByNumber(*next);
  }

  const OptionOrder order = ActiveBootOrder();
  for (bool first_round = true;; first_round = false) {
    if (!order.empty()) {
      const Walk walk = WalkBootOrder(order);
      if (walk == Walk::kFastBootDone) return status_;
      if (walk == Walk::kLastOptionSkipped) break;
    }
    status_ = HandleBootFailureFlow();
    if (order.empty() && !first_round) SetBootFlowValue(BOOT_FLOW_NORMAL);
    if (status_ != EFI_NOT_STARTED) break;

    if (order.empty()) ReportNoOptionAndWait();
    RunHook(HOOK_POST_KEY_CHECK);
    if (EnterSetupFlag()) return std::nullopt;
    StallMs(kRetryPauseMs);
  }

  if (PasswordEntered() == AccessLevel::kUser) {
    LegacyBoot();
  } else {
    SetEnterSetupFlag(true);
  }
  return std::nullopt;
}

BootAttempts::Walk BootAttempts::WalkBootOrder(std::span<const uint16_t> order) {
  Walk walk = Walk::kLastOptionSkipped;
  for (; !order.empty(); order = order.subspan(1)) {
    walk = Walk::kLastOptionSkipped;
    if (!IsBootable(order.front())) continue;
    status_ = BootOptionByNumber(order.front(), order);
    walk = Walk::kLastOptionFailed;
    if (!std::exchange(attempted_, true)) SignalProtocolGuid(FIRST_BOOT_ATTEMPT_SIGNAL);
    if (IsFastBoot()) return Walk::kFastBootDone;
  }
  return walk;
}

}  // namespace engine
