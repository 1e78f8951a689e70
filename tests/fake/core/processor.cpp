#include "tests/fake/core/processor.h"

#include "tests/fake/core/violation.h"

namespace fake {
namespace {

// Code that the test calls directly cannot be interrupted, so waiting this long counts as a hang.
constexpr Duration kLongestDirectWait = 30min;

}  // namespace

Processor::Processor(Clock& clock) : clock_{clock} {
  clock_.set_limit_handler([this] { OnTimeLimit(); });
  AllowDirectCalls();
}

void Processor::Push(std::function<void()> program) {
  programs_.push_back(std::make_unique<Fiber>(std::move(program)));
}

void Processor::RunUntil(Duration deadline) {
  if (running_) ReportFatalViolation("only the test can drive the machine, not a program on it");
  if (stopped_ || programs_.empty()) return;
  clock_.set_limit(deadline);
  running_ = programs_.back().get();
  running_->Resume();
  if (running_->finished()) programs_.pop_back();
  running_ = nullptr;
  AllowDirectCalls();
}

void Processor::Stop() {
  stopped_ = true;
  if (running_) running_->Suspend();
}

void Processor::Restart() {
  programs_.clear();
  stopped_ = false;
  AllowDirectCalls();
}

void Processor::OnTimeLimit() {
  if (!running_) ReportFatalViolation("a direct call waits for ever; use Machine::Start");
  running_->Suspend();
}

void Processor::AllowDirectCalls() { clock_.set_limit(clock_.now() + kLongestDirectWait); }

}  // namespace fake
