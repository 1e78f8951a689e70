// Sends the changed cells of screen rows to the console with as few calls as it can.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/uefi/protocols/simple_text_output.h"
#include "textui/screen/text_screen.h"

namespace textui {

// Lives for one flush: it assumes that nobody else moves the cursor or sets the attribute.
class ConsoleWriter {
 public:
  explicit ConsoleWriter(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL& console) : console_(console) {}

  // Makes a row that shows `shown` show `wanted`. Both are equally long.
  void UpdateRow(size_t row, std::span<const Cell> wanted, std::span<const Cell> shown);

 private:
  void Write(size_t column, size_t row, std::span<const Cell> cells);

  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL& console_;
  std::optional<Attribute> attribute_;
  std::optional<size_t> cursor_column_;
};

}  // namespace textui
