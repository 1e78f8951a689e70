#include "gui/toolkit/widgets/list_row.h"

#include <utility>

namespace toolkit {
namespace {

constexpr int kRightInset = 10;

}  // namespace

CListRow::CListRow(CView& parent, int width) : CLabel{parent} {
  CView& view = GetView();
  view.SetWidth(width);
  view.SetDirty(false);
  view.SetFocusable(true);

  // A long option wraps at its words. Broken at characters, a line keeps the one that crosses the
  // edge, and often leaves a lone character, such as the closing parenthesis of a disk's model.
  CTextLabel& label = GetLabel();
  label.SetRightInset(kRightInset);
  Style().text_color.normal = theme::kText;
  label.GetView().SetForeColor(theme::kText);
}

void CListRow::SetOwner(Owner owner, uint32_t row_index) {
  owner_ = std::move(owner);
  row_index_ = row_index;
}

void CListRow::SetHighlighted(bool highlighted) {
  SetFocused(highlighted);
  UpdateLook();
}

void CListRow::SetRowWidth(int width, int indent) {
  GetView().SetWidth(width);
  GetLabel().GetView().SetX(indent);
  GetLabel().GetView().SetWidth(width - indent);
  RefreshText();
}

void CListRow::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  CView& label_view = GetLabel().GetView();
  label_view.SetAutoHeight(true);
  if (const CView* parent = GetView().GetParent()) label_view.SetWidth(parent->GetWidth());
  RefreshText();
}

void CListRow::Activate() {
  if (owner_ && IsEnabled()) owner_(row_index_);
}

void CListRow::OnClick(const PointerEvent& /*event*/) { Activate(); }

void CListRow::OnLeftDown(const PointerEvent& event) {
  if (press_listener_ && IsEnabled()) press_listener_(row_index_);
  Base::OnLeftDown(event);
}

}  // namespace toolkit
