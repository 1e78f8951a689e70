#include "engine/passwords/drive_security.h"

#include <algorithm>

#include "engine/passwords/drive_table.h"
#include "engine/passwords/prompt_steps.h"
#include "engine/post/graphics_screen.h"
#include "platform/protocols/password_signals.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/status_report.h"
#include "platform/variables/drive_security_variable.h"
#include "resources/strings/common.h"
#include "resources/strings/text_dialogs.h"

namespace engine {
namespace {

constexpr int kTries = 3;

struct DriveSecurity {
  Event arrival;
  bool frozen = false;
};

enum class PromptOutcome { kUnlocked, kStaysLocked, kNeedsPowerCycle };

PromptOutcome AskUntilUnlocked(DRIVE_SECURITY_ENTRY& drive, textui::CellPosition field,
                               size_t width) {
  for (int tries = kTries; tries > 0; --tries) {
    if (ReadSecurityStatus(drive) & kDriveTriesExpired) return PromptOutcome::kNeedsPowerCycle;
    ShowPasswordMessage(width, str::EnterDriveUserPassword, {field.column, field.row - 1}, false);
    TypedPassword<kMaxDrivePasswordLength> typed;
    if (Failed(ReadPasswordKeys(typed.Buffer(), field))) break;
    if (Succeeded(UnlockDrive(typed.Text(), drive, DrivePasswordType::kUser)))
      return PromptOutcome::kUnlocked;
    if (tries > 1) ShowPasswordMessage(kMaxDrivePasswordLength, str::InvalidPassword, field, true);
  }
  return PromptOutcome::kStaysLocked;
}

void BlankConsole() {
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* console = SystemTable().ConOut;
  if (!console) return;
  console->EnableCursor(console, false);
  console->SetAttribute(console, TextAttribute(EFI_WHITE, EFI_BLACK));
  console->ClearScreen(console);
  textui::InvalidateShownScreen();
}

void PromptDrivePassword(EFI_STRING_ID title, DRIVE_SECURITY_ENTRY& drive) {
  PrepareKeyboardForPrompt();
  const size_t width = PromptWidth(
      str::DriveStaysLocked, PromptWidth(str::EnterDriveUserPassword, kMaxDrivePasswordLength));
  SignalProtocolGuid(kDrivePromptStartsGuid);
  textui::SavedScreen beneath = textui::SaveScreen();

  const auto field = DrawPasswordBox(title, width);
  const PromptOutcome outcome = AskUntilUnlocked(drive, field, width);
  if (outcome == PromptOutcome::kNeedsPowerCycle) {
    const size_t notice_width = PromptWidth(str::DriveNeedsPowerCycle, width);
    ShowPasswordMessage(notice_width, str::DriveNeedsPowerCycle,
                        DrawPasswordBox(title, notice_width), true);
  } else if (outcome == PromptOutcome::kStaysLocked) {
    ShowPasswordMessage(kMaxDrivePasswordLength, str::DriveStaysLocked, field, true);
    ReportMajorError(kInvalidDrivePasswordErrorCode);
  }

  SignalProtocolGuid(kDrivePromptEndsGuid);
  textui::RestoreScreenBuffer(std::move(beneath));
  BlankConsole();
}

bool AwaitsPrompt(const DRIVE_SECURITY_ENTRY& drive) { return drive.locked && !drive.prompted; }

void PromptLockedDrives(std::span<DRIVE_SECURITY_ENTRY> drives) {
  if (Instance<DriveSecurity>().frozen || std::none_of(drives.begin(), drives.end(), AwaitsPrompt))
    return;
  const auto post_screen = CaptureScreen();
  for (DRIVE_SECURITY_ENTRY& drive : drives) {
    if (!AwaitsPrompt(drive)) continue;
    drive.prompted = true;
    PromptDrivePassword(drive.prompt_string, drive);
  }
  if (post_screen) DrawOnScreen(*post_screen, {0, 0});
}

void InstallMarker(EFI_HANDLE handle, const EFI_GUID& guid) {
  BootServices().InstallProtocolInterface(&handle, &guid, EFI_NATIVE_INTERFACE, nullptr);
}

void AnnounceRoundDone() {
  const auto handles = LocateHandles(kDriveRoundDoneGuid);
  if (handles.empty()) return InstallMarker(nullptr, kDriveRoundDoneGuid);
  BootServices().ReinstallProtocolInterface(handles[0], &kDriveRoundDoneGuid, nullptr, nullptr);
}

void OnDriveSecurityArrival() {
  const auto controllers = LocateHandles(kDrivesArrivedGuid);
  const auto drives = EnumerateSecurityDrives();
  PromptLockedDrives(drives);
  const DriveSecurityVariable summary{.drive_count = static_cast<uint16_t>(drives.size())};
  WriteVariable(kDriveSecurityVariableId, kVolatile, BytesOf(summary));

  // Only now can the partitions of the drives that were locked be read.
  for (const DRIVE_SECURITY_ENTRY& drive : drives) {
    BootServices().ConnectController(drive.handle, nullptr, nullptr, true);
  }
  for (EFI_HANDLE controller : controllers) {
    if (!HandleHasProtocol(controller, kDrivesUnlockedGuid))
      InstallMarker(controller, kDrivesUnlockedGuid);
  }
  AnnounceRoundDone();
}

}  // namespace

bool RegisterDriveSecurityNotify() {
  Event& arrival = Instance<DriveSecurity>().arrival;
  arrival = Event::OnProtocolInstalled(kDrivesArrivedGuid, TPL_CALLBACK, OnDriveSecurityArrival)
                .ValueOr({});
  if (arrival) arrival.Signal();
  return false;
}

void FreezeDriveSecurity() {
  bool& frozen = Instance<DriveSecurity>().frozen;
  if (frozen) return;
  for (EFI_HANDLE handle : LocateHandles<DRIVE_SECURITY_PROTOCOL>()) {
    auto* security = HandleProtocol<DRIVE_SECURITY_PROTOCOL>(handle);
    if (security && Succeeded(security->FreezeLock(security))) frozen = true;
  }
}

}  // namespace engine
