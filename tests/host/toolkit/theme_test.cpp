#include "gui/toolkit/theme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace toolkit::theme {
namespace {

// As the Web Content Accessibility Guidelines define them.
double Luminance(Color color) {
  const auto linear = [](uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(gfx::RedOf(color)) + 0.7152 * linear(gfx::GreenOf(color)) +
         0.0722 * linear(gfx::BlueOf(color));
}

double Contrast(Color light, Color dark) {
  return (Luminance(light) + 0.05) / (Luminance(dark) + 0.05);
}

TEST(Theme, TextIsLegibleOnEverySurface) {
  for (const Color surface : {kBackdrop, kPage, kPanel, kDialogBand, kField}) {
    for (const Color text : {kText, kTextSecondary, kTextMuted, kAccent, kHeading, kTitle, kNotice,
                             kGood, kAlertText}) {
      EXPECT_GE(Contrast(text, surface), 4.5) << std::hex << text << " on " << surface;
    }
  }
  EXPECT_GE(Contrast(kLightSurface, kTextOnLight), 4.5);
  EXPECT_GE(Contrast(kTooltip, kTooltipText), 4.5);
}

}  // namespace
}  // namespace toolkit::theme
