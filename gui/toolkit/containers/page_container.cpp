#include "gui/toolkit/containers/page_container.h"

#include <iterator>
#include <utility>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/views/keep_alive.h"
#include "gui/toolkit/widgets/combo_box.h"
#include "platform/base/instance.h"

namespace toolkit {
namespace {

constexpr uint32_t kAnimationMs = 400;

enum class Arrow : uint8_t { kStep, kIgnore, kPassOn };
enum class AtEnd : uint8_t { kWrap, kPassOn, kStop };

// Left and Right always step.
struct NavigationRule {
  Arrow up;
  Arrow down;
  AtEnd at_end;
};

// By NavigationMode.
constexpr NavigationRule kNavigationRules[] = {
    {Arrow::kStep, Arrow::kStep, AtEnd::kWrap},
    {Arrow::kStep, Arrow::kStep, AtEnd::kPassOn},
    {Arrow::kIgnore, Arrow::kIgnore, AtEnd::kPassOn},
    {Arrow::kIgnore, Arrow::kPassOn, AtEnd::kWrap},
    {Arrow::kPassOn, Arrow::kIgnore, AtEnd::kWrap},
    {Arrow::kPassOn, Arrow::kPassOn, AtEnd::kWrap},
    {Arrow::kIgnore, Arrow::kIgnore, AtEnd::kStop},
};
static_assert(std::size(kNavigationRules) == static_cast<size_t>(NavigationMode::kTransparent));

struct LatestPageAnimation {
  Weak<CAnimation> animation;
};

CView* ChainNeighbour(Direction direction) {
  const CFocusManager& focus = CFocusManager::GetInstance();
  const bool forward = direction == Direction::kForward;
  CView* member = focus.Navigate(forward ? FocusTarget::kNext : FocusTarget::kPrevious);
  if (member) return member;
  return focus.Navigate(forward ? FocusTarget::kFirstEnabled : FocusTarget::kLastEnabled);
}

}  // namespace

bool PageAnimationIdle() {
  const CAnimation* animation = Instance<LatestPageAnimation>().animation;
  return (!animation || !animation->IsRunning()) && !IsDropDownOpen();
}

CPageContainer::CPageContainer(CView& parent)
    : CControl{parent},
      animation_{{.duration_ms = kAnimationMs,
                  .easing = EaseCubic,
                  .on_step = [this](double fraction) { OnAnimationStep(fraction); },
                  .on_finished = [this] { OnAnimationFinished(); }}} {}

void CPageContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  // A panel keeps its colours under the pointer.
  SetHovered(false);
  UpdateLook();
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropNavigationMode:
        navigation_mode_ = value.As<NavigationMode>();
        if (navigation_mode_ > NavigationMode::kTransparent)
          navigation_mode_ = NavigationMode::kRow;
        break;
      case PropTimerPeriod: SetTimerPeriod(value.As<uint8_t>()); break;
      case PropClipContent:
        GetContentView().SetClipChildren(value.Flag());
        GetView().SetClipChildren(value.Flag());
        break;
      default: break;
    }
  }
}

void CPageContainer::SetTimerPeriod(uint32_t period) {
  CTimerService& timers = CTimerService::GetInstance();
  timers.RemoveTimer(timer_);
  timer_ = timers.AddViewTimer(GetView(), period);
}

void CPageContainer::OnTimer(uint32_t /*timer_id*/) { ReportEvent(EventCode::kTimer); }

bool CPageContainer::OnKey(ACTION_CODE action) {
  if (action == ACTION_HOME) {
    CApplication::FocusFirst();
    return true;
  }
  if (action == ACTION_END && FocusLastMember()) return true;

  const auto direction = action == ACTION_NEXT_FIELD ? Direction::kForward : DirectionOf(action);
  if (direction) {
    CView* neighbour = ChainNeighbour(*direction);
    const KeepAlive keep_alive{neighbour};
    if (MoveFocusTo(neighbour)) {
      // The chain does not follow the screen: a list around the member brings it into sight.
      neighbour->NotifyAncestors(CMD_SHOW_FOCUSED);
      return true;
    }
  }
  return ReportEvent(ControlEvent::ForKey(action, GetKeyChar())).handled;
}

