// The typefaces that labels choose from, by the GUID of their firmware-volume
// file.

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/gfx/font.h"

namespace toolkit {

class FontTable {
 public:
  static FontTable& GetInstance();

  FontTable();

  // Reads the three font files from the firmware volumes, skipping any that is
  // missing or broken.
  void LoadFonts();
  // False when `file` is not a font.
  bool Add(const EFI_GUID& guid, Bytes file);
  // Empties the table and the glyph cache.
  void ReleaseFonts();

  // The typeface of `guid`, else the first of the table, else the one built
  // into the driver. It is good until ReleaseFonts, so keep the GUID rather
  // than the typeface.
  const gfx::Typeface* Find(const std::optional<EFI_GUID>& guid = {}) const;

 private:
  struct Entry {
    EFI_GUID guid;
    Bytes file;
    std::unique_ptr<gfx::Typeface> typeface;
  };

  std::vector<Entry> entries_;
  std::unique_ptr<gfx::Typeface> embedded_;
};

}  // namespace toolkit
