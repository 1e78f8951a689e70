/*
 * Formats statuses, GUIDs and device paths for GoogleTest's messages, and turns UCS-2 into UTF-8
 * for those and for narrow-string matchers.
 */
#include "tests/support/printers.h"

#include "platform/base/format.h"
#include "tests/fake/system/path_to_text.h"

void PrintTo(EFI_STATUS status, std::ostream* out) { *out << FormatAscii("%r", status); }

void PrintTo(const EFI_GUID& guid, std::ostream* out) { *out << FormatAscii("%G", guid); }

void PrintTo(const DevicePath& path, std::ostream* out) { *out << Utf8(fake::PathToText(path)); }

std::string Utf8(std::u16string_view text) {
  std::string encoded;
  const auto put = [&encoded](unsigned byte) { encoded += static_cast<char>(byte); };
  for (const char16_t character : text) {
    if (character < 0x80) {
      put(character);
      continue;
    }
    // Two bytes hold 11 bits: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, so C3 A9. Three bytes hold
    // the full 16.
    if (character < 0x800) {
      put(0xC0 | character >> 6);
    } else {
      put(0xE0 | character >> 12);
      put(0x80 | (character >> 6 & 0x3F));
    }
    put(0x80 | (character & 0x3F));
  }
  return encoded;
}
