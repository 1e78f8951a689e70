/*
 * Chooses what the button's two layers show from the set in use and the current look. SetAlternate
 * switches the set and calls UpdateLook, which works out both ids afresh.
 */
#include "gui/toolkit/widgets/image_button.h"

namespace toolkit {

void CImageButton::SetAlternate(bool alternate) {
  alternate_ = alternate;
  UpdateLook();
}

void CImageButton::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  if (const gfx::Color color = Style().back_color.normal) layers_.base.SetBackColor(color);
}

void CImageButton::UpdateLook() {
  const PerLook<ImageSource>& pictures = Style().image;
  uint16_t base = alternate_ ? pictures.hover.id : pictures.normal.id;
  uint16_t overlay = 0;
  switch (GetShownLook()) {
    case Look::kHover:
    case Look::kHoverFocused:
      // Without a hover picture, both layers keep what they showed before the pointer came.
      if (!pictures.hover.IsSet()) return;
      base = alternate_ ? pictures.hover_focused.id : pictures.focused.id;
      break;
    // With the ids 1 for normal, 2 for focused and 3 for hover, the first set shows 2 alone, and
    // the second shows 3 with 2 over it.
    case Look::kFocused: (alternate_ ? overlay : base) = pictures.focused.id; break;
    default: break;
  }
  const EFI_GUID& package = pictures.normal.package;
  // An id of 0 keeps the lower picture, while the overlay is replaced even by 0, so that no old
  // focus picture stays.
  if (base != 0) layers_.base.ShowImage({.package = package, .id = base});
  layers_.overlay.ShowImage({.package = package, .id = overlay});
}

void CImageButton::OnWidthChanged() {
  Base::OnWidthChanged();
  layers_.Fill();
}

void CImageButton::OnHeightChanged() {
  Base::OnHeightChanged();
  layers_.Fill();
}

}  // namespace toolkit
