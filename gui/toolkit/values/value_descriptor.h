// Which values a control accepts: the length of a text, the range of a number, or a list of
// options.

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gui/toolkit/values/value.h"

namespace toolkit {

struct TextLimits {
  uint16_t min_length = 0;
  uint16_t max_length = 0;
};

// With Radix::kSignedDecimal the limits are signed numbers extended to 64 bits.
struct NumberLimits {
  uint64_t minimum = 0;
  uint64_t maximum = 0;
  uint64_t step = 0;
  Radix radix = Radix::kUnsignedDecimal;
};

struct OptionEntry {
  std::u16string text;
};

struct OptionListValue {
  std::vector<OptionEntry> entries = {};
  std::u16string title = {};
};

using ValueDescriptor = std::variant<std::monostate, TextLimits, NumberLimits, OptionListValue>;

}  // namespace toolkit
