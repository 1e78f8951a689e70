// A list row that stands alone on a page. A click or Enter is reported as kActivated.

#pragma once

#include "gui/toolkit/widgets/list_row.h"

namespace toolkit {

class CListItem : public CListRow {
 public:
  using Base = CListRow;

  // As wide as `parent`.
  explicit CListItem(CView& parent);

  bool OnKey(ACTION_CODE action) override;
};

}  // namespace toolkit
