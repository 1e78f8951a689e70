// The rows that the dialogs of the update over the internet share: a panel of 512 x 340 in the
// middle of the band, with a heading at its top and buttons at its bottom right.
#pragma once

#include "gui/setup/dialogs/dialog.h"
#include "resources/strings/internet_update.h"

namespace update::panel {

using setup::ItemRow;

inline constexpr setup::Box kBox{256, 229, 512, 340};

// From the panel's corner.
constexpr setup::Box At(int x, int y, int width, int height) {
  return {kBox.x + x, kBox.y + y, width, height};
}

inline constexpr ItemRow kBand = setup::dialog::Band(kBox.y, kBox.height);
inline constexpr ItemRow kRule = setup::dialog::Rule(kBox.x, kBox.y + 82, kBox.width);

constexpr ItemRow Heading(EFI_STRING_ID text = 0) {
  return {.link = setup::dialog::kTitle,
          .text = text,
          .box = At(0, 20, kBox.width, 26),
          .style = setup::style::kHeading};
}

constexpr ItemRow Instruction(EFI_STRING_ID text) {
  return {.text = text, .box = At(0, 50, kBox.width, 24), .style = setup::style::kBodyText};
}

constexpr ItemRow LeftButton(setup::dialog::Link link, EFI_STRING_ID text) {
  return setup::dialog::Button(link, text, kBox.x + 236, kBox.y + 286);
}

constexpr ItemRow RightButton(setup::dialog::Link link, EFI_STRING_ID text) {
  return setup::dialog::Button(link, text, kBox.x + 382, kBox.y + 286);
}

}  // namespace update::panel
