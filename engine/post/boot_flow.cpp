#include "engine/post/boot_flow.h"

#include "engine/boot/launch.h"
#include "engine/boot/short_paths.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/hot_keys.h"
#include "engine/post/post_logo.h"
#include "forms/model/setup_model.h"
#include "platform/protocols/post_signals.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"

namespace engine {
namespace {

struct PageName {
  uint16_t formset_class = 0;
  uint16_t subclass = 0;
  uint16_t form_id = 0;
};

struct BOOT_FLOW_ENTRY {
  BootFlow value;
  std::optional<PageName> page = {};  // Setup is entered at this page, if there is such a page.
  bool forbids_booting = false;
  bool retry = false;           // After a failed boot: try the options again.
  bool boot_removable = false;  // After a failed boot: try removable media and the shell.
  bool stop_waiting = false;
  EFI_STATUS (*callback)() = nullptr;
};

bool PasswordsWithholdBootMenu() {
  const InstalledPasswords installed = GetInstalledPasswords();
  return installed.user && (!installed.administrator || PasswordEntered() == AccessLevel::kUser);
}

EFI_STATUS RequestBootMenuFlow() {
  if (PasswordsWithholdBootMenu()) return EFI_SUCCESS;
  const auto setup = ReadSetupVariable();
  if (!setup) return setup.Status();
  if (setup->boot_menu_disabled == 1) return EFI_SUCCESS;
  SetEngineState(ENGINE_STATE_BOOT_MENU);
  SetEnterSetupFlag(true);
  return EFI_SUCCESS;
}

EFI_STATUS BootHotKeyOptionFlow() {
  const auto option = HotKeyBootOption();
  return option ? BootOptionByNumber(*option) : EFI_NOT_FOUND;
}

EFI_STATUS FastBootFlow() {
  SetBootFlowValue(BOOT_FLOW_FIRST_OPTION_ONLY);
  return EFI_SUCCESS;
}

constexpr PageName kStartPage{.formset_class = 1, .form_id = 10004};
constexpr PageName kErrorPage{.formset_class = 0xF00C, .form_id = 1};
constexpr PageName kRecoveryPage{.formset_class = 0x40, .form_id = 1};
constexpr PageName kPlatformPage{.formset_class = 0x79, .form_id = 1};

constexpr BOOT_FLOW_ENTRY kBootFlowTable[] = {
    {.value = BOOT_FLOW_NORMAL},
    {.value = BOOT_FLOW_WIZARD_PAGE, .page = kStartPage},
    {.value = BOOT_FLOW_SECOND_WIZARD_PAGE, .page = kStartPage},
    {.value = BOOT_FLOW_ERROR_PAGE, .page = kErrorPage, .forbids_booting = true},
    {.value = BOOT_FLOW_RECOVERY_PAGE, .page = kRecoveryPage},
    {.value = BOOT_FLOW_PLATFORM_PAGE, .page = kPlatformPage},
    {.value = BOOT_FLOW_SETUP_PAGE, .page = kStartPage},
    {.value = BOOT_FLOW_SHOW_IMAGE, .callback = ShowProtocolImageFlow},
    {.value = BOOT_FLOW_HOTKEY_OPTION, .callback = BootHotKeyOptionFlow},
    {.value = BOOT_FLOW_BOOT_MENU, .callback = RequestBootMenuFlow},
    {.value = BOOT_FLOW_PROVIDER_HOTKEY},
    {.value = BOOT_FLOW_RETRY, .retry = true, .stop_waiting = true},
    {.value = BOOT_FLOW_FIRST_OPTION_ONLY,
     .boot_removable = true,
     .stop_waiting = true,
     .callback = FastBootFlow},
};

const BOOT_FLOW_ENTRY* FindRequestedFlow() {
  BootFlow flow = ReadVariable<BootFlow>(kTpmBootFlowVariable).ValueOr(BOOT_FLOW_NORMAL);
  if (flow == BOOT_FLOW_NORMAL) flow = StoredBootFlow();
  for (const BOOT_FLOW_ENTRY& row : kBootFlowTable) {
    if (row.value == flow) return &row;
  }
  return nullptr;
}

void SelectBootFlowPage(const PageName& name) {
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    const forms::FORMSET_KEY& key = forms::FormsetKeyOf(page);
    if (key.formset_class == name.formset_class && key.subclass == name.subclass &&
        page.form_id == name.form_id) {
      SetEnterSetupFlag(true);
      SetStartPageIndex(page.page_id);
      return;
    }
  }
}

}  // namespace

BootFlow StoredBootFlow() {
  return ReadVariable<BootFlow>(kBootFlowVariable).ValueOr(BOOT_FLOW_NORMAL);
}

EFI_STATUS StoreBootFlow(BootFlow flow) {
  // A driver may have made the variable with other attributes, which a write cannot change.
  uint32_t attributes = kVolatile;
  if (ReadVariableAlloc(kBootFlowVariable, &attributes) && attributes != kVolatile) {
    DeleteVariable(kBootFlowVariable);
  }
  return WriteVariable(kBootFlowVariable, kVolatile, BytesOf(flow));
}

EFI_STATUS ClearBootFlow() {
  SetBootFlowValue(BOOT_FLOW_NORMAL);
  return StoreBootFlow(BOOT_FLOW_NORMAL);
}

BootFlowOutcome DispatchBootFlow() {
  const BOOT_FLOW_ENTRY* row = FindRequestedFlow();
  if (row == nullptr) return {};
  BootFlowOutcome outcome{.forbids_booting = row->forbids_booting};
  if (row->callback) outcome.status = row->callback();
  if (row->forbids_booting) outcome.status = EFI_UNSUPPORTED;
  if (row->page) SelectBootFlowPage(*row->page);
  if (row->stop_waiting) {
    SetEnterSetupFlag(false);
    outcome.status = EFI_NOT_STARTED;
  }
  return outcome;
}

EFI_STATUS HandleBootFailureFlow() {
  const BOOT_FLOW_ENTRY* row = FindRequestedFlow();
  if (row == nullptr) return EFI_SUCCESS;
  if (row->page) {
    SelectBootFlowPage(*row->page);
    return EFI_NOT_STARTED;
  }
  if (row->boot_removable) {
    BootRemovableFile(kRemovableMediaFile);
    SignalProtocolGuid(REMOVABLE_BOOT_SIGNAL);
    BootFirmwareFile(kShellFile);
  }
  return row->retry ? EFI_NOT_STARTED : EFI_UNSUPPORTED;
}

}  // namespace engine
