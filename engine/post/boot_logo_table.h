// The ACPI boot graphics resource table (BGRT), which lets the operating system go on showing
// the logo while it starts.
#pragma once

#include <cstddef>

#include "platform/gfx/geometry.h"

namespace engine {

// Publishes what the screen shows in `logo`, marked as not displayed.
void PublishBgrtTable(const gfx::Rect& logo);

// To be called whenever the logo leaves the screen.
void InvalidateBootLogo();

void RemoveBootLogoTable();

// The installed table (null when there is none) and its ACPI table key.
void* BootLogoTable();
size_t BootLogoTableKey();

}  // namespace engine
