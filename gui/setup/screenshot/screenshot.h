// Saves the screen as a BMP file on a USB drive that the user picks.
#pragma once

namespace setup {

// Works over any page or dialog, and leaves it as it was.
void TakeScreenshot();

// Binds it to F12.
void RegisterScreenshot();

}  // namespace setup
