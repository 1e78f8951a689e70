// Runs firmware code that blocks, in slices of virtual time, with the test in control in between.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tests/fake/core/clock.h"
#include "tests/fake/core/fiber.h"

namespace fake {

class Processor {
 public:
  explicit Processor(Clock& clock);

  // Makes `program` the one that runs. A program that was running goes on when this one returns.
  void Push(std::function<void()> program);
  // Runs until the newest program returns, the processor stops, or the time is up.
  void RunUntil(Duration deadline);

  // Stops for good. Does not return to a program, but does to code that the test called directly.
  void Stop();
  // Abandons all programs and makes the processor ready again.
  void Restart();

  // How many programs have been pushed and have not returned.
  size_t depth() const { return programs_.size(); }
  bool stopped() const { return stopped_; }

 private:
  void OnTimeLimit();
  void AllowDirectCalls();

  Clock& clock_;
  std::vector<std::unique_ptr<Fiber>> programs_;
  Fiber* running_ = nullptr;
  bool stopped_ = false;
};

}  // namespace fake
