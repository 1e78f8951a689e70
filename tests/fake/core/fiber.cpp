#include "tests/fake/core/fiber.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "tests/fake/core/violation.h"

// Benchmarks link this file without the sanitizer's runtime.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber
#pragma weak __asan_addr_is_in_fake_stack

namespace fake {
namespace {

// Far above the firmware's stack, because instrumented frames are several times larger.
constexpr size_t kStackSize = size_t{2} << 20;
constexpr size_t kGuardSize = 4096;

void BeginSwitch(void** own_frames, const void* next_stack, size_t next_size) {
  if (__sanitizer_start_switch_fiber) {
    __sanitizer_start_switch_fiber(own_frames, next_stack, next_size);
  }
}

void EndSwitch(void* own_frames, const void** previous_stack, size_t* previous_size) {
  if (__sanitizer_finish_switch_fiber) {
    __sanitizer_finish_switch_fiber(own_frames, previous_stack, previous_size);
  }
}

// The sanitizer intercepts swapcontext to warn about it and to wipe what it knows of the stack.
[[gnu::noinline, gnu::no_sanitize_address]] void Switch(ucontext_t& from, const ucontext_t& to) {
  volatile bool returned = false;
  getcontext(&from);
  if (returned) return;
  returned = true;
  setcontext(&to);
}

// Stacks are full of poisoned padding, which an instrumented copy would trip over.
[[gnu::no_sanitize_address]] void AppendWords(std::vector<void*>& words, const void* begin,
                                              const void* end) {
  for (auto* word = static_cast<void* const volatile*>(begin); word < end; ++word) {
    void* const value = *word;
    if (value) words.push_back(value);
  }
}

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_{std::move(body)},
      stack_{static_cast<std::byte*>(mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE,
                                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))} {
  if (stack_ == MAP_FAILED) ReportFatalViolation("no memory for a stack");
  mprotect(stack_, kGuardSize, PROT_NONE);
  getcontext(&context_);
  context_.uc_stack = {.ss_sp = stack_, .ss_flags = 0, .ss_size = kStackSize};
  // The entry's arguments have to be of the size of an int.
  const auto address = reinterpret_cast<uintptr_t>(this);
  makecontext(&context_, reinterpret_cast<void (*)()>(&Enter), 2,
              static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));
}

Fiber::~Fiber() {
  if (started_ && !finished_) {
    KeepStackAsLeakRoots();
    // Only a last switch away from the fiber makes the sanitizer release its frames.
    abandoned_ = true;
    Resume();
  }
  ASAN_UNPOISON_MEMORY_REGION(stack_, kStackSize);
  munmap(stack_, kStackSize);
}

void Fiber::Resume() {
  started_ = true;
  void* caller_frames = nullptr;
  BeginSwitch(&caller_frames, stack_, kStackSize);
  Switch(caller_context_, context_);
  EndSwitch(caller_frames, nullptr, nullptr);
}

void Fiber::Suspend() {
  BeginSwitch(&sanitizer_frames_, caller_stack_, caller_stack_size_);
  Switch(context_, caller_context_);
  EndSwitch(sanitizer_frames_, &caller_stack_, &caller_stack_size_);
  if (abandoned_) Leave();
}

void Fiber::Enter(unsigned address_high, unsigned address_low) {
  auto& fiber = *reinterpret_cast<Fiber*>(uintptr_t{address_high} << 32 | address_low);
  EndSwitch(nullptr, &fiber.caller_stack_, &fiber.caller_stack_size_);
  fiber.body_();
  fiber.Leave();
}

void Fiber::Leave() {
  finished_ = true;
  BeginSwitch(nullptr, caller_stack_, caller_stack_size_);
  setcontext(&caller_context_);
  __builtin_trap();
}

void Fiber::KeepStackAsLeakRoots() const {
  if (!__asan_addr_is_in_fake_stack) return;
  std::vector<void*> words;
  const auto& registers = context_.uc_mcontext.gregs;
  AppendWords(words, std::begin(registers), std::end(registers));
  AppendWords(words, reinterpret_cast<void*>(registers[REG_RSP]), stack_ + kStackSize);

  // The sanitizer keeps most locals in frames outside the stack, which the stack points to.
  const size_t stack_words = words.size();
  for (size_t i = 0; i < stack_words; ++i) {
    void* begin = nullptr;
    void* end = nullptr;
    if (__asan_addr_is_in_fake_stack(sanitizer_frames_, words[i], &begin, &end)) {
      AppendWords(words, begin, end);
    }
  }

  // Never destroyed, so that it is still reachable when leaks are looked for.
  static auto* const roots = new std::vector<std::vector<void*>>;
  roots->push_back(std::move(words));
}

}  // namespace fake
