// The scrolling column of a page. The keys walk through its rows and keep the focused one in sight.

#pragma once

#include "gui/toolkit/containers/list_container.h"
#include "gui/toolkit/layouts/linear_layout.h"

namespace toolkit {

class CVerticalListContainer : public CListContainer {
 public:
  using Base = CListContainer;

  explicit CVerticalListContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;

  // Scrolls to the end and makes the last row the current one, without moving the focus.
  void ShowAppendedItem();
  // Scrolls at once, and no further than needed, to show `area` of the screen.
  void ScrollToShow(const gfx::Rect& area);
  // How far the content can still be scrolled in that direction, up to one page.
  int GetPageDistance(Direction direction);

  bool OnKey(ACTION_CODE action) override;
  void OnNotify(NotifyCode code) override;

 private:
  void Step(Direction direction);
  void TurnPage(Direction direction);
  int PageLength(Direction direction) const;
  void FocusFirstInSight();
  // Slides to the first or the last visible row and returns the focusable view nearest to it.
  CView* SlideToEnd(Direction direction);
  void ShowFocusedView();

  CLinearLayout& layout_;
};

}  // namespace toolkit
