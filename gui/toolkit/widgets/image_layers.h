// The two stacked views in which an image control shows its pictures.

#pragma once

#include "gui/toolkit/views/view.h"

namespace toolkit {

struct ImageLayers {
  explicit ImageLayers(CView& parent) : base{parent.AddView()}, overlay{parent.AddView()} {}

  // Gives both the size of their parent.
  void Fill() const {
    const CView& parent = *base.GetParent();
    base.SetSize(parent.GetWidth(), parent.GetHeight());
    overlay.SetSize(parent.GetWidth(), parent.GetHeight());
  }

  CView& base;
  CView& overlay;
};

}  // namespace toolkit
