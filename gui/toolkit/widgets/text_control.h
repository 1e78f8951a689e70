// The base of the controls that are built around one text: labels, text fields, combo boxes and
// pickers. It keeps the label the size of the control.

#pragma once

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/reactive_control.h"

namespace toolkit {

class CTextControl : public CReactiveControl {
 public:
  using Base = CReactiveControl;

  static constexpr int kDefaultFontSize = 20;  // In design units.

  explicit CTextControl(CView& parent);

  CTextLabel& GetLabel() const { return label_; }

  // Also gives the label the control's font.
  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &label_.GetView(); }

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  // A colour of 0 keeps the one that is shown, except for the background of the normal look.
  void ShowTextColor(Look look);
  void ShowBackColor(Look look);

  // Reads the label's vertical alignment, indent and right inset from a property; false for any
  // other property.
  bool PlaceLabel(PropertyId id, const PropertyValue& value);

  // The size that the control needs to show all of its label.
  int WidthAroundLabel() const;
  int HeightAroundLabel() const;
  // Takes that size in each direction in which the label sizes itself.
  void FitToLabel();

 private:
  CTextLabel& label_;
};

}  // namespace toolkit
