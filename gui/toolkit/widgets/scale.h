// A round gauge for values from 0 to 900, drawn for 200 x 200 pixels. PropScaleMin and PropScaleMax
// are the angles of its ends, clockwise from three o'clock; the needle's picture points up.

#pragma once

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/control.h"
#include "gui/toolkit/widgets/image_layers.h"

namespace toolkit {

class CScale : public CControl {
 public:
  using Base = CControl;

  explicit CScale(CView& parent);

  // In degrees, clockwise from upright.
  int GetNeedleAngle() const { return needle_.base.GetRotation(); }
  const CTextLabel& GetValueLabel() const { return value_label_; }

  void ApplyProperties(PropertyList properties) override;
  void SetDisplayData(Value data) override;
  CView* GetChildHost() override { return &GetView(); }

  void Draw(gfx::Canvas& canvas) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void Arrange();
  void DrawTick(gfx::Canvas& canvas, int degrees_from_start) const;

  ImageLayers needle_;  // The needle, and the cover that turns with it.
  CTextLabel& value_label_;
  int start_angle_ = 0;
  int end_angle_ = 0;
};

}  // namespace toolkit
