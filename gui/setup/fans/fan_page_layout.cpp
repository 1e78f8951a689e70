#include "gui/setup/fans/fan_page_layout.h"

#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/widgets/button_base.h"
#include "gui/toolkit/widgets/curve_table.h"
#include "gui/toolkit/widgets/switch.h"
#include "platform/base/format.h"
#include "resources/strings/fan_control.h"
#include "resources/strings/favorites.h"

namespace setup::fan_layout {
namespace {

enum Picture : uint16_t {
  kGrid = 4820,
  kPoint,
  kPointActive,
  kDotOff,
  kDotOn,
  kBoxOff,
  kBoxFocus,
  kBoxOn,
  kBoxOnActive,
};

constexpr int kPlotMargin = 10;
constexpr Box kPlot{388, 228, 495, 246};
constexpr Box kEditorBox{kPlot.x - kPlotMargin, kPlot.y - kPlotMargin,
                         kPlot.width + 2 * kPlotMargin, kPlot.height + 2 * kPlotMargin};
constexpr Box kFanPanel{24, 176, 200, 502};
constexpr Box kGraphPanel{236, 176, 764, 352};
constexpr int kProfileWidth = 148;
constexpr int kProfilePitch = 154;

constexpr LayoutRow kPanelsInARow[] = {{PropNavigationMode, toolkit::NavigationMode::kRow}};
constexpr LayoutRow kOutline[] = {{PropDrawBorder, true},
                                  {PropBorderColor, theme::kOutline},
                                  {PropCornerRadius, 6},
                                  {PropFrameInset, 1}};
constexpr LayoutRow kRule[] = {{PropTextColor, theme::kHairline}};
constexpr LayoutRow kSpaced[] = {{PropListSpacing, 6}};
constexpr LayoutRow kPwmOrDc[] = {{PropSwitchStyle, toolkit::SwitchStyle::kPwmDc}};
constexpr LayoutRow kCheckBox[] = {{PropFocusImageId, kBoxFocus},
                                   {PropHoverImageId, kBoxOn},
                                   {PropHoverFocusImageId, kBoxOnActive}};
constexpr LayoutRow kWithDot[] = {{PropIconPlacement, toolkit::IconPlacement::kLeft},
                                  {PropIconSize, 24},
                                  {PropTextAlign, TextAlign::kStart},
                                  {PropTextId0, kDotOff}};
constexpr LayoutRow kEditor[] = {{PropPlotMargin3, kPlotMargin}};
constexpr LayoutRow kHandle[] = {{PropHoverImageId, kPointActive}};

constexpr ItemRow kRoot[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen}};

constexpr ItemRow kBody[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .layout = kPanelsInARow},
    {.text = str::FanControlTitle, .box = {24, 92, 976, 32}, .style = style::kTitle},
    {.text = str::FanControlHelp,
     .box = {24, 126, 976, 48},
     .style = style::kText<13, theme::kTextSecondary>,
     .layout = style::kParagraph},

    {.widget = Widget::kPage, .box = kFanPanel, .style = style::kPanel},
    {.link = kFanListOutline, .widget = Widget::kPage, .box = kFanPanel, .style = kOutline},
    {.link = kFanColumn, .widget = Widget::kPage, .box = kFanPanel},
    {.link = kOptimizeAll,
     .parent = kFanColumn,
     .widget = Widget::kButton,
     .text = str::OptimizeAll,
     .box = {12, 14, 176, 32},
     .style = style::kButton},
    {.parent = kFanColumn, .widget = Widget::kSeparator, .box = {12, 54, 176, 8}, .style = kRule},
    {.link = kFanList,
     .parent = kFanColumn,
     .widget = Widget::kVerticalList,
     .box = {12, 72, 186, 400},
     .layout = kSpaced},

    {.widget = Widget::kPage, .box = kGraphPanel, .style = style::kPanel},
    {.link = kGraphOutline, .widget = Widget::kPage, .box = kGraphPanel, .style = kOutline},
    {.widget = Widget::kImage, .image = kGrid, .box = kPlot},
    {.text = str::FanDutyAxis, .box = {300, 194, 300, 20}, .style = style::kCaption},
    {.text = str::FanTemperatureAxis,
     .box = {kPlot.x, 502, kPlot.width, 20},
     .style = style::kCaption,
     .layout = style::kCentered},
    {.link = kEditors, .widget = Widget::kPage, .box = kEditorBox},
    {.link = kVariantSwitch,
     .widget = Widget::kSwitch,
     .box = {868, 188},
     .style = style::kSwitch,
     .layout = kPwmOrDc},

