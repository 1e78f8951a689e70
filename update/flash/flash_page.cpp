#include "update/flash/flash_page.h"

#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/runtime/application.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "resources/build_settings.h"
#include "resources/strings/flash_tool.h"

namespace update {
namespace {

using namespace setup;
using toolkit::ControlState;

constexpr uint16_t kChipPicture = 5600;
constexpr uint16_t kDrivePicture = 5601;
constexpr uint16_t kFilePicture = 5602;

enum Link : LinkId {
  kRunningBox = 1,
  kPath,
  kInternetButton,
  kDriveFrame,
  kDriveList,
  kFolderFrame,
  kFolderList,
  kFileBox,
  kHelpBox,
  kProgressBox,
  kProgressBar,
  // Within each of the two firmware boxes.
  kModel,
  kVersion,
  kDate,
};

constexpr LayoutRow kList[] = {
    {PropFontSize, 14},
    {PropDrawBackground, false},
    {PropDrawBorder, false},
    {PropDrawShadow, false},
    {PropRowTextColor, theme::kText},
    {PropRowFocusTextColor, theme::kHeading},
    {PropRowHoverTextColor, theme::kHeading},
    {PropRowHoverFocusTextColor, theme::kHeading},
    {PropRowAutoHeight, false},
};

constexpr ItemRow kScreen[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen}};

constexpr ItemRow kContent[] = {
    {.widget = Widget::kPage, .box = kFullScreen},
    {.text = str::FlashToolTitle,
     .box = {560, 24, 422, 28},
     .style = style::kHeading,
     .layout = style::kRightAligned},

    {.link = kRunningBox,
     .widget = Widget::kPage,
     .box = {42, 92, 940, 72},
     .style = style::kPanel},
    {.parent = kRunningBox,
     .widget = Widget::kImage,
     .image = kChipPicture,
     .box = {14, 12, 18, 18}},
    {.parent = kRunningBox,
     .text = str::RunningFirmware,
     .box = {44, 9, 400, 24},
     .style = style::kHeading},

    {.link = kPath, .box = {44, 172, 936, 24}, .style = style::kBodyText},
    {.text = str::FlashDrive, .box = {44, 202, 260, 24}, .style = style::kHeading},
    {.text = str::FlashFolder, .box = {322, 202, 400, 24}, .style = style::kHeading},
    {.widget = Widget::kImage, .image = kDrivePicture, .box = {46, 269, 18, 18}},
    {.text = str::StorageDevices, .box = {72, 266, 238, 24}, .style = style::kBodyText},
    {.link = kDriveFrame,
     .widget = Widget::kPage,
     .box = {42, 292, 268, 180},
     .style = style::kPanel},
    {.link = kDriveList,
     .parent = kDriveFrame,
     .widget = Widget::kListBox,
     .box = {6, 6, 256, 168},
     .style = kList},
    {.link = kFolderFrame,
     .widget = Widget::kPage,
     .box = {320, 230, 662, 242},
     .style = style::kPanel},
    {.link = kFolderList,
     .parent = kFolderFrame,
     .widget = Widget::kListBox,
     .box = {6, 6, 650, 230},
     .style = kList},
    {.link = kInternetButton,
     .widget = Widget::kButton,
     .text = str::InternetOffline,
     .box = {42, 230, 268, 32},
     .style = style::kButton},

    {.link = kFileBox, .widget = Widget::kPage, .box = {42, 487, 940, 83}, .style = style::kPanel},
    {.parent = kFileBox, .widget = Widget::kImage, .image = kFilePicture, .box = {14, 12, 18, 18}},
    {.parent = kFileBox,
     .text = str::ChosenFirmware,
     .box = {44, 9, 400, 24},
     .style = style::kHeading},

    {.link = kHelpBox, .widget = Widget::kPage, .box = {42, 585, 940, 105}, .style = style::kPanel},
    {.parent = kHelpBox, .widget = Widget::kImage, .image = picture::kHelp, .box = {10, 8, 26, 26}},
    {.parent = kHelpBox, .text = str::FlashHelp, .box = {44, 9, 400, 24}, .style = style::kHeading},
    {.parent = kHelpBox,
     .text = str::FlashKeys,
     .box = {44, 42, 880, 52},
     .style = style::kBodyText,
     .layout = style::kParagraph},

    {.link = kProgressBox,
     .widget = Widget::kPage,
     .box = {42, 585, 940, 105},
     .style = style::kPanel},
    {.parent = kProgressBox,
     .text = str::FlashProcessing,
     .box = {58, 26, 770, 24},
     .style = style::kHeading},
    {.link = kProgressBar,
     .parent = kProgressBox,
     .widget = Widget::kProgressBar,
     .box = {58, 55, 824, 20}},
};

constexpr ItemRow kExitButton{.widget = Widget::kButton,
                              .text = str::FlashExit,
                              .box = {862, 714, 120, 35},
                              .style = style::kButton};

constexpr ItemRow kFirmwareLines[] = {
    {.link = kModel, .box = {44, 40, 320, 24}, .style = style::kBodyText},
    {.link = kVersion, .box = {380, 40, 260, 24}, .style = style::kBodyText},
    {.link = kDate, .box = {660, 40, 260, 24}, .style = style::kBodyText},
};

void Describe(PageNode& box, const FirmwareDescription& firmware) {
  const auto line = [&](Link link, EFI_STRING_ID label, const std::string& value) {
    SetNodeValue(NodeAt(box, link), FormatString(u"%s%a", GetLocalizedString(label), value));
  };
  line(kModel, str::FirmwareModel, firmware.model);
  line(kVersion, str::FirmwareVersion, firmware.version);
  line(kDate, str::FirmwareDate, firmware.date);
}

void DescribeRunningFirmware(PageNode& box) {
  const auto installed = DescribeInstalledFirmware();
  if (!installed) return;
  Describe(box,
           {installed->model,
            FormatAscii("%a%a", settings::kFirmwareVersionMajor, settings::kFirmwareVersionMinor),
            std::string{settings::kFirmwareDate}});
}

void SetRows(PageNode& list, const std::vector<std::u16string>& rows) {
  toolkit::OptionListValue options;
  for (const std::u16string& row : rows) options.entries.push_back({row});
  list.item.descriptor = std::move(options);
  list.item.value = 0;
  RefreshNode(list);
}

void LeaveOnEscape(PageNode& node, void (*leave)()) {
  node.item.on_event = [leave](toolkit::ControlEvent& event) {
    if (event.code != toolkit::EventCode::kDismissed) return;
    event.handled = true;
    leave();
  };
}

void Connect(PageNode& list, void (*choose)(size_t), void (*leave)()) {
  list.item.on_activate = [&list, choose] { choose(list.item.value.Number()); };
  LeaveOnEscape(list, leave);
}

}  // namespace

