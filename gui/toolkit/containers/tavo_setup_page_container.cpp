#include "gui/toolkit/containers/tavo_setup_page_container.h"

#include "gui/toolkit/containers/horizontal_list_container.h"
#include "platform/base/scope_exit.h"

namespace toolkit {

void CTavoSetupPageContainer::OnNotify(NotifyCode code) {
  CView& view = GetView();
  if (!view.GetParent()) return;
  switch (code) {
    case CMD_LEFT:
    case CMD_RIGHT: SwitchTab(ActionForCommand(code)); break;
    case CMD_NEXT_FIELD: view.NotifyAncestors(code); break;
    case NOTIFY_FOCUS_IN:
      RecordFocusIn(view);
      view.UpdateSelection();
      ReportFocusedControl();
      break;
    default: break;
  }
}

void CTavoSetupPageContainer::SwitchTab(ACTION_CODE action) {
  // A strip that passes Left on at its first tab hands the command straight back.
  if (switching_tab_) return;
  const ScopedValue switching{switching_tab_, true};
  for (CView& child : GetView().Children()) {
    if (!child.GetHandlerAs<CHorizontalListContainer>()) continue;
    child.OnKey(action);
    return;
  }
}

void CTavoSetupPageContainer::ReportFocusedControl() {
  const CView* view = GetView().GetFocusScope();
  if (!view || !view->GetHandlerAs<CPageContainer>()) return;
  for (const CView* inner = view->GetFocusScope(); inner != view && view->Contains(inner);
       inner = view->GetFocusScope()) {
    view = inner;
  }
  const CControl* control = view->GetHandlerAs<CControl>();
  ReportEvent(
      {.code = EventCode::kFocusMoved, .focused_item = control ? control->GetId() : nullptr});
}

}  // namespace toolkit
