// The behaviour of a view: its handler draws its content and receives its events.
//
//   class CBadge : public CViewHandler {
//    public:
//     using Base = CViewHandler;
//     explicit CBadge(CView& parent) : CViewHandler{parent} { GetView().SetDirty(true); }
//     void Draw(gfx::Canvas& canvas) override;
//   };
//
//   CBadge& badge = parent.Add<CBadge>();
//
// A handler lives exactly as long as its view, and its parts (the views below) outlive it.

#pragma once

#include <cstdint>
#include <utility>

#include "gui/toolkit/base/class_tag.h"
#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/views/view.h"
#include "gui/toolkit/views/view_events.h"
#include "platform/input/action_code.h"

namespace gfx {
class Canvas;
}

namespace toolkit {

class CViewHandler : public WeakTarget {
 public:
  using Base = void;

  // Appends a new view to `parent` and becomes its property. Only for CView::Add to call.
  explicit CViewHandler(CView& parent);
  CViewHandler(const CViewHandler&) = delete;
  CViewHandler& operator=(const CViewHandler&) = delete;
  virtual ~CViewHandler() = default;

  CView& GetView() const { return view_; }

  // Whether this is a T or derives from one. False until the constructor has returned.
  template <class T>
  bool IsKindOf() const {
    return tag_->IsKindOf(kClassTag<T>);
  }
  template <class T>
  T* As() {
    return IsKindOf<T>() ? static_cast<T*>(this) : nullptr;
  }

  // Draws over the view's colour and image, in the view's coordinates, once the view is dirty. The
  // result is kept until CView::RequestUpdate or a change of size.
  virtual void Draw(gfx::Canvas& /*canvas*/) {}

  // These pass the event on to the parent view.
  virtual void OnLeftDown(const PointerEvent& event);
  virtual void OnLeftUp(const PointerEvent& event);
  virtual void OnClick(const PointerEvent& event);
  // The view has the focus, and a press on another view has just ended.
  virtual void OnReleaseElsewhere(const PointerEvent& event);
  virtual void OnThirdButton(const PointerEvent& event);
  virtual void OnPointerMove(const PointerEvent& event);
  virtual void OnPointerLeave(const PointerEvent& event);

  // The pointer moved during a press that began on this view.
  virtual void OnDrag(const PointerEvent& /*event*/) {}

  // True when the key was used; otherwise it is offered to the ancestors.
  virtual bool OnKey(ACTION_CODE /*action*/) { return false; }
  virtual void OnFocusIn() {}
  virtual void OnFocusOut() {}

  // Called by the setters, even for an unchanged value.
  virtual void OnXChanged() {}
  virtual void OnYChanged() {}
  virtual void OnWidthChanged() {}
  virtual void OnHeightChanged() {}

  virtual void OnTimer(uint32_t /*timer_id*/) {}
  virtual void OnNotify(NotifyCode /*code*/) {}
  virtual void OnSelectionChanged() {}

 private:
  friend class CView;

  CView& view_;
  const ClassTag* tag_ = &kClassTag<void>;
};

template <class T, class... Args>
T& CView::Add(Args&&... args) {
  // The handler's own view owns it from the base constructor on.
  T& handler = *new T(*this, std::forward<Args>(args)...);
  static_cast<CViewHandler&>(handler).tag_ = &kClassTag<T>;
  OnChildAdded(handler.GetView());
  return handler;
}

template <class T>
T* CView::GetHandlerAs() const {
  return handler_ ? handler_->As<T>() : nullptr;
}

template <class T>
T* CView::FindAncestor() const {
  for (const CView* view = parent_; view; view = view->parent_) {
    if (T* handler = view->GetHandlerAs<T>()) return handler;
  }
  return nullptr;
}

}  // namespace toolkit
