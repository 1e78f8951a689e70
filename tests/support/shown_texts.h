// The texts that a person sees on the toolkit's desktop.
#pragma once

#include <string>
#include <vector>

#include "gui/toolkit/views/view.h"

struct ShownText {
  std::u16string text;  // Without colour escapes.
  gfx::Rect place;      // The part of its label that is in sight.
  toolkit::CView* view;
};

// In painting order. Texts that are hidden, scrolled away or beneath another page are left out.
std::vector<ShownText> ShownTexts();
std::vector<ShownText> ShownTextsIn(toolkit::CView& root);
