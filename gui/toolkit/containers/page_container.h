// A page, or a panel of one. It holds its children where they put themselves, moves the focus among
// them, reports timer ticks and unused keys, and can slide in or fade out.

#pragma once

#include <cstdint>
#include <optional>

#include "gui/toolkit/containers/navigation.h"
#include "gui/toolkit/runtime/timer_service.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

// The values of PropNavigationMode: what the arrow keys of the children do.
enum class NavigationMode : uint8_t {
  kCycle = 0,  // All four step, and wrap.
  kStep = 1,   // All four step; at the ends they go to the enclosing container.

  // From here on Left and Right step, and Up and Down do nothing unless the name passes them on.
  kRow = 2,  // Passes on at the ends. Tab cycles.
  kCycleRowPassDown = 3,
  kCycleRowPassUp = 4,
  kCycleRowPassUpAndDown = 5,
  kClosedRow = 6,  // Stops at the ends.

  kTransparent = 7,  // Everything goes to the enclosing container.
};

// False while a page slides in or fades out, and while a combo box shows its list.
bool PageAnimationIdle();

class CPageContainer : public CControl {
 public:
  using Base = CControl;

  explicit CPageContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &GetView(); }

  // The next animation fades the page out and hides it.
  void SetFadeOut(bool fade_out) { fade_out_ = fade_out; }
  // Slides the page in from the right, to where it was at the first call; or fades it out.
  void StartAnimation();
  // Also ends a running animation ahead of time.
  void OnAnimationFinished();

  // For keys that no child turned into a command: walks along the focus chain.
  bool OnKey(ACTION_CODE action) override;
  void OnTimer(uint32_t timer_id) override;
  void OnNotify(NotifyCode code) override;

 protected:
  // Focuses the nearest focusable view beyond the child that has the focus, going round at the end.
  void CycleFocus(Direction direction);

 private:
  void SetTimerPeriod(uint32_t period);
  void OnArrow(NotifyCode command, Direction direction);
  bool IsOutermost() const;
  bool FocusLastMember();
  void OnAnimationStep(double fraction);

  NavigationMode navigation_mode_ = NavigationMode::kStep;
  TimerHandle timer_ = TimerHandle::kNone;
  CAnimation animation_;
  std::optional<gfx::Point> home_;
  bool fade_out_ = false;
};

}  // namespace toolkit