bool CPageContainer::FocusLastMember() {
  CView* last = CFocusManager::GetInstance().Navigate(FocusTarget::kLastEnabled);
  const KeepAlive keep_alive{last};
  if (!MoveFocusTo(last)) return false;

  // A list around it scrolls to its end. Another page container would start all over.
  for (Ref<CView> view{last->GetParent()}; view; view = Ref<CView>{view->GetParent()}) {
    if (!view->GetHandlerAs<CPageContainer>() && view->OnKey(ACTION_END)) break;
  }
  return true;
}

void CPageContainer::OnNotify(NotifyCode code) {
  CView& view = GetView();
  if (!view.GetParent()) return;
  const bool is_row = navigation_mode_ == NavigationMode::kRow;

  if (navigation_mode_ == NavigationMode::kTransparent || (code == CMD_NEXT_FIELD && !is_row)) {
    view.NotifyAncestors(code);
  } else if (const auto direction = DirectionOf(code)) {
    OnArrow(code, *direction);
  } else if (code == CMD_NEXT_FIELD) {
    CycleFocus(Direction::kForward);
  } else if (code == NOTIFY_FOCUS_IN) {
    RecordFocusIn(view);
    if (!is_row) view.UpdateSelection();
  } else if (code == NOTIFY_CONTENT_CHANGED) {
    view.RequestUpdate();
    view.NotifyAncestors(code);
  }
}

void CPageContainer::OnArrow(NotifyCode command, Direction direction) {
  CView& view = GetView();
  const NavigationRule& rule = kNavigationRules[static_cast<size_t>(navigation_mode_)];
  Arrow arrow = Arrow::kStep;
  if (command == CMD_UP) arrow = rule.up;
  if (command == CMD_DOWN) arrow = rule.down;
  if (arrow == Arrow::kPassOn) view.NotifyAncestors(command);
  if (arrow != Arrow::kStep) return;

  if (MoveFocusTo(FindFocusableBeyond(view, view.GetFocusScope(), direction))) return;
  if (rule.at_end == AtEnd::kWrap || (IsOutermost() && navigation_mode_ != NavigationMode::kRow)) {
    CycleFocus(direction);
  } else if (rule.at_end == AtEnd::kPassOn) {
    view.NotifyAncestors(command);
  }
}

void CPageContainer::CycleFocus(Direction direction) {
  MoveFocusTo(FindFocusableAround(GetView(), GetView().GetFocusScope(), direction));
}

bool CPageContainer::IsOutermost() const {
  const CView* desktop = &CDesktop::GetInstance().GetView();
  const CView* view = GetView().GetParent();
  while (view && view != desktop && !view->GetHandler()) view = view->GetParent();
  return view == desktop;
}

void CPageContainer::StartAnimation() {
  CView& view = GetView();
  if (!home_) home_ = {view.GetX(), view.GetY()};
  if (fade_out_) view.SetVisible(true);
  // Or the page would show at its home for one frame.
  OnAnimationStep(0);
  animation_.Start();
  Instance<LatestPageAnimation>().animation = &animation_;
}

void CPageContainer::OnAnimationStep(double fraction) {
  CView& view = GetView();
  if (fade_out_) {
    view.SetAlpha(static_cast<uint8_t>(Interpolate(gfx::kOpaque, 0, fraction)));
  } else if (home_) {
    view.SetPosition(Interpolate(home_->x + view.GetWidth(), home_->x, fraction), home_->y);
  }
}

void CPageContainer::OnAnimationFinished() {
  animation_.Stop();
  CView& view = GetView();
  if (std::exchange(fade_out_, false)) {
    view.SetVisible(false);
    view.SetAlpha(gfx::kOpaque);
  }
  if (home_) view.SetPosition(home_->x, home_->y);
}

}  // namespace toolkit
