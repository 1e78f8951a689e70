#include "gui/setup/secure_erase/erase_page.h"

#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/runtime/compositor.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "resources/strings/secure_erase.h"

namespace setup {
namespace {

enum Link : LinkId { kTable = 1, kList, kNotice, kPort, kModel, kStatus, kCapacity, kChoice };

constexpr uint16_t kWarningPicture = 4600;

constexpr int kTableWidth = 904;
constexpr int kRowWidth = kTableWidth - 24;
constexpr int kRowHeight = 44;

constexpr Box kPortColumn{16, 0, 100, kRowHeight};
constexpr Box kModelColumn{124, 0, 380, kRowHeight};
constexpr Box kStatusColumn{512, 0, 180, kRowHeight};
constexpr Box kCapacityColumn{696, 0, 168, kRowHeight};

constexpr LayoutRow kTabCycles[] = {{PropNavigationMode, toolkit::NavigationMode::kRow}};
constexpr LayoutRow kPassesOnAtEnds[] = {{PropNavigationMode, toolkit::NavigationMode::kStep}};
constexpr LayoutRow kDriveList[] = {{PropListSpacing, 2}};
constexpr LayoutRow kRule[] = {{PropBackColor, theme::kHairline}};
constexpr LayoutRow kClock[] = {{PropFontSize, 16}, {PropTextColor, theme::kText}};

// Lies over the row's texts, so that the whole row is one target.
constexpr LayoutRow kRowButton[] = {
    {PropCornerRadius, 5},
    {PropFrameInset, 1},
    {PropDrawBackground, true},
    {PropFillColor, theme::kDisabledFill},
    {PropFocusFillColor, theme::kRowTint},
    {PropHoverFillColor, theme::kRowTint},
    {PropHoverFocusFillColor, theme::kRowTint},
    {PropDrawBorder, true},
    {PropBorderColor, theme::kPanel},
    {PropHoverBorderColor, theme::kOutline},
    {PropFocusBorderColor, theme::kFocusBorder},
    {PropHoverFocusBorderColor, theme::kFocusBorder},
};

constexpr auto& kColumnHeading = style::kText<14, theme::kHeading>;
constexpr auto& kCell = style::kText<16, theme::kText>;

constexpr ItemRow kRoot[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen, .layout = kTabCycles}};

constexpr ItemRow kContent[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .layout = kPassesOnAtEnds},
    {.widget = Widget::kClock, .box = {18, 40, 170, 39}, .style = kClock, .focusable = false},
    {.text = str::SecureEraseTitle, .box = {60, 96, kTableWidth, 40}, .style = style::kTitle},

    {.link = kTable,
     .widget = Widget::kPage,
     .box = {60, 146, kTableWidth, 416},
     .style = style::kPanel,
     .layout = kPassesOnAtEnds},
    {.parent = kTable, .box = {12, kRowHeight + 4, kRowWidth, 1}, .style = kRule},
    {.link = kList,
     .parent = kTable,
     .widget = Widget::kVerticalList,
     .box = {12, kRowHeight + 14, kRowWidth + 10, 346},
     .style = kDriveList},

    {.link = kNotice,
     .widget = Widget::kPage,
     .box = {60, 578, kTableWidth, 104},
     .style = style::kPanel},
    {.parent = kNotice,
     .widget = Widget::kImage,
     .image = kWarningPicture,
     .box = {24, 28, 48, 48}},
    {.parent = kNotice,
     .text = str::EraseWarning,
     .box = {96, 8, 784, 88},
     .style = style::kBodyText},
};

constexpr ItemRow kExitButton{.widget = Widget::kButton,
                              .text = str::EraseExit,
                              .box = {814, 719, 150, 32},
                              .style = style::kButton};

constexpr ItemRow kHeadings[] = {
    {.widget = Widget::kPage, .box = {12, 4, kRowWidth, kRowHeight}},
    {.text = str::ErasePortHeading, .box = kPortColumn, .style = kColumnHeading},
    {.text = str::EraseNameHeading, .box = kModelColumn, .style = kColumnHeading},
    {.text = str::EraseStatusHeading, .box = kStatusColumn, .style = kColumnHeading},
    {.text = str::EraseCapacityHeading,
     .box = kCapacityColumn,
     .style = kColumnHeading,
     .layout = style::kRightAligned},
};

