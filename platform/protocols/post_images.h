// The firmware files whose raw sections hold the pictures of the POST screen, as BMP or JPEG.
#pragma once

#include "platform/base/guid.h"

inline constexpr EFI_GUID kLogoFile = "7BB28B99-61BB-11D5-9A5D-0090273FC14D"_guid;
inline constexpr EFI_GUID kLargeScreenPromptFile = "88EAB212-C64F-4DE0-B83C-0DBE614EEACC"_guid;
inline constexpr EFI_GUID kBannerFile = "63819805-67BB-46EF-AA8D-1524A19A01E4"_guid;
