#include "gui/toolkit/containers/drawer_container.h"

#include <utility>

#include "gui/toolkit/containers/navigation.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/views/keep_alive.h"

namespace toolkit {
namespace {

constexpr uint32_t kSlideMs = 700;
constexpr int kCornerSize = 20;

}  // namespace

CDrawerContainer::CDrawerContainer(CView& parent)
    : CControl{parent},
      drawer_content_{GetContentView().AddView()},
      layout_{drawer_content_.SetLayout<CLinearLayout>(Axis::kHorizontal)},
      slide_{{.duration_ms = kSlideMs,
              .easing = EaseCubic,
              .on_step = [this](double fraction) { OnSlideStep(fraction); },
              .on_finished = [this] { OnSlideFinished(); }}} {
  drawer_content_.SetVisible(false);
}

void CDrawerContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  const ContainerMetrics& metrics = Style().container;
  if (metrics.orientation != Orientation::kUnset) {
    const Axis axis =
        metrics.orientation == Orientation::kVertical ? Axis::kVertical : Axis::kHorizontal;
    layout_.SetAxis(axis);
    layout_.SetSpacing(ListSpacing::Scaled(metrics, axis));
  }
  drawer_content_.ShowImage(Style().image.normal);
  drawer_content_.Relayout();
}

void CDrawerContainer::OnPointerMove(const PointerEvent& event) {
  const CView& view = GetView();
  if (open_ || slide_.IsRunning()) return;
  if (event.x < view.GetWidth() - kCornerSize || event.y > kCornerSize) return;
  if (!std::exchange(home_known_, true)) home_ = {view.GetX(), view.GetY()};
  StartSlide(true);
}

void CDrawerContainer::OnPointerLeave(const PointerEvent& event) {
  if (!open_ || slide_.IsRunning()) return;
  const int pointer_x = event.x + (event.hit ? event.hit->GetAbsX() : 0);
  if (pointer_x < GetView().GetAbsX()) StartSlide(false);
}

bool CDrawerContainer::OnKey(ACTION_CODE action) {
  if (action != ACTION_UP && action != ACTION_DOWN) return false;
  const Direction direction = action == ACTION_UP ? Direction::kBackward : Direction::kForward;
  return MoveFocusTo(FindFocusableBeyond(drawer_content_, GetView().GetFocusScope(), direction));
}

void CDrawerContainer::OnWidthChanged() {
  Base::OnWidthChanged();
  drawer_content_.SetWidth(GetContentView().GetWidth());
}

void CDrawerContainer::OnHeightChanged() {
  Base::OnHeightChanged();
  drawer_content_.SetHeight(GetContentView().GetHeight());
}

void CDrawerContainer::OnNotify(NotifyCode code) {
  switch (code) {
    case CMD_UP:
    case CMD_DOWN: OnKey(ActionForCommand(code)); break;
    case NOTIFY_FOCUS_IN: RecordFocusIn(GetView()); break;
    default: GetView().NotifyAncestors(code); break;
  }
}

void CDrawerContainer::StartSlide(bool open) {
  open_ = open;
  slide_.Start();
  for (CView& child : drawer_content_.Children()) CApplication::AddFocusMember(child, open);
}

void CDrawerContainer::OnSlideStep(double fraction) {
  CView& view = GetView();
  const int away = home_.x + view.GetWidth();
  view.SetPosition(
      open_ ? Interpolate(away, home_.x, fraction) : Interpolate(home_.x, away, fraction), home_.y);
  view.SetVisible(true);
  drawer_content_.SetVisible(true);
}

void CDrawerContainer::OnSlideFinished() {
  CView& view = GetView();
  const KeepAlive keep_alive{&view};
  view.SetPosition(home_.x, home_.y);
  if (open_) return;
  view.SetVisible(false);
  drawer_content_.SetVisible(false);
  CFocusManager::GetInstance().EnsureFocus();
}

}  // namespace toolkit
