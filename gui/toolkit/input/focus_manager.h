// The keyboard focus: an ordered chain of the views that can take it, and the routing of keys from
// the focused view up through its ancestors.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/views/view.h"
#include "platform/input/action_code.h"

namespace toolkit {

enum class FocusTarget : uint8_t {
  kPrevious = 1,  // The nearest enabled member before the focused one; no wrapping.
  kNext = 2,      // The nearest enabled member after it.
  kFirst = 3,     // Enabled or not.
  kLast = 4,      // Enabled or not.
  kLastEnabled = 5,
  kFirstEnabled = 6,
  kCurrent = 7,
};

// A view is a member at most once, and leaves the chain when it is destroyed.
class CFocusManager {
 public:
  static CFocusManager& GetInstance();

  // Appends `view`, or changes its mark when it is a member already.
  void AddMember(CView& view, bool enabled);
  // Puts `views`, all enabled, right after `anchor`. Nothing when `anchor` is no member.
  void InsertAfter(const CView& anchor, std::span<CView* const> views);
  // Takes out `views`, which follow `anchor`. Nothing when `anchor` or the last of them is no
  // member. A focused one among them loses the focus.
  void RemoveRun(const CView& anchor, std::span<CView* const> views);
  // Gives the places that `views` hold in the chain to them in the listed order.
  void Reorder(std::span<CView* const> views);
  void Clear();

  // Nothing unless `view` is an enabled member. The focused view itself gets focus-out and focus-in
  // again.
  void SetFocus(CView* view);
  void FocusFirst();
  // FocusFirst, unless an enabled member has the focus.
  void EnsureFocus();
  // Leaves nothing focused if `view` has the focus.
  void DropFocus(const CView& view);

  CView* GetFocusedView() const { return current_; }
  // Finds a member without moving the focus; null when there is none.
  CView* Navigate(FocusTarget target) const;

  // Offers `action` to the focused view, then to its ancestors; without one, to the current page.
  void OnKey(ACTION_CODE action);

 private:
  struct Member {
    Weak<CView> view;
    bool enabled = false;
  };

  static constexpr int kNotFound = -1;

  int IndexOf(const CView* view) const;
  // The first member met from `start` in steps of `step`.
  CView* Search(int start, int step, bool enabled_only) const;
  void Erase(const CView* view);
  bool IsEnabledMember(const CView* view) const;
  void SendFocusOut();

  std::vector<Member> members_;
  Weak<CView> current_;
  // A view that moves the focus while it is losing it is not told twice.
  bool focus_out_sent_ = false;
};

// The view of the control that last got the focus. As the news travels up, each container replaces
// it by its own view.
CView* LastFocusedView();
void SetLastFocusedView(CView* view);

}  // namespace toolkit
