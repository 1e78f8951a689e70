// A picker of hour, minute and second.

#pragma once

#include "gui/toolkit/widgets/picker.h"

namespace toolkit {

class CTimePicker : public CPicker {
 public:
  using Base = CPicker;

  explicit CTimePicker(CView& parent);

 private:
  Fields ReadFields(const EFI_TIME& time) const override;
  void WriteFields(const Fields& fields, EFI_TIME& time) const override;
  FieldRange RangeOf(size_t field, const Fields& fields) const override;
};

}  // namespace toolkit
