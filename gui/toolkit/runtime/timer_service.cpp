#include "gui/toolkit/runtime/timer_service.h"

#include <utility>

#include "gui/toolkit/views/keep_alive.h"
#include "gui/toolkit/views/view.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"

namespace toolkit {

struct CTimerService::Timer {
  bool IsActive() const { return period != 0 && (!has_owner || owner); }

  TimerHandle handle;
  std::function<void()> callback;
  uint32_t period;  // 0 once removed.
  uint32_t countdown;
  Weak<CView> owner;
  bool has_owner;
  bool firing = false;
};

CTimerService& CTimerService::GetInstance() { return Instance<CTimerService>(); }

CTimerService::CTimerService() = default;
CTimerService::~CTimerService() = default;

TimerHandle CTimerService::AddCallbackTimer(std::function<void()> callback, uint32_t period,
                                            CView* owner) {
  const TimerHandle handle{next_handle_++};
  timers_.push_back(std::make_shared<Timer>(Timer{.handle = handle,
                                                  .callback = std::move(callback),
                                                  .period = period,
                                                  .countdown = period,
                                                  .owner = owner,
                                                  .has_owner = owner != nullptr}));
  return handle;
}

TimerHandle CTimerService::AddViewTimer(CView& view, uint32_t period, uint32_t timer_id) {
  return AddCallbackTimer([&view, timer_id] { view.OnTimer(timer_id); }, period, &view);
}

void CTimerService::RemoveTimer(TimerHandle handle) {
  for (const auto& timer : timers_) {
    if (timer->handle == handle) timer->period = 0;
  }
}

void CTimerService::OnTick() {
  std::erase_if(timers_, [](const auto& timer) { return !timer->IsActive(); });

  // A callback may add timers, or open a modal loop that ticks again.
  const auto timers = timers_;
  for (const auto& timer : timers) {
    if (!timer->IsActive() || timer->firing || --timer->countdown != 0) continue;
    timer->countdown = timer->period;
    const KeepAlive keep_alive{timer->owner};
    const ScopedValue firing{timer->firing, true};
    timer->callback();
  }
}

}  // namespace toolkit
