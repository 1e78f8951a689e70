#include "gui/setup/profiles/tuneset_page.h"

#include <utility>

#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/files/folder_walk.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/profiles/profile_files.h"
#include "gui/toolkit/runtime/application.h"
#include "platform/base/format.h"
#include "resources/build_settings.h"
#include "resources/fonts/fonts.h"
#include "resources/strings/usb_tools.h"

namespace setup {
namespace {

using toolkit::ControlEvent;
using toolkit::EventCode;

enum Link : LinkId {
  kBackdrop = dialog::kFirstOwnLink,
  kModel,
  kVersion,
  kDate,
  kPath,
  kDrives,
  kFiles,
  kHelpBox,
};

constexpr uint16_t kBackdropPicture = 2050;
constexpr uint16_t kChipPicture = 2051;

constexpr std::u16string_view kProfilePatterns[] = {u".cmo", u".CMO"};

constexpr LayoutRow kListLook[] = {{PropFontGuid, resources::kSmallPrintFont}};

constexpr ItemRow Panel(Box box, LinkId link = 0) {
  return {.link = link, .widget = Widget::kPage, .box = box, .style = style::kPanel};
}

constexpr ItemRow List(LinkId link, Box box) {
  ItemRow row = dialog::List(link, box);
  row.layout = kListLook;
  return row;
}

constexpr ItemRow TunesetPage[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen},
    {.link = kBackdrop, .widget = Widget::kPage, .box = kFullScreen},
    {.text = str::TunesetDescription, .box = {47, 70, 933, 30}, .style = style::kBodyText},

    Panel({40, 102, 940, 64}),
    {.widget = Widget::kImage, .image = kChipPicture, .box = {47, 108, 17, 17}},
    {.text = str::TunesetFlash, .box = {69, 106, 400, 22}, .style = style::kHeading},
    {.link = kModel, .box = {105, 135, 255, 22}, .style = style::kBodyText},
    {.link = kVersion, .box = {365, 135, 445, 22}, .style = style::kBodyText},
    {.link = kDate, .box = {818, 135, 158, 22}, .style = style::kBodyText},
    {.link = kPath, .box = {47, 175, 933, 20}, .style = style::kBodyText},

    Panel({40, 202, 250, 372}),
    {.text = str::TunesetDrive, .box = {80, 206, 200, 22}, .style = style::kHeading},
    List(kDrives, {90, 230, 180, 300}),
    Panel({300, 202, 680, 372}),
    {.text = str::TunesetFolder, .box = {315, 206, 400, 22}, .style = style::kHeading},
    List(kFiles, {320, 230, 660, 300}),

    Panel({40, 585, 940, 105}, kHelpBox),
    {.parent = kHelpBox, .widget = Widget::kImage, .image = picture::kHelp, .box = {8, 9, 20, 20}},
    {.parent = kHelpBox,
     .text = str::TunesetHelp,
     .box = {35, 9, 400, 20},
     .style = style::kHeading},
    {.parent = kHelpBox,
     .text = str::TunesetKeys,
     .box = {35, 34, 895, 68},
     .style = style::kBodyText,
     .layout = style::kParagraph},

    {.link = dialog::kCancel,
     .widget = Widget::kButton,
     .text = str::TunesetExit,
     .box = {860, 30, 120, 35},
     .style = style::kButton},
};

class Tuneset {
 public:
  Tuneset(FileSystemList file_systems, PROFILE_PROVIDER provider)
      : file_systems_{std::move(file_systems)}, provider_{provider} {
    AppendBackdrop(page_.Node(kBackdrop), kBackdropPicture);
    ShowFirmware();
    ShowDrives();
    ChooseDrive(0);

    for (PageNode* node :
         {&page_.Root(), &page_.Node(kDrives), &page_.Node(kFiles), &page_.Node(dialog::kCancel)}) {
      node->item.on_event = [this](ControlEvent& event) { OnTunesetPageKey(event); };
    }
    page_.Node(dialog::kCancel).item.on_activate = [this] { ConfirmTunesetExit(); };
    page_.Node(kFiles).item.on_activate = [this] { ChooseFile(ChosenRow(kFiles)); };
    page_.Node(kDrives).item.on_activate = [this] {
      ChooseDrive(ChosenRow(kDrives));
      FocusNode(page_.Node(kFiles));
    };
  }

  void Run() { page_.Run(kDrives); }

 private:
  size_t ChosenRow(Link list) { return page_.Node(list).item.value.Number(); }

  void ShowLine(Link link, EFI_STRING_ID label, std::u16string_view value) {
    page_.SetText(link, GetLocalizedString(label).append(value));
  }

  void ShowFirmware() {
    ShowLine(kModel, str::TunesetModel, FormatString(u" %a", settings::kModelName));
    ShowLine(
        kVersion, str::TunesetVersion,
        FormatString(u" %a%a", settings::kFirmwareVersionMajor, settings::kFirmwareVersionMinor));
    ShowLine(kDate, str::TunesetDate, ToUcs2(settings::kFirmwareDate));
  }

  void ShowDrives() {
    std::vector<std::u16string> paths;
    for (const Volume& volume : file_systems_.usb_volumes) paths.push_back(volume.path);
    page_.SetRows(kDrives, paths);
  }

  void ShowFolder() {
    ShowLine(kPath, str::TunesetPath, walk_.CurrentPath());
    page_.SetRows(kFiles, walk_.Rows());
  }

  void ChooseDrive(size_t row) {
    walk_.GoTo(file_systems_.usb_volumes[row].path);
    ShowFolder();
  }

  void ChooseFile(size_t row) {
    if (const std::optional<std::u16string> path = walk_.Choose(row)) {
      LoadProfile(file_systems_, *path, provider_);
    } else {
      ShowFolder();
    }
  }

  void OnTunesetPageKey(ControlEvent& event) {
    const KEY_RECORD key = toolkit::CApplication::GetInstance().GetLastKey();
    if (event.code == EventCode::kDismissed) {
      event.handled = true;
      ConfirmTunesetExit();
    } else if (event.code == EventCode::kKey && key.scan_code == SCAN_F2) {
      event.handled = true;
      Save(key);
    }
  }

  void Save(const KEY_RECORD& key) {
    if ((key.shift_state & (EFI_LEFT_CONTROL_PRESSED | EFI_RIGHT_CONTROL_PRESSED)) != 0) {
      SaveSettingsList(file_systems_, walk_.CurrentPath());
    } else {
      SaveProfile(file_systems_, walk_.CurrentPath(), provider_);
    }
    walk_.Refresh();
    ShowFolder();
  }

  void ConfirmTunesetExit() {
    if (AskYesNo(str::AskExitTuneset, u"")) page_.Cancel();
  }

  const FileSystemList file_systems_;
  const PROFILE_PROVIDER provider_;
  FolderWalk walk_{file_systems_, kProfilePatterns};
  Dialog page_{TunesetPage};
};

}  // namespace

EFI_STATUS RunTuneset(PROFILE_PROVIDER provider) {
  FileSystemList file_systems = ScanFileSystems();
  if (file_systems.usb_volumes.empty()) {
    ShowMessage(str::TunesetUnavailable, str::TunesetNeedsDrive);
    return EFI_LOAD_ERROR;
  }
  Tuneset{std::move(file_systems), provider}.Run();
  RefreshOpenForm();
  return EFI_SUCCESS;
}

}  // namespace setup
