#include "gui/toolkit/views/layout.h"

#include "gui/toolkit/views/view.h"

namespace toolkit {

void CLayout::SyncChildOrder(CView& view) { view.Relayout(); }

}  // namespace toolkit
