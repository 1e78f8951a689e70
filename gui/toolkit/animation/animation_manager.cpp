#include "gui/toolkit/animation/animation_manager.h"

#include <algorithm>

#include "gui/toolkit/runtime/clock.h"
#include "platform/base/instance.h"

namespace toolkit {
namespace {

bool IsRunning(const Weak<CAnimation>& animation) { return animation && animation->IsRunning(); }

}  // namespace

CAnimationManager& CAnimationManager::GetInstance() { return Instance<CAnimationManager>(); }

void CAnimationManager::Add(CAnimation& animation) {
  if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end()) {
    animations_.emplace_back(&animation);
  }
}

bool CAnimationManager::IsAnimating() const {
  return std::any_of(animations_.begin(), animations_.end(), IsRunning);
}

void CAnimationManager::OnAnimate() {
  std::erase_if(animations_, [](const auto& animation) { return !IsRunning(animation); });
  if (animations_.empty()) return;

  const uint64_t now_ms = GetTickMs();
  // A step may start, stop or destroy any animation.
  const auto animations = animations_;
  for (const auto& animation : animations) {
    if (IsRunning(animation)) animation->Step(now_ms);
  }
}

}  // namespace toolkit
