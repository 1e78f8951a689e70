// The text screen, as a grid of cells that a test can read. It does not draw on the display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/protocols/simple_text_output.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

// Mode 0 is 80 x 25, mode 1 is unsupported, mode 2 is 100 x 31 and mode 3 is 128 x 40.
class TextConsole : public Device {
 public:
  struct Cell {
    char16_t character = u' ';
    uint8_t attribute = 0;
  };
  struct Position {
    size_t column;
    size_t row;
    bool operator==(const Position&) const = default;
  };

  using Device::Device;
  void PowerOn() override;

  size_t columns() const { return columns_; }
  size_t rows() const { return cells_.size() / columns_; }
  const EFI_SIMPLE_TEXT_OUTPUT_MODE& mode() const { return mode_; }
  const Cell& At(size_t column, size_t row) const { return cells_.at(row * columns_ + column); }
  // Without trailing blanks.
  std::u16string Row(size_t row) const;
  // All rows, each ended by a line feed.
  std::u16string Text() const;
  std::optional<Position> Find(std::u16string_view text) const;
  bool Shows(std::u16string_view text) const { return Find(text).has_value(); }
  // Everything that has been written since power-on, also what is no longer on the screen.
  const std::u16string& transcript() const { return transcript_; }

 private:
  EFI_STATUS Reset(bool extended_verification);
  EFI_STATUS OutputString(const char16_t* text);
  EFI_STATUS TestString(const char16_t*) { return EFI_SUCCESS; }
  EFI_STATUS QueryMode(size_t mode, size_t* columns, size_t* rows);
  EFI_STATUS SetMode(size_t mode);
  EFI_STATUS SetAttribute(size_t attribute);
  EFI_STATUS ClearScreen();
  EFI_STATUS SetCursorPosition(size_t column, size_t row);
  EFI_STATUS EnableCursor(bool visible);

  void Put(char16_t character);
  void FeedLine();
  Cell Blank() const { return {u' ', static_cast<uint8_t>(mode_.Attribute)}; }

  Interface<EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL> protocol_{this};
  EFI_SIMPLE_TEXT_OUTPUT_MODE mode_{};
  size_t columns_ = 0;
  std::vector<Cell> cells_;
  std::u16string transcript_;
};

}  // namespace fake
