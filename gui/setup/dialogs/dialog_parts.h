// The rows that every dialog's table is made of: a band across the dimmed page, with a title, a
// text and buttons on it.
#pragma once

#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"

namespace setup::dialog {

// A dialog numbers its own links from kFirstOwnLink.
enum Link : LinkId { kTitle = 1, kText, kAccept, kCancel, kFirstOwnLink };

namespace look {

inline constexpr LayoutRow kScrim[] = {{PropBackColor, theme::kBackdrop}, {PropAlpha, 70}};
inline constexpr LayoutRow kBand[] = {{PropBackColor, theme::kDialogBand}};
inline constexpr LayoutRow kTitle[] = {
    {PropFontSize, 18}, {PropTextColor, theme::kText}, {PropAutoHeight, true}};
inline constexpr LayoutRow kText[] = {
    {PropFontSize, 14}, {PropTextColor, theme::kText}, {PropAutoHeight, true}};
inline constexpr LayoutRow kRule[] = {{PropBackColor, theme::kSeparator}};

inline constexpr LayoutRow kButton[] = {
    {PropFocusTextColor, theme::kAlertText},
    {PropHoverFocusTextColor, theme::kAlertText},
    {PropFocusBorderColor, theme::kAlert},
    {PropHoverFocusBorderColor, theme::kAlert},
    {PropFocusFillColor, theme::kDialogFocusFill},
    {PropHoverFocusFillColor, theme::kDialogFocusFill},
};

inline constexpr LayoutRow kList[] = {
    {PropFontSize, 14},          {PropRowAutoHeight, false}, {PropDrawBorder, false},
    {PropDrawBackground, false}, {PropDrawShadow, false},
};

}  // namespace look

inline constexpr ItemRow kRoot{.widget = Widget::kSlidingPage, .box = kFullScreen};
inline constexpr ItemRow kScrim{
    .widget = Widget::kImage, .box = kFullScreen, .style = look::kScrim};

constexpr ItemRow Band(int y, int height) {
  return {.widget = Widget::kImage, .box = {0, y, kFullScreen.width, height}, .style = look::kBand};
}

constexpr ItemRow Title(Box box, EFI_STRING_ID text = 0, std::span<const LayoutRow> layout = {}) {
  return {.link = kTitle, .text = text, .box = box, .style = look::kTitle, .layout = layout};
}

constexpr ItemRow Text(Box box, EFI_STRING_ID text = 0, std::span<const LayoutRow> layout = {}) {
  return {.link = kText, .text = text, .box = box, .style = look::kText, .layout = layout};
}

constexpr ItemRow Rule(int x, int y, int width) {
  return {.widget = Widget::kImage, .box = {x, y, width, 1}, .style = look::kRule};
}

constexpr ItemRow List(LinkId link, Box box) {
  return {.link = link, .widget = Widget::kListBox, .box = box, .style = look::kList};
}

constexpr ItemRow Button(Link link, EFI_STRING_ID text, int x, int y, int width = 130,
                         int height = 35) {
  return {.link = link,
          .widget = Widget::kButton,
          .text = text,
          .box = {x, y, width, height},
          .style = style::kButton,
          .layout = look::kButton};
}

}  // namespace setup::dialog
