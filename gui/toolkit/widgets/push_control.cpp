#include "gui/toolkit/widgets/push_control.h"

#include <utility>

namespace toolkit {

void CPushControl::Activate() { Report(EventCode::kActivated); }

void CPushControl::OnClick(const PointerEvent& /*event*/) {
  if (IsEnabled()) Activate();
}

bool CPushControl::OnKey(ACTION_CODE action) {
  if (action != ACTION_SELECT) return Base::OnKey(action);
  // A control keeps the focus when its page disables it.
  if (IsEnabled()) Activate();
  return true;
}

void CPushControl::Report(EventCode code, Value data) {
  if (CanReport()) ReportEvent(code, std::move(data));
}

void CPushControl::ReportHover(bool hovered) {
  if (hovered) {
    Report(EventCode::kPointerEntered, kPointerIsInside);
  } else {
    Report(EventCode::kPointerLeft, kPointerIsOutside);
  }
}

}  // namespace toolkit