FlashPage::FlashPage(const Handlers& handlers, const std::vector<std::u16string>& drives)
    : tree_{BuildPageTree(kScreen)} {
  AppendBackdrop(*tree_);
  PageNode& content = AppendItems(*tree_, kContent);
  AppendItem(content, kExitButton).item.on_activate = handlers.leave;
  NodeAt(content, kInternetButton).item.on_activate = handlers.go_online;
  LeaveOnEscape(*tree_, handlers.leave);

  for (const Link box : {kRunningBox, kFileBox}) {
    for (const ItemRow& line : kFirmwareLines) AppendItem(NodeAt(content, box), line);
  }
  DescribeRunningFirmware(NodeAt(content, kRunningBox));
  ShowFileFirmwareInfo({});
  ShowProgressInsteadOfHelp(false);

  if (drives.empty()) {
    for (const Link list : {kDriveList, kFolderList}) RemoveItemRow(content, list);
    return;
  }
  Connect(NodeAt(content, kDriveList), handlers.choose_drive, handlers.leave);
  Connect(NodeAt(content, kFolderList), handlers.choose_entry, handlers.leave);
  SetRows(NodeAt(content, kDriveList), drives);
}

void FlashPage::Show(Focus focus) {
  const Link list = focus == Focus::kDrives ? kDriveList : kFolderList;
  ShowPage(tree_.get(), focus == Focus::kAsItWas ? nullptr : FindNodeById(*tree_, list));
}

void FlashPage::ShowFolder(const std::u16string& path, const std::vector<std::u16string>& rows) {
  ShowPath(path);
  if (PageNode* list = FindNodeById(*tree_, kFolderList)) SetRows(*list, rows);
}

void FlashPage::ShowPath(const std::u16string& path) {
  SetNodeValue(NodeAt(*tree_, kPath), GetLocalizedString(str::FlashFilePath) + path);
}

void FlashPage::ShowFileFirmwareInfo(const FirmwareDescription& firmware) {
  Describe(NodeAt(*tree_, kFileBox), firmware);
}

void FlashPage::SetOnline(bool online) {
  SetNodeText(NodeAt(*tree_, kInternetButton), online ? str::InternetOnline : str::InternetOffline);
}

void FlashPage::ShowProgressInsteadOfHelp(bool progress) {
  SetNodeState(NodeAt(*tree_, kHelpBox), progress ? ControlState::kHidden : ControlState::kNormal);
  SetNodeState(NodeAt(*tree_, kProgressBox),
               progress ? ControlState::kNormal : ControlState::kHidden);
}

void FlashPage::BeginFlashProgress() {
  Show();
  ShowProgressInsteadOfHelp(true);
  SetProgress(0, 1);
}

void FlashPage::SetProgress(uint32_t done, uint32_t total) {
  SetNodeValue(NodeAt(*tree_, kProgressBar), total == 0 ? 100 : uint64_t{done} * 100 / total);
  toolkit::CApplication::GetInstance().RepaintAndDropInput();
}

void FlashPage::EndFlashProgress() {
  ShowProgressInsteadOfHelp(false);
  toolkit::CApplication::GetInstance().RepaintAndDropInput();
}

}  // namespace update
