// A picture with a short white text over it: centred, or at PropTitleX and PropTitleY.

#pragma once

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/image.h"

namespace toolkit {

class CTitledImage : public CImage {
 public:
  using Base = CImage;

  explicit CTitledImage(CView& parent);

  CTextLabel& GetTitle() const { return title_; }

  void ApplyProperties(PropertyList properties) override;
  // The title is the data, which must be a text.
  void SetDisplayData(Value data) override;

 private:
  static constexpr int kCentered = -1;

  CTextLabel& title_;
  gfx::Point title_position_{kCentered, kCentered};
};

}  // namespace toolkit
