#include "gui/toolkit/containers/sliding_page_container.h"

namespace toolkit {

void CSlidingPageContainer::OnNotify(NotifyCode code) {
  CView& view = GetView();
  if (code == NOTIFY_FOCUS_IN) {
    RecordFocusIn(view);
    view.UpdateSelection();
    return;
  }
  const auto direction = code == CMD_NEXT_FIELD ? Direction::kForward : DirectionOf(code);
  if (direction && view.GetFocusScope()) CycleFocus(*direction);
}

}  // namespace toolkit
