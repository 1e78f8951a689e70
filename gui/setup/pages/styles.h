// The looks that screens share. A row adds its place and size.
#pragma once

#include "gui/setup/pages/page_node.h"
#include "gui/setup/pages/pictures.h"
#include "gui/toolkit/text/text_layout.h"
#include "gui/toolkit/theme.h"

namespace setup {

// Layout tables are made of little else than these names.
using enum toolkit::PropertyId;
using toolkit::TextAlign;
namespace theme = toolkit::theme;

namespace style {

// ---- Surfaces

inline constexpr LayoutRow kScreen[] = {{PropBackColor, theme::kPage}};
inline constexpr LayoutRow kPanel[] = {
    {PropDrawBackground, true},          {PropFillColor, theme::kPanel}, {PropDrawBorder, true},
    {PropBorderColor, theme::kHairline}, {PropCornerRadius, 6},          {PropFrameInset, 1},
};

// ---- Labels: at the left, halfway down their box

template <int FontSize, gfx::Color Color>
inline constexpr LayoutRow kText[] = {
    {PropFontSize, FontSize},
    {PropTextColor, Color},
    {PropDisabledTextColor, theme::kTextDisabled},
    {PropTextVAlign, TextAlign::kCenter},
};

inline constexpr auto& kTitle = kText<22, theme::kText>;
inline constexpr auto& kHeading = kText<16, theme::kHeading>;
inline constexpr auto& kBodyText = kText<14, theme::kText>;
inline constexpr auto& kCaption = kText<12, theme::kTextMuted>;

// Layouts to go with those.
inline constexpr LayoutRow kCentered[] = {{PropTextAlign, TextAlign::kCenter}};
inline constexpr LayoutRow kRightAligned[] = {{PropTextAlign, TextAlign::kEnd}};
inline constexpr LayoutRow kParagraph[] = {{PropTextVAlign, TextAlign::kStart}};

// ---- Buttons

inline constexpr LayoutRow kButton[] = {
    {PropWidth, 150},
    {PropHeight, 32},
    {PropFontSize, 14},
    {PropTextAlign, TextAlign::kCenter},
    {PropTextVAlign, TextAlign::kCenter},
    {PropTextColor, theme::kText},
    {PropDisabledTextColor, theme::kTextDisabled},
    {PropCornerRadius, 5},
    {PropFrameInset, 1},
    {PropDrawBackground, true},
    {PropFillColor, theme::kButtonFill},
    {PropFocusFillColor, theme::kButtonActiveFill},
    {PropHoverFillColor, theme::kButtonActiveFill},
    {PropHoverFocusFillColor, theme::kButtonActiveFill},
    {PropDisabledFillColor, theme::kPanel},
    {PropDrawBorder, true},
    {PropBorderColor, theme::kOutline},
    {PropFocusBorderColor, theme::kFocusBorder},
    {PropHoverBorderColor, theme::kOutline},
    {PropHoverFocusBorderColor, theme::kFocusBorder},
    {PropDisabledBorderColor, theme::kHairline},
};

// Bare text, for the bottom bar.
inline constexpr LayoutRow kBarButton[] = {
    {PropWidth, 150},
    {PropHeight, 26},
    {PropFontSize, 14},
    {PropTextAlign, TextAlign::kCenter},
    {PropTextVAlign, TextAlign::kCenter},
    {PropTextColor, theme::kText},
    {PropFocusTextColor, theme::kAccent},
    {PropHoverTextColor, theme::kText},
    {PropHoverFocusTextColor, theme::kAccent},
    {PropFocusBackColor, theme::kRowFocus},
    {PropHoverBackColor, theme::kRowHover},
    {PropHoverFocusBackColor, theme::kRowFocus},
};

// ---- Values

// For text edits and combo boxes alike.
inline constexpr LayoutRow kField[] = {
    {PropWidth, 250},
    {PropHeight, 28},
    {PropFontSize, 14},
    {PropTextIndent, 10},
    {PropTextColor, theme::kText},
    {PropDisabledTextColor, theme::kTextDisabled},
    {PropCornerRadius, 5},
    {PropFrameInset, 1},
    {PropDrawBackground, true},
    {PropFillColor, theme::kFieldFill},
    {PropFocusFillColor, theme::kFieldFill},
    {PropHoverFillColor, theme::kFieldFill},
    {PropHoverFocusFillColor, theme::kFieldFill},
    {PropDisabledFillColor, theme::kPanel},
    {PropDrawBorder, true},
    {PropBorderColor, theme::kOutline},
    {PropFocusBorderColor, theme::kFocusBorder},
    {PropHoverBorderColor, theme::kTextMuted},
    {PropHoverFocusBorderColor, theme::kFocusBorder},
    {PropDisabledBorderColor, theme::kHairline},
    {PropTextAlign, TextAlign::kCenter},  // Vertically, in a field.
};

inline constexpr LayoutRow kSwitch[] = {
    {PropWidth, 120},
    {PropHeight, 28},
    {PropFocusable, true},
    {PropTextColor, theme::kText},
    {PropFocusTextColor, theme::kText},
    {PropHoverTextColor, theme::kText},
    {PropDisabledTextColor, theme::kTextDisabled},
    {PropSwitchOnId, picture::kSwitchOn},
    {PropSwitchOffId, picture::kSwitchOff},
    {PropSwitchFocusOnId, picture::kSwitchOnActive},
    {PropSwitchFocusOffId, picture::kSwitchOffActive},
    {PropSwitchHoverFocusOnId, picture::kSwitchOnActive},
    {PropSwitchHoverFocusOffId, picture::kSwitchOffActive},
    {PropSwitchDisabledOnId, picture::kSwitchOnDisabled},
    {PropSwitchDisabledOffId, picture::kSwitchOffDisabled},
};

}  // namespace style
}  // namespace setup
