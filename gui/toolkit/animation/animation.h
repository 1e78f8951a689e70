// A value that runs from 0 to 1 in a given time, reported once per loop turn.
//
//   CAnimation slide_{{.duration_ms = 400, .easing = EaseCubic,
//                      .on_step = [this](double t) { GetView().SetX(Interpolate(from_, 0, t)); }}};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "gui/toolkit/base/weak.h"

namespace toolkit {

using Easing = double (*)(double progress);

constexpr double EaseLinear(double progress) { return progress; }
constexpr double EaseOut(double progress) { return (2.0 - progress) * progress; }
constexpr double EaseCubic(double progress) { return progress * progress * progress; }

// Truncated toward zero.
constexpr int Interpolate(int from, int to, double fraction) {
  return static_cast<int>(from + (to - from) * fraction);
}

// What follows the end of a pass.
enum class AnimationEnd : uint8_t { kStop, kRepeat, kPingPong };

// The callbacks may start, stop or destroy the animation.
struct AnimationOptions {
  uint32_t duration_ms = 0;
  uint32_t delay_ms = 0;
  Easing easing = EaseLinear;
  bool reversed = false;  // Runs from 1 to 0.
  AnimationEnd end = AnimationEnd::kStop;
  std::function<void()> on_started = {};
  std::function<void(double eased_progress)> on_step = {};
  std::function<void()> on_finished = {};  // After the last step of each pass.
};

// Held by value; destroying it stops it.
class CAnimation : public WeakTarget {
 public:
  explicit CAnimation(AnimationOptions options) : options_{std::move(options)} {}
  CAnimation(const CAnimation&) = delete;
  CAnimation& operator=(const CAnimation&) = delete;

  AnimationOptions& Options() { return options_; }

  // Begins a pass now, also when one is running.
  void Start();
  // Halts without reporting the end.
  void Stop();
  // Goes on where Stop halted.
  void Resume();

  bool IsRunning() const { return running_; }
  // Before easing.
  double GetProgress() const { return progress_; }

 private:
  friend class CAnimationManager;

  void Step(uint64_t now_ms);
  void PrepareNextPass();

  AnimationOptions options_;
  bool running_ = false;
  double progress_ = 0;
  uint64_t start_ms_ = 0;
  std::optional<uint64_t> stopped_ms_;
};

}  // namespace toolkit
