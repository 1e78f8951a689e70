// The fonts of the graphical setup. The build cuts them from Debian's Noto fonts; see README.md.

#pragma once

#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace resources {

// Firmware-volume files.
inline constexpr EFI_GUID kTextFont = "10131007-9EDD-469F-A07A-6D875C1FF85F"_guid;
inline constexpr EFI_GUID kSupplementFont = "5C617E2E-B148-41C2-A6BA-886BC6A09420"_guid;
inline constexpr EFI_GUID kSmallPrintFont = "F1D5B606-ABF8-4DD1-93F3-165EFB07C8A1"_guid;

// Built into the driver, for a platform that has none of those.
inline constexpr std::string_view kEmbeddedFontName = "DroidSans.ttf";
ByteSpan EmbeddedFont();

}  // namespace resources