constexpr ItemRow kDriveRow[] = {
    {.widget = Widget::kPage, .box = {0, 0, kRowWidth, kRowHeight}, .layout = kPassesOnAtEnds},
    {.link = kPort, .box = kPortColumn, .style = kCell},
    {.link = kModel, .box = kModelColumn, .style = kCell},
    {.link = kStatus, .box = kStatusColumn, .style = kCell},
    {.link = kCapacity, .box = kCapacityColumn, .style = kCell, .layout = style::kRightAligned},
    {.link = kChoice,
     .widget = Widget::kButton,
     .box = {0, 0, kRowWidth, kRowHeight},
     .style = kRowButton},
};

constexpr ItemRow kNoDrives{.text = str::EraseNoDrives,
                            .box = {0, 0, kRowWidth, 3 * kRowHeight},
                            .style = style::kText<16, theme::kTextMuted>,
                            .layout = style::kCentered};

struct StatusLook {
  EFI_STRING_ID text;
  gfx::Color color;
};

StatusLook LookOf(DriveStatus status) {
  switch (status) {
    case DriveStatus::kReady: return {str::EraseDriveReady, theme::kGood};
    case DriveStatus::kFrozen: return {str::EraseDriveFrozen, theme::kNotice};
    case DriveStatus::kLocked: return {str::EraseDriveLocked, theme::kAlertText};
    case DriveStatus::kNotSupported: break;
  }
  return {str::EraseDriveNotSupported, theme::kTextMuted};
}

void ShowStatus(PageNode& node, const StatusLook& look) {
  SetNodeProperty(node, {PropTextColor, look.color});
  SetNodeText(node, look.text);
}

// In decimal gigabytes, cut after the first decimal.
std::u16string CapacityText(uint64_t bytes) {
  constexpr uint64_t kTenthOfGigabyte = 100'000'000;
  const uint64_t tenths = bytes / kTenthOfGigabyte;
  return FormatString(GetLocalizedString(str::EraseCapacity), tenths / 10, tenths % 10);
}

PageNode& AppendDriveRow(PageNode& list, const ERASE_DRIVE& drive) {
  PageNode& row = AppendItems(list, kDriveRow);
  SetNodeValue(NodeAt(row, kPort), drive.port_label);
  SetNodeValue(NodeAt(row, kModel), drive.model);
  SetNodeValue(NodeAt(row, kCapacity), CapacityText(drive.capacity));
  return row;
}

}  // namespace

ErasePage::ErasePage(const EraseDriveList& drives, const Handlers& handlers)
    : drives_{drives}, tree_{BuildPageTree(kRoot)} {
  AppendBackdrop(*tree_);
  AppendItems(*tree_, kContent);
  AppendItems(NodeAt(*tree_, kTable), kHeadings);

  PageNode& list = NodeAt(*tree_, kList);
  if (drives.empty()) AppendItem(list, kNoDrives);
  for (size_t i = 0; i < drives.size(); ++i) {
    PageNode& choice = NodeAt(AppendDriveRow(list, *drives[i]), kChoice);
    choice.item.on_activate = [handlers, i] { handlers.on_drive_chosen(i); };
  }

  AppendItem(*tree_, kExitButton).item.on_activate = handlers.on_exit;
  tree_->item.on_event = [handlers](toolkit::ControlEvent& event) {
    if (event.code != toolkit::EventCode::kDismissed) return;
    event.handled = true;
    handlers.on_exit();
  };
}

PageNode& ErasePage::StatusNode(size_t index) {
  return NodeAt(*NodeAt(*tree_, kList).children[index], kStatus);
}

void ErasePage::Show() {
  for (size_t i = 0; i < drives_.size(); ++i) ShowStatus(StatusNode(i), LookOf(drives_[i]->status));
  ShowPage(tree_.get(), FindNode(*tree_, [](const PageNode& node) { return node.focusable; }));
}

void ErasePage::ShowErasing(size_t index) {
  ShowStatus(StatusNode(index), {str::EraseUnderWay, theme::kAccent});
  toolkit::CCompositor::GetInstance().RenderFrame();
}

}  // namespace setup
