/*
 * Runs alarms in order of their due time while moving the clock towards a target.
 */
#include "tests/fake/core/clock.h"

#include <algorithm>

namespace fake {

void Clock::Advance(Duration duration) {
  const Duration target = now_ + duration;
  for (;;) {
    const bool alarm_due = !alarms_.empty() && alarms_.begin()->first <= target;
    const Duration next = alarm_due ? alarms_.begin()->first : target;
    if (next > limit_) {
      // The handler must raise the limit or leave by an exception, or this loop does not end.
      now_ = std::max(now_, limit_);
      on_limit_();
      continue;
    }
    now_ = std::max(now_, next);
    if (!alarm_due) return;
    // Taken out of the map before it runs, so that an alarm that lets time pass does not start
    // itself again.
    alarms_.extract(alarms_.begin()).mapped()();
  }
}

void Clock::After(Duration delay, std::function<void()> action) {
  alarms_.emplace(now_ + delay, std::move(action));
}

}  // namespace fake
