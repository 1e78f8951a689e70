// The rest of what the linked libraries ask of the C library.

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" {

// Jumps: rbx, rbp, r12 to r15, the stack pointer and the return address.
asm(R"(
  .text
  .globl _setjmp, longjmp, __longjmp_chk
_setjmp:
  mov %rbx, 0(%rdi)
  mov %rbp, 8(%rdi)
  mov %r12, 16(%rdi)
  mov %r13, 24(%rdi)
  mov %r14, 32(%rdi)
  mov %r15, 40(%rdi)
  lea 8(%rsp), %rax
  mov %rax, 48(%rdi)
  mov (%rsp), %rax
  mov %rax, 56(%rdi)
  xor %eax, %eax
  ret
longjmp:
__longjmp_chk:
  mov %esi, %eax
  cmp $1, %esi
  adc $0, %eax
  mov 0(%rdi), %rbx
  mov 8(%rdi), %rbp
  mov 16(%rdi), %r12
  mov 24(%rdi), %r13
  mov 32(%rdi), %r14
  mov 40(%rdi), %r15
  mov 48(%rdi), %rsp
  jmp *56(%rdi)
)");

// A Shell sort: in place, without recursion, and fast enough for a font's tables.
void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
  const auto element = [=](size_t index) { return static_cast<uint8_t*>(base) + index * size; };
  size_t gap = 1;
  while (gap < count / 3) gap = 3 * gap + 1;
  for (; gap > 0; gap /= 3) {
    for (size_t i = gap; i < count; ++i) {
      for (size_t j = i; j >= gap && compare(element(j - gap), element(j)) > 0; j -= gap) {
        std::swap_ranges(element(j), element(j + 1), element(j - gap));
      }
    }
  }
}

// Lets the standard library's reference counts skip atomic instructions.
constinit char __libc_single_threaded = 1;

int* __errno_location() {
  static constinit int error = 0;
  return &error;
}

}  // extern "C"

// There are no files, environment or calendar. The libraries link against these, but reach them
// only from functions that we do not call, or take the failure in their stride.
extern "C" {
constinit void* stderr = nullptr;
}

asm(R"(
  .text
  .irp name, getenv, gmtime, strtol, strtod, strerror
  .globl \name
\name:
  .endr
  .irp name, fopen, fclose, ferror, fread, fwrite, fflush, fputc, __fprintf_chk
  .globl \name
\name:
  .endr
  xor %eax, %eax
  pxor %xmm0, %xmm0
  ret

  .irp name, open, close, read, remove, fcntl, fstat, mmap, munmap, __sprintf_chk
  .globl \name
\name:
  .endr
  mov $-1, %rax
  ret
)");
