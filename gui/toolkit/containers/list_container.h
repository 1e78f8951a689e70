// The base of the lists: a control whose items lie in a content view behind a scrolling viewport.

#pragma once

#include "gui/toolkit/containers/navigation.h"
#include "gui/toolkit/containers/scroll_view.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CListContainer : public CControl {
 public:
  using Base = CControl;

  CView* GetChildHost() override { return &list_content_; }
  CView& GetListContent() const { return list_content_; }
  CScrollView& GetViewport() const { return viewport_; }

  // Ends a slide or a glide, so that the content stays where it is.
  void StopScrolling();

  // The viewport fills the content view, and so does the list content unless it sizes itself.
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  CListContainer(CView& parent, ScrollMode mode);

  // The item that has the focus or had it last.
  CView* GetCurrentItem() const;
  // The nearest focusable view beyond that item.
  CView* FindNeighbour(Direction direction) const;
  // The edge of the viewport beyond which `view` reaches, if any. Stops the scrolling first.
  std::optional<Edge> FindOverhang(const CView& view, Axis axis);
  // Slides the content until `view` is in sight, one item spacing from the edge.
  void SlideIntoSight(const CView& view, Axis axis);
  // Slides `target` into sight if it lies in this list, and focuses it. False if it is null.
  bool ShowAndFocus(CView* target, Axis axis);
  // Home and End in a row of tiles: to that end of the whole focus chain.
  bool FocusChainEnd(ACTION_CODE action, Axis axis);
  // For NOTIFY_FOCUS_IN.
  void OnFocusArrived();

 private:
  CScrollView& viewport_;
  CView& list_content_;
};

}  // namespace toolkit
