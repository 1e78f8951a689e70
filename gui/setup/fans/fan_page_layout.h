// What the fan control page looks like. fan_page.cpp fills its lists and gives it its behaviour.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup::fan_layout {

enum Link : LinkId {
  kFanColumn = 1,
  kOptimizeAll,
  kFanList,
  kEditors,
  kVariantSwitch,
  kProfileRow,
  kFanOffToggle,
  kFanOffLabel,
  kButtonRow,
  kUndo,
  kApply,
  kExit,
  // One of the two is shown, around the part that takes the keys.
  kFanListOutline,
  kGraphOutline,
};

PageTree BuildFrame();

PageNode& AppendFanButton(PageNode& list, EFI_STRING_ID name);
PageNode& AppendProfileButton(PageNode& row, EFI_STRING_ID name);
// With its five points.
PageNode& AppendEditor(PageNode& editors);

// Sets or clears the dot of a fan or profile button that is on the screen.
void MarkChosen(PageNode& button, bool chosen);

}  // namespace setup::fan_layout
