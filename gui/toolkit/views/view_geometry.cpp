// Where a view is and how large: moving, resizing, layout, alignment, auto-size and hit testing.

#include <algorithm>

#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/views/view.h"
#include "gui/toolkit/views/view_handler.h"
#include "gui/toolkit/views/view_layers.h"
#include "platform/base/scope_exit.h"

namespace toolkit {
namespace {

// Some rules never agree, such as auto-size around a child that keeps a margin from the end. They
// are given up after this many rounds, or this many setters inside one another.
constexpr int kMaxSettleRounds = 16;
constexpr uint8_t kMaxGeometryDepth = 8;

std::optional<int> AlignedPosition(Align align, int margin, int length,
                                   std::optional<int> parent_length) {
  if (align == Align::kStart) return margin;
  if (align == Align::kCenter && parent_length) return (*parent_length - length) / 2;
  if (align == Align::kEnd && parent_length) return *parent_length - margin - length;
  return std::nullopt;
}

// How far [start, end) must move to get into [low, high); the low side wins.
int ShiftInto(int start, int end, int low, int high) {
  if (start < low) return low - start;
  return end > high ? high - end : 0;
}

}  // namespace

void CView::SetX(int x) { Move(position_.x, x, ViewChange::kXChanged, &CViewHandler::OnXChanged); }
void CView::SetY(int y) { Move(position_.y, y, ViewChange::kYChanged, &CViewHandler::OnYChanged); }

void CView::SetWidth(int width) {
  Resize(width_, width, ViewChange::kWidthChanged, &CViewHandler::OnWidthChanged);
}

void CView::SetHeight(int height) {
  Resize(height_, height, ViewChange::kHeightChanged, &CViewHandler::OnHeightChanged);
}

void CView::SetPosition(int x, int y) {
  const Ref<CView> keep_alive{this};
  SetX(x);
  SetY(y);
}

void CView::SetSize(int width, int height) {
  const Ref<CView> keep_alive{this};
  SetWidth(width);
  SetHeight(height);
}

void CView::Move(int& coordinate, int value, ViewChange change, void (CViewHandler::*hook)()) {
  if (geometry_depth_ == kMaxGeometryDepth) return;
  const Ref<CView> keep_alive{this};
  const ScopedValue depth{geometry_depth_, geometry_depth_ + 1};
  if (coordinate == value) {
    if (!Overlap(running_hooks_, change)) CallGeometryHook(change, hook);
    return;
  }

  SetComposition(coordinate, value);
  // Views anchored to this one can be anywhere in the tree.
  if (is_anchor_) CCompositor::GetInstance().InvalidateScreen();
  NotifyListeners(change);
  CallGeometryHook(change, hook);
  if (parent_) parent_->OnChildGeometryChanged(*this);
}

void CView::Resize(int& length, int value, ViewChange change, void (CViewHandler::*hook)()) {
  if (geometry_depth_ == kMaxGeometryDepth) return;
  const Ref<CView> keep_alive{this};
  const ScopedValue depth{geometry_depth_, geometry_depth_ + 1};
  if (length == value) {
    AlignInParent();
    if (!Overlap(running_hooks_, change)) CallGeometryHook(change, hook);
    return;
  }

  SetComposition(length, value);
  layers_.reset();
  RequestUpdate();
  if (layout_) Relayout();
  if (parent_) parent_->Relayout();
  AlignInParent();
  for (Ref<CView> child{first_child_}; child; child = Ref<CView>{child->next_sibling_}) {
    child->AlignInParent();
  }

  NotifyListeners(change);
  CallGeometryHook(change, hook);
  if (parent_) parent_->OnChildGeometryChanged(*this);
  if (keep_in_clip_) MoveIntoClip();
}

void CView::CallGeometryHook(ViewChange change, void (CViewHandler::*hook)()) {
  if (!handler_) return;
  const ScopedValue running{running_hooks_, running_hooks_ | change};
  (*handler_.*hook)();
}

void CView::OnChildGeometryChanged(const CView& child) {
  // A layout that moves a child has no need to hear of it.
  layout_pending_ |= !child.exclude_from_layout_ && !in_layout_;
  auto_size_pending_ = true;
  Settle();
}

void CView::Relayout() {
  layout_pending_ = true;
  Settle();
}

void CView::AutoSize() {
  auto_size_pending_ = true;
  Settle();
}

// Layout and auto-size call for each other. Taking turns here, in place of recursing, keeps the
// stack flat for long lists.
void CView::Settle() {
  if (settling_) return;
  const Ref<CView> keep_alive{this};
  const ScopedValue settling{settling_, true};
  for (int round = 0; round < kMaxSettleRounds && (layout_pending_ || auto_size_pending_);
       ++round) {
    if (std::exchange(layout_pending_, false)) {
      const ScopedValue in_layout{in_layout_, true};
      if (layout_) layout_->Layout(*this);
      NotifyListeners(ViewChange::kRelaidOut);
    }
    if (std::exchange(auto_size_pending_, false)) FitToChildren();
  }
  layout_pending_ = false;
  auto_size_pending_ = false;
}

void CView::FitToChildren() {
  if (!auto_size_ && !auto_width_ && !auto_height_) return;
  int right = 0;
  int bottom = 0;
  for (const CView& child : Children()) {
    if (!child.visible_) continue;
    right = std::max(right, child.position_.x + child.width_);
    bottom = std::max(bottom, child.position_.y + child.height_);
  }
  if ((auto_size_ || auto_width_) && right != width_) SetWidth(right + extra_width_);
  if ((auto_size_ || auto_height_) && bottom != height_) SetHeight(bottom);
}

void CView::SetVisible(bool visible) {
  if (visible_ == visible) return;
  const Ref<CView> keep_alive{this};
  SetComposition(visible_, visible);
  RequestUpdate();
  if (layout_) Relayout();
  if (parent_) parent_->Relayout();
}

void CView::SetHAlign(Align align) {
  h_align_ = align;
  AlignInParent();
}

void CView::SetVAlign(Align align) {
  v_align_ = align;
  AlignInParent();
}

void CView::AlignInParent() {
  if (h_align_ == Align::kNone && v_align_ == Align::kNone) return;
  const Ref<CView> keep_alive{this};
  const auto parent_length = [this](int CView::* length) {
    return parent_ ? std::optional{parent_->*length} : std::nullopt;
  };
  if (const auto x = AlignedPosition(h_align_, h_margin_, width_, parent_length(&CView::width_))) {
    SetX(*x);
  }
  if (const auto y =
          AlignedPosition(v_align_, v_margin_, height_, parent_length(&CView::height_))) {
    SetY(*y);
  }
}

void CView::SetPositionAnchor(CView* anchor) {
  // An anchor that moves with this view would define the position by itself.
  if (Contains(anchor)) return;
  InvalidateSubtree();
  position_anchor_ = anchor;
  if (anchor) anchor->is_anchor_ = true;
  InvalidateSubtree();
}

gfx::Point CView::GetAbsPosition() const {
  gfx::Point position;
  for (const CView* view = this; view;
       view = view->position_anchor_ ? view->position_anchor_.Get() : view->parent_) {
    position.x += view->position_.x;
    position.y += view->position_.y;
  }
  return position;
}

gfx::Point CView::AnchoredOffset() const {
  const gfx::Point own = GetAbsPosition();
  const gfx::Point parent = parent_ ? parent_->GetAbsPosition() : gfx::Point{};
  return {own.x - parent.x, own.y - parent.y};
}

gfx::Rect CView::GetBounds() const {
  const gfx::Point origin = GetAbsPosition();
  return LocalBounds().Offset(origin.x, origin.y);
}

bool CView::IsOnScreen() const {
  return GetBounds().Intersects(CCompositor::GetInstance().GetRootBounds());
}

CView& CView::GetClipAncestor() {
  CView* view = this;
  while (view->parent_) {
    view = view->parent_;
    if (view->clip_children_) break;
  }
  return *view;
}

void CView::MoveIntoClip() {
  const gfx::Rect clip = GetClipAncestor().GetBounds();
  const gfx::Rect own = GetBounds();
  SetPosition(position_.x + ShiftInto(own.left, own.right, clip.left, clip.right),
              position_.y + ShiftInto(own.top, own.bottom, clip.top, clip.bottom));
}

CView* CView::HitTest(gfx::Point point, HitMode mode) {
  return HitTestFrom(parent_ ? parent_->GetAbsPosition() : gfx::Point{}, point, mode);
}

CView* CView::HitTestFrom(gfx::Point parent_origin, gfx::Point point, HitMode mode) {
  if (!visible_) return nullptr;
  const gfx::Rect bounds = BoundsFrom(parent_origin);
  const bool inside = bounds.Contains(point);
  if (!inside && clip_children_) return nullptr;

  for (CView* child = last_child_; child; child = child->prev_sibling_) {
    CView* hit = child->HitTestFrom({bounds.left, bounds.top}, point, mode);
    if (hit && (mode == HitMode::kAnyView || hit->pointer_enabled_)) return hit;
  }
  return inside ? this : nullptr;
}

}  // namespace toolkit
