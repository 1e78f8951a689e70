#include "gui/setup/secure_erase/secure_erase.h"

#include <optional>

#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/input/gui_actions.h"
#include "gui/setup/secure_erase/erase_page.h"
#include "gui/setup/secure_erase/nvme_drives.h"
#include "gui/setup/secure_erase/sata_drives.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/session_state.h"
#include "platform/base/format.h"
#include "platform/hardware/reset.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/secure_erase.h"

namespace setup {
namespace {

struct SecureEraseTool {
  EraseDriveList drives;
  std::optional<ErasePage> page;
  // Once a drive was refused or an erase went wrong, no drive is offered again in this setup: a
  // second try on a half-erased drive, or one left with our password, helps nobody.
  EraseResult last_result = EraseResult::kSuccess;
};

SecureEraseTool& Tool() { return SessionState<SecureEraseTool>(); }

bool Ask(EFI_STRING_ID question) { return AskOkCancel(str::SecureEraseTitle, question); }
void Tell(EFI_STRING_ID message) { ShowMessage(str::SecureEraseTitle, message); }

EFI_STATUS StoreEraseRequest(bool requested) {
  return WriteVariable(kSecureEraseVariable, kStoredRuntime, BytesOf(uint8_t{requested}));
}

// Only a loss of power thaws a drive.
void OfferRestartToThaw() {
  if (!Ask(str::EraseNeedsRestart)) return;
  const EFI_STATUS status = StoreEraseRequest(true);
  if (!Failed(status)) hardware::ResetWithPowerCycle();
  ShowError(FormatString(GetLocalizedString(str::EraseRequestNotStored), status));
}

void ShowEraseResult(EraseResult result) {
  switch (result) {
    case EraseResult::kSuccess:
      // What the firmware knows of the drive's partitions is stale, so either answer restarts.
      Ask(str::EraseCompleted);
      hardware::ResetWithPowerCycle();
    case EraseResult::kFrozen: OfferRestartToThaw(); break;
    case EraseResult::kNotSupported: Tell(str::EraseUnsupported); break;
    default: Tell(str::EraseStopped); break;
  }
}

// Nothing when the user backs out.
std::optional<EraseResult> ConfirmAndErase(size_t index) {
  ERASE_DRIVE& drive = *Tool().drives[index];
  if (drive.status == DriveStatus::kNotSupported) return EraseResult::kNotSupported;
  const bool ready = drive.status == DriveStatus::kReady;
  if (!Ask(ready ? str::EraseFirstQuestion : str::EraseBackUpFirst)) return std::nullopt;
  if (drive.status == DriveStatus::kFrozen) return EraseResult::kFrozen;
  if (!Ask(str::EraseLastQuestion)) return std::nullopt;

  Tool().page->ShowErasing(index);
  const EraseResult result = drive.Erase();
  Tool().page->Show();
  return result;
}

void OnEraseDriveChosen(size_t index) {
  if (Tool().last_result != EraseResult::kSuccess) return;
  if (const auto result = ConfirmAndErase(index)) {
    Tool().last_result = *result;
    ShowEraseResult(*result);
  }
}

void ConfirmLeaveSecureErase() {
  if (AskYesNo(str::SecureEraseTitle, str::EraseLeaveQuestion)) {
    ShowOpenForm();
  } else {
    Tool().page->Show();
  }
}

void OpenSecureErase() {
  const auto settings = ReadSetupVariable();
  if (!settings) return;
  if (settings->sata_mode != 0) {
    Tell(str::EraseNeedsAhci);
    return;
  }

  // Drives are asked afresh each time: a password may have been set on one meanwhile.
  SecureEraseTool& tool = Tool();
  tool.page.reset();
  tool.drives.clear();
  AppendNvmeDrives(tool.drives);
  AppendSataDrives(tool.drives);
  tool.page.emplace(tool.drives, ErasePage::Handlers{OnEraseDriveChosen, ConfirmLeaveSecureErase})
      .Show();
}

void ResumeAfterRestart() {
  if (ReadVariable<uint8_t>(kSecureEraseVariable).ValueOr(0) == 0) return;
  // First of all, so that a reset during the erase does not lead back here.
  StoreEraseRequest(false);
  OpenSecureErase();
}

}  // namespace

void RegisterSecureErase() {
  RegisterGuiAction(GuiAction::kSecureErase, OpenSecureErase);
  RegisterEntryStep(EntryStage::kRequests, ResumeAfterRestart);
}

}  // namespace setup
