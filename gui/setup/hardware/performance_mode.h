// The easy mode's one-step choice between saving power and speed, and the two overclocking settings
// that it stands for.
#pragma once

#include <cstdint>

namespace setup {

enum class PerformanceMode : uint8_t {
  kPowerSaving = 0,
  kNormal = 1,
  kOptimal = 2,
  kCustomized = 3,  // The two settings were changed on another page.
};
inline constexpr int kPerformanceModeCount = 4;

// kPowerSaving when the settings are missing.
PerformanceMode GetPerformanceMode();

// A new mode changes the two settings and makes a reset necessary.
void SetPerformanceMode(PerformanceMode mode);

// Switches to kCustomized when the two settings are not as they were last seen.
void DetectCustomPerformance();

// Takes the two settings as seen.
void RememberPerformanceSettings();

}  // namespace setup
