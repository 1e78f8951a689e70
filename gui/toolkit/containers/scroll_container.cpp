#include "gui/toolkit/containers/scroll_container.h"

#include <algorithm>

#include "gui/toolkit/containers/navigation.h"

namespace toolkit {
namespace {

constexpr int kHighlightInset = 3;  // At the top and the bottom.

}  // namespace

CScrollContainer::CScrollContainer(CView& parent)
    : CControl{parent},
      highlight_{GetContentView().AddView()},
      grid_content_{GetContentView().AddView()},
      layout_{grid_content_.SetLayout<CGridLayout>()} {
  GetContentView().SetClipChildren(false);
  highlight_.SetY(kHighlightInset);
  layout_.OnExtentChanged([self = Weak<CScrollContainer>{this}] {
    if (self) self->OnHeightChanged();
  });
}

void CScrollContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (id == PropGridMode) layout_.SetMode(value.As<GridMode>());
  }
  layout_.SetSpacing(GridSpacing::Scaled(Style().container));
  grid_content_.Relayout();
  OnHeightChanged();
}

void CScrollContainer::OnWidthChanged() {
  Base::OnWidthChanged();
  grid_content_.SetWidth(GetContentView().GetWidth());
  highlight_.SetWidth(GetContentView().GetWidth());
}

void CScrollContainer::OnHeightChanged() {
  if (GetView().GetAutoHeight()) {
    GetContentView().SetHeight(layout_.GetExtent());
  } else {
    Base::OnHeightChanged();
  }
  const int height = GetContentView().GetHeight();
  grid_content_.SetHeight(height);
  highlight_.SetHeight(std::max(height - 2 * kHighlightInset, 0));
}

void CScrollContainer::OnNotify(NotifyCode code) {
  CView& view = GetView();
  const PerLook<gfx::Color>& colors = Style().back_color;
  switch (code) {
    case NOTIFY_LAYOUT_CHANGED: RestorePlaceInParent(view); break;
    case NOTIFY_FOCUS_IN:
      SetFocused(true);
      ShowHighlight(colors.focused);
      RecordFocusIn(view);
      ReportEvent(EventCode::kNotice);
      break;
    case NOTIFY_FOCUS_OUT:
      SetFocused(false);
      HideHighlight();
      view.NotifyAncestors(code);
      ReportEvent(EventCode::kNotice, kNoticeFocusLost);
      break;
    case NOTIFY_HOVER:
      ShowHighlight(IsFocused() || colors.hover == 0 ? colors.focused : colors.hover);
      break;
    case NOTIFY_LEAVE:
      if (!IsFocused()) HideHighlight();
      break;
    default:
      if (CyclesOn(code)) {
        const Direction direction = code == CMD_LEFT ? Direction::kBackward : Direction::kForward;
        MoveFocusTo(FindFocusableAround(grid_content_, view.GetFocusScope(), direction));
      } else {
        view.NotifyAncestors(code);
      }
      break;
  }
}

bool CScrollContainer::CyclesOn(NotifyCode command) const {
  const GridMode mode = layout_.GetMode();
  if (command == CMD_LEFT || command == CMD_RIGHT) return mode != GridMode::kPassKeysOn;
  return command == CMD_NEXT_FIELD && mode == GridMode::kCycleWithTab;
}

void CScrollContainer::ShowHighlight(gfx::Color color) {
  if (Style().image.focused.IsSet()) {
    GetView().ShowImage(Style().image.focused);
  } else if (color != 0) {
    highlight_.SetBackColor(color);
  }
}

void CScrollContainer::HideHighlight() {
  if (Style().image.focused.IsSet()) GetView().SetHasImage(false);
  highlight_.SetBackColor(gfx::kTransparent);
}

}  // namespace toolkit
