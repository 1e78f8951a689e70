// Packs each child into the first free place. Children that are excluded from layout stay where
// they are, as obstacles. The extent is the height of the children up to the first hidden one.

#pragma once

#include <cstdint>
#include <span>

#include "gui/toolkit/layouts/ordered_layout.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

// The values of PropGridMode. The layout only tells kFromBottomRight from the rest.
enum class GridMode : uint8_t {
  kPassKeysOn = 0,       // Left, Right and Tab go to the enclosing container.
  kCycleWithTab = 1,     // Left, Right and Tab cycle through the children.
  kCycle = 2,            // Left and Right do.
  kFromBottomRight = 3,  // As kCycle; packed leftwards, like the buttons of a dialog.
};

class CGridLayout : public COrderedLayout {
 public:
  void SetSpacing(GridSpacing spacing);
  GridMode GetMode() const { return mode_; }
  void SetMode(GridMode mode) { mode_ = mode; }

  void Layout(CView& view) override;

 private:
  gfx::Rect FindPlace(const CView& view, const CView& child,
                      std::span<const gfx::Rect> taken) const;
  void MeasureHeight(const CView& view);

  GridSpacing spacing_;
  GridMode mode_ = GridMode::kPassKeysOn;
};

}  // namespace toolkit
