// The toolkit's runtime under the real keyboard and tablet: three controls in a column, a line that
// collects typed text, a bare widget that can be dragged, and the tooltip.

#include <string>

#include "board/qemu/serial_log.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/widgets/control.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"

namespace toolkit {
namespace {

constexpr LayoutProperty kPage[] = {{PropWidth, 1024},
                                    {PropHeight, 768},
                                    {PropBackColor, theme::kPage},
                                    {PropTextColor, theme::kText}};

constexpr LayoutProperty kItem[] = {
    {PropX, 100},          {PropWidth, 300},       {PropHeight, 50},
    {PropFocusable, true}, {PropDrawBorder, true}, {PropDrawBackground, true},
};

CTextLabel& AddLabel(CView& parent, const gfx::Rect& place, gfx::Color color) {
  CTextLabel& label = parent.Add<CTextLabel>();
  label.GetView().SetPosition(place.left, place.top);
  label.GetView().SetSize(place.Width(), place.Height());
  label.GetView().SetForeColor(color);
  return label;
}

class Item : public CControl {
 public:
  using Base = CControl;

  Item(CView& parent, char name, int y, ControlState state) : CControl{parent}, name_{name} {
    ApplyProperties(kItem);
    GetView().SetY(y);
    SetState(state);
    SetId(&item_);
    SetEventCallback([name](ControlItem*, ControlEvent&) { board::LogLine("click %c", name); });
    RegisterFocus();
    UpdateLook();
    AddLabel(GetContentView(), {20, 0, 280, 50}, IsEnabled() ? theme::kText : theme::kTextDisabled)
        .SetText(std::u16string{u"Control "} + static_cast<char16_t>(name));
  }

  void OnClick(const PointerEvent& /*event*/) override { ReportEvent(EventCode::kActivated); }
  void OnDrag(const PointerEvent& /*event*/) override { board::LogLine("drag %c", name_); }

  void OnFocusIn() override {
    Base::OnFocusIn();
    Show("focus");
  }
  void OnFocusOut() override {
    Base::OnFocusOut();
    UpdateLook();
  }
  void OnPointerMove(const PointerEvent& event) override {
    if (IsHovered()) return;
    Base::OnPointerMove(event);
    Show("hover");
  }
  void OnPointerLeave(const PointerEvent& event) override {
    Base::OnPointerLeave(event);
    UpdateLook();
  }

 private:
  void Show(std::string_view news) {
    UpdateLook();
    board::LogLine("%a %c", news, name_);
  }

  char name_;
  ControlItem item_;
};

class Page : public CControl {
 public:
  using Base = CControl;

  explicit Page(CView& parent) : CControl{parent} {
    ApplyProperties(kPage);
    CView& content = GetContentView();
    content.Add<Item>('A', 100, ControlState::kNormal);
    content.Add<Item>('B', 160, ControlState::kDisabled);
    content.Add<Item>('C', 220, ControlState::kNormal);

    CWidget& widget = content.Add<CWidget>();
    widget.GetView().SetPosition(600, 100);
    widget.GetView().SetSize(100, 60);
    widget.GetView().SetPointerEnabled(true);
    widget.SetPressBehavior(PressBehavior::kDrag);
  }

  void OnNotify(NotifyCode code) override {
    if (code != CMD_UP && code != CMD_DOWN) return;
    CFocusManager& focus = CFocusManager::GetInstance();
    focus.SetFocus(focus.Navigate(code == CMD_UP ? FocusTarget::kPrevious : FocusTarget::kNext));
  }

  bool OnKey(ACTION_CODE action) override {
    if (action == ACTION_ESCAPE) CApplication::GetInstance().Quit();
    if (GetKeyChar() != 0) typed_.SetText(typed_.GetText() + GetKeyChar());
    return true;
  }

 private:
  CTextLabel& typed_ = AddLabel(GetContentView(), {100, 320, 900, 360}, theme::kText);
};

}  // namespace
}  // namespace toolkit

EFI_STATUS ImageMain(EFI_HANDLE /*image*/) {
  using namespace toolkit;
  auto* output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  CDesktop& desktop = CDesktop::GetInstance();
  FontTable::GetInstance().LoadFonts();
  if (!output || !pointer || Failed(desktop.Open(*output))) return EFI_UNSUPPORTED;

  pointer->SetArea(0, 0, desktop.GetScreenWidth(), desktop.GetScreenHeight());
  pointer->Attach(PointerDeviceProtocol::kAttachModeSetup);
  pointer->SetReporting(PointerDeviceProtocol::kReportingOn);
  CApplication& application = CApplication::GetInstance();
  application.SetPointerProtocol(pointer);

  desktop.GetView().Add<Page>();
  CToolTip& tooltip = desktop.GetToolTip();
  tooltip.SetText(u"Type, click, or drag the grey widget. Esc ends the program.");
  tooltip.GetView().SetPosition(100, 500);
  tooltip.GetView().SetVisible(true);

  CApplication::FocusFirst();
  application.Run();
  desktop.Close();
  board::LogLine("main loop ended");
  return EFI_SUCCESS;
}
