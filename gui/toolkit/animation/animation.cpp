#include "gui/toolkit/animation/animation.h"

#include <algorithm>

#include "gui/toolkit/animation/animation_manager.h"
#include "gui/toolkit/runtime/clock.h"

namespace toolkit {

// The callbacks are called through copies, as they may destroy the animation.

void CAnimation::Start() {
  start_ms_ = GetTickMs();
  stopped_ms_.reset();
  running_ = true;
  CAnimationManager::GetInstance().Add(*this);
  if (const auto on_started = options_.on_started) on_started();
}

void CAnimation::Stop() {
  if (std::exchange(running_, false)) stopped_ms_ = GetTickMs();
}

void CAnimation::Resume() {
  if (!stopped_ms_) return;
  start_ms_ += GetTickMs() - *stopped_ms_;
  stopped_ms_.reset();
  running_ = true;
  CAnimationManager::GetInstance().Add(*this);
}

void CAnimation::Step(uint64_t now_ms) {
  const uint64_t begin_ms = start_ms_ + options_.delay_ms;
  const uint64_t elapsed_ms = std::max(now_ms, begin_ms) - begin_ms;
  const bool finished = now_ms >= begin_ms + options_.duration_ms;
  const double forward =
      finished ? 1.0 : static_cast<double>(elapsed_ms) / std::max(options_.duration_ms, 1U);
  progress_ = options_.reversed ? 1.0 - forward : forward;

  // Settled first, so that a callback can start or stop the animation and have the last word.
  if (finished) PrepareNextPass();

  const Weak<CAnimation> self{this};
  if (const auto on_step = options_.on_step) on_step(options_.easing(progress_));
  if (!self || !finished) return;
  if (const auto on_finished = options_.on_finished) on_finished();
}

void CAnimation::PrepareNextPass() {
  running_ = options_.end != AnimationEnd::kStop;
  if (options_.end == AnimationEnd::kPingPong) options_.reversed = !options_.reversed;
  start_ms_ = GetTickMs();
}

}  // namespace toolkit
