#include "gui/toolkit/containers/scroll_view.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/theme.h"
#include "gui/toolkit/widgets/control.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

constexpr int kThumbInset = 10;  // From the right edge to the thumb's left.
constexpr int kThumbWidth = 3;
constexpr int kFallbackThumbLength = 10;

}  // namespace

CScrollView::CScrollView(CView& parent, ScrollMode mode)
    : CViewHandler{parent},
      mode_{mode},
      scroller_{mode == ScrollMode::kVertical ? DragAxes::kY : DragAxes::kBoth} {
  CView& view = GetView();
  view.SetClipChildren(true);
  view.SetPointerEnabled(true);
  view.SetDirty(true);
  // A move of the content counts as a new layout, which this mask includes.
  view.AddListener(ViewChange::kYChanged, [&view] { view.RequestUpdate(); });
}

void CScrollView::SetContent(CView& content) {
  content_ = &content;
  scroller_.SetTarget(&content);
  UpdateLimits();
  content.AddListener(ViewChange::kResized, [this] { OnContentResized(); });
}

Limits CScrollView::LimitsX() const { return {GetView().GetWidth() - content_->GetWidth(), 0}; }
Limits CScrollView::LimitsY() const { return {GetView().GetHeight() - content_->GetHeight(), 0}; }

void CScrollView::UpdateLimits() {
  if (content_) scroller_.SetLimits(LimitsX(), LimitsY());
}

void CScrollView::OnContentResized() {
  if (!content_) return;
  UpdateLimits();
  // Content that has shrunk must not be left scrolled out of sight.
  const int height = content_->GetHeight();
  if (height < std::exchange(content_height_, height)) {
    content_->SetY(LimitsY().Clamp(content_->GetY()));
  }
}

std::optional<gfx::Rect> CScrollView::GetThumb() const {
  const int64_t viewport = GetView().GetHeight();
  const int64_t content = content_ ? content_->GetHeight() : 0;
  if (mode_ != ScrollMode::kVertical || viewport <= 0 || viewport >= content) return std::nullopt;

  int64_t length = viewport - (content - viewport) * viewport / content;
  if (length == 0) length = kFallbackThumbLength;
  const int64_t scrolled = std::max(-content_->GetY(), 0);
  const int64_t top = std::min(viewport * scrolled / content, viewport - length);
  return gfx::Rect::FromSize(GetView().GetWidth() - kThumbInset, static_cast<int>(top), kThumbWidth,
                             static_cast<int>(length));
}

void CScrollView::Draw(gfx::Canvas& canvas) {
  if (const auto thumb = GetThumb()) canvas.FillRect(*thumb, {.color = theme::kScrollThumb});
}

void CScrollView::OnLeftDown(const PointerEvent& /*event*/) { scroller_.Begin(); }

void CScrollView::OnLeftUp(const PointerEvent& event) {
  scroller_.End();
  Base::OnLeftUp(event);
}

void CScrollView::OnNotify(NotifyCode code) {
  const bool is_navigation = ActionForCommand(code) != ACTION_NONE;
  if (is_navigation || code == CMD_SHOW_FOCUSED || code == NOTIFY_FOCUS_IN ||
      code == NOTIFY_FOCUS_OUT || code == NOTIFY_LAYOUT_CHANGED) {
    GetView().NotifyAncestors(code);
  }
}

}  // namespace toolkit
