#include "gui/toolkit/text/font_table.h"

#include <utility>

#include "platform/base/instance.h"
#include "platform/uefi/firmware_volume.h"
#include "resources/fonts/fonts.h"

namespace toolkit {

FontTable& FontTable::GetInstance() { return Instance<FontTable>(); }

FontTable::FontTable() : embedded_{gfx::Typeface::Create(resources::EmbeddedFont())} {}

void FontTable::LoadFonts() {
  ReleaseFonts();
  for (const EFI_GUID& guid :
       {resources::kTextFont, resources::kSupplementFont, resources::kSmallPrintFont}) {
    if (const auto section = ReadFvRawSection(guid)) Add(guid, ToVector(section->Span()));
  }
}

bool FontTable::Add(const EFI_GUID& guid, Bytes file) {
  auto typeface = gfx::Typeface::Create(file);
  if (!typeface) return false;
  entries_.push_back({guid, std::move(file), std::move(typeface)});
  return true;
}

void FontTable::ReleaseFonts() {
  entries_.clear();
  gfx::PurgeGlyphCache();
}

const gfx::Typeface* FontTable::Find(const std::optional<EFI_GUID>& guid) const {
  for (const Entry& entry : entries_) {
    if (entry.guid == guid) return entry.typeface.get();
  }
  return entries_.empty() ? embedded_.get() : entries_.front().typeface.get();
}

}  // namespace toolkit
