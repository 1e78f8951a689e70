#include "update/flash/flash_tool.h"

#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/files/folder_walk.h"
#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/input/gui_actions.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/session_state.h"
#include "platform/uefi/hand_off.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/flash_tool.h"
#include "update/flash/flash_sequence.h"
#include "update/internet/internet_update.h"

namespace update {
namespace {

using namespace setup;

constexpr std::u16string_view kFirmwarePatterns[] = {u".CAP", u".cap"};

struct FlashTool {
  FileSystemList file_systems;
  FolderWalk walk{file_systems, kFirmwarePatterns};
  std::optional<FlashPage> page;
  toolkit::Weak<PageNode> previous_page;
  toolkit::Weak<PageNode> previous_focus;
};

FlashTool& Tool() { return SessionState<FlashTool>(); }

void FillFileList() { Tool().page->ShowFolder(Tool().walk.CurrentPath(), Tool().walk.Rows()); }

// A new firmware changes what the security chip measures, and an encrypted drive then asks for its
// key.
bool MayLockAnEncryptedDrive() {
  const auto stored = ReadSetupVariable();
  const auto* edited = FindEditedValue<SetupVariable>(kSetupVariable);
  return stored && stored->tpm_enabled == 1 && edited && edited->tpm_missing == 0;
}

void ReadAndOfferFile(const std::u16string& path) {
  if (MayLockAnEncryptedDrive() && !AskYesNo(str::EncryptionNoticeTitle, str::EncryptionNotice))
    return;
  if (!AskYesNo(str::FlashToolName, str::ConfirmReadFile)) return;
  auto file = Tool().file_systems.OpenVolumeFile(path, EFI_FILE_MODE_READ);
  if (!file) return;
  const auto content = ReadWholeFile(**file);
  file->reset();
  if (!content) return ShowMessage(str::FlashToolName, str::ReadingFailed);
  OfferFirmwareFile(*Tool().page, content->Span(), {}, Tool().walk.CurrentPath());
  Tool().page->ShowPath(Tool().walk.CurrentPath());
}

void OnDriveChosen(size_t index) {
  if (index >= Tool().file_systems.volumes.size()) return;
  Tool().walk.GoTo(Tool().file_systems.volumes[index].path);
  FillFileList();
  Tool().page->Show(FlashPage::Focus::kFolder);
}

void OnEntryChosen(size_t index) {
  Tool().page->Show(FlashPage::Focus::kFolder);
  if (const auto file = Tool().walk.Choose(index)) return ReadAndOfferFile(*file);
  FillFileList();
}

void LeaveLumoFlash() {
  if (!AskYesNo(str::FlashToolName, str::ConfirmLeaveFlashTool)) return;
  ShowPage(Tool().previous_page, Tool().previous_focus);
  // A start for the update alone has only a blank page behind the tool; the machine starts afresh
  // instead, whether a capsule was written or not.
  if (IsFirmwareUpdateBootMode() || !Tool().previous_page) {
    RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  }
}

void StartLumoFlash() {
  FlashTool& tool = Tool();
  tool.previous_page = CurrentPage();
  tool.previous_focus = FocusedNode();
  tool.file_systems = ScanFileSystems();
  std::vector<std::u16string> drives;
  for (const Volume& volume : tool.file_systems.volumes) drives.push_back(volume.display_name);

  tool.page.emplace(FlashPage::Handlers{.choose_drive = OnDriveChosen,
                                        .choose_entry = OnEntryChosen,
                                        .go_online = [] { EnterInternetUpdate(*Tool().page); },
                                        .leave = LeaveLumoFlash},
                    drives);
  tool.walk.GoTo(u"fs0:\\");
  FillFileList();
  tool.page->Show(FlashPage::Focus::kDrives);

  WriteVariable(kEnterLumoUpdateVariable, kStored, BytesOf(uint8_t{0}));
  if (GetBootMode() == BOOT_ON_FLASH_UPDATE) {
    FlashFromUpdateCapsule(*tool.page);
  } else if (GetBootMode() != BOOT_IN_RECOVERY_MODE) {
    ChooseUpdateMethod(*tool.page);
  }
}

}  // namespace

void RegisterFlashTool() {
  RegisterGuiAction(GuiAction::kFirmwareUpdate, StartLumoFlash);
  RegisterUpdateTool(StartLumoFlash);
}

FlashPage& OpenFlashPage() { return *Tool().page; }

}  // namespace update
