// The one palette of the graphical setup. Code names a colour by its role,
// never by its value.

#pragma once

#include <cstddef>

#include "platform/gfx/color.h"

namespace toolkit::theme {

using gfx::Color;

// Surfaces, from the back to the front.
inline constexpr Color kBackdrop = 0xff000000;
inline constexpr Color kPage = 0xff101418;
inline constexpr Color kPanel = 0xff1a1f25;
inline constexpr Color kDialogBand = 0xff2b2c2d;
inline constexpr Color kField = 0xff000000;  // Behind a list or an edit field.
inline constexpr Color kScrim = 0x99000000;  // Dims a page under a popup.

// Text. Each has a contrast of at least 4.5:1 on every surface above.
inline constexpr Color kText = 0xffffffff;
inline constexpr Color kTextSecondary = 0xffb5b5b6;
inline constexpr Color kTextMuted = 0xff9fa0a0;
inline constexpr Color kAccent = 0xff1cecfe;   // Focus, hover and live values.
inline constexpr Color kHeading = 0xfff2b700;  // Titles and the chosen tab.
inline constexpr Color kTitle = 0xfff08040;    // The large titles of the start pages.
inline constexpr Color kNotice = 0xfffff100;   // Something to read before going on.
inline constexpr Color kGood = 0xff6ce55a;
inline constexpr Color kAlertText = 0xffff6b81;  // kAlert, light enough to be read.

// Deliberately faint.
inline constexpr Color kTextDisabled = 0xff727271;

// Light surfaces and the text on them.
inline constexpr Color kLightSurface = 0xffefefef;
inline constexpr Color kTextOnLight = 0xff404040;
inline constexpr Color kTooltip = 0xffffffff;
inline constexpr Color kTooltipText = 0xff000000;

// Frames and fills of widgets.
inline constexpr Color kWidgetFill = 0x80ffffff;
inline constexpr Color kWidgetBorder = 0xff404040;
inline constexpr Color kShadow = 0xff000000;
inline constexpr Color kControlBorder = 0xffffffff;
inline constexpr Color kFocusBorder = kAccent;
inline constexpr Color kHighlightFill = 0x33ffffff;
inline constexpr Color kRowHighlight = 0xff0f5560;     // The row of a list that Enter would choose.
inline constexpr Color kOpenEditFill = kRowHighlight;  // A field while an edit is open in it.
inline constexpr Color kFocusedRowFill = 0x55ffffff;
inline constexpr Color kDisabledFill = 0x0cffffff;
inline constexpr Color kButtonHoverFill = 0xcccc0c2d;
inline constexpr Color kDialogFocusFill = 0x66a20000;
inline constexpr Color kSeparator = 0xff777777;
inline constexpr Color kScrollThumb = 0xffffffff;
inline constexpr Color kAlert = 0xffff0037;

// Buttons, fields and rows of the setup's pages.
inline constexpr Color kButtonFill = 0xff242c35;
inline constexpr Color kButtonActiveFill = 0xff17424f;  // With the focus or under the pointer.
inline constexpr Color kFieldFill = 0xff0b0f13;
inline constexpr Color kOutline = 0xff4a5663;
inline constexpr Color kHairline = 0xff2c353f;  // Between areas, and around what is disabled.
inline constexpr Color kRowFocus = 0xff17394a;
inline constexpr Color kRowTint = 0x1a1cecfe;  // For a highlight that lies over its text.
inline constexpr Color kRowHover = 0xff202933;

// Progress bars, charts and gauges.
inline constexpr Color kProgressTrack = 0xffffffff;
inline constexpr Color kProgressFill = 0xfff08040;
inline constexpr Color kChartLine = kAccent;
inline constexpr Color kChartSeries = 0x77ffffff;
inline constexpr Color kCurveStored = 0xffcccccc;
inline constexpr Color kCurveEdited = 0xffff0000;
inline constexpr Color kGaugeMajorTick = 0xffd06515;
inline constexpr Color kGaugeMinorTick = 0xff404040;

// What the colour escapes in a text select, from code 30 on.
inline constexpr size_t kFirstEscapeCode = 30;
inline constexpr Color kEscapeColors[] = {
    0xff000000, 0xffff0037, 0xff178918, 0xfffff100, 0xff5bebe5, 0xfff421cc, 0xff08e0e0, 0xff9e9e9e,
    0xff101010, 0xff1010ff, 0xff10ff10, 0xff10ffff, 0xffff1010, 0xffff10f0, 0xffffff10, 0xffffffff,
};

}  // namespace toolkit::theme
