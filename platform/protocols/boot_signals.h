// The protocol GUIDs through which other drivers follow a boot, and the settling of setup values.
#pragma once

#include "platform/base/guid.h"

// Signalled right before an EFI image is started, and when any launch returns.
inline constexpr EFI_GUID BEFORE_BOOT_SIGNAL = "3677770F-EFB2-43B2-B8AE-B302E9604882"_guid;
inline constexpr EFI_GUID AFTER_BOOT_SIGNAL = "8C12A959-70BC-4362-B437-B80514A1916E"_guid;

// Installed while an entry of the boot menu is being launched.
inline constexpr EFI_GUID BOOT_MENU_LAUNCH_MARKER = "C8AC3A9A-3AEA-4526-A2A3-B57E7F68C37E"_guid;

// Signalled when BootOrder or LegacyDevOrder is about to get another value.
inline constexpr EFI_GUID BOOT_ORDER_CHANGED_SIGNAL = "1B6BC809-C986-4937-934F-1EA58622FE50"_guid;

// A save has passed its checks and is about to write; it has written everything.
inline constexpr EFI_GUID BEFORE_SAVE_SIGNAL = "F7AE935C-E0CF-42C6-A634-E92D73AEB107"_guid;
inline constexpr EFI_GUID AFTER_SAVE_SIGNAL = "D84BEFF0-159A-4B60-9AB9-AC5C474BD3B1"_guid;

// The edited values have been replaced by the stored ones, or by defaults.
inline constexpr EFI_GUID VALUES_RELOADED_SIGNAL = "AD138458-C1BF-4D2A-A806-6DFDA004024F"_guid;
inline constexpr EFI_GUID DEFAULTS_LOADED_SIGNAL = "855FBEB3-0535-4A69-9B6C-2A90E5739707"_guid;
