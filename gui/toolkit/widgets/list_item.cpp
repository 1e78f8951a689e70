#include "gui/toolkit/widgets/list_item.h"

namespace toolkit {

CListItem::CListItem(CView& parent) : CListRow{parent, parent.GetWidth()} {
  const auto report = [this](uint32_t /*row_index*/) {
    if (CanReport()) ReportEvent(EventCode::kActivated);
  };
  SetOwner(report, 0);
}

bool CListItem::OnKey(ACTION_CODE action) {
  if (action == ACTION_NEXT_FIELD) return false;
  if (action != ACTION_SELECT) return Base::OnKey(action);
  Activate();
  return true;
}

}  // namespace toolkit
