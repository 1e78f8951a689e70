// Virtual time. It passes only when somebody waits or polls, so tests are fast and repeatable.
#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace fake {

using namespace std::chrono_literals;
using Duration = std::chrono::nanoseconds;

class Clock {
 public:
  // Time since the machine was made; a power cycle does not set it back.
  Duration now() const { return now_; }

  // Lets time pass, running the alarms that fall due. An alarm may itself let time pass.
  void Advance(Duration duration);

  // Runs `action` as an interrupt would: in the middle of whatever waits at that moment.
  void After(Duration delay, std::function<void()> action);
  void CancelAlarms() { alarms_.clear(); }

  // Time stops at the limit. The handler is called to move the limit on.
  void set_limit(Duration limit) { limit_ = limit; }
  void set_limit_handler(std::function<void()> handler) { on_limit_ = std::move(handler); }

 private:
  Duration now_{};
  Duration limit_ = Duration::max();
  std::function<void()> on_limit_;
  std::multimap<Duration, std::function<void()>> alarms_;
};

}  // namespace fake
