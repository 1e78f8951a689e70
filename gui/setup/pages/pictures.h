// The pictures that more than one screen shows, by their ids in kGuiResourcePackage.
#pragma once

#include <cstdint>

namespace setup::picture {

// The whole screen, with a band behind the top bar (to y 81) and the bottom bar (from y 702).
inline constexpr uint16_t kBackdrop = 16384;
inline constexpr uint16_t kLogo = 4;
inline constexpr uint16_t kTitle = 5;
inline constexpr uint16_t kHelp = 6;
inline constexpr uint16_t kBack = 9;
inline constexpr uint16_t kBackActive = 10;
inline constexpr uint16_t kRule = 12;  // Horizontal.
inline constexpr uint16_t kSubmenu = 277;
inline constexpr uint16_t kDivider = 768;  // Vertical.

// The icons of the top bar, 18 x 18.
inline constexpr uint16_t kLanguage = 4000;
inline constexpr uint16_t kFavorites = 4001;
inline constexpr uint16_t kFan = 4002;
inline constexpr uint16_t kWizard = 4003;
inline constexpr uint16_t kKeys = 4004;

// The faces of a switch, 120 x 28.
inline constexpr uint16_t kSwitchOn = 4800;
inline constexpr uint16_t kSwitchOff = 4801;
inline constexpr uint16_t kSwitchOnActive = 4802;
inline constexpr uint16_t kSwitchOffActive = 4803;
inline constexpr uint16_t kSwitchOnDisabled = 4804;
inline constexpr uint16_t kSwitchOffDisabled = 4805;

}  // namespace setup::picture
