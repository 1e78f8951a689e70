// Formatted UCS-2 text. The conversions are those that the string packages use, not those of C:
//
//   %s, %S, %a   text (by convention %s is UCS-2, the other two ASCII); never padded
//   %c           one character
//   %d, %i       signed decimal, 32 bits; 64 with 'l'
//   %x, %X       hexadecimal, 32 bits; 64 with 'l'
//   %g, %G       a GUID
//   %r           the name of a status
//
// Numbers take a '0' flag and a width, or '*' for a width from the arguments. Any other character
// is printed as it is, so "%%" gives "%" and "%u" gives "u". Arguments carry their type: a format
// that disagrees with them cannot read anything that it was not given.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/guid.h"
#include "platform/base/text.h"

struct FormatArgument {
  template <typename Number>
    requires std::integral<Number> || std::is_enum_v<Number>
  FormatArgument(Number value) : number{static_cast<uint64_t>(value)} {}
  FormatArgument(std::u16string_view value) : ucs2{value} {}
  FormatArgument(const std::u16string& value) : ucs2{value} {}
  FormatArgument(const char16_t* value) : ucs2{ViewOf(value)} {}
  FormatArgument(std::string_view value) : ascii{value} {}
  FormatArgument(const std::string& value) : ascii{value} {}
  FormatArgument(const char* value) : ascii{ViewOf(value)} {}
  FormatArgument(const EFI_GUID& value) : guid{value} {}

  uint64_t number = 0;
  std::u16string_view ucs2;
  std::string_view ascii;
  EFI_GUID guid{};
};

std::u16string FormatStringVa(std::u16string_view format,
                              std::initializer_list<FormatArgument> arguments);

template <typename... Arguments>
std::u16string FormatString(std::u16string_view format, const Arguments&... arguments) {
  return FormatStringVa(format, {FormatArgument{arguments}...});
}

// Cuts the text to the buffer, terminates it, and returns the number of characters written.
template <typename... Arguments>
size_t FormatStringN(std::span<char16_t> buffer, std::u16string_view format,
                     const Arguments&... arguments) {
  return CopyText(buffer, FormatString(format, arguments...));
}

// The same conversions for ASCII text, such as network requests and traces.
template <typename... Arguments>
std::string FormatAscii(std::string_view format, const Arguments&... arguments) {
  return ToAscii(FormatString(ToUcs2(format), arguments...));
}
