// The look that the easy mode's panels share.

#pragma once

#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"

namespace setup::card {

inline constexpr int kMargin = 18;  // From a card's edge to its contents.
inline constexpr int kDrop = 6;     // Keeps the top cards clear of the rule under the top bar.

// Cards touch each other; the inset makes the gap between their frames.
inline constexpr LayoutRow kGap[] = {{PropFrameInset, 4}, {PropCornerRadius, 8}};

constexpr ItemRow Card(Box box) {
  box.y += kDrop;
  return {.widget = Widget::kPage, .box = box, .style = style::kPanel, .layout = kGap};
}

constexpr ItemRow Heading(EFI_STRING_ID text, int width, int x = kMargin) {
  return {.text = text, .box = {x, 11, width, 22}, .style = style::kText<15, theme::kHeading>};
}

}  // namespace setup::card
