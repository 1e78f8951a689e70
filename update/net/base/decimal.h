// Decimal numbers in text from outside.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace net {

// Takes the digits off the front of the text. Nothing when there are none, or too many.
inline std::optional<uint64_t> TakeDecimal(std::string_view& text) {
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  uint64_t value = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, text.front() - '0', &value)) {
      return std::nullopt;
    }
  }
  return value;
}

inline std::optional<uint64_t> LeadingDecimal(std::string_view text) { return TakeDecimal(text); }

// Takes the character off the front of the text, if it is there.
inline bool TakeSeparator(std::string_view& text, char separator) {
  if (!text.starts_with(separator)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace net
