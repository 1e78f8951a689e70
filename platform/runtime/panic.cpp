#include "platform/runtime/panic.h"

#include <initializer_list>

#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

void Panic(const char16_t* reason) {
  if (EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* console = SystemTable().ConOut) {
    for (const char16_t* text : {u"\r\nFatal error: ", reason, u"\r\n"})
      console->OutputString(console, text);
  }
  __builtin_trap();
}

extern "C" {

[[noreturn]] void abort() { Panic(u"aborted"); }
[[noreturn]] void __stack_chk_fail() { Panic(u"stack overwritten"); }
[[noreturn]] void __assert_fail(const char*, const char*, unsigned, const char*) {
  Panic(u"assertion failed");
}
[[noreturn]] void __cxa_pure_virtual() { Panic(u"pure virtual call"); }

}  // extern "C"

// Where the standard library's headers would throw.
namespace std {

[[noreturn]] void terminate() noexcept { Panic(u"terminated"); }
[[noreturn]] void __throw_bad_alloc() { Panic(u"out of memory"); }
[[noreturn]] void __throw_bad_array_new_length() { Panic(u"array too large"); }
[[noreturn]] void __throw_bad_function_call() { Panic(u"empty function called"); }
[[noreturn]] void __throw_length_error(const char*) { Panic(u"container too large"); }
[[noreturn]] void __throw_logic_error(const char*) { Panic(u"logic error"); }
[[noreturn]] void __throw_out_of_range(const char*) { Panic(u"index out of range"); }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { Panic(u"index out of range"); }

}  // namespace std
