#include "engine/platform_hooks/hot_key_sharing.h"

#include "engine/hooks/hook_table.h"
#include "engine/passwords/drive_security.h"
#include "engine/post/hot_keys.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/protocols/outside_hot_keys.h"
#include "platform/protocols/post_hotkey.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

EFI_STATUS EFIAPI PollPostHotKeys(uint8_t* setup_requested, uint32_t* boot_flow) {
  RunHook(HOOK_POST_KEY_CHECK);
  if (setup_requested) *setup_requested = EnterSetupFlag();
  if (boot_flow) *boot_flow = BootFlowValue();
  return EnterSetupFlag() || BootFlowValue() != BOOT_FLOW_NORMAL ? EFI_SUCCESS : EFI_NOT_READY;
}

void EFIAPI StopPostKeyPoll() { StopPostKeyTimer(); }

void EFIAPI FreezeDrives() { FreezeDriveSecurity(); }

struct HotKeyService {
  POST_HOTKEY_PROTOCOL protocol{PollPostHotKeys, StopPostKeyPoll, FreezeDrives};
  InstalledProtocol installation;
};

}  // namespace

void InstallPostHotKeyProtocol() {
  HotKeyService& service = Instance<HotKeyService>();
  service.installation = InstalledProtocol::Install(nullptr, &service.protocol).ValueOr({});
}

void PollOutsideHotKeys() {
  if (auto* keys = LocateProtocol<OUTSIDE_HOT_KEYS_PROTOCOL>()) keys->Poll(keys, 0);
}

}  // namespace engine
