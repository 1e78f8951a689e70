// The look of a form's rows.
#pragma once

#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"
#include "resources/fonts/fonts.h"

namespace setup::row_layout {

inline constexpr int kRowWidth = 816;
inline constexpr int kRowHeight = 50;
inline constexpr int kLinkRowHeight = 35;
inline constexpr int kSmallPrintRowHeight = 23;
inline constexpr int kPartHeight = 28;
inline constexpr int kIndent = 24;
inline constexpr int kSpacing = 10;

inline constexpr int kPromptWidth = 500;
inline constexpr int kTextPromptWidth = 300;
inline constexpr int kValueWidth = 250;
inline constexpr int kFullWidth = kPromptWidth + kSpacing + kValueWidth;
inline constexpr int kArrowWidth = 14;
inline constexpr int kReadoutWidth = 50;
inline constexpr int kVoltageReadoutWidth = 60;

inline constexpr uint16_t kChannelAImage = 268;
inline constexpr uint16_t kChannelBImage = 269;
inline constexpr uint16_t kVoltageImage = 272;

inline constexpr LayoutRow kRow[] = {
    {PropPaddingLeft, kIndent},
    {PropSpacingX, kSpacing},
    {PropFocusBackColor, theme::kRowFocus},
    {PropHoverBackColor, theme::kRowHover},
};

inline constexpr LayoutRow kSubtitle[] = {{PropTextColor, theme::kHeading}};
inline constexpr LayoutRow kSmallPrint[] = {{PropFontGuid, resources::kSmallPrintFont},
                                            {PropFontSize, 12}};

inline constexpr LayoutRow kLink[] = {
    {PropFocusTextColor, theme::kAccent},
    {PropHoverTextColor, theme::kText},
    {PropHoverFocusTextColor, theme::kAccent},
    {PropTextAlign, TextAlign::kStart},
    {PropDrawBackground, false},
    {PropDrawBorder, false},
    {PropDrawShadow, false},
};

// What was typed counts when the focus moves on, and a step counts at once. Enter only opens an
// edit, which the next Enter submits and Esc cancels: no driver hears of a value nobody typed.
inline constexpr LayoutRow kTextField[] = {{PropAutoKeyboard, true}, {PropEnterOpensEdit, true}};

// Its rows are the entries, each highlighted in turn.
inline constexpr LayoutRow kOrderedEntries[] = {
    {PropRowFocusBackColor, theme::kRowFocus},
    {PropRowFocusTextColor, theme::kAccent},
    {PropRowHoverTextColor, theme::kAccent},
};

inline constexpr LayoutRow kReadout[] = {{PropFontSize, 12}, {PropTextColor, theme::kAccent}};

}  // namespace setup::row_layout
