#include "platform/runtime/spare_stack.h"

#include <cstdint>

#include "platform/base/instance.h"

// Calls function(context) with the stack pointer at `top`.
extern "C" [[gnu::visibility("hidden")]] void CallWithStackAt(void* context,
                                                              void (*function)(void*), void* top);
asm(R"(
  .pushsection .text.CallWithStackAt, "ax"
CallWithStackAt:
  push %rbp
  mov %rsp, %rbp
  mov %rdx, %rsp
  call *%rsi
  leave
  ret
  .popsection
)");

namespace {

struct SpareStack {
  alignas(16) uint8_t bytes[192 * 1024];
  bool in_use;
};

}  // namespace

void CallOnSpareStack(void (*function)(void* context), void* context) {
  SpareStack& stack = Instance<SpareStack>();
  if (stack.in_use) return function(context);
  stack.in_use = true;
  CallWithStackAt(context, function, stack.bytes + sizeof stack.bytes);
  stack.in_use = false;
}
