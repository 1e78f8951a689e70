/*
 * Shows the normal picture on the lower layer and, under the pointer, the hover picture on the
 * upper one; both layers follow the control's size.
 */
#include "gui/toolkit/widgets/image.h"

namespace toolkit {

void CImage::SetImageId(uint16_t id) {
  Style().image.normal.id = id;
  UpdateLook();
}

void CImage::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  // A colour of 0 counts as not set and leaves the layer's own.
  if (const gfx::Color color = Style().back_color.normal) layers_.base.SetBackColor(color);
  UpdateLook();
}

void CImage::UpdateLook() {
  const PerLook<ImageSource>& pictures = Style().image;
  if (pictures.normal.IsSet()) layers_.base.ShowImage(pictures.normal);
  // Set on every call, so that an empty source replaces the hover picture once the pointer has
  // left.
  layers_.overlay.ShowImage(IsHovered() ? pictures.hover : ImageSource{});
}

void CImage::OnWidthChanged() {
  Base::OnWidthChanged();
  layers_.Fill();
}

void CImage::OnHeightChanged() {
  Base::OnHeightChanged();
  layers_.Fill();
}

}  // namespace toolkit
