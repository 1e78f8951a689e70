// The pictures of the POST screen: the board's logo, other drivers' badges, the prompt that tells
// how to enter setup, and the banner of the text screen.
#pragma once

#include <string_view>

#include "engine/post/logo_image.h"

namespace engine {

// Draws the logo and the badges and, if all of them could be drawn, the prompt.
void DrawPostLogo();

// On very large screens the prompt is a picture, since the console font would be too small.
void DrawLargeScreenPrompt();

// Returns the banner's height in pixels; 0 when there is none.
int DrawBanner(gfx::Point position);

// Draws a line in the console font. EFI_UNSUPPORTED unless the POST screen is the logo.
EFI_STATUS DrawTextImage(std::u16string_view text, const Placement& placement,
                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL background);

// Shows the picture of BOOT_IMAGE_SOURCE_PROTOCOL and lets its driver go on.
EFI_STATUS ShowProtocolImageFlow();

// Goes back to the graphics mode in which the logo was drawn, if another one has been set since.
void RestoreLogoResolution();

}  // namespace engine