    {.link = kProfileRow, .widget = Widget::kPage, .box = {236, 542, 764, 36}},
    {.link = kFanOffToggle,
     .widget = Widget::kImageButton,
     .image = kBoxOff,
     .box = {855, 590, 24, 24},
     .layout = kCheckBox},
    {.link = kFanOffLabel,
     .text = str::FanOff,
     .box = {882, 582, 118, 40},
     .style = style::kBodyText},

    {.link = kButtonRow, .widget = Widget::kPage, .box = {544, 644, 456, 34}},
    {.link = kUndo,
     .parent = kButtonRow,
     .widget = Widget::kButton,
     .text = str::FanUndo,
     .box = {0, 0, 148, 34},
     .style = style::kButton},
    {.link = kApply,
     .parent = kButtonRow,
     .widget = Widget::kButton,
     .text = str::FanApply,
     .box = {154, 0, 148, 34},
     .style = style::kButton},
    {.link = kExit,
     .parent = kButtonRow,
     .widget = Widget::kButton,
     .text = str::ExitEsc,
     .box = {308, 0, 148, 34},
     .style = style::kButton},
};

void AppendAxisNumbers(PageNode& body) {
  constexpr int kEnd = 100;
  constexpr int kStep = 20;
  for (int value = 0; value <= kEnd; value += kStep) {
    const int x = kPlot.x + kPlot.width * value / kEnd;
    const int y = kPlot.y + kPlot.height * (kEnd - value) / kEnd;
    const ItemRow numbers[] = {
        {.box = {x - 20, kPlot.y + kPlot.height + kPlotMargin, 40, 18},
         .style = style::kCaption,
         .layout = style::kCentered},
        {.box = {kPlot.x - 52, y - 9, 40, 18},
         .style = style::kCaption,
         .layout = style::kRightAligned},
    };
    for (const ItemRow& row : numbers)
      AppendItem(body, row).item.value = FormatString(u"%d", value);
  }
}

PageNode& AppendChoice(PageNode& parent, EFI_STRING_ID name, Box box) {
  return AppendItem(parent, {.widget = Widget::kButton,
                             .text = name,
                             .box = box,
                             .style = style::kButton,
                             .layout = kWithDot});
}

}  // namespace

PageTree BuildFrame() {
  PageTree root = BuildPageTree(kRoot);
  AppendBackdrop(*root);
  AppendVersionLine(*root);
  AppendAxisNumbers(AppendItems(*root, kBody));
  return root;
}

PageNode& AppendFanButton(PageNode& list, EFI_STRING_ID name) {
  return AppendChoice(list, name, {0, 0, 176, 36});
}

PageNode& AppendProfileButton(PageNode& row, EFI_STRING_ID name) {
  const int x = kProfilePitch * static_cast<int>(row.children.size());
  return AppendChoice(row, name, {x, 0, kProfileWidth, 36});
}

PageNode& AppendEditor(PageNode& editors) {
  PageNode& editor = AppendItem(editors, {.widget = Widget::kFanCurveEditor,
                                          .box = {0, 0, kEditorBox.width, kEditorBox.height},
                                          .layout = kEditor});
  editor.clickable = true;
  // Both margins are stretched by the screen's width, but this one must follow its height.
  const float aspect = toolkit::LayoutScaleY() / toolkit::LayoutScaleX();
  editor.SetProperty({PropPlotMargin4, gfx::Round(kPlotMargin * aspect)});
  for (size_t i = 0; i < toolkit::kCurvePoints; ++i) {
    AppendItem(
        editor,
        {.widget = Widget::kImage, .image = kPoint, .box = {0, 0, 21, 21}, .layout = kHandle});
  }
  return editor;
}

void MarkChosen(PageNode& button, bool chosen) {
  for (toolkit::ImageSource& icon : button.widget->Style().texts)
    icon.id = chosen ? kDotOn : kDotOff;
  button.widget->UpdateLook();
}

}  // namespace setup::fan_layout
