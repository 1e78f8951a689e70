// A function on a stack of its own, which can be left in the middle and entered again.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace fake {

class Fiber {
 public:
  explicit Fiber(std::function<void()> body);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
  // An unfinished body is abandoned as a reset abandons it: no destructor runs. What its stack
  // points to is not reported as leaked.
  ~Fiber();

  // Runs the body until it calls Suspend or returns.
  void Resume();
  // Called by the body.
  void Suspend();

  bool finished() const { return finished_; }

 private:
  static void Enter(unsigned address_high, unsigned address_low);
  [[noreturn]] void Leave();
  void KeepStackAsLeakRoots() const;

  std::function<void()> body_;
  std::byte* stack_;
  ucontext_t context_{};
  ucontext_t caller_context_{};
  bool started_ = false;
  bool finished_ = false;
  bool abandoned_ = false;

  // What AddressSanitizer needs to follow the switches.
  void* sanitizer_frames_ = nullptr;
  const void* caller_stack_ = nullptr;
  size_t caller_stack_size_ = 0;
};

}  // namespace fake
