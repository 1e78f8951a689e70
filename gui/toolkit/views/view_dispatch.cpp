// How events, notifications and changes reach a view's handler and listeners, and the focus search.

#include "gui/toolkit/runtime/deferred_queue.h"
#include "gui/toolkit/views/keep_alive.h"
#include "gui/toolkit/views/view.h"
#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

CView* CView::NearestWithHandler() {
  CView* view = this;
  while (view && !view->handler_) view = view->parent_;
  return view;
}

template <class... Args>
void CView::Deliver(void (CViewHandler::*operation)(Args...), std::type_identity_t<Args>... args) {
  if (!handler_) return;
  const KeepAlive keep_alive{this};
  (*handler_.*operation)(args...);
}

void CView::Bubble(void (CViewHandler::*operation)(const PointerEvent&),
                   const PointerEvent& event) {
  if (CView* view = NearestWithHandler()) view->Deliver(operation, event);
}

void CView::OnLeftDown(const PointerEvent& event) { Bubble(&CViewHandler::OnLeftDown, event); }
void CView::OnLeftUp(const PointerEvent& event) { Bubble(&CViewHandler::OnLeftUp, event); }

void CView::OnReleaseElsewhere(const PointerEvent& event) {
  Bubble(&CViewHandler::OnReleaseElsewhere, event);
}

void CView::OnPointerMove(const PointerEvent& event) {
  Bubble(&CViewHandler::OnPointerMove, event);
}

void CView::OnPointerLeave(const PointerEvent& event) {
  Bubble(&CViewHandler::OnPointerLeave, event);
}

void CView::OnThirdButton(const PointerEvent& event) {
  Deliver(&CViewHandler::OnThirdButton, event);
}

void CView::OnClick(const PointerEvent& event) { Deliver(&CViewHandler::OnClick, event); }
void CView::OnDrag(const PointerEvent& event) { Deliver(&CViewHandler::OnDrag, event); }
void CView::OnFocusIn() { Deliver(&CViewHandler::OnFocusIn); }
void CView::OnFocusOut() { Deliver(&CViewHandler::OnFocusOut); }
void CView::OnTimer(uint32_t timer_id) { Deliver(&CViewHandler::OnTimer, timer_id); }
void CView::Notify(NotifyCode code) { Deliver(&CViewHandler::OnNotify, code); }

bool CView::OnKey(ACTION_CODE action) {
  const KeepAlive keep_alive{this};
  return handler_ && handler_->OnKey(action);
}

bool CView::OfferKeyToAncestors(ACTION_CODE action) {
  const KeepAlive keep_alive{this};
  for (Ref<CView> view{parent_}; view; view = Ref<CView>{view->parent_}) {
    if (view->handler_ && view->handler_->OnKey(action)) return true;
  }
  return false;
}

void CView::NotifyAncestors(NotifyCode code) {
  if (CView* view = parent_ ? parent_->NearestWithHandler() : nullptr) view->Notify(code);
}

void CView::NotifyTree(NotifyCode code) {
  const Ref<CView> keep_alive{this};
  Notify(code);
  // A handler may remove or reorder its siblings.
  std::vector<Ref<CView>> children;
  for (CView& child : Children()) children.emplace_back(&child);
  for (const Ref<CView>& child : children) {
    if (child->parent_ == this) child->NotifyTree(code);
  }
}

CDeferredListener& CView::AddListener(ViewChange mask, std::function<void()> action) {
  auto listener = std::make_unique<CDeferredListener>([this, action = std::move(action)] {
    const KeepAlive keep_alive{this};
    action();
  });
  listeners_.push_back({mask, std::move(listener)});
  return *listeners_.back().listener;
}

void CView::RemoveListener(const CDeferredListener& listener) {
  std::erase_if(listeners_, [&listener](const Registration& registration) {
    return registration.listener.get() == &listener;
  });
}

void CView::NotifyListeners(ViewChange change) {
  for (const Registration& registration : listeners_) {
    if (Overlap(registration.mask, change)) registration.listener->Trigger();
  }
}

// Following a scope that is not a descendant could lead in a circle.
CView* CView::InnerFocusScope() const {
  return focus_scope_ != this && Contains(focus_scope_) ? focus_scope_.Get() : nullptr;
}

CView* CView::FindFocusable(CView* start, CView* CView::* first, CView* CView::* next) {
  for (CView* view = start; view; view = view->*next) {
    if (!view->visible_) continue;
    if (view->handler_ && view->focusable_ && view->enabled_) return view;
    if (CView* found = FindFocusable(view->InnerFocusScope(), first, next)) return found;
    if (CView* found = FindFocusable(view->*first, first, next)) return found;
  }
  return nullptr;
}

CView* CView::FindFirstFocusable(CView* start) {
  return FindFocusable(start, &CView::first_child_, &CView::next_sibling_);
}

CView* CView::FindLastFocusable(CView* start) {
  return FindFocusable(start, &CView::last_child_, &CView::prev_sibling_);
}

void CView::UpdateSelection() {
  if (!track_selection_) return;
  const KeepAlive keep_alive{this};
  const auto mark = [](CView* view, bool selected) {
    if (!view) return;
    view->selected_ = selected;
    view->Deliver(&CViewHandler::OnSelectionChanged);
  };

  mark(std::exchange(selected_view_, nullptr), false);
  for (CView* view = InnerFocusScope(); view; view = view->InnerFocusScope()) selected_view_ = view;
  mark(selected_view_, true);
}

}  // namespace toolkit
