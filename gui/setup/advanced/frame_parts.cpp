#include "gui/setup/advanced/frame_parts.h"

#include "gui/setup/dialogs/date_time_dialog.h"
#include "gui/setup/dialogs/language_popup.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/containers/horizontal_list_container.h"
#include "gui/toolkit/layouts/grid_layout.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/widgets/button.h"
#include "platform/hii/strings.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/frame.h"
#include "resources/strings/post.h"

namespace setup {
namespace {

using toolkit::ControlEvent;
using toolkit::ControlState;
using toolkit::EventCode;

// ---- Top bar

constexpr LayoutRow kClock[] = {
    {PropFontSize, 16},
    {PropTextColor, theme::kText},
    {PropFocusTextColor, theme::kAccent},
    {PropHoverTextColor, theme::kAccent},
    {PropHoverFocusTextColor, theme::kAccent},
};

constexpr LayoutRow kTopButtonRow[] = {
    {PropListSpacing, 16}, {toolkit::PropShrinkSpacing, true}, {PropPassAtEnds, true}};

constexpr LayoutRow kTopButton[] = {
    {PropHeight, 18},
    {PropButtonWidth, 260},
    {PropIconPlacement, toolkit::IconPlacement::kLeft},
    {PropIconSize, 18},
    {PropIconAutoSize, true},
    {PropToggleMode, true},
    {PropFontSize, 13},
    {PropTextColor, theme::kText},
    {PropFocusTextColor, theme::kAlert},
    {PropFocusBackColor, theme::kBackdrop},
    {PropHoverTextColor, theme::kText},
    {PropHoverBackColor, theme::kButtonHoverFill},
    {PropHoverFocusTextColor, theme::kText},
    {PropHoverFocusBackColor, theme::kButtonHoverFill},
};

enum TopBarLink : LinkId { kTopButtons = 0x7000 };

constexpr ItemRow kTopBar[] = {
    {.widget = Widget::kPage, .box = {0, 0, 1024, 75}},
    {.widget = Widget::kClock,
     .box = {18, 40, 170, 39},
     .style = kClock,
     .handler = OpenDateTimeDialog},
    {.widget = Widget::kImage, .image = picture::kDivider, .box = {196, 45, 1, 20}},
    {.link = kTopButtons,
     .widget = Widget::kHorizontalList,
     .box = {208, 46, 816, 20},
     .style = kTopButtonRow},
};

// ---- Bottom bar

constexpr LayoutRow kBottomBar[] = {{PropGridMode, toolkit::GridMode::kFromBottomRight}};
constexpr LayoutRow kReportsHover[] = {{PropToggleMode, true}};
constexpr LayoutRow kFaqEdge[] = {{PropBackColor, theme::kWidgetFill}};
constexpr LayoutRow kFaqSheet[] = {{PropBackColor, theme::kLightSurface}};
constexpr uint16_t kFaqPicture = 2573;

constexpr ItemRow kFaqPopup[] = {
    {.widget = Widget::kSlidingPage, .box = {700, 609, 300, 100}, .style = kFaqEdge},
    {.widget = Widget::kPage, .box = {2, 2, 296, 96}, .style = kFaqSheet},
    {.widget = Widget::kImage, .image = kFaqPicture, .box = {10, 10, 81, 81}},
    {.text = str::FaqText,
     .box = {101, 10, 190, 81},
     .style = style::kText<12, theme::kTooltipText>},
};

constexpr int kTipWidth = 115;

PageNode& AppendIconButton(PageNode& row, EFI_STRING_ID text, uint16_t icon, EFI_STRING_ID tip) {
  PageNode& button =
      AppendItem(row, {.widget = Widget::kButton, .text = text, .style = kTopButton});
  for (const auto look : {PropTextId0, PropTextId1, PropTextId2, PropTextId3}) {
    button.SetProperty({look, icon});
  }
  if (tip != 0) AttachToolTip(button.item, tip);
  return button;
}

// The popup shows while the pointer is over the button, and after a press until the focus moves on.
void AppendFaqButton(PageNode& root, PageNode& bar) {
  PageNode& popup = AppendItems(root, kFaqPopup);
  popup.item.state = ControlState::kHidden;
  PageNode& button = AppendItem(bar, {.widget = Widget::kButton,
                                      .text = str::FaqButton,
                                      .style = style::kBarButton,
                                      .layout = kReportsHover});
  button.item.on_event = [&popup](const ControlEvent& event) {
    if (event.code == EventCode::kPointerLeft) SetNodeState(popup, ControlState::kHidden);
    if (event.code != EventCode::kPointerEntered && event.code != EventCode::kActivated) return;
    SetNodeState(popup, ControlState::kNormal);
    popup.View()->BringToFront();
  };
}

}  // namespace

void AttachToolTip(ItemRecord& button, EFI_STRING_ID tip) {
  button.node.SetProperty(kReportsHover[0]);
  button.on_event = [tip](const ControlEvent& event) {
    toolkit::CToolTip& bubble = toolkit::CDesktop::GetInstance().GetToolTip();
    if (event.code == EventCode::kPointerLeft) bubble.Hide();
    if (event.code != EventCode::kPointerEntered) return;
    bubble.ShowAtPointer(GetLocalizedString(tip), toolkit::ScaleX(kTipWidth));
  };
}

void AppendBackdrop(PageNode& root, uint16_t backdrop) {
  AppendItem(root, {.widget = Widget::kImage, .image = backdrop, .box = kFullScreen});
  const auto settings = ReadSetupVariable();
  if (!settings || !settings->brand_logo_hidden) {
    AppendItem(root, {.widget = Widget::kImage, .image = picture::kLogo, .box = {20, 9, 48, 25}});
  }
  AppendItem(root, {.widget = Widget::kImage, .image = picture::kTitle, .box = {83, 16, 360, 19}});
}

void AppendVersionLine(PageNode& root) {
  AppendItem(root, {.text = str::VersionLine,
                    .box = {0, 738, 1024, 26},
                    .style = style::kBodyText,
                    .layout = style::kCentered});
}

PageNode& AppendTopBar(PageNode& root) {
  PageNode& row = NodeAt(AppendItems(root, kTopBar), kTopButtons);
  PageNode& language =
      AppendIconButton(row, str::LanguageButton, picture::kLanguage, str::LanguageTip);
  language.item.on_activate = [&language] { OpenLanguagePopup(*language.View()); };
  return row;
}

void AppendTopButton(PageNode& row, EFI_STRING_ID text, uint16_t icon, void (*handler)(),
                     EFI_STRING_ID tip) {
  if (handler) AppendIconButton(row, text, icon, tip).item.on_activate = handler;
}

void AppendBottomBar(PageNode& root, std::span<const BottomButton> buttons) {
  PageNode& bar =
      AppendItem(root, {.widget = Widget::kScroll, .box = {0, 708, 1024, 29}, .style = kBottomBar});
  for (const auto& [text, handler] : buttons) {
    if (!handler) continue;
    AppendItem(
        bar,
        {.widget = Widget::kButton, .text = text, .style = style::kBarButton, .handler = handler});
    AppendItem(bar, {.widget = Widget::kImage, .image = picture::kDivider, .box = {0, 0, 1, 26}});
  }
  AppendFaqButton(root, bar);
}

}  // namespace setup
