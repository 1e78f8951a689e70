// A view's life and its place in the tree.

#include "gui/toolkit/views/view.h"

#include "gui/toolkit/runtime/deferred_queue.h"
#include "gui/toolkit/views/view_handler.h"
#include "gui/toolkit/views/view_layers.h"

namespace toolkit {

Ref<CView> CView::Create() { return Ref<CView>{new CView}; }

CView::CView() = default;

CView::~CView() {
  ClearWeakPointers();
  if (handler_) handler_->ClearWeakPointers();
  // The handler goes first, while the parts that it points at still exist.
  handler_.reset();
  layout_.reset();
  while (CView* child = last_child_) {
    Unlink(*child);
    child->parent_ = nullptr;
    child->Release();
  }
}

void CView::Release() {
  if (--ref_count_ != 0) return;
  // A reference taken and dropped during the destruction must not start it again.
  ref_count_ = 1;
  delete this;
}

CView& CView::AddView() {
  const Ref<CView> child = Create();
  child->fore_color_ = fore_color_;
  AppendChild(*child);
  return *last_child_;
}

void CView::AppendChild(CView& child) {
  if (child.Contains(this)) return;
  child.Retain();
  child.RemoveFromParent();
  Link(child, nullptr);
  child.parent_ = this;
  child.SetPositionAnchor(child.ignore_content_anchor_ ? nullptr : content_anchor_.Get());
}

void CView::OnChildAdded(CView& child) {
  if (!layout_) return;
  layout_->OnChildAdded(*this, child);
  Relayout();
}

void CView::RemoveChild(CView& child) {
  if (child.parent_ != this) return;
  const Ref<CView> removed{&child};
  child.InvalidateSubtree();
  child.ReleaseLayer();
  Unlink(child);
  child.parent_ = nullptr;
  child.position_anchor_ = nullptr;
  child.Release();

  if (!layout_) return;
  layout_->OnChildRemoved(*this, *removed);
  Relayout();
}

void CView::RemoveAllChildren() {
  // From the end, so that a layout has nothing to move.
  while (last_child_) RemoveChild(*last_child_);
}

void CView::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

void CView::BringToFront() {
  if (parent_) parent_->MoveChild(*this, nullptr);
  NotifyListeners(ViewChange::kBroughtToFront);
}

void CView::SendToBack() {
  if (parent_) parent_->MoveChild(*this, parent_->first_child_);
}

void CView::ReorderChildren(std::span<CView* const> order) {
  for (CView* child : order) {
    if (child && child->parent_ == this) MoveChild(*child, nullptr);
  }
}

void CView::MoveChild(CView& child, CView* before) {
  if (before == &child || before == child.next_sibling_) return;
  Unlink(child);
  Link(child, before);
  child.InvalidateSubtree();
}

void CView::Link(CView& child, CView* before) {
  CView* after = before ? before->prev_sibling_ : last_child_;
  child.prev_sibling_ = after;
  child.next_sibling_ = before;
  (after ? after->next_sibling_ : first_child_) = &child;
  (before ? before->prev_sibling_ : last_child_) = &child;
}

void CView::Unlink(CView& child) {
  CView* after = std::exchange(child.prev_sibling_, nullptr);
  CView* before = std::exchange(child.next_sibling_, nullptr);
  (after ? after->next_sibling_ : first_child_) = before;
  (before ? before->prev_sibling_ : last_child_) = after;
}

bool CView::Contains(const CView* view) const {
  while (view && view != this) view = view->parent_;
  return view == this;
}

CView* CView::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (CView& child : Children()) {
    if (CView* found = child.FindById(id)) return found;
  }
  return nullptr;
}

}  // namespace toolkit
