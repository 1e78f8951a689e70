// The rule by which a view places its children. The view owns its layout and runs it whenever a
// child moves, changes size, appears or disappears; moves made by the layout itself do not recurse.

#pragma once

namespace toolkit {

class CView;

class CLayout {
 public:
  CLayout() = default;
  CLayout(const CLayout&) = delete;
  CLayout& operator=(const CLayout&) = delete;
  virtual ~CLayout() = default;

  // Called by CView::Relayout, which is also the way to run it by hand.
  virtual void Layout(CView& view) = 0;

  // The view is laid out after each of these. A removed child is still alive during the call.
  virtual void OnChildAdded(CView& /*view*/, CView& /*child*/) {}
  virtual void OnChildRemoved(CView& /*view*/, CView& /*child*/) {}
  // Puts the children back into the layout's own order, if it keeps one, and lays them out.
  virtual void SyncChildOrder(CView& view);
};

}  // namespace toolkit
