/*
 * Walks the view tree from a root and collects the labels that can be seen, each with the part of
 * it that is left after clipping. Collect narrows the clip on the way down, and asks
 * IsBeneathAnotherPage about each label that remains.
 */
#include "tests/support/shown_texts.h"

#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/text_label.h"
#include "platform/text/color_escape.h"

namespace {

using toolkit::CDesktop;
using toolkit::CView;

// Pages are looked at in child order, so only those after the view's own page can cover it. The
// middle of the visible part decides: a label covered just at its edge still counts as shown.
bool IsBeneathAnotherPage(const CView& view, const gfx::Rect& place) {
  const gfx::Point middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  bool passed_own_page = false;
  for (const CView& page : CDesktop::GetInstance().GetView().Children()) {
    if (passed_own_page && page.GetVisible() && page.ContainsPoint(middle)) return true;
    passed_own_page |= page.Contains(&view);
  }
  return false;
}

void Collect(CView& view, gfx::Rect clip, std::vector<ShownText>& texts) {
  if (!view.GetVisible() || view.GetBounds().IsEmpty()) return;
  const gfx::Rect place = view.GetBounds().Intersection(clip);
  const auto* label = view.GetHandlerAs<toolkit::CTextLabel>();
  if (label && !label->GetText().empty() && !place.IsEmpty() &&
      !IsBeneathAnotherPage(view, place)) {
    texts.push_back({StripAnsiEscapes(label->GetText()), place, &view});
  }
  // A view that does not clip passes on the clip it was given, not its own place, since its
  // children may reach beyond it.
  for (CView& child : view.Children()) Collect(child, view.GetClipChildren() ? place : clip, texts);
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  const CDesktop& desktop = CDesktop::GetInstance();
  return desktop.IsOpen() ? ShownTextsIn(desktop.GetRootView()) : std::vector<ShownText>{};
}

std::vector<ShownText> ShownTextsIn(CView& root) {
  std::vector<ShownText> texts;
  Collect(root, CDesktop::GetInstance().GetRootView().GetBounds(), texts);
  return texts;
}
