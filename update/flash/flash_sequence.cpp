#include "update/flash/flash_sequence.h"

#include "gui/setup/dialogs/message_box.h"
#include "platform/base/format.h"
#include "platform/hardware/hardware.h"
#include "platform/input/keyboard.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/console_control.h"
#include "resources/build_settings.h"
#include "resources/strings/flash_tool.h"
#include "update/image/capsule.h"

namespace update {
namespace {

using setup::ShowMessage;

constexpr uint64_t kMsUntilReset = 5000;
constexpr size_t kMsToSeeTheFullBar = 500;
constexpr uint8_t kResetFailedPostCode = 0x55;

// The same call locks and unlocks.
void SetKeyboardLocked(bool wanted) {
  if (auto* console = LocateProtocol<EFI_CONSOLE_CONTROL_PROTOCOL>()) {
    EFI_CONSOLE_CONTROL_SCREEN_MODE mode{};
    bool locked = false;
    console->GetMode(console, &mode, nullptr, &locked);
    if (locked != wanted) console->LockStdIn(console, ToUcs2(settings::kFlashUnlockText).c_str());
  }
  ResetConsoleInput();
}

void ColdReset() { RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr); }

// The firmware that is running no longer matches the flash, so nothing else may happen.
[[noreturn]] void AnnounceSuccessAndReset() {
  const Event timer = Event::Create(TPL_NOTIFY, ColdReset).ValueOr({});
  if (timer) timer.SignalAfterMs(kMsUntilReset);
  SetKeyboardLocked(true);
  ShowMessage({}, str::UpdateSucceeded);
  ColdReset();
  for (;;) hardware::WritePort(hardware::kPostCodePort, kResetFailedPostCode);
}

void FlashImage(FlashPage& page, const ImageFlashDriver& driver) {
  SetKeyboardLocked(true);
  page.BeginFlashProgress();
  std::string error_text;
  const EFI_STATUS status = driver.Flash(
      [&](uint32_t done, uint32_t total) { page.SetProgress(done, total); }, error_text);
  if (Succeeded(status)) {
    StallMs(kMsToSeeTheFullBar);
    page.SetProgress(1, 1);
    AnnounceSuccessAndReset();
  }
  page.EndFlashProgress();
  SetKeyboardLocked(false);
  ShowMessage(str::FlashFailedTitle, error_text.empty()
                                         ? GetLocalizedString(str::FlashDriverMissing)
                                         : ToUcs2(error_text));
}

}  // namespace

void OfferFirmwareFile(FlashPage& page, ByteSpan file, const std::u16string& preface,
                       const std::u16string& folder) {
  const auto driver = ImageFlashDriver::PrepareFlashDriver(file);
  if (!driver) return ShowMessage(str::FlashToolName, str::NotUefiFirmware);
  const auto firmware = DescribeInstalledFirmware();
  if (!firmware || Failed((*driver)->CheckImageWithFlashDriver()))
    return ShowMessage(str::FlashToolName, str::NotProperFirmware);

  page.ShowFileFirmwareInfo(*firmware);
  const auto details = FormatString(GetLocalizedString(str::FirmwareInformation), firmware->model,
                                    firmware->version, firmware->date);
  if (!setup::AskYesNo(str::ConfirmUpdate, preface.empty() ? details : preface + u'\n' + details))
    return;
  if (!folder.empty())
    page.ShowPath(FormatString(u"%s%a-TAVO-%a.CAP", folder, firmware->model, firmware->version));
  FlashImage(page, **driver);
}

void FlashFromUpdateCapsule(FlashPage& page) {
  const auto driver =
      ImageFlashDriver::PrepareFlashDriver(FindFirmwareUpdateCapsule().value_or(ByteSpan{}));
  if (!driver || Failed((*driver)->CheckImageWithFlashDriver()))
    return ShowMessage({}, str::CapsuleUpdateFailed);
  page.ShowFileFirmwareInfo(DescribeInstalledFirmware().value_or(FirmwareDescription{}));
  FlashImage(page, **driver);
}

}  // namespace update
