#include "gui/toolkit/input/pointer_dispatcher.h"

#include <cstdlib>
#include <utility>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/views/keep_alive.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "platform/base/instance.h"

namespace toolkit {
namespace {

// The coordinates are relative to `origin`, or to the screen without one.
PointerEvent EventFor(const CView* origin, gfx::Point point, CView* hit) {
  const gfx::Point offset = origin ? origin->GetAbsPosition() : gfx::Point{};
  return {point.x - offset.x, point.y - offset.y, hit};
}

bool IsClick(const std::optional<gfx::Point>& press, gfx::Point release) {
  return press && std::abs(release.x - press->x) <= CPointerDispatcher::kClickDistance &&
         std::abs(release.y - press->y) <= CPointerDispatcher::kClickDistance;
}

}  // namespace

CPointerDispatcher& CPointerDispatcher::GetInstance() { return Instance<CPointerDispatcher>(); }

CView* CPointerDispatcher::HitTest(gfx::Point point) const {
  return root_view_ ? root_view_->HitTest(point, HitMode::kPointerEnabled) : nullptr;
}

void CPointerDispatcher::OnMove(gfx::Point point) {
  press_point_.reset();
  CView* hit = HitTest(point);
  const KeepAlive keep_alive{hit};

  if (!hover_view_) {
    // A control that was destroyed under the pointer could not put the cursor back.
    CCompositor::GetInstance().SetCursorImage(kPointerImage);
  } else if (hover_view_ != hit) {
    CView* left = std::exchange(hover_view_, nullptr);
    left->OnPointerLeave(EventFor(left, point, left));
  }

  if (captured_view_) {
    captured_view_->OnDrag(EventFor(captured_view_, point, hit));
  } else if (hit) {
    hover_view_ = hit;
    hit->OnPointerMove(EventFor(hit, point, hit));
  }
}

void CPointerDispatcher::OnLeftDown(gfx::Point point) {
  CView* hit = HitTest(point);
  if (!hit) return;
  captured_view_ = hit;
  captured_by_right_button_ = false;
  press_point_ = point;
  hit->OnLeftDown(EventFor(hit, point, hit));
}

void CPointerDispatcher::OnLeftUp(gfx::Point point) {
  const bool click = IsClick(std::exchange(press_point_, std::nullopt), point);
  if (!captured_view_ || captured_by_right_button_) return;

  CView* pressed = std::exchange(captured_view_, nullptr);
  CView* hit = HitTest(point);
  const KeepAlive keep_pressed{pressed};
  const KeepAlive keep_hit{hit};

  CFocusManager& focus = CFocusManager::GetInstance();
  CView* focused = focus.GetFocusedView();
  const KeepAlive keep_focused{focused};
  const bool focus_is_elsewhere = focused && focused != pressed;
  // Typing on the input panel goes on; any other press elsewhere submits an open edit first. An
  // entry that is refused keeps the focus, and the press does nothing more.
  if (focus_is_elsewhere && !GetHost().IsInputPanelPressed() && !SubmitOpenEdit()) {
    pressed->OnLeftUp(EventFor(pressed, point, hit));
    return;
  }
  if (focus_is_elsewhere) focused->OnReleaseElsewhere(EventFor(hit, point, hit));
  pressed->OnLeftUp(EventFor(pressed, point, hit));
  if (!click) return;

  // Each step may rebuild the page; a view that has left it is neither focused nor clicked.
  const auto is_on_page = [&] { return root_view_ && root_view_->Contains(pressed); };
  if (focus_is_elsewhere && is_on_page()) focus.SetFocus(pressed);
  if (is_on_page()) pressed->OnClick(EventFor(pressed, point, hit));
}

void CPointerDispatcher::OnRightDown(gfx::Point point) {
  // The view that has a left press must still get its release.
  if (captured_view_) return;
  captured_view_ = HitTest(point);
  captured_by_right_button_ = true;
}

void CPointerDispatcher::OnRightUp() {
  if (std::exchange(captured_by_right_button_, false)) captured_view_ = nullptr;
}

void CPointerDispatcher::OnThirdButton(gfx::Point point) {
  if (CView* hit = HitTest(point)) hit->OnThirdButton(EventFor(hit, point, hit));
}

void CPointerDispatcher::CancelCapture() {
  OnRightUp();
  press_point_.reset();
  OnLeftUp({});
}

}  // namespace toolkit
