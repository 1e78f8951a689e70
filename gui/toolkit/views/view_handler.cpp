#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

CViewHandler::CViewHandler(CView& parent) : view_{parent.AddView()} { view_.handler_.reset(this); }

void CViewHandler::OnLeftDown(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnLeftDown(event);
}

void CViewHandler::OnLeftUp(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnLeftUp(event);
}

void CViewHandler::OnClick(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnClick(event);
}

void CViewHandler::OnReleaseElsewhere(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnReleaseElsewhere(event);
}

void CViewHandler::OnThirdButton(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnThirdButton(event);
}

void CViewHandler::OnPointerMove(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnPointerMove(event);
}

void CViewHandler::OnPointerLeave(const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) parent->OnPointerLeave(event);
}

}  // namespace toolkit
