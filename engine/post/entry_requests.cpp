#include "engine/post/entry_requests.h"

#include "engine/post/boot_flow.h"
#include "engine/post/boot_logo_table.h"
#include "engine/post/graphics_screen.h"
#include "platform/protocols/cmos_notice.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/setup_variable.h"

namespace engine {
namespace {

constexpr uint64_t EFI_OS_INDICATIONS_BOOT_TO_FW_UI = 0x1;

// The value of SetupVariable::post_notice_code that stands for lost CMOS settings.
constexpr uint8_t kCmosNoticeCode = 11;

uint8_t ReadFlag(const VariableId& id) { return ReadVariable<uint8_t>(id).ValueOr(0); }

EFI_STATUS AnnounceBootToSetup() {
  uint32_t attributes = kVolatileRuntime;
  const uint64_t supported =
      ReadVariable<uint64_t>(kOsIndicationsSupportedVariable, &attributes).ValueOr(0) |
      EFI_OS_INDICATIONS_BOOT_TO_FW_UI;
  const EFI_STATUS status =
      WriteVariable(kOsIndicationsSupportedVariable, attributes, BytesOf(supported));
  // A platform that protects the variable keeps it up itself.
  return status == EFI_WRITE_PROTECTED ? EFI_SUCCESS : status;
}

bool IsNoticeDue(CMOS_NOTICE_PROTOCOL& notice) {
  SetupVariable setup{};
  if (StoredBootFlow() == BOOT_FLOW_FIRST_OPTION_ONLY) {
    setup = ReadSetupVariable().ValueOr({});
    if (setup.usb_in_fast_boot != 0) notice.Refresh();
    notice.notice_due = 0;
  } else {
    notice.Refresh();
  }
  auto* check = LocateProtocol<CMOS_NOTICE_CHECK_PROTOCOL>();
  if (check == nullptr || check->Check(&notice) != EFI_SUCCESS) return false;
  return notice.notice_due == 1 || notice.urgent_notice_due == 1 ||
         (setup.post_notice_pending == 1 && setup.post_notice_code == kCmosNoticeCode);
}

void ClearCmosFailFlag() {
  auto flag = ReadVariable<CmosFailFlag>(kCmosFailFlagVariable);
  if (!flag || flag->notice_pending != 1) return;
  flag->notice_pending = 0;
  WriteVariable(kCmosFailFlagVariable, kStoredRuntime, BytesOf(*flag));
}

}  // namespace

EFI_STATUS HandleOsIndications() {
  RETURN_IF_FAILED(AnnounceBootToSetup());
  uint32_t attributes = kStoredRuntime;
  const auto indications = ReadVariable<uint64_t>(kOsIndicationsVariable, &attributes);
  if (!indications) return WriteVariable(kOsIndicationsVariable, attributes, BytesOf(uint64_t{0}));
  if ((*indications & EFI_OS_INDICATIONS_BOOT_TO_FW_UI) == 0) return EFI_SUCCESS;

  StoreBootFlow(BOOT_FLOW_SETUP_PAGE);
  return WriteVariable(kOsIndicationsVariable, attributes,
                       BytesOf(*indications & ~EFI_OS_INDICATIONS_BOOT_TO_FW_UI));
}

void CheckWizardEntryRequest() {
  if (ReadFlag(kWizardRaidFlagVariable) != 0 || ReadFlag(kEnterLumoUpdateVariable) == 1) {
    SetBootFlowValue(BOOT_FLOW_WIZARD_PAGE);
  }
}

void CheckSecureEraseRequest() {
  if (ReadFlag(kSecureEraseVariable) != 0) SetEnterSetupFlag(true);
}

void CheckCmosNotice() {
  auto* notice = LocateProtocol<CMOS_NOTICE_PROTOCOL>();
  if (notice == nullptr || !IsNoticeDue(*notice)) return;
  ClearGraphicsScreen();
  InvalidateBootLogo();
  uint8_t enter_setup = 0;
  if (notice->ShowNotice(&enter_setup) == CMOS_NOTICE_PROTOCOL::kEnterSetup || enter_setup == 1) {
    SetEnterSetupFlag(true);
    ClearBootFlow();
  }
  ClearCmosFailFlag();
}

}  // namespace engine
