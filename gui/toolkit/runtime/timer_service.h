// Interval timers, counted in ticks of 100 ms and fired from the application's loops.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class CView;

// Handles are never reused, so removing a timer twice does no harm.
enum class TimerHandle : uint32_t { kNone = 0xFFFFFFFF };

class CTimerService {
 public:
  static constexpr uint32_t kTickMs = 100;
  static constexpr uint32_t kTicksPerSecond = 1000 / kTickMs;

  static CTimerService& GetInstance();

  CTimerService();
  ~CTimerService();

  // Calls `callback` every `period` ticks; never for a period of 0. A timer does not fire while its
  // own callback is running. With an `owner`, the view is kept alive during the call and the timer
  // ends with it.
  TimerHandle AddCallbackTimer(std::function<void()> callback, uint32_t period,
                               CView* owner = nullptr);
  // Calls the OnTimer of the view's handler, for as long as the view lives.
  TimerHandle AddViewTimer(CView& view, uint32_t period, uint32_t timer_id = 0);
  // Ignores a handle that names no running timer.
  void RemoveTimer(TimerHandle handle);

  // Counts every timer down by one tick.
  void OnTick();

 private:
  struct Timer;

  std::vector<std::shared_ptr<Timer>> timers_;
  uint32_t next_handle_ = 0;
};

}  // namespace toolkit
