// The HII font. Its glyphs are bar codes: each character has a picture of its own, but none is a
// letter.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uefi/protocols/hii_font.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

// Glyphs are 8 pixels wide, and 16 for the scripts of East Asia. Control characters and the private
// use area have none.
class SystemFont : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // Width 0 takes the glyph away.
  void SetGlyphWidth(char16_t character, uint16_t width) { widths_[character] = width; }
  Fault& glyph_fault() { return glyph_fault_; }
  // The texts that have been drawn into a caller's image since power-on.
  const std::vector<std::u16string>& drawn() const { return drawn_; }

 private:
  EFI_STATUS StringToImage(uint32_t flags, const char16_t* text,
                           const EFI_FONT_DISPLAY_INFO* display, EFI_IMAGE_OUTPUT** image, size_t x,
                           size_t y, EFI_HII_ROW_INFO** rows, size_t* row_count, size_t* columns);
  EFI_STATUS GetGlyph(char16_t character, const EFI_FONT_DISPLAY_INFO* display,
                      EFI_IMAGE_OUTPUT** image, size_t* baseline);

  uint16_t WidthOf(char16_t character) const;
  EFI_IMAGE_OUTPUT* NewImage(uint16_t width, uint16_t height);

  Interface<EFI_HII_FONT_PROTOCOL> protocol_{this};
  std::map<char16_t, uint16_t> widths_;
  Fault glyph_fault_;
  std::vector<std::u16string> drawn_;
};

}  // namespace fake
