#include "gui/toolkit/widgets/control.h"

#include <utility>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/views/keep_alive.h"

namespace toolkit {
namespace {

constexpr FrameStyle kControlFrame{.padding_x = 0,
                                   .padding_y = 0,
                                   .inset = 3,
                                   .corner_radius = 0,
                                   .background_color = gfx::kTransparent,
                                   .border_color = gfx::kTransparent};

constexpr uint32_t kMoveDurationMs = 100;

struct NavigationKey {
  ACTION_CODE action;
  NotifyCode command;
};

constexpr NavigationKey kNavigationKeys[] = {
    {ACTION_LEFT, CMD_LEFT},
    {ACTION_RIGHT, CMD_RIGHT},
    {ACTION_UP, CMD_UP},
    {ACTION_DOWN, CMD_DOWN},
    {ACTION_PAGE_UP, CMD_PAGE_UP},
    {ACTION_PAGE_DOWN, CMD_PAGE_DOWN},
    {ACTION_NEXT_FIELD, CMD_NEXT_FIELD},
    {ACTION_HOME, CMD_HOME},
    {ACTION_END, CMD_END},
};

template <class T>
struct ViewProperty {
  PropertyId id;
  void (CView::*set)(T);
};

constexpr ViewProperty<int> kViewLengths[] = {
    {PropX, &CView::SetX},
    {PropY, &CView::SetY},
    {PropWidth, &CView::SetWidth},
    {PropHeight, &CView::SetHeight},
    {PropMarginX, &CView::SetHMargin},
    {PropMarginY, &CView::SetVMargin},
};

constexpr ViewProperty<int> kContentLengths[] = {
    {PropMarginX, &CView::SetHMargin},
    {PropMarginX, &CView::SetX},
    {PropMarginY, &CView::SetVMargin},
    {PropMarginY, &CView::SetY},
};

constexpr ViewProperty<gfx::Color> kViewColors[] = {
    {PropTextColor, &CView::SetForeColor},
    {PropBackColor, &CView::SetBackColor},
};

constexpr ViewProperty<bool> kViewFlags[] = {
    {PropAutoHeight, &CView::SetAutoHeight},
    {PropAutoWidth, &CView::SetAutoWidth},
    {PropAutoSize, &CView::SetAutoSize},
    {PropFocusable, &CView::SetFocusable},
    {PropTrackSelection, &CView::SetTrackSelection},
    {PropDrawBackground, &CView::SetDrawBackground},
    {PropDrawBorder, &CView::SetDrawBorder},
    {PropDrawShadow, &CView::SetDrawShadow},
    {PropForwardKeys, &CView::SetForwardKeys},
};

template <class T>
void ApplyMatching(std::span<const ViewProperty<T>> table, const LayoutProperty& property,
                   CView& view) {
  for (const auto& [id, set] : table) {
    if (id == property.id) (view.*set)(property.value.As<T>());
  }
}

// How far `reference` must move for its edge to lie `gap` inside the same edge of `anchor`.
gfx::Point DistanceToEdge(const CView& reference, const CView& anchor, int gap, Edge edge) {
  const gfx::Rect from = reference.GetBounds();
  const gfx::Rect to = anchor.GetBounds().Outset(-gap);
  if (edge == Edge::kStart) return {to.left - from.left, to.top - from.top};
  return {to.right - from.right, to.bottom - from.bottom};
}

}  // namespace

std::optional<NotifyCode> CommandForAction(ACTION_CODE action) {
  for (const NavigationKey& key : kNavigationKeys) {
    if (key.action == action) return key.command;
  }
  return std::nullopt;
}

ACTION_CODE ActionForCommand(NotifyCode code) {
  for (const NavigationKey& key : kNavigationKeys) {
    if (key.command == code) return key.action;
  }
  return ACTION_NONE;
}

CControl::CControl(CView& parent)
    : CWidget{parent, kControlFrame},
      move_animation_{{.duration_ms = kMoveDurationMs,
                       .easing = EaseCubic,
                       .on_step = [this](double fraction) { StepMove(fraction); }}} {
  CView& view = GetView();
  view.SetPointerEnabled(true);
  view.SetDrawBackground(false);
  view.SetDrawBorder(false);
}

void CControl::ApplyProperties(PropertyList properties) {
  style_.ClearOwnedResources();
  for (const LayoutProperty& property : properties) {
    if (const auto image = style_.Store(property)) GetView().SetImageSource(*image);
    ApplyToView(property);
  }
}

void CControl::ApplyToView(const LayoutProperty& property) {
  CView& view = GetView();
  ApplyMatching<int>(kViewLengths, property, view);
  ApplyMatching<int>(kContentLengths, property, GetContentView());
  ApplyMatching<gfx::Color>(kViewColors, property, view);
  ApplyMatching<bool>(kViewFlags, property, view);
  if (property.id == PropCornerRadius) Frame().corner_radius = property.value.Int();
  if (property.id == PropFrameInset) Frame().inset = property.value.Int();
  if (property.id == PropAlpha) view.SetAlpha(property.value.As<uint8_t>());
}

void CControl::SetEventCallback(EventCallback callback) { event_callback_ = std::move(callback); }
void CControl::SetDisplayData(Value data) { display_data_ = std::move(data); }
void CControl::SetValue(ValueDescriptor value) { value_ = std::move(value); }

void CControl::SetState(ControlState state) {
  state_ = state;
  GetView().SetVisible(state != ControlState::kHidden);
  GetView().SetEnabled(state == ControlState::kNormal);
}

void CControl::SetFocusable(bool focusable) { GetView().SetFocusable(focusable); }

void CControl::RegisterFocus() {
  if (GetView().GetFocusable()) CApplication::AddFocusMember(GetView(), IsEnabled());
}

Look CControl::GetLook() const {
  if (state_ == ControlState::kDisabled) return Look::kDisabled;
  if (hover_) return focused_ ? Look::kHoverFocused : Look::kHover;
  return focused_ ? Look::kFocused : Look::kNormal;
}

void CControl::UpdateLook() {
  const auto show = [this](gfx::Color& shown, gfx::Color wanted) {
    if (wanted == 0 || wanted == shown) return;
    shown = wanted;
    GetView().RequestUpdate();
  };
  show(Frame().border_color, style_.border_color[GetLook()]);
  show(Frame().background_color, style_.fill_color[GetLook()]);
}

void CControl::OnPointerMove(const PointerEvent& /*event*/) {
  if (std::exchange(hover_, true)) return;
  GetView().NotifyAncestors(NOTIFY_HOVER);
  ShowCursor(kActivePointerImage);
}

void CControl::OnPointerLeave(const PointerEvent& /*event*/) {
  hover_ = false;
  GetView().NotifyAncestors(NOTIFY_LEAVE);
  ShowCursor(kPointerImage);
}

void CControl::ShowCursor(uint16_t image) const {
  if (CanReport()) CCompositor::GetInstance().SetCursorImage(image);
}

bool CControl::OnKey(ACTION_CODE action) {
  const auto command = CommandForAction(action);
  if (command) GetView().NotifyAncestors(*command);
  return command.has_value();
}

void CControl::OnFocusIn() {
  focused_ = true;
  SetLastFocusedView(&GetView());
  GetView().NotifyAncestors(NOTIFY_FOCUS_IN);
}

void CControl::OnFocusOut() {
  focused_ = false;
  GetView().NotifyAncestors(NOTIFY_FOCUS_OUT);
}

void CControl::OnNotify(NotifyCode code) {
  if (code == CMD_SHOW_FOCUSED || code == NOTIFY_FOCUS_IN || code == NOTIFY_FOCUS_OUT) {
    GetView().NotifyAncestors(code);
  }
}

void CControl::OnSelectionChanged() { selected_ = GetView().GetSelected(); }

bool CControl::CanReport() const { return HasEventCallback() && id_ && GetView().GetFocusable(); }

ControlEvent CControl::ReportEvent(ControlEvent event) {
  const KeepAlive keep_alive{&GetView()};
  // The callback may install another one.
  if (const EventCallback callback = event_callback_) callback(id_, event);
  return event;
}

void CControl::ReportEvent(EventCode code, Value data) {
  ReportEvent({.code = code, .data = std::move(data)});
}

void CControl::ListenToPart(CControl& part, std::function<void(ControlEvent&)> listener) {
  part.SetId(&item_of_parts_);
  // The item dies with this control, so a part that outlives it reports nothing.
  part.SetEventCallback([listener = std::move(listener)](ControlItem* item, ControlEvent& event) {
    if (item) listener(event);
  });
}

char16_t CControl::GetKeyChar() { return CApplication::GetInstance().GetLastKey().character; }
uint16_t CControl::GetKeyScanCode() { return CApplication::GetInstance().GetLastKey().scan_code; }

void CControl::AnchorChild(CView& target, const CView& reference, const CView& anchor, int gap,
                           Axis axis, Edge edge) {
  const gfx::Point distance = DistanceToEdge(reference, anchor, gap, edge);
  move_target_ = &target;
  move_start_ = {target.GetX(), target.GetY()};
  move_end_ = move_start_;
  if (axis == Axis::kVertical) {
    move_end_.y += distance.y;
  } else {
    move_end_.x += distance.x;
  }
  move_animation_.Start();
}

void CControl::AnchorChild2(CView& target, const CView& reference, const CView& anchor, int gap,
                            Edge edge) {
  // A slide still under way would take the target off again.
  if (move_target_ == &target) move_animation_.Stop();
  target.SetY(target.GetY() + DistanceToEdge(reference, anchor, gap, edge).y);
}

void CControl::FinishMove() {
  if (!move_animation_.IsRunning()) return;
  move_animation_.Stop();
  StepMove(1.0);
}

void CControl::StepMove(double fraction) {
  if (!move_target_) return;
  move_target_->SetPosition(Interpolate(move_start_.x, move_end_.x, fraction),
                            Interpolate(move_start_.y, move_end_.y, fraction));
}

}  // namespace toolkit
