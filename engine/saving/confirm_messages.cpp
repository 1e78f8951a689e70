#include "engine/saving/confirm_messages.h"

#include <iterator>

#include "engine/post/post_screen_services.h"
#include "platform/hii/strings.h"
#include "resources/strings/common.h"
#include "resources/strings/confirmations.h"

namespace engine {
namespace {

// In the order of Confirmation.
constexpr CONFIRM_MESSAGE ConfirmMessages[] = {
    {.title = str::LoadPrevious, .text = str::AskLoadPrevious},
    {.title = str::LoadFailSafe, .text = str::AskLoadFailSafe},
    {.title = str::LoadOptimized, .text = str::AskLoadOptimized},
    {.title = str::SaveValues, .text = str::AskSave},
    {.title = str::SaveAndExit, .text = str::AskSaveAndExit},
    {.title = str::ExitWithoutSaving, .text = str::AskExitWithoutSaving},
    {.title = str::SaveAndReset, .text = str::AskSaveAndReset},
    {.title = str::ResetWithoutSaving, .text = str::AskResetWithoutSaving},
    {.title = str::GeneralHelp, .text = str::GeneralHelpText},
    {.title = str::SaveAsUserDefaults, .text = str::AskSave},
    {.title = str::RestoreUserDefaults, .text = str::AskRestoreUserDefaults},
    {.title = str::Error, .text = str::InvalidPassword},
    {.title = str::Warning, .text = str::AskClearOldPassword},
    {.title = str::Warning, .text = str::ClearOld},
    {.title = str::Warning, .text = str::ShellBlockedBySecureBoot},
    {.title = str::Error, .text = str::InvalidInputRange},
    {.title = str::Warning, .text = str::BootOptionReserved},
    {.title = str::Warning, .text = str::BootOptionNameReserved},
    {.title = str::Warning, .text = str::BootOptionIncomplete},
    {.title = str::Warning, .text = str::DriverOptionIncomplete},
};
static_assert(std::size(ConfirmMessages) ==
              static_cast<size_t>(Confirmation::kDriverOptionIncomplete) + 1);

}  // namespace

const CONFIRM_MESSAGE& ConfirmMessage(Confirmation row) {
  return ConfirmMessages[static_cast<size_t>(row)];
}

std::optional<uint8_t> ShowConfirmMessage(const CONFIRM_MESSAGE& message, uint32_t box_type) {
  EFI_HII_HANDLE package = message.package == CONFIRM_MESSAGE::kOwnPackage
                               ? EngineHiiHandle()
                               : reinterpret_cast<EFI_HII_HANDLE>(message.package);
  uint8_t choice = UINT8_MAX;
  const EFI_STATUS status = PostScreenServices().ShowMessageBox(
      GetLocalizedString(package, message.title).c_str(),
      GetLocalizedString(package, message.text).c_str(), box_type, &choice);
  if (Failed(status)) return std::nullopt;
  return choice;
}

}  // namespace engine
