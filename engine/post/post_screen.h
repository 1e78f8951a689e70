// The power-on screen in its two forms: the logo, and the text screen with its banner.
#pragma once

namespace engine {

// The settings ask for the logo at the monitor's own resolution, scaled to it.
bool IsNativeLogoMode();

// Sets up the form that the settings ask for. Only the first call does anything.
void InitPostScreen();

// Runs the POST password checks and starts watching for hot keys. Only the first call does
// anything.
void ShowPostLogo();

// Builds the text POST screen anew, with the messages written so far.
void ResetPostScreen();

// Takes the logo off the screen for the rest of this boot; ResetPostScreen() is to follow.
void DropPostLogo();

// True while the POST screen is the logo.
bool GraphicsLogoFlag();

}  // namespace engine
